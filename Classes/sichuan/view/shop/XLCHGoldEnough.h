// The gold-short panel of the Sichuan table: it opens in the middle of a hand when the server reports that my gold
// fell below the room's minimum (in-game record 1603 for my chair). It counts the turn time down, offers one quick
// purchase of the first gold offer (with gems, or paid on the platform when the gems do not suffice; the table then
// holds the offer until the payment's push buys it), and giving the hand up, which offers the relief first while the
// bankruptcy record allows one. When the countdown runs out the hand is given up. Without a gold offer the panel has
// no buy button. Every touch stops at the panel.
#pragma once

#include <eng/scene/Scene.h>
#include <eng/ui/MenuItem.h>

#include <optional>

#include "table/shop/ShopPurchase.h"

namespace hall::sichuan {

class XLCHGameLayer;
class XLCHGameLogic;

class XLCHGoldEnough : public eng::Layer {
public:
    // Kind 1: I have already won this hand (I go on collecting); 0: I have not.
    enum Kind : int { kNotWon = 0, kWon = 1 };
    enum Tag : int { kBackground = 1, kGiveUp = 5, kBuy = 6, kCountdown = 7 };
    enum Z : int { kCountdownZ = 0, kBackgroundZ = 100, kButtonZ = 101, kPriceZ = 102, kLightZ = 103 };
    static constexpr std::uint8_t kVeil = 156;
    static constexpr float kButtonY = 81, kTingX = 268, kPriceGap = 5, kGoldY = 70;
    static constexpr eng::Vec2 kTextAt{26, 170}, kIconAt{243, 233};
    static constexpr float kCloseInset = 30, kCloseDrop = 5;
    static constexpr float kCountdownRight = 112, kCountdownY = 20, kCountdownSize = 18;
    static constexpr eng::Color3B kCountdownColor{105, 171, 131};
    static constexpr eng::Size kPulseSize{168, 62};
    static constexpr float kSweepLeftOfCentre = 100, kSweepY = 84, kSweepOvershoot = 20;
    static constexpr float kTingFadeOut = 0.35f, kTingDark = 0.15f, kTingFadeIn = 0.317f, kTingLit = 0.183f;
    static constexpr std::uint8_t kTingLitOpacity = 153;
    static constexpr std::int32_t kTenThousand = 10000;
    inline static const char* const kBackgroundPicture = "xlch_gold_enough_img_bg.png";
    inline static const char* const kTing = "xlch_gold_enough_ting.png";
    inline static const char* const kTingLight = "xlch_gold_enough_ting_1.png";
    inline static const char* const kWonCaption = "xlch_gold_enough_hu_text.png";
    inline static const char* const kNotWonCaption = "xlch_gold_enough_bc_text.png";
    inline static const char* const kIcon = "xlch_gold_enough_icon.png";
    inline static const char* const kGiveUpNormal = "sz_gb_btn.png";
    inline static const char* const kGiveUpPressed = "sz_gb_btn_2.png";
    inline static const char* const kBuyNormal = "sz_bt_7.png";
    inline static const char* const kBuyPressed = "sz_bt_7_2.png";
    inline static const char* const kGem = "com_icon_s_gem.png";
    // The lobby's quick-start lights, on the panel's own sheet (the lobby's goes with the lobby).
    inline static const char* const kPulse = "xlch_gold_enough_pulse.png";
    inline static const char* const kSweep = "xlch_gold_enough_sweep.png";
    inline static const char* const kPriceFont = "lobFont/com_lobby_font_3.fnt";
    inline static const char* const kGoldFont = "lobFont/com_lobby_font_9.fnt";
    inline static const char* const kCountdownText = "xlch_gold_enough_time";
    inline static const char* const kTickKey = "gold-short-tick";

    static eng::RefPtr<XLCHGoldEnough> create(int kind, XLCHGameLayer& table) {
        return eng::make<XLCHGoldEnough>(kind, table);
    }
    XLCHGoldEnough();
    using eng::Layer::init;
    bool init(int kind, XLCHGameLayer& table);

    int getWaitTime() const { return waitTime_; }
    void setWaitTime(int seconds) { waitTime_ = seconds; }
    // The offer the panel sells: the first gold offer, or none.
    static std::optional<table::ShopOffer> offerOf(const XLCHGameLogic& logic);
    // The gold of the offer as the panel writes it: in full below ten thousand, else in ten-thousands and "W".
    static std::string goldText(std::int64_t gold);

    void menuCallback(eng::MenuItem* button);
    // The countdown's tick, once a second.
    void disWaitTime(float dt);
    // Stops the countdown and takes the panel away.
    void close();
    bool onTouchBegan(eng::Touch&) override { return true; }

private:
    void initContent(int kind);
    void addBuyButton(const table::ShopOffer& offer, eng::Node& background);
    void setMenuAction(eng::Node& button);
    void showWaitTime();
    void giveUp();
    void buy();
    XLCHGameLogic* logic() const;

    eng::WeakRef<XLCHGameLayer> table_;
    eng::Size visible_;
    int waitTime_ = 0;
    std::optional<table::ShopOffer> offer_;
    table::ShopPurchase purchase_;
};

} // namespace hall::sichuan
