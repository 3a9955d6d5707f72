// The seats manager of the two-player table: the two seats, their moves and flourishes, and the partner search.
#include "mahjong/view/seats/MJGameUserManage.h"

#include <eng/action/Actions.h>
#include <eng/action/Animation.h>
#include <eng/action/Ease.h>
#include <eng/particle/ParticleSystem.h>
#include <eng/render/ClippingNode.h>
#include <eng/scene/Director.h>
#include <eng/text/AtlasLabel.h>
#include <eng/text/Label.h>

#include <cstdio>

#include "app/data/GameData.h"
#include "app/data/UserData.h"
#include "mahjong/logic/MJGameLogic.h"
#include "net/http/HttpDownLoad.h"
#include "net/hub/Protocol.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/AnimatePacker.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::mahjong {

namespace {
using anchor::kMiddle;
constexpr eng::Color3B kNameColor{143, 255, 234};

std::string counted(long long value) { return std::to_string(value); }

// At most `bytes` bytes of a nickname, never ending inside a character.
std::string cutName(const std::string& name, std::size_t bytes) {
    if (name.size() <= bytes) return name;
    // Here the name is longer than the limit, so name[end] exists and is the first byte to be
    // dropped. While it is a UTF-8 continuation byte, the cut would split a character and moves
    // back. With three-byte characters and a limit of 31, byte 31 is a continuation and byte 30
    // starts a character, so 30 bytes are kept.
    std::size_t end = bytes;
    while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) --end;
    return name.substr(0, end);
}
} // namespace

bool MJGameUserManage::init() {
    if (!eng::Node::init()) return false;
    visible_ = eng::Director::instance().getVisibleSize();
    // The animation file is loaded only when the shared cache lacks the entry ring, so a later
    // table reuses what is already there.
    if (!eng::AnimationCache::instance().getAnimation(kEntryAnimation))
        AnimatePacker::getInstance()->loadAnimations(kAnimationFile);
    // Both seats must exist for init to succeed. The methods below rely on that when they use
    // views 0 and 1 without a null check.
    for (int view = 0; view < 2; ++view) {
        eng::RefPtr<MJGameUser> seat = MJGameUser::create(view);
        if (!seat) return false;
        seat->setParentManage(this);
        seats_.put(view, seat.get());
        // Becoming a child keeps the seat alive once the local reference ends.
        addChild(seat, kSeatZ, kSeat + view);
    }
    // This is only the default. setHeadRequest may replace it, even with an empty function,
    // because the callers test it before use.
    headRequest_ = [](int userId) { HttpDownLoad::getInstance()->httpUserImageReq(userId, true); };
    // The downloader is a singleton that now knows this node, so the registration must be undone
    // in the destructor.
    HttpDownLoad::getInstance()->regImageCallback(this, &MJGameUserManage::downUserHeadRsp);
    return true;
}

MJGameUserManage::~MJGameUserManage() {
    // Without this, a picture arriving after the table closed would be reported to a destroyed
    // node.
    HttpDownLoad::getInstance()->clearImageCallback(this, &MJGameUserManage::downUserHeadRsp);
}

MJGameUser* MJGameUserManage::getUserByViewID(int view) const { return seats_.byView(view); }
MJGameUser* MJGameUserManage::getUserByChairID(int chair) const { return seats_.byChair(chair); }
MJGameUser* MJGameUserManage::getUserByUserID(std::int32_t userId) const { return seats_.byUser(userId); }

bool MJGameUserManage::meChangingDesk() const { return logic_ && logic_->getChangeDeskHide(); }

// The point comes from the place the panel currently stands at, so call this after the seat's
// place has been changed, not before.
void MJGameUserManage::followTouchArea(int view) {
    if (MJGameUser* seat = getUserByViewID(view); seat && touchAreaMove_)
        touchAreaMove_(view, seat->getInfoMiddlePos());
}

void MJGameUserManage::playerEntry(const MSG_GC_UserBaseInfo& player) {
    // With no logic set, the lowest bit of the chair number serves as the view: chair 0 gives view
    // 0, chair 1 gives view 1.
    const int view = logic_ ? logic_->getViewIdByChairId(player.chair) : (player.chair & 1);
    MJGameUser* seat = getUserByViewID(view);
    if (!seat) return;
    seat->userEntry(player);
    followTouchArea(view);
    // At a new table the seat of a player who is not at this desk stands empty.
    MJGameUser* other = getUserByViewID(1 - view);
    if (logic_ && other->isVisible() && logic_->getUserIdByViewId(1 - view) != other->getUserId()) other->clear();
    // The computer opponent's picture is the table's own; no one serves it.
    if (headRequest_ && player.userId != MJGameUser::kOfflineOpponentId) headRequest_(player.userId);
    // My own entry during an automatic table change leaves the search as it is. The opponent's
    // entry is always checked, since it can end the search.
    if (!(view == 0 && meChangingDesk())) checkProvideWaitStatus();
}

void MJGameUserManage::playerChangeStatus(int chair, USER_STATUS status) {
    // The hub hands records of different kinds over apart, so a ready record may come after the hand's start: it
    // must not seal a seat that is in play.
    const bool lateReady = status == USER_STATUS::Ready && logic_ && logic_->getGameStatus() == kPlaying;
    if (MJGameUser* seat = getUserByChairID(chair); seat && !lateReady) seat->setDeskStatus(status, false);
    // While a search is allowed, both panels belong in the middle. They are moved there before the
    // wait is armed below.
    if (logic_ && logic_->isCanProvideStatus()) userToMiddle(true, true);
    // As on entry, my own status changes during an automatic table change must not restart or stop
    // the search.
    const bool mine = logic_ && logic_->getMyChairID() == chair;
    if (!(meChangingDesk() && mine)) checkProvideWaitStatus();
}

// In a private room the chair is ignored and the owner mark is set by user id; elsewhere the
// banker mark is set by chair. Both seats are written each time, so the mark leaves its former
// holder.
void MJGameUserManage::setBankerChairId(int chair) {
    const bool privateRoom = GameData::getInstance()->getIsSiRenRoom();
    const std::int32_t owner = logic_ ? logic_->getPrivateGameData().ownerId : 0;
    for (MJGameUser* seat : seats_.all()) {
        if (!seat) continue;
        if (privateRoom)
            seat->setFDStatus(seat->getUserId() == owner);
        else
            seat->setBankerStatus(seat->getChairId() == chair);
    }
}

// Each touch area is moved after its seat's place is set, because followTouchArea reads that
// place.
void MJGameUserManage::userToMiddle(bool middle, bool animate) {
    for (int view = 0; view < 2; ++view) {
        seats_.byView(view)->setPosMiddle(middle, animate);
        followTouchArea(view);
    }
}

void MJGameUserManage::gameStart() {
    for (int view = 0; view < 2; ++view) {
        MJGameUser* seat = seats_.byView(view);
        // The start effect is requested before setPosMiddle changes the seat's place to the
        // corner. The touch area comes last, so that it gets the new place.
        seat->gameStartMoveEffect();
        seat->setZhunBeiStatus(false);
        seat->setPosMiddle(false, true);
        followTouchArea(view);
    }
}

void MJGameUserManage::gameContinue() {
    // With an opponent seated, both panels go straight to their corners, without animation. Alone,
    // or with no logic, they go to the middle.
    const bool alone = !logic_ || !logic_->isViewIDOnDesk(1);
    userToMiddle(alone, false);
}

void MJGameUserManage::clearGameStatus() {
    for (MJGameUser* seat : seats_.all()) seat->clearGameStatus();
}

void MJGameUserManage::clear() {
    for (MJGameUser* seat : seats_.all()) seat->clear();
    // During an automatic table change the seats are cleared but the search panel and its wait
    // keep running, so the search carries over to the next table.
    if (meChangingDesk()) return;
    providePlayerEffectStop();
    stopProvideTick();
}

void MJGameUserManage::userMoveEffect(int view, eng::Vec2 from, eng::Vec2 to) {
    // The move and entry effects share one tag per view, 10 for mine and 11 for the opponent's, so
    // a new effect replaces the one still running at that seat.
    removeChildByTag(kEffect + view);
    eng::RefPtr<eng::ParticleSystem> sparks = eng::ParticleSystem::create(kMoveParticle);
    if (!sparks) return;
    sparks->setAutoRemoveOnFinish(true);
    sparks->setPosition(from);
    addChild(sparks, kEffectZ, kEffect + view);
    // The sparks leave the scene when the move ends or when the particles finish, whichever comes
    // first.
    sparks->runAction(eng::Sequence::create(eng::MoveTo::create(kEffectMoveSeconds, to), eng::RemoveSelf::create()));
}

void MJGameUserManage::userEntryEffect(int view, eng::Vec2 point) {
    removeChildByTag(kEffect + view);
    eng::RefPtr<eng::Animate> ring = AnimatePacker::getInstance()->getAnimate(kEntryAnimation);
    eng::RefPtr<eng::Sprite> sprite = eng::Sprite::create();
    if (!ring || !sprite) return;
    sprite->setPosition(point);
    addChild(sprite, kEffectZ, kEffect + view);
    sprite->runAction(eng::Sequence::create(ring, eng::RemoveSelf::create()));
}

void MJGameUserManage::downUserHeadRsp(CCProtocol* notice) {
    if (!notice) return;
    // The heads are looked up by user id, so a picture that belongs to nobody seated here needs no
    // check at this point.
    seats_.redrawHeads(static_cast<std::int32_t>(notice->w1()));
}

// --- the partner search ---

void MJGameUserManage::checkProvideWaitStatus() {
    // Disarming first makes each check start the wait afresh instead of letting an older countdown
    // run on.
    stopProvideTick();
    if (!logic_ || !logic_->isCanProvideStatus()) return providePlayerEffectStop();
    // A search already on screen goes on undisturbed and needs no timer, since its slides drive
    // themselves.
    if (getChildByTag(kProvidePanel)) return;
    // Two ticks of one second count 2, 1, 0, so the search starts about two seconds after the last
    // check.
    provideCountdown_ = kProvideWaitTicks;
    schedule([this](float) { ProvideTimeRun(); }, kProvideTick, kProvideTimerKey);
}

void MJGameUserManage::ProvideTimeRun() {
    if (provideCountdown_ > 0) --provideCountdown_;
    if (provideCountdown_ != 0) return;
    stopProvideTick();
    // The table may have changed during the wait, so the conditions are tested again: a hand may
    // have begun or someone may have sat down.
    if (!logic_ || logic_->getGameStatus() != kWaiting || logic_->isViewIDOnDesk(1)) return;
    providePlayerEffectStart();
}

void MJGameUserManage::providePlayerEffectStart() {
    if (candidates_.empty()) {
        // The answer fills the list; the search shows at the next arming of the wait.
        if (logic_ && logic_->getGameMsg()) logic_->getGameMsg()->sendProvideUserMsg();
        return;
    }
    provideIndex_ = 0;
    const UserProvideInfo* first = getProvideUserInfo(0);
    // Only one panel may exist, as the later steps find it by its tag.
    if (!first || getChildByTag(kProvidePanel)) return;
    eng::RefPtr<eng::Sprite> panel = eng::Sprite::createWithSpriteFrameName(table::SeatHead::kPlate);
    if (!panel) return;
    panel->setFlippedX(true);
    // The anchor is the bottom right corner, so the panel extends to the left of the opponent's
    // middle place. Its parts are set at the width less the seat head's offsets, which mirrors the
    // layout.
    panel->setAnchorPoint({1, 0});
    panel->setPosition(seats_.byView(1)->middlePlace());
    const float w = panel->getContentSize().width;
    const eng::Vec2 headAt{w - table::SeatHead::kHeadX, table::SeatHead::kHeadY};
    MyPixoUtils::addImageWithFrameName(panel.get(), kProvideSocket, headAt, kMiddle, 0, 0);
    eng::RefPtr<eng::Sprite> mask = eng::Sprite::createWithSpriteFrameName(table::SeatHead::kMask);
    // The panel is not yet a child of this node, so leaving here shows nothing and releases it.
    if (!mask) return;
    const float maskSide = mask->getContentSize().width;
    eng::RefPtr<eng::ClippingNode> clip = eng::ClippingNode::create(mask);
    clip->setAlphaThreshold(0);
    clip->setPosition(headAt);
    // The mask is scaled to the seat's head size, and the head inside it shrinks or grows along
    // with it. The lower bound of 1 avoids dividing by zero for an empty picture.
    clip->setScale(table::SeatHead::kHeadSide / std::max(1.0f, maskSide));
    panel->addChild(clip, 1, kProvideClip);
    if (eng::RefPtr<eng::Sprite> frame = eng::Sprite::createWithSpriteFrameName(kProvideFrame)) {
        frame->setFlippedX(true);
        frame->setPosition(headAt);
        frame->setScale(table::SeatHead::kHeadSide * 1.1f / std::max(1.0f, frame->getContentSize().width));
        panel->addChild(frame, 2);
    }
    const eng::Vec2 right{1, 0.5f};
    // The name starts empty and the numbers at 0; showCandidate finds them by tag and fills them
    // in.
    MyPixoUtils::addLabel(panel.get(), {w - table::SeatHead::kNameX, table::SeatHead::kNameY}, "",
                          table::SeatHead::kNameFontSize, kNameColor, right, kProvideName, 2);
    for (auto [tag, y] :
         {std::pair{kProvideUpper, table::SeatHead::kGemsY}, std::pair{kProvideGold, table::SeatHead::kGoldY}})
        MyPixoUtils::addLabelAtlas(panel.get(), "0", table::SeatHead::kNumberFont, table::SeatHead::kNumberCellW,
                                   table::SeatHead::kNumberCellH, U'0', {w - table::SeatHead::kNumberX, y}, right, 2,
                                   tag);
    addChild(panel, kProvideZ, kProvidePanel);
    // The panel must be complete first, because showCandidate looks up the clip and texts. This
    // call also starts the first slide, which keeps the search going.
    showCandidate(*panel, *first);
}

void MJGameUserManage::providePlayerEffectRun() {
    // This also protects the remainder below from a zero count, as the list can be emptied while a
    // slide is running.
    if (candidates_.empty()) return;
    // The index wraps: three candidates show as 0, 1, 2, 0, and a single one repeats.
    provideIndex_ = (provideIndex_ + 1) % getProvideUserNum();
    const UserProvideInfo* next = getProvideUserInfo(provideIndex_);
    eng::Node* panel = getChildByTag(kProvidePanel);
    // Once providePlayerEffectStop has removed the panel, no new slide is started and the chain
    // ends here.
    if (!next || !panel) return;
    showCandidate(*panel, *next);
}

void MJGameUserManage::showCandidate(eng::Node& panel, const UserProvideInfo& candidate) {
    eng::Node* clip = panel.getChildByTag(kProvideClip);
    if (!clip) return;
    // The previous head goes before the new one comes, so the clip holds one head at a time under
    // this tag.
    clip->removeChildByTag(kProvideHead);
    if (eng::RefPtr<eng::Node> head = getProvidePlayerHead(candidate.userId, candidate.female, candidate.faceId)) {
        // The slide is counted in the mask's own units, which the clip scales with it.
        head->setPosition(kSlideStartX, 0);
        clip->addChild(head, 0, kProvideHead);
        startHeadSlide(*head);
    }
    if (auto* name = panel.getChildByTag<eng::Label>(kProvideName)) name->setText(candidate.nickname);
    if (auto* upper = panel.getChildByTag<eng::AtlasLabel>(kProvideUpper)) upper->setText(counted(0));
    if (auto* gold = panel.getChildByTag<eng::AtlasLabel>(kProvideGold)) gold->setText(counted(candidate.gold));
}

// From x = 54 the head moves by -58 to -4, settles by 4 to 0, pauses, then moves by -54 to -54.
// The closing call shows the next candidate, so the search is a chain of slides, not a timer.
// Changing one distance means adjusting the others, or the head will not rest in the centre.
void MJGameUserManage::startHeadSlide(eng::Node& head) {
    head.runAction(eng::Sequence::create(
        eng::Ease::create(eng::MoveBy::create(kSlideInSeconds, {kSlideIn, 0}), eng::EaseCurve::Out, kSlideInRate),
        eng::MoveBy::create(kSettleSeconds, {kSettle, 0}), eng::DelayTime::create(kPauseSeconds),
        eng::MoveBy::create(kSlideOutSeconds, {kSlideOut, 0}),
        eng::CallFunc::create(this, [this] { providePlayerEffectRun(); })));
}

eng::RefPtr<eng::Node> MJGameUserManage::getProvidePlayerHead(std::uint32_t userId, bool female,
                                                              std::int32_t faceId) const {
    eng::RefPtr<eng::Sprite> picture = table::SeatHead::headPicture(static_cast<int>(userId), female, faceId);
    eng::RefPtr<eng::Sprite> mask = eng::Sprite::createWithSpriteFrameName(table::SeatHead::kMask);
    if (!picture || !mask) return nullptr;
    // The mask is created here only for its width. The picture is fitted to the unscaled mask, as
    // the clip scales both later: a picture 200 wide and a mask 100 wide give 0.5.
    const float side = mask->getContentSize().width;
    picture->setScale(side / std::max(1.0f, picture->getContentSize().width));
    return picture;
}

void MJGameUserManage::provideUserDataStart() {
    candidates_.clear();
    // Without logic the id is 0, so my own entry is not recognised by it and the filter below
    // skips only items whose id is 0.
    const std::int32_t me = logic_ ? logic_->getMyGameInfo().userId : 0;
    for (const HeadImageItem& item : UserData::getInstance()->otherMessagePush.headImageItems) {
        if (item.Uid == me) continue;
        auto candidate = std::make_unique<UserProvideInfo>();
        candidate->userId = static_cast<std::uint32_t>(item.Uid);
        candidate->faceId = item.FaceId;
        candidate->female = item.Gender != 0;
        candidate->gold = item.Gold;
        // The name is shortened as it is stored, so the panel can show it as it is.
        candidate->nickname = cutName(item.Name, kProvideNameBytes);
        candidates_.push_back(std::move(candidate));
    }
}

void MJGameUserManage::provideUserDataItem(const UserProvideInfo* player) {
    if (!player || player->userId == UserData::getInstance()->getId()) return;
    // The list owns its own copy, so the caller keeps its record and may release it after the
    // call.
    auto candidate = std::make_unique<UserProvideInfo>(*player);
    candidate->nickname = cutName(player->nickname, kProvideNameBytes);
    candidates_.push_back(std::move(candidate));
    if (headRequest_) headRequest_(static_cast<int>(player->userId));
}

// An index out of range gives null. The list keeps ownership: the pointer survives later additions
// but not a clearing of the list, so do not hold on to it.
const UserProvideInfo* MJGameUserManage::getProvideUserInfo(int index) const {
    if (index < 0 || index >= getProvideUserNum()) return nullptr;
    return candidates_[static_cast<std::size_t>(index)].get();
}

} // namespace hall::mahjong
