// The tournament's table plate beside the turn clock and the wall.
#include "tournament/view/info/MatchPlayInfo.h"

#include "tournament/logic/MatchGameLogic.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::tournament {

// The base is set up with the tournament's look before the plate is added and placed.
bool MatchPlayInfo::init() {
    if (!MJGamePlayInfo::init(kLook)) return false;
    setRoomInfo();
    return true;
}

// Any status but kWaiting counts as a running hand.
bool MatchPlayInfo::playing() const { return logic_ && logic_->getGameStatus() != MatchGameStatus::kWaiting; }

void MatchPlayInfo::setRoomInfo() {
    // The tag check keeps it to one plate, so later calls only place it again.
    if (!getChildByTag(Tag::Room))
        MyPixoUtils::addImageWithFrameName(this, kPlate, {}, anchor::kMiddle, static_cast<int>(Z::Panel),
                                           static_cast<int>(Tag::Room));
    changePlayInfoPos();
}

} // namespace hall::tournament
