// What the login scene and the account switch scene share: the scene that holds a screen's layer, the ground with
// the hostess's fan, the logo, and the menu of buttons along the foot with the exit button in the top-left corner.
#pragma once

#include <eng/scene/Scene.h>
#include <eng/ui/Menu.h>
#include <eng/ui/MenuItem.h>

#include <span>

namespace hall::login_ground {

inline constexpr float kButtonY = 58;
inline constexpr float kLogoX = 45;

// A scene holding `layer`; an empty scene when the layer failed to initialise.
eng::RefPtr<eng::Scene> sceneWith(const eng::RefPtr<eng::Layer>& layer);

// "dl_bg.png" at the bottom centre with the fan on it; returns the ground.
eng::RefPtr<eng::Node> addGround(eng::Layer& layer, int z, int tag);

struct Button {
    int tag;
    const char* normal;
    const char* pressed;
    float x; // on the foot row; the exit button stands in the top-left corner instead
    bool exit = false;
};
// One menu at the visible area's origin holding every button by its tag, each calling `callback`.
eng::RefPtr<eng::Menu> addButtons(eng::Layer& layer, std::span<const Button> buttons, int z, int tag,
                                  const eng::MenuItem::Callback& callback);

} // namespace hall::login_ground
