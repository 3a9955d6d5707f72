// The first scene the hall shows: the login backdrop with one button. Pressing it tries to reach the hall's servers
// and, as none answer yet, says so in a toast.
#pragma once

#include <eng/scene/Scene.h>

namespace hall {

class StartScene : public eng::Scene {
public:
    bool init() override;
    static eng::RefPtr<StartScene> create() { return eng::make<StartScene>(); }

private:
    void addBackdrop();
    void addEnterButton();
    void showToast(const std::string& text);
};

} // namespace hall
