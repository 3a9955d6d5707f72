// The banker's seat of a betting table and the entry that greets a new banker.
#include "table/bets/seats/BankerSeat.h"

#include <eng/action/Actions.h>
#include <eng/action/Ease.h>
#include <eng/platform/FileUtils.h>
#include <eng/sprite/Sprite.h>

#include "app/config/MyGameConfig.h"
#include "app/data/UserData.h"
#include "table/bets/logic/RoomLogic.h"
#include "table/bets/seats/BetSeat.h"
#include "table/bets/seats/EntryLights.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::bets {

namespace {

// Shows a table's banker as a board with name and gold, a head node carrying picture, frame and
// entry effect, and a vip badge. init builds the board and an empty head and hides the seat;
// zjEntry fills it for a new banker and may start the timed entry, refreashZJInfo updates the
// banker already seated, and clear hides the seat again. These three begin with clearEntryEffect,
// so a half-played entry never runs on into the next state. Children are looked up by tag on each
// use.
constexpr float kHeadLift = 20; // the head drops this far into place
constexpr float kLightStartScale = 0.5f, kLightDrop = 32;
constexpr float kFlashY = 20;

// How the entry of another player and my own differ.
struct EntryTimes {
    // Seconds counted from the start of the entry, not lengths. effectSound, sitDown and end must
    // not decrease, since startEntry waits for the differences between them.
    float headWait, effectSound, sitDown, end;
    std::uint8_t lightOpacity;
    float lightWait, lightOut;
    float wingY;
};
// The head starts its drop at 0.7, the moment of the sit-down sound, and is in place at 0.85,
// before the entry ends at 1.2.
constexpr EntryTimes kPlayerEntry{0.7f, 0, 0.7f, 1.2f, 60, 0.5f, 0.25f, 0};
// The head waits 0.6, travels 0.35 and hangs 0.35, so its drop starts at 1.3 together with the
// sit-down sound. The light waits 1.0, grows for 0.5 and fades for 0.3, which ends at 1.8 with the
// entry.
constexpr EntryTimes kMyEntry{0.6f, 0.6f, 1.3f, 1.8f, 0, 1.0f, 0.3f, 20};

eng::RefPtr<eng::Sprite> cachedHead(std::int32_t userId) {
    const std::string file = MyGameConfig::getLocalUserImage(userId);
    // Only a picture already on disk counts; null lets setUserHead fall back to the system
    // picture.
    if (file.empty() || !eng::FileUtils::instance().isFileExist(file)) return nullptr;
    return eng::Sprite::create(file);
}

} // namespace

bool BankerSeat::init(eng::Vec2 point, std::function<unsigned()> random, Sound sound) {
    if (!eng::Node::init()) return false;
    point_ = point;
    headPoint_ = {point.x, point.y + kHeadRise};
    random_ = std::move(random);
    sound_ = std::move(sound);
    eng::RefPtr<eng::Sprite> board = MyPixoUtils::addImageWithFrameName(
        this, kBoard, point, anchor::kMiddleBottom, eng::toNumber(Z::Board), eng::toNumber(Tag::Board));
    if (!board) return false;
    // Kept because setVipSign measures the badge's place from the board's size.
    board_ = board->getContentSize();
    MyPixoUtils::addLabel(board.get(), {board_.width / 2, kNameY}, "", kFontSize, kNameColor, anchor::kMiddle, 1, 1);
    MyPixoUtils::addLabel(board.get(), {board_.width / 2, kGoldY}, "", kFontSize, kGoldColor, anchor::kMiddle, 2, 1);
    eng::RefPtr<eng::Node> head = eng::Node::create();
    head->setAnchorPoint(anchor::kMiddle);
    head->setPosition(headPoint_);
    addChild(head, Z::Head, Tag::Head);
    setVisible(false);
    return true;
}

eng::Node* BankerSeat::headNode() const { return getChildByTag(Tag::Head); }
eng::Node* BankerSeat::board() const { return getChildByTag(Tag::Board); }

void BankerSeat::zjEntry(const SeatPlayer& banker, int vipLevel, bool showEffect, bool isMe) {
    clearEntryEffect();
    system_ = isSystemUser(banker.userId);
    userId_ = banker.userId;
    setUserName(banker.nickname);
    female_ = banker.female;
    mwTag_ = banker.mwTag;
    setVipSign(vipLevel);
    faceId_ = banker.faceId;
    // system_ and mwTag_ must be set by now, because setting the gold also picks and draws the
    // head frame from them.
    setUserGold(banker.gold, true);
    setUserHead();
    setVisible(true);
    if (!showEffect) return;
    if (system_)
        zjSitDownSound();
    else if (isMe)
        meEntryEffectStart();
    else
        playerEntryEffectStart();
}

// Changes the seated banker in place: userId_, system_, the vip badge and the drawn picture stay
// as zjEntry left them.
void BankerSeat::refreashZJInfo(const SeatPlayer& banker) {
    clearEntryEffect();
    setUserName(banker.nickname);
    female_ = banker.female;
    mwTag_ = banker.mwTag;
    faceId_ = banker.faceId;
    setUserGold(banker.gold, false);
}

void BankerSeat::setUserGold(std::int64_t gold, bool force) {
    gold_ = gold;
    if (eng::Node* plate = board())
        if (auto* text = plate->getChildByTag<eng::Label>(2)) text->setText(shortGold(gold));
    refreashHeadBox(force);
}

void BankerSeat::setUserName(const std::string& name) {
    if (eng::Node* plate = board())
        if (auto* text = plate->getChildByTag<eng::Label>(1)) text->setText(name);
}

void BankerSeat::setUserHead() {
    eng::Node* head = headNode();
    if (!head) return;
    // The old picture goes first, so repeated calls don't stack pictures under one tag.
    head->removeChildByTag(HeadTag::Picture);
    if (system_) {
        eng::RefPtr<eng::Sprite> picture = cachedHead(userId_);
        if (!picture) picture = eng::Sprite::createWithSpriteFrameName(kSystemPicture);
        if (!picture) return;
        picture->setAnchorPoint(anchor::kMiddleBottom);
        picture->setPosition(0, kSystemPictureY);
        // A picture without width would divide by zero. One scale serves both axes, so the
        // proportions hold.
        if (picture->getContentSize().width > 0) picture->setScale(kSystemSide / picture->getContentSize().width);
        head->addChild(picture, 0, eng::toNumber(HeadTag::Picture));
        return;
    }
    if (eng::RefPtr<eng::Node> round = roundBetHead(userId_, female_, faceId_, kMask, kHeadSide))
        head->addChild(round, 0, eng::toNumber(HeadTag::Picture));
}

void BankerSeat::setVipSign(int level) {
    vipLevel_ = level;
    removeChildByTag(Tag::Vip);
    const std::string badge = table::SeatHead::vipBadge(level);
    if (badge.empty()) return;
    if (eng::RefPtr<eng::Sprite> shown = MyPixoUtils::addImageWithFrameName(
            this, badge, {point_.x - board_.width / 2 + kVipX, point_.y + board_.height}, anchor::kBottomLeft,
            eng::toNumber(Z::Vip), eng::toNumber(Tag::Vip)))
        shown->setScale(kVipScale);
}

void BankerSeat::refreashHeadBox(bool force) {
    const int level = UserData::getInstance()->getPlayerHeadLvlByGold(gold_);
    // No value means the frame on show stays; otherwise the frame and its decoration are redrawn.
    if (std::optional<table::HeadFrame> frame = table::SeatHead::frameAfterGold(force, mwTag_, level, goldLevel_))
        setUserHeadBox(*frame);
}

void BankerSeat::setUserHeadBox(const table::HeadFrame& frame) {
    eng::Node* head = headNode();
    if (!head) return;
    head->removeChildByTag(HeadTag::Frame);
    head->removeChildByTag(HeadTag::Decoration);
    frame_ = frame;
    if (system_) return; // the system banker's picture has its own border
    // The supreme card's flames are drawn for the frame as it is; the other decorations grow with the frame.
    const float lightScale = frame.light == table::FrameLight::Supreme ? 1 / kFrameScale : 1;
    addHeadFrame(*head, frame, {0, 0}, kHeadSide * kFrameScale, lightScale, eng::toNumber(HeadTag::Frame),
                 eng::toNumber(HeadTag::Frame), eng::toNumber(Z::Decoration), eng::toNumber(HeadTag::Decoration));
}

void BankerSeat::displayZJInfo(bool show) {
    if (eng::Node* plate = board()) plate->setVisible(show);
}

void BankerSeat::resetHeadPosition() {
    if (eng::Node* head = headNode()) {
        // Stopped before the move, or a running action would carry the head away from its resting
        // place.
        head->stopAllActions();
        head->setPosition(headPoint_);
    }
}

// Ends an entry at any moment, and is also its own last step. The sounds are timed on the effect
// node and go with it, the head returns to its resting place, and the board hidden by startEntry
// shows again.
void BankerSeat::clearEntryEffect() {
    removeChildByTag(Tag::WingLight);
    if (eng::Node* head = headNode()) head->removeChildByTag(HeadTag::Effect);
    resetHeadPosition();
    displayZJInfo(true);
}

void BankerSeat::startEntry(bool mine) {
    const EntryTimes& times = mine ? kMyEntry : kPlayerEntry;
    eng::Node* head = headNode();
    // Leaving before the board is hidden matters: without a head there is no effect node whose
    // last step would show it again.
    if (!head) return;
    displayZJInfo(false);
    // Both entries finish with a drop of kHeadLift from here, which lands the head exactly on
    // headPoint_.
    const eng::Vec2 lifted{headPoint_.x, headPoint_.y + kHeadLift};
    if (mine) {
        head->setPosition(kMyHeadPoint);
        head->runAction(eng::Sequence::create(
            eng::DelayTime::create(times.headWait), eng::EaseOut::create(eng::MoveTo::create(0.35f, lifted), 2),
            eng::DelayTime::create(0.35f), eng::MoveBy::create(0.15f, {0, -kHeadLift})));
    } else {
        head->setPosition(lifted);
        head->runAction(
            eng::Sequence::create(eng::DelayTime::create(times.headWait), eng::MoveBy::create(0.15f, {0, -kHeadLift})));
    }

    eng::RefPtr<eng::Node> effect = eng::Node::create();
    head->addChild(effect, Z::Effect, HeadTag::Effect);
    // The plain wing is the left one, hung by its top-right corner; the right one is its mirror image.
    const WingLook look{anchor::kTopRight, 60};
    const eng::Vec2 wingAt{0, mine ? kFlashY : 0};
    for (bool right : {false, true})
        if (eng::RefPtr<eng::Sprite> flap = entryWing(look, right, mine, wingAt)) effect->addChild(flap, Z::Wing);
    addEntryFlashes(*effect, wingAt, {0, kFlashY}, eng::toNumber(Z::Wing));
    // Each delay starts where the previous one ended: my entry waits 0.6, 0.7 and 0.5, another
    // player's 0, 0.7 and 0.5.
    effect->runAction(eng::Sequence::create(
        eng::DelayTime::create(times.effectSound), eng::CallFunc::create([this] { zjEntrySound(); }),
        eng::DelayTime::create(times.sitDown - times.effectSound), eng::CallFunc::create([this] { zjSitDownSound(); }),
        eng::DelayTime::create(times.end - times.sitDown), eng::CallFunc::create([this] { clearEntryEffect(); })));

    // A child of the seat rather than of the head, so it stays put while the head moves and
    // clearEntryEffect has to remove it by its own tag.
    if (eng::RefPtr<eng::Sprite> light = lightSprite(kWingLight)) {
        light->setAnchorPoint(anchor::kMiddleBottom);
        light->setPosition(point_.x, point_.y - kLightDrop);
        light->setScale(kLightStartScale);
        light->setOpacity(times.lightOpacity);
        light->runAction(
            eng::Sequence::create(eng::DelayTime::create(times.lightWait),
                                  eng::Spawn::create(eng::ScaleTo::create(0.5f, 1), eng::FadeTo::create(0.5f, 255)),
                                  eng::FadeOut::create(times.lightOut)));
        addChild(light, Z::WingLight, Tag::WingLight);
    }
}

void BankerSeat::playerEntryEffectStart() { startEntry(false); }
void BankerSeat::meEntryEffectStart() { startEntry(true); }

void BankerSeat::zjEntrySound() {
    // The remainder keeps any number within kVoices; without a generator the first voice plays.
    const unsigned pick = random_ ? random_() : 0;
    play(kVoices[pick % kVoices.size()]);
}

void BankerSeat::zjSitDownSound() { play(kSitDownSound); }

// The name and picture stay in the hidden nodes until the next zjEntry replaces them.
void BankerSeat::clear() {
    clearEntryEffect();
    userId_ = 0;
    gold_ = 0;
    mwTag_ = 0;
    goldLevel_ = 0;
    vipLevel_ = 0;
    removeChildByTag(Tag::Vip);
    setVisible(false);
}

} // namespace hall::bets
