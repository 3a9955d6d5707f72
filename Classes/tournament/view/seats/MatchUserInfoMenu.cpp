// The seats' touch areas of the tournament table.
#include "tournament/view/seats/MatchUserInfoMenu.h"

#include <eng/scene/Director.h>

#include "mahjong/view/seats/MJGameUserInfoMenu.h"
#include "tournament/logic/MatchGameLogic.h"

namespace hall::tournament {

namespace {
using Areas = mahjong::MJGameUserInfoMenu; // the same areas, at the same places as at the two-player table
} // namespace

bool MatchUserInfoMenu::init() {
    if (!eng::Node::init()) return false;
    const eng::Size visible = eng::Director::instance().getVisibleSize();
    const eng::Vec2 starts[] = {{Areas::kStartX, Areas::kStartY},
                                {visible.width - Areas::kStartX, visible.height - Areas::kStartTop}};
    return initAreas(starts, {Areas::kAreaW, Areas::kAreaH});
}

void MatchUserInfoMenu::setGameLogic(const MatchGameLogic* logic) {
    setOccupant(
        [logic](int view) { return logic && logic->isViewIDOnDesk(view) ? logic->getUserIdByViewId(view) : 0; });
}

} // namespace hall::tournament
