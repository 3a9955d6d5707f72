// The process's seams. Until the login road is built the login scene is the start scene.
#include "app/nav/Seams.h"

#include "app/StartScene.h"

namespace hall {

Seams& seams() {
    static Seams instance = [] {
        Seams made;
        made.scene(ShellScene::Login) = [] { return eng::RefPtr<eng::Scene>(StartScene::create()); };
        return made;
    }();
    return instance;
}

} // namespace hall
