// The double counts and my flowers' landing place.
#include "tournament/view/info/MatchPlayStatus.h"

#include <eng/scene/Director.h>

#include <algorithm>

#include "mahjong/view/info/MJGamePlayStatus.h"

namespace hall::tournament {

namespace {
using Badges = mahjong::MJGamePlayStatus; // the row my flowers would fill
} // namespace

// A view other than mine counts as the opponent's; a count below 1 is kept as 1, as no hand doubles below it.
void MatchPlayStatus::setJiaBeiNum(int view, int doubles) { doubles_[index(view)] = std::max(doubles, 1); }

eng::Vec2 MatchPlayStatus::getNextFlowerPoint(int view) const {
    const float step = Badges::kFlowerStep * static_cast<float>(flowers_);
    if (view == 0) return {Badges::kMyFlowerX + step, Badges::kMyRowY};
    const eng::Size visible = eng::Director::instance().getVisibleSize();
    return {visible.width - Badges::kOpponentFlowerRight - step, visible.height - Badges::kOpponentFlowerDrop};
}

void MatchPlayStatus::clear() {
    doubles_ = {1, 1};
    flowers_ = 0;
    removeAllChildren();
}

} // namespace hall::tournament
