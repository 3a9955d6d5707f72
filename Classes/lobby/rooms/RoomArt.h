// The pictures, sheets and animations of the room grid and the room-level pages, by name, and the one call that
// makes sure they are loaded before a page builds.
#pragma once

namespace hall::roomart {

inline constexpr const char* kSheet = "lobby_room.plist";
// The bars' sheet holds the quick-start button the level pages share with the menu bar.
inline constexpr const char* kBarsSheet = "lobby_menu.plist";
inline constexpr const char* kAnimations = "action/xrdbAction/lobby_xrdb_menu.xml";
inline constexpr const char* kParticles = "action/xrdbAction/xrdb_ligth_action.plist";

// Badges and sparkles of the grid's buttons.
inline constexpr const char* kClosedTag = "lob_room_tag.png";
inline constexpr const char* kHotTag = "lob_room_rm_tag.png";
inline constexpr const char* kNewTag = "lob_room_new_tag.png";
inline constexpr const char* kSparkle = "lob_room_action_4.png";
// The animated buttons' glow, shine and their disabled look.
inline constexpr const char* kGlow = "lobby_xrdb_light.png";
inline constexpr const char* kShine = "vip_get_circle.png";
inline constexpr const char* kBettingDisabled = "lob_xrdb_btn_2.png";

// The named animations of the animated buttons' emblems.
inline constexpr const char* kBankerAnim = "lobby_wrc_anim";
inline constexpr const char* kDiceAnim = "lobby_bzw_anim";
inline constexpr const char* kWheelSouthAnim = "lobby_xrdb_nan_anim";
inline constexpr const char* kWheelEastAnim = "lobby_xrdb_dong_anim";
inline constexpr const char* kCardLightAnim = "cmLight";

// Loads the sheet and the animation descriptions unless an earlier screen already did.
void ensureLoaded();

} // namespace hall::roomart
