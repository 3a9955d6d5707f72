// The two-player prop effects: the heads they start from and the table's shudder.
#include "mahjong/view/props/MJGamePlayDJEffects.h"

#include <eng/scene/Director.h>

#include "mahjong/logic/HandHost.h"

namespace hall::mahjong {

// The seats sit in their corners while a hand runs: mine with its bottom-left corner at (42, 122), the opponent's
// with its bottom-right corner at (W - 10, H - 86); the head's centre is 35 across and 39 up from that corner.
eng::Vec2 playingHeadPoint(int view) {
    const eng::Size size = eng::Director::instance().getVisibleSize();
    return view == 0 ? eng::Vec2{42 + 35, 122 + 39} : eng::Vec2{size.width - 10 - 35, size.height - 86 + 39};
}

eng::Vec2 MJGamePlayDJTS::headPoint(int view) const {
    return parent_ ? parent_->propHeadPoint(view) : playingHeadPoint(view);
}

eng::Vec2 MJGamePlayDJZD::headPoint(int view) const {
    return parent_ ? parent_->propHeadPoint(view) : playingHeadPoint(view);
}

void MJGamePlayDJZD::onPulse() {
    if (parent_) parent_->screenScale();
}

} // namespace hall::mahjong
