// The first scene the hall shows: the login backdrop with one button, and the hall's music. Pressing it tries to reach
// the hall's servers and, as none answer yet, says so in a toast.
#pragma once

#include <eng/scene/Scene.h>

namespace hall {

class StartScene : public eng::Scene {
public:
    bool init() override;
    static eng::RefPtr<StartScene> create() { return eng::make<StartScene>(); }
    void onEnter() override; // starts the hall's music

private:
    void addBackdrop();
    void addEnterButton();
};

} // namespace hall
