// A seat of the tournament table.
#include "tournament/view/seats/MatchUser.h"

#include <eng/scene/Director.h>

#include "app/data/UserData.h"
#include "table/seats/SeatRecord.h"
#include "tournament/logic/MatchGameLogic.h"
#include "tournament/view/seats/MatchUserManage.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::tournament {

namespace {
constexpr int kMarkZ = 1;
} // namespace

// The seat's anchor is its outer bottom corner, left for mine and right for the opponent's, so
// home_ means a different corner for each view. On a visible area of 1280 by 720 my corner is (42,
// 122) and the opponent's is (1270, 634). The seat starts hidden, and filling it with a record
// does not replace the call to sitDown().
bool MatchUser::init(int view) {
    if (!initHead(view == 1, kNameColor)) return false;
    const eng::Size visible = eng::Director::instance().getVisibleSize();
    ViewId_ = view;
    if (view == 0) {
        home_ = {kMyX, kMyY};
        setAnchorPoint(anchor::kBottomLeft);
    } else {
        home_ = {visible.width - kOpponentRight, visible.height - kOpponentTop};
        setAnchorPoint(anchor::kBottomRight);
    }
    setPosition(home_);
    setVisible(false);
    return true;
}

void MatchUser::userEntry(const MatchPlayerInfo& player) {
    table::takeSeatRecord(*this, player, player.userTag);
    setDeskStatus(player.status);
    setUserHeadBox(true);
    setUserGem(player.gems);
    setUserGold(player.gold);
}

void MatchUser::setUserHead() { setHeadPicture(headPicture(UserId_, Gender_, FaceId_)); }

// Gold_ has to be stored before the frame is worked out, since setUserHeadBox() reads the level
// from it.
void MatchUser::setUserGold(std::int64_t gold) {
    Gold_ = gold;
    setGoldText(gold);
    setUserHeadBox(false);
}

void MatchUser::setUserVip(int level) { setVip(level, UserData::getInstance()->getisCheck()); }

void MatchUser::setUserHeadBox(bool initial) {
    const int level = UserData::getInstance()->getPlayerHeadLvlByGold(Gold_);
    if (std::optional<table::HeadFrame> frame = frameAfterGold(initial, MWUserTag_, level, GoldLevel_))
        showFrame(*frame);
}

// Taking the old mark away first keeps repeated calls from stacking marks, and is all that
// switching it off needs.
void MatchUser::setBankerStatus(bool on) {
    removeChildByTag(kBanker);
    if (on)
        MyPixoUtils::addImageWithFrameName(this, kBankerMark, {placeX(kBankerX), kBankerY}, anchor::kMiddle, kMarkZ,
                                           kBanker);
}

bool MatchUser::isMeChangeDeskHide() const {
    const MatchGameLogic* logic = manage_ ? manage_->getGameLogic() : nullptr;
    return ViewId_ == 0 && logic && logic->getChangeDeskHide();
}

// Only Left changes what is seen; any other status is just remembered, and showing the seat is
// left to sitDown().
void MatchUser::setDeskStatus(USER_STATUS status, bool) {
    status_ = status;
    if (status == USER_STATUS::Left && !isMeChangeDeskHide()) setVisible(false);
}

void MatchUser::sitDown() {
    stopAllActions();
    setVisible(true);
}

// The status is written directly instead of through setDeskStatus(), so my seat is hidden here
// even while the table changes by itself.
void MatchUser::clear() {
    setBankerStatus(false);
    status_ = USER_STATUS::Left;
    setVisible(false);
}

// Reckoned from home_, so the answer holds while the seat is hidden. The x offset changes sign
// because the opponent's seat is anchored at its right corner.
eng::Vec2 MatchUser::getHeadMiddlePos() const { return home_ + eng::Vec2{ViewId_ == 0 ? kHeadX : -kHeadX, kHeadY}; }

eng::Vec2 MatchUser::getInfoMiddlePos() const { return home_ + eng::Vec2{ViewId_ == 0 ? kInfoX : -kInfoX, kHeadY}; }

} // namespace hall::tournament
