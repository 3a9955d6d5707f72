// The seat badges: consecutive wins, replaced flowers and the double multiplier.
#include "mahjong/view/info/MJGamePlayStatus.h"

#include <eng/action/Appearance.h>
#include <eng/action/Composite.h>
#include <eng/action/Instant.h>
#include <eng/action/Transform.h>
#include <eng/scene/Director.h>

#include <string>

#include "mahjong/logic/HandHost.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::mahjong {

namespace {
// Keeps a multiplier and a flower count for each view and draws them as child nodes found again by
// tag, so a repeated call updates a badge instead of stacking a second one. Streaks and flowers
// are drawn straight from their setters, while the multiplier is stored first and shown after a
// delay by jiaBeiEffect, which reads the stored value. Flower counts come from the hand model, so
// setGameLogic has to come before setBuHuaFlower, which does nothing without it. View 0 is my seat
// and any other value is treated as the opponent's.
const char* const kStreak = "game_status_lianhu.png";
const char* const kStreakFan = "game_status_fan.png";
const char* const kDoubleBadge = "game_status_bs.png";
const char* const kTimes = "game_status_num_1.png";
const char* const kFlower = "game_status_buhua.png";
const char* const kFlash = "action/BCSAction/bcs_g05.png";
const char* const kCountFont = "fonts/game_jb_num_1.png";
constexpr int kCountCellW = 14, kCountCellH = 13;
constexpr int kBadgeZ = 6, kFlashZ = 7;
constexpr float kGap = 2;
constexpr float kFlashTurn = 60, kFlashTurnSeconds = 0.25f;
constexpr std::uint8_t kFlashFadeTo = 150;
constexpr float kDoubleFlashScale = 0.6f, kDoubleFlashShift = 30, kDoublePop = 1.3f, kDoubleSettle = 0.25f;
const eng::Vec2 kMiddleLeft{0, 0.5f}, kCentre{0.5f, 0.5f};
} // namespace

bool MJGamePlayStatus::init() {
    if (!eng::Node::init()) return false;
    size_ = eng::Director::instance().getVisibleSize();
    return true;
}

void MJGamePlayStatus::clear() {
    // The counts must go back together with the children: setBuHuaFlower draws only from the
    // stored count upward, so a stale 3 would leave the next hand's first three flowers undrawn.
    doubles_ = {1, 1};
    flowers_ = {0, 0};
    stopAllActions();
    removeAllChildren();
}

// --- consecutive wins ---

void MJGamePlayStatus::displayLianHu(const std::array<int, kViews>& counts) {
    for (int view = 0; view < kViews; ++view)
        if (counts[index(view)] > 0) setLianHuFan(view, counts[index(view)]);
}

void MJGamePlayStatus::setLianHuFan(int view, int count) {
    if (count < 1) return;
    const int at = base(view);
    const float y = rowY(view);
    eng::Node* picture = getChildByTag(at + Streak);
    if (!picture)
        picture = MyPixoUtils::addImageWithFrameName(this, kStreak, {view == 0 ? kMyStreakX : kOpponentStreakX, y},
                                                     kMiddleLeft, kBadgeZ, at + Streak)
                      .get();
    if (!picture) return;
    // The row is chained from left to right, each piece starting kGap after the one before. A
    // picture at x 368 that is 40 wide puts the label at 410.
    const float labelX = picture->getPositionX() + picture->getContentSize().width + kGap;
    auto* label = getChildByTag<eng::AtlasLabel>(at + StreakCount);
    if (label)
        label->setText(std::to_string(count));
    else
        label = MyPixoUtils::addLabelAtlas(this, std::to_string(count), kCountFont, kCountCellW, kCountCellH, U'0',
                                           {labelX, y}, kMiddleLeft, kBadgeZ, at + StreakCount)
                    .get();
    eng::Node* fan = getChildByTag(at + StreakFan);
    if (!fan)
        fan = MyPixoUtils::addImageWithFrameName(this, kStreakFan, {}, kMiddleLeft, kBadgeZ, at + StreakFan).get();
    // Placed again on each call, because a count going from 9 to 10 makes the label one digit
    // wider.
    if (fan && label) fan->setPosition(label->getPositionX() + label->getContentSize().width + kGap, y);
}

// --- flowers ---

eng::Vec2 MJGamePlayStatus::getNextFlowerPoint(int view) const {
    // The stored count is the index of the next free place: with 3 flowers, mine goes to x = 64 +
    // 20 * 3 = 124, while the opponent's row grows leftward. setBuHuaFlower raises the count, so
    // the place of a new flower must be asked for before that call.
    const float step = kFlowerStep * static_cast<float>(flowers_[index(view)]);
    if (view == 0) return {kMyFlowerX + step, kMyRowY};
    return {size_.width - kOpponentFlowerRight - step, size_.height - kOpponentFlowerDrop};
}

eng::Vec2 MJGamePlayStatus::getMyNextFlowerPoint() const { return getNextFlowerPoint(0); }

void MJGamePlayStatus::addFlash(eng::Vec2 at, float scale, int tag, float delay) {
    eng::RefPtr<eng::Sprite> flash = MyPixoUtils::addImage(this, kFlash, at, kCentre, kFlashZ, tag);
    if (!flash) return;
    flash->setScale(scale);
    eng::Sequence::Steps steps;
    // A delayed flash starts transparent, so it does not show ahead of the badge it accompanies.
    if (delay > 0) {
        flash->setOpacity(0);
        steps.push_back(eng::DelayTime::create(delay));
        steps.push_back(eng::FadeTo::create(0.1f, 255));
    }
    steps.push_back(eng::Spawn::create(eng::FadeTo::create(kFlashTurnSeconds, kFlashFadeTo),
                                       eng::RotateBy::create(kFlashTurnSeconds, kFlashTurn)));
    // The flash leaves the node tree by itself once its turn ends, which also frees its tag.
    steps.push_back(eng::RemoveSelf::create());
    flash->runAction(eng::Sequence::create(std::move(steps)));
}

void MJGamePlayStatus::setBuHuaFlower(int view) {
    if (!logic_) return;
    // Only the difference is drawn: with 2 stored and 4 in the model, i takes 2 and 3. A lower
    // model count is stored but removes no badge.
    const int shown = flowers_[index(view)];
    const int count = logic_->getGameLogicData().flowerCount[index(view)];
    flowers_[index(view)] = count;
    for (int i = shown; i < count; ++i) {
        const int tag = (view == 0 ? kMyFlower : kOpponentFlower) + i;
        // A badge can already stand here when the count went down and came up again.
        if (getChildByTag(tag)) continue;
        const float step = kFlowerStep * static_cast<float>(i);
        const eng::Vec2 at =
            view == 0 ? eng::Vec2(kMyFlowerX + step, kMyRowY)
                      : eng::Vec2(size_.width - kOpponentFlowerRight - step, size_.height - kOpponentFlowerDrop);
        eng::RefPtr<eng::Sprite> badge = MyPixoUtils::addImageWithFrameName(this, kFlower, at, kCentre, kBadgeZ, tag);
        if (!badge) continue;
        badge->setOpacity(0);
        if (view != 0) {
            badge->runAction(eng::Sequence::create(eng::DelayTime::create(0.4f), eng::FadeTo::create(0.1f, 255),
                                                   eng::ScaleTo::create(0.2f, 2), eng::ScaleTo::create(0.2f, 1)));
            continue;
        }
        badge->setScale(2);
        badge->runAction(eng::Sequence::create(eng::DelayTime::create(0.5f), eng::FadeTo::create(0.1f, 255),
                                               eng::ScaleTo::create(0.25f, 1)));
        // The delay equals the one on my badge, so both appear together.
        addFlash(at, 0.5f, kMyFlowerFlash + i, 0.5f);
    }
}

// --- the double multiplier ---

void MJGamePlayStatus::setJiaBeiNum(int view, int multiplier) {
    // Stored before the early return, so getJiaBeiNum also reports a multiplier of 1, for which no
    // badge is made.
    doubles_[index(view)] = multiplier;
    if (multiplier <= 1) return;
    const int at = base(view);
    // A flash still turning from the previous change is cut, leaving its tag free for the one
    // jiaBeiEffect adds.
    removeChildByTag(at + DoubleFlash);
    eng::Node* badge = getChildByTag(at + Double);
    if (!badge) {
        badge = MyPixoUtils::addImageWithFrameName(this, kDoubleBadge,
                                                   {view == 0 ? kMyDoubleX : kOpponentDoubleX, rowY(view)}, kMiddleLeft,
                                                   kBadgeZ, at + Double)
                    .get();
        if (!badge) return;
        // A new badge stays hidden until jiaBeiEffect reveals it; one that already exists stays
        // visible with its old number until then.
        badge->setVisible(false);
        badge->setCascadeOpacityEnabled(true);
        const eng::Size size = badge->getContentSize();
        eng::RefPtr<eng::Sprite> times =
            MyPixoUtils::addImageWithFrameName(badge, kTimes, {size.width, size.height / 2}, kMiddleLeft, 0, -1);
        const float labelX = size.width + (times ? times->getContentSize().width : 0);
        MyPixoUtils::addLabelAtlas(badge, std::to_string(multiplier), kCountFont, kCountCellW, kCountCellH, U'0',
                                   {labelX, size.height / 2}, kMiddleLeft, 0, kDoubleLabel);
    }
    // Cancels a reveal still waiting, so two changes within kDoubleDelay give one pop with the
    // latest multiplier.
    badge->stopAllActions();
    badge->runAction(eng::Sequence::create(eng::DelayTime::create(kDoubleDelay),
                                           eng::CallFunc::create(this, [this, badge] { jiaBeiEffect(badge); })));
}

void MJGamePlayStatus::jiaBeiEffect(eng::Node* badge) {
    if (!badge) return;
    // The seat is recovered from the tag: 200 + 30 = 230 is the opponent's badge, and any other
    // tag counts as mine.
    const int view = badge->getTag() == kOpponentBase + Double ? 1 : 0;
    if (auto* label = badge->getChildByTag<eng::AtlasLabel>(kDoubleLabel))
        label->setText(std::to_string(doubles_[index(view)]));
    badge->setVisible(true);
    badge->setScale(kDoublePop);
    badge->runAction(eng::ScaleTo::create(kDoubleSettle, 1));
    const eng::Vec2 at = badge->getPosition();
    // Shifts the badge's tag by 40 - 30 = 10, so 130 gives 140 and 230 gives 240, the tags
    // setJiaBeiNum removes.
    addFlash({at.x + kDoubleFlashShift, at.y}, kDoubleFlashScale, badge->getTag() + (DoubleFlash - Double), 0);
}

} // namespace hall::mahjong
