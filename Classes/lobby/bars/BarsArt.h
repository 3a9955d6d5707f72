// The pictures, fonts, particles and animations of the lobby's bars by name, the one call that makes sure their
// sheets are loaded before a bar builds, and the small steps every bar takes with its nodes.
#pragma once

#include <eng/base/Geometry.h>

#include "utils/ui/Anchors.h"

namespace eng {
class Node;
}

namespace hall::barsart {

// The anchors the bars place their pieces by.
using anchor::kBottomLeft;
using anchor::kBottomRight;
using anchor::kMiddle;
using anchor::kMiddleBottom;
using anchor::kMiddleLeft;
using anchor::kMiddleRight;
using anchor::kMiddleTop;
using anchor::kTopLeft;

inline constexpr const char* kSheet = "lobby_menu.plist";
inline constexpr const char* kAnimations = "action/lobAction/draw_lots_lobby.xml";

// The bottom bar and its buttons' decorations.
inline constexpr const char* kBottomBar = "lob_bottom_bar.png";
inline constexpr const char* kRedDot = "lobby_hsd.png";
inline constexpr const char* kVipPulse = "lob_vip_btn_4.png";
inline constexpr const char* kVipGlow = "lob_vip_btn_3.png";
inline constexpr const char* kVipCover = "lob_vip_btn_5.png";
inline constexpr const char* kStar = "lob_vip_btn_star.png";
inline constexpr const char* kShopTag = "lob_sc_btn_3.png";

// The exchange bubble: 话费 <yuan> 元 on a stretched bubble.
inline constexpr const char* kBubble = "lob_dhf_btn_kk.png";
inline constexpr const char* kBubbleLead = "lob_dhf_btn_hf.png";
inline constexpr const char* kBubbleTail = "lob_dhf_btn_yuan.png";
inline constexpr const char* kBubbleDigits = "lobFont/lob_dhhf_font.png";
inline constexpr int kBubbleDigitWidth = 10, kBubbleDigitHeight = 18;

// The top right: the lucky draw with its countdown and free look, the daily special's decorations.
inline constexpr const char* kDrawLots = "draw_lots_lobby_anim_0.png";
inline constexpr const char* kDrawLotsGlow = "draw_lots_lobby_anim_bg.png";
inline constexpr const char* kDrawLotsAnim = "draw_lots_lobby_action";
inline constexpr const char* kDrawStar = "com_icon_star.png";
inline constexpr const char* kFreeRibbon = "lob_cs_free_text.png";
inline constexpr const char* kCountdownBg = "lob_cs_time_bg.png";
inline constexpr const char* kCountdownFont = "lobFont/bobby_djs_num.fnt";
inline constexpr const char* kFreeParticles = "action/lobParticle/game_op_yaoqian.plist";
inline constexpr const char* kDiscountLight = "lob_mrth_btn_2.png";
inline constexpr const char* kDiscountArrow = "lob_mrth_btn_3.png";
inline constexpr const char* kDiscountParticles = "action/lobParticle/game_op_ding01.plist";

// The info bar.
inline constexpr const char* kPlate = "lob_gold_bg.png";
inline constexpr const char* kGoldIcon = "com_icon_s_gold.png";
inline constexpr const char* kGemIcon = "com_icon_s_gem.png";
inline constexpr const char* kAddButton = "lob_add_btn_1.png";
inline constexpr const char* kAddButtonPressed = "lob_add_btn_2.png";
inline constexpr const char* kBackButton = "lob_bt_back_1.png";
inline constexpr const char* kAmountFont = "lobFont/lob_gold_font.fnt";
inline constexpr const char* kHeadStencil = "game_user_head_zz.png";

// The hostess.
inline constexpr const char* kHostess = "lob_beauty_girl.png";
inline constexpr const char* kHostessCover = "mz_zd.png";

// The update button.
inline constexpr const char* kUpdate = "bobby_gx_1.png";
inline constexpr const char* kInstall = "bobby_gx_2.png";
inline constexpr const char* kProgressDisc = "bobby_gx_3.png";
inline constexpr const char* kProgressRing = "bobby_gx_guang.png";
inline constexpr const char* kPercentSign = "bobby_gx_num_2.png";
inline constexpr const char* kPercentDigits = "lobFont/bobby_gx_num_1.png";
inline constexpr int kPercentDigitWidth = 12, kPercentDigitHeight = 16;

// Loads the bars' sheet, the shared sheets and the lot pot's animation unless an earlier screen already did.
void ensureLoaded();
// What every bar does first: the pictures loaded, and the visible size and origin it lays itself out in.
void prepare(eng::Size& visibleSize, eng::Vec2& visibleOrigin);

// Colour and opacity pass on to the node's children.
void cascade(eng::Node* node);
// Shown, then faded in; faded out, then hidden. Each stops what the node was doing first.
void showFadingIn(eng::Node& node, float seconds);
void fadeOutHiding(eng::Node& node, float seconds);

} // namespace hall::barsart
