// The pieces every dialog of the hall is made of: the shared sprite sheets, the dark backing that keeps touches from
// the screen beneath, and the dialog button (a one-item menu whose item carries a centred caption picture).
#pragma once

#include "utils/ui/MyPixoUtils.h"

#include <eng/base/Color.h>
#include <eng/scene/Scene.h>
#include <eng/ui/MenuItem.h>

#include <string>

namespace hall {

// Backing alphas: the shared boxes and popups, and the standard sub-dialog.
constexpr std::uint8_t kBoxBackingAlpha = 154;
constexpr std::uint8_t kSubDialogBackingAlpha = 220;

// The brown of every dialog's body text.
constexpr eng::Color3B kDialogTextColor{153, 76, 33};

// The frame and button pictures of the dialogs.
inline constexpr const char* kDialogFrame = "sz_db_3.png";
inline constexpr const char* kDialogPanel = "sz_db_1.png";
inline constexpr const char* kDialogBand = "sz_db_2.png";
inline constexpr const char* kLeftButton = "sz_bt_6.png";
inline constexpr const char* kLeftButtonPressed = "sz_bt_6_2.png";
inline constexpr const char* kRightButton = "sz_bt_7.png";
inline constexpr const char* kRightButtonPressed = "sz_bt_7_2.png";
inline constexpr const char* kConfirmCaption = "sz_an_wz_2.png";
inline constexpr const char* kCancelCaption = "sz_an_wz_3.png";

// Adds the sheets the dialogs take their frames from (the lobby preloads them too; adding again costs nothing).
void loadDialogSheets();

// Makes `node` swallow every touch that reaches it while it is in the scene: its began handler answers true, so
// nothing under it is touched. `ended` (may be empty) runs when such a touch ends or is cancelled.
void swallowTouches(eng::Node& node, std::function<void()> ended = {});

// Readies a modal layer: loads the sheets, lays a black backing of the window's size and `alpha` under everything
// and listens to touches with swallowing on (the layer's began handler decides). Gives the window size.
eng::Size coverWithBacking(eng::Layer& layer, std::uint8_t alpha);

// A dialog button: the frames as normal and pressed looks, the caption picture centred on the item and raised by
// `captionLift`. The menu and the item share the tag and z-order; the menu sits at the parent's origin. Null when a
// picture is missing.
eng::RefPtr<eng::MenuItemSprite> addCaptionButton(eng::Node* parent, const std::string& normal,
                                                  const std::string& pressed, const std::string& caption,
                                                  eng::Vec2 position, eng::Vec2 anchor,
                                                  eng::MenuItem::Callback callback, int z, int tag,
                                                  float captionLift = 0);

// The running scene, or null before the first scene runs.
eng::Scene* runningScene();

} // namespace hall
