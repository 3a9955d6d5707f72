// The dice cup of the banker table.
#include "banker/view/stand/TTPlayShaizi.h"

#include <eng/action/Actions.h>
#include <eng/action/Ease.h>
#include <eng/sprite/Sprite.h>

#include "banker/logic/TTZGameLogicData.h"
#include "banker/view/BankerTable.h"
#include "banker/view/cards/TTPlayMJCard.h"
#include "banker/view/cards/TTPlayMJCardMange.h"
#include "utils/text/Printed.h"
#include "utils/ui/Anchors.h"

namespace hall::banker {

namespace {
// One shake of the cup: a turn and a sideways move together.
struct Shake {
    // All three are relative: the turn and move are added to where the previous shake left the
    // cup.
    float degrees, dx, seconds;
};
// The turns add up to 36 degrees and the moves to 20 px, which kBackTurn and kBackDx take back
// exactly. Change a shake and those two must change with it, or the cup ends tilted or off its
// place.
constexpr Shake kShakes[] = {{-36, -15, 0.12f}, {72, 30, 0.12f},   {-72, -35, 0.12f},
                             {72, 40, 0.12f},   {-72, -40, 0.12f}, {72, 40, 0.15f}};
constexpr float kRiseTime = 0.15f, kShakenWait = 0.25f, kBackTime = 0.1f, kBackTurn = -36, kBackDx = -20,
                kOpenDelay = 0.3f;
// Where the dice fall in the open cup: the first within a box from (w/2 - 36, h/2 - 64), the second beside it.
constexpr float kDie1X = -36, kDie1Dy = -64, kDie2Dx = 30, kDie2Dy = 20;
// The spreads are exclusive bounds for chance(): 36 gives offsets of 0 to 35.
constexpr int kDie1SpreadX = 36, kDie1SpreadY = 15, kDie2Spread = 15;
constexpr float kLooseLidDy = -83, kLooseLidTurn = -25, kLooseLidTime = 0.35f;
constexpr eng::Vec2 kLooseLidMove{-60, 88};
constexpr std::uint8_t kFlyingOpacity = 80, kLooseLidOpacity = 60;
constexpr float kFadeIn = 0.15f, kFly = 0.25f, kRest = 0.85f, kFadeOut = 0.15f;
} // namespace

bool TTPlayShaizi::init(BankerTable& table) {
    if (!eng::Node::init()) return false;
    table_ = &table;
    // A copy taken at init, so setRandom has to be called after init to have an effect.
    random_ = table.random;
    return true;
}

// Gives 0 to below - 1. Without a random source, or with a bound of 0 or less, it gives 0, so the
// dice fall at the corner of their box and show the unturned face.
int TTPlayShaizi::chance(int below) const {
    if (below <= 0 || !random_) return 0;
    return static_cast<int>(random_() % static_cast<unsigned>(below));
}

void TTPlayShaizi::clear() {
    stopAllActions();
    removeAllChildren();
}

void TTPlayShaizi::startRock() {
    // A new shake drops whatever is left of the last round's cup and dice, whose tags are used
    // again here.
    clear();
    eng::RefPtr<eng::Sprite> cup = eng::Sprite::createWithSpriteFrameName(kCup);
    if (cup) {
        cup->setAnchorPoint(anchor::kMiddleBottom);
        cup->setPosition(table_->visible.width / 2, table_->midY(kCupDy));
        if (eng::RefPtr<eng::Sprite> lid = eng::Sprite::createWithSpriteFrameName(kLid)) {
            lid->setAnchorPoint(anchor::kMiddleBottom);
            lid->setPosition(cup->getContentSize().width / 2, kLidY);
            cup->addChild(lid, 0, 1);
        }
        addChild(cup, Z::Cup, Tag::Cup);
    }
    runLater(*this, kStartWait, [this] { rockrock(); });
}

void TTPlayShaizi::rockrock() {
    table_->sound(kRockSound);
    eng::Node* cup = getChildByTag(Tag::Cup);
    // With no cup sprite to shake, the play goes straight to the opening, so the round's dice are
    // still shown.
    if (!cup) {
        openTongzi();
        return;
    }
    eng::Sequence::Steps steps;
    steps.push_back(eng::MoveBy::create(kRiseTime, {0, kShakeRise}));
    for (const Shake& shake : kShakes)
        steps.push_back(eng::Spawn::create(eng::RotateBy::create(shake.seconds, shake.degrees),
                                           eng::MoveBy::create(shake.seconds, {shake.dx, 0})));
    steps.push_back(eng::DelayTime::create(kShakenWait));
    // Undoes the rise, the leftover turn and the leftover sideways move together, so the cup
    // stands upright at its starting point before it opens.
    steps.push_back(eng::Spawn::create(eng::RotateBy::create(kBackTime, kBackTurn),
                                       eng::MoveBy::create(kBackTime, {kBackDx, -kShakeRise})));
    steps.push_back(eng::DelayTime::create(kOpenDelay));
    // The cup opens 0.15 + 0.75 + 0.25 + 0.1 + 0.3 = 1.55 s after the shaking starts.
    steps.push_back(eng::CallFunc::create([this] { openTongzi(); }));
    cup->runAction(eng::Sequence::create(std::move(steps)));
}

void TTPlayShaizi::openTongzi() {
    // Takes off only the lid, the cup's child. The cup itself stays under the dice until moveSezi
    // removes it.
    if (eng::Node* cup = getChildByTag(Tag::Cup)) cup->removeAllChildren();
    const auto& dice = table_->data().getDice();
    // The first die lands 36 to 1 px left of the middle and at a height of -64 to -50. The second
    // is placed from it, 30 to 44 px to the right and 20 to 34 px higher, so the two keep their
    // distance whatever chance gives.
    const eng::Vec2 first{table_->visible.width / 2 + kDie1X + static_cast<float>(chance(kDie1SpreadX)),
                          table_->midY(kDie1Dy) + static_cast<float>(chance(kDie1SpreadY))};
    const eng::Vec2 second{first.x + kDie2Dx + static_cast<float>(chance(kDie2Spread)),
                           first.y + kDie2Dy + static_cast<float>(chance(kDie2Spread))};
    const eng::Vec2 points[] = {first, second};
    const Tag tags[] = {Tag::Die1, Tag::Die2};
    // The first die lies lower, so it is nearer and drawn over the second.
    const Z zs[] = {Z::Die1, Z::Die2};
    for (int k = 0; k < 2; ++k) {
        const int value = dice[static_cast<std::size_t>(k)];
        const bool turned = chance(2) == 1;
        eng::RefPtr<eng::Sprite> die =
            eng::Sprite::createWithSpriteFrameName(printed(turned ? kDieTurned : kDie, value));
        if (!die) continue;
        die->setAnchorPoint(anchor::kMiddle);
        die->setPosition(points[k]);
        addChild(die, zs[k], tags[k]);
    }
    if (eng::RefPtr<eng::Sprite> lid = eng::Sprite::createWithSpriteFrameName(kLid)) {
        lid->setAnchorPoint(anchor::kMiddleBottom);
        // The loose lid starts just where the closed one sat: the cup's -109 plus the lid's 26 in
        // it is -83. The swap is not seen, and the lid then turns, lifts to the left and fades
        // before removing itself.
        lid->setPosition(table_->visible.width / 2, table_->midY(kLooseLidDy));
        lid->runAction(eng::Sequence::create(eng::Spawn::create(eng::RotateBy::create(kLooseLidTime, kLooseLidTurn),
                                                                eng::MoveBy::create(kLooseLidTime, kLooseLidMove),
                                                                eng::FadeTo::create(kLooseLidTime, kLooseLidOpacity)),
                                             eng::RemoveSelf::create()));
        addChild(lid, Z::Lid);
    }
    // The second wait is set only once the dice have started to fly, so everything is cleared 0.65
    // + 1.4 = 2.05 s after the opening.
    runLater(*this, kOpenWait, [this] {
        moveSezi();
        runLater(*this, kClearWait, [this] { clear(); });
    });
}

void TTPlayShaizi::moveSezi() {
    removeChildByTag(Tag::Cup);
    // The middle of the table is the fallback when there are no cards or no hand for the dice.
    eng::Vec2 target{table_->visible.width / 2, table_->midY(0)};
    if (table_->cards)
        if (TTPlayMJCard* hand = table_->cards->getMJCard(table_->data().getDiceHand()))
            target = hand->getMiddlePoint();
    const auto& dice = table_->data().getDice();
    const Tag tags[] = {Tag::Die1, Tag::Die2};
    const Z zs[] = {Z::Die1, Z::Die2};
    const float sides[] = {-kDieSpread, kDieSpread};
    for (int k = 0; k < 2; ++k) {
        eng::Node* old = getChildByTag(tags[k]);
        // The position has to be read before the old die is removed. A die that was never shown
        // starts at the target and only moves aside.
        const eng::Vec2 at = old ? old->getPosition() : target;
        // The flying die takes over this tag, so the resting one must go first.
        removeChildByTag(tags[k]);
        eng::RefPtr<eng::Sprite> die = eng::Sprite::createWithSpriteFrameName(
            printed(kDieFlying, static_cast<int>(dice[static_cast<std::size_t>(k)])));
        if (!die) continue;
        die->setAnchorPoint(anchor::kMiddle);
        die->setPosition(at);
        die->setOpacity(kFlyingOpacity);
        // 0.15 + 0.25 + 0.85 + 0.15 s: the dice are gone as the cup's play clears.
        die->runAction(
            eng::Sequence::create(eng::FadeTo::create(kFadeIn, 255),
                                  eng::EaseOut::create(eng::MoveTo::create(kFly, {target.x + sides[k], target.y}), 2),
                                  eng::DelayTime::create(kRest), eng::FadeOut::create(kFadeOut)));
        addChild(die, zs[k], tags[k]);
    }
}

} // namespace hall::banker
