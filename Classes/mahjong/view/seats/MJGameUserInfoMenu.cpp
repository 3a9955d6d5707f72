// The seats' touch areas of the two-player table.
#include "mahjong/view/seats/MJGameUserInfoMenu.h"

#include <eng/scene/Director.h>

#include "mahjong/logic/HandHost.h"

namespace hall::mahjong {

bool MJGameUserInfoMenu::init() {
    if (!eng::Node::init()) return false;
    const eng::Size visible = eng::Director::instance().getVisibleSize();
    // The starts are in view order. View 0 is measured from the bottom left and view 1 from the
    // far edges, so the second start follows the visible size: at 1280 x 720 it is (1190, 672).
    const eng::Vec2 starts[] = {{kStartX, kStartY}, {visible.width - kStartX, visible.height - kStartTop}};
    return initAreas(starts, {kAreaW, kAreaH});
}

void MJGameUserInfoMenu::setGameLogic(const HandGame* logic) {
    // The closure keeps the bare logic pointer, so the logic must stay alive as long as these
    // areas use it. Null logic or an empty seat gives 0, the answer for nobody.
    setOccupant(
        [logic](int view) { return logic && logic->isViewIDOnDesk(view) ? logic->getUserIdByViewId(view) : 0; });
}

} // namespace hall::mahjong
