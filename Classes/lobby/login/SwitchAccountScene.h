// The account switch screen the settings panel leads to: log in again as before, log in with another account
// through the account dialog, or leave the hall.
#pragma once

#include <eng/scene/Scene.h>

namespace hall {

class SwitchAccountScene : public eng::Layer {
public:
    enum class Tag : int {
        Background = 100,
        Logo = 101,
        AccountDialog = 102,
        Menu = 103,
        Relogin = 104,
        Account = 105,
        Exit = 106
    };
    enum class Z : int { Ground = 100, Front = 101, Dialog = 1000 };

    // A scene holding a new layer; a layer that fails to initialise leaves the scene empty.
    static eng::RefPtr<eng::Scene> createScene();
    static eng::RefPtr<SwitchAccountScene> create() { return eng::make<SwitchAccountScene>(); }

    bool init() override;
    void menuCallback(eng::Ref* sender);

private:
    eng::Size visibleSize_;
    eng::Vec2 origin_;
};

} // namespace hall
