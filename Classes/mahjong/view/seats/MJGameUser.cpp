// A seat of the two-player table: entry, marks, frame and places.
#include "mahjong/view/seats/MJGameUser.h"

#include <eng/action/Actions.h>
#include <eng/action/Ease.h>
#include <eng/scene/Director.h>

#include "app/data/UserData.h"
#include "mahjong/logic/MJGameLogic.h"
#include "mahjong/view/seats/MJGameUserManage.h"
#include "table/seats/SeatRecord.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::mahjong {

namespace {
// Takes one seat through its stay at the table: init works out its two resting places and hides
// it, userEntry fills it from a player's record and unfolds it, and clear takes the marks off and
// normally hides it again. PosMid_ records whether the seat belongs in the middle or in its
// corner. Marks are tagged children, and their setters remove the old one before adding another.
// The manager leads to the game logic; if either is null, the seat behaves as if no hand were
// running.
enum MarkZ : int { kZMark = 1 };
constexpr int kMoveAction = 1;
using anchor::kMiddle;
// The places: the corners while a hand runs, near the middle between hands; a right seat stands on its right edge.
constexpr float kPlayingX = 42, kPlayingY = 122, kPlayingRight = 10, kPlayingTop = 86;
constexpr float kMiddleDx = 88, kMiddleDown = 88, kMiddleUp = 56;
constexpr float kBankerX = 33, kBankerY = 0;
constexpr float kOwnerX = 50, kOwnerY = -5, kOwnerRightX = 20, kOwnerRightY = -2;
constexpr float kInfoX = 75;
// The flourish of a player sitting down is centred this far inside the panel from its anchor.
constexpr float kEntryEffectX = 40, kEntryEffectY = 36;
} // namespace

bool MJGameUser::init(int view) {
    if (!initHead(view == 1)) return false;
    visible_ = eng::Director::instance().getVisibleSize();
    ViewId_ = view;
    const float w = visible_.width, h = visible_.height;
    if (view == 0) {
        playing_ = {kPlayingX, kPlayingY};
        middle_ = {w / 2 - kMiddleDx, h / 2 - kMiddleDown};
        setAnchorPoint({0, 0});
    } else {
        // This seat is anchored at its bottom-right corner, so x is its right edge: on a view 800
        // wide it plays at 790 and waits at 400 + 88 = 488.
        playing_ = {w - kPlayingRight, h - kPlayingTop};
        middle_ = {w / 2 + kMiddleDx, h / 2 + kMiddleUp};
        setAnchorPoint({1, 0});
    }
    setPosition(playing_);
    setVisible(false);
    return true;
}

bool MJGameUser::handRunning() const {
    const MJGameLogic* logic = manage_ ? manage_->getGameLogic() : nullptr;
    return logic && logic->getGameStatus() != kWaiting;
}

bool MJGameUser::isMeChangeDeskHide() const {
    const MJGameLogic* logic = manage_ ? manage_->getGameLogic() : nullptr;
    // Only my seat can answer true. While it does, userEntry skips the unfolding, and clear and
    // setDeskStatus leave the seat's visibility alone.
    return ViewId_ == 0 && logic && logic->getChangeDeskHide();
}

void MJGameUser::userEntry(const MSG_GC_UserBaseInfo& player) {
    table::takeSeatRecord(*this, player, player.frameTag);
    // Has to be set before moveInStart, since moveInEnd applies it once the seat has unfolded and
    // so puts up a ready player's mark.
    status_ = player.status;
    setUserHeadBox(true);
    if (!isMeChangeDeskHide()) moveInStart();
}

void MJGameUser::setUserHead() {
    if (UserId_ == kOfflineOpponentId)
        setHeadPicture(eng::Sprite::createWithSpriteFrameName(kOfflineHead));
    else
        setHeadPicture(headPicture(UserId_, Gender_, FaceId_));
}

void MJGameUser::setUserGold(std::int64_t gold) {
    Gold_ = gold;
    setGoldText(gold);
    setUserHeadBox(false);
}

void MJGameUser::setUserVip(int level) { setVip(level, UserData::getInstance()->getisCheck()); }

void MJGameUser::setUserHeadBox(bool refresh) {
    const int level = UserData::getInstance()->getPlayerHeadLvlByGold(Gold_);
    // An empty result means the frame already shown stays.
    if (std::optional<table::HeadFrame> frame = frameAfterGold(refresh, MWUserTag_, level, GoldLevel_))
        showFrame(*frame);
}

void MJGameUser::setBankerStatus(bool on) {
    removeChildByTag(kBanker);
    if (on)
        MyPixoUtils::addImageWithFrameName(this, kBankerMark, markPoint(kBankerX, kBankerY), kMiddle, kZMark, kBanker);
}

void MJGameUser::setFDStatus(bool on) {
    removeChildByTag(kOwner);
    if (!on) return;
    const eng::Vec2 at =
        isMirrored() ? eng::Vec2{plateWidth() - kOwnerRightX, kOwnerRightY} : eng::Vec2{kOwnerX, kOwnerY};
    MyPixoUtils::addImageWithFrameName(this, kOwnerMark, at, kMiddle, kZMark, kOwner);
}

void MJGameUser::setZhunBeiStatus(bool on) {
    removeChildByTag(kReady);
    if (!on) return;
    const float gold = goldWidth();
    // A narrow gold text gets a fixed place for the mark; a wider one pushes it along, so it stays
    // clear of the number.
    const float x = gold < kReadyNarrowGold ? kReadyNarrowX : kNumberX + gold + kReadyGap;
    MyPixoUtils::addImageWithFrameName(this, kReadyMark, markPoint(x, kReadyY), kMiddle, kZMark, kReady);
}

eng::Vec2 MJGameUser::getHeadMiddlePos() const {
    // The opponent's anchor is the right edge, so the offset across is negated; both anchors lie
    // on the bottom edge, so the height is the same.
    return currentPlace() + eng::Vec2{ViewId_ == 0 ? kHeadX : -kHeadX, kHeadY};
}

eng::Vec2 MJGameUser::getInfoMiddlePos() const {
    return currentPlace() + eng::Vec2{ViewId_ == 0 ? kInfoX : -kInfoX, kHeadY};
}

void MJGameUser::setDeskStatus(USER_STATUS status, bool) {
    // Statuses other than Left and Ready are just stored: a ready mark already shown stays until
    // setZhunBeiStatus(false).
    status_ = status;
    if (status == USER_STATUS::Left) {
        if (!isMeChangeDeskHide()) setVisible(false);
    } else if (status == USER_STATUS::Ready) {
        setZhunBeiStatus(true);
    }
}

void MJGameUser::clearGameStatus() {
    setBankerStatus(false);
    setFDStatus(false);
}

void MJGameUser::clear() {
    clearGameStatus();
    setZhunBeiStatus(false);
    // Reset even when the seat is left visible, so an entry still unfolding ends without putting
    // the ready mark back.
    status_ = USER_STATUS::Left;
    if (!isMeChangeDeskHide()) {
        stopAllActions();
        setVisible(false);
    }
}

void MJGameUser::setPosMiddle(bool middle, bool animate) {
    // Asking for the place already chosen returns here and leaves a move in progress undisturbed.
    if (PosMid_ == middle) return;
    PosMid_ = middle;
    const eng::Vec2 goal = middle ? middle_ : playing_;
    // Only an earlier move is cut: an entry still unfolding goes on and shows its ready mark.
    stopActionByTag(kMoveAction);
    if (!animate) return setPosition(goal);
    eng::RefPtr<eng::Ease> move =
        eng::Ease::create(eng::MoveTo::create(kMoveSeconds, goal), eng::EaseCurve::Out, kMoveRate);
    // The tag is what lets the next call find and cut this move without stopping the entry.
    move->setTag(kMoveAction);
    runAction(move);
}

void MJGameUser::moveInStart() {
    stopAllActions();
    setVisible(true);
    // stopAllActions may have cut a move halfway, so the place is chosen afresh from whether a
    // hand is running and taken at once.
    PosMid_ = !handRunning();
    setPosition(currentPlace());
    // Starting at zero width, the panel opens from its anchored edge: mine to the right, the
    // opponent's to the left.
    setScale(0, 1);
    runAction(eng::Sequence::create(eng::DelayTime::create(kEntryPause), eng::ScaleTo::create(kEntryUnfold, 1),
                                    eng::CallFunc::create(this, [this] { moveInEnd(); })));
    if (manage_)
        manage_->userEntryEffect(ViewId_, currentPlace() +
                                              eng::Vec2{ViewId_ == 0 ? kEntryEffectX : -kEntryEffectX, kEntryEffectY});
}

void MJGameUser::moveInEnd() {
    // A hand that started while the seat unfolded has taken the ready seal off already.
    const MJGameLogic* logic = manage_ ? manage_->getGameLogic() : nullptr;
    if (status_ == USER_STATUS::Ready && logic && logic->getGameStatus() == kPlaying) return;
    setDeskStatus(status_, false);
}

void MJGameUser::gameStartMoveEffect() {
    // A seat already in its corner has no way to go. Call this before setPosMiddle(false), which
    // clears PosMid_ and would suppress the effect.
    if (PosMid_ && manage_) manage_->userMoveEffect(ViewId_, middle_, playing_);
}

} // namespace hall::mahjong
