// The gold dragon's shower of coins.
#include "wheel/view/effects/BenzGoldEffect.h"

#include <eng/action/Animation.h>
#include <eng/action/Composite.h>
#include <eng/action/Ease.h>
#include <eng/action/Instant.h>
#include <eng/action/Transform.h>

#include <memory>

#include "app/StartSettings.h"
#include "mahjong/rules/RandomSource.h"
#include "utils/audio/Audio.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/AnimatePacker.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::wheel {

// Thrown from the mouth of the table's middle, spread over the whole cloth: the first coin lands low on the left,
// the others alternate sides, heights and speeds so that no two come down together.
const std::array<BenzGoldEffect::Throw, BenzGoldEffect::kThrown> BenzGoldEffect::kThrows{{
    {{559, 232}, -10, 512, {351, 37}, 0.34f, 0.65f}, {{580, 240}, -25, 640, {262, 84}, 0.46f, 0.70f},
    {{602, 236}, 12, 701, {1003, 58}, 0.53f, 0.72f}, {{625, 248}, -18, 455, {437, 122}, 0.36f, 0.61f},
    {{648, 252}, 8, 590, {846, 24}, 0.44f, 0.68f},   {{671, 244}, -30, 751, {237, 16}, 0.57f, 0.74f},
    {{694, 258}, 20, 604, {1025, 97}, 0.45f, 0.66f}, {{708, 265}, -5, 538, {742, 131}, 0.40f, 0.63f},
    {{566, 261}, 15, 676, {309, 45}, 0.50f, 0.71f},  {{589, 234}, -22, 487, {563, 102}, 0.37f, 0.60f},
    {{613, 255}, 4, 722, {917, 33}, 0.55f, 0.73f},   {{636, 238}, -14, 569, {488, 71}, 0.42f, 0.67f},
    {{659, 263}, 18, 625, {681, 18}, 0.47f, 0.69f},  {{682, 242}, -27, 433, {795, 115}, 0.35f, 0.62f},
    {{700, 250}, 10, 665, {964, 88}, 0.49f, 0.70f},  {{574, 246}, -8, 739, {391, 27}, 0.56f, 0.74f},
    {{597, 259}, 2, 511, {612, 126}, 0.39f, 0.64f},  {{620, 233}, -19, 587, {289, 66}, 0.43f, 0.66f},
    {{643, 264}, 16, 698, {1012, 41}, 0.52f, 0.72f}, {{666, 237}, -3, 470, {728, 93}, 0.36f, 0.61f},
}};

// Raining from above the middle, each a little later than the one before.
const std::array<BenzGoldEffect::Drop, BenzGoldEffect::kRain> BenzGoldEffect::kDrops{{
    {{534, 764}, 0.77f, 0.52f},
    {{781, 752}, 0.93f, 0.568f},
    {{452, 790}, 0.98f, 0.50f},
    {{667, 737}, 1.03f, 0.55f},
    {{598, 801}, 1.08f, 0.48f},
    {{431, 745}, 1.13f, 0.57f},
    {{816, 772}, 1.18f, 0.53f},
    {{702, 731}, 1.23f, 0.49f},
    {{489, 783}, 1.28f, 0.56f},
    {{623, 758}, 1.32f, 0.51f},
    {{745, 795}, 1.37f, 0.54f},
}};

namespace {
// The size a thrown coin reaches at its peak, between 0.75 at the start and 1.135 at landing.
constexpr float kThrownMidScale = 1.05f;
// A landing makes two jump moves and four tips, so a thrown coin bounces for 0.14 s and tips for
// 0.12 s, and a raining one does both for 0.08 s.
constexpr float kThrownJump = 0.07f, kThrownTip = 0.03f, kRainJump = 0.04f, kRainTip = 0.02f;
} // namespace

bool BenzGoldEffect::init() {
    if (!eng::Node::init()) return false;
    auto source = std::make_shared<mahjong::RandomSource>(mahjong::RandomSource::fromSeed(startSettings().seed));
    // The source is shared by pointer, so copies of this function go on drawing from one sequence.
    // A function given through setRandom before init is overwritten here.
    random_ = [source] { return source->next(); };
    return true;
}

unsigned BenzGoldEffect::nextRandom() { return random_(); }

eng::Node* BenzGoldEffect::space() const { return getChildByTag(kSpaceTag); }

void BenzGoldEffect::showGoldEffect() {
    eng::Node* space = this->space();
    // A second call reuses the layer already there and only adds coins to it.
    if (!space) {
        eng::RefPtr<eng::Node> made = eng::Node::create();
        made->setAnchorPoint(anchor::kBottomLeft);
        made->setPosition(0, 0);
        made->setContentSize({kSpaceWidth, kSpaceHeight});
        // 1280 × 720 at 0.625 covers 800 × 450. With the anchor at the bottom left, the scaling
        // keeps that corner at the node's origin.
        made->setScale(kSpaceScale);
        addChild(made, 1, kSpaceTag);
        space = made.get();
    }
    for (const Throw& t : kThrows) throwCoin(*space, t);
    for (const Drop& d : kDrops) dropCoin(*space, d);
    Audio::getInstance()->playEffect(kSound, false);
    // The time must outlast the last landing: the last raining coin comes down at 1.37 + 0.54 =
    // 1.91 s and has settled by 1.99 s.
    runAction(
        eng::Sequence::create(eng::DelayTime::create(kLasts), eng::CallFunc::create(this, [this] { timeUpdate(); })));
}

namespace {
void spin(eng::Sprite& coin) {
    // Without the packed animation the coin simply falls unspun.
    if (eng::RefPtr<eng::Animate> turn = AnimatePacker::getInstance()->getAnimate(BenzGoldEffect::kSpin))
        coin.runAction(eng::RepeatForever::create(turn));
}
} // namespace

void BenzGoldEffect::throwCoin(eng::Node& space, const Throw& t) {
    eng::RefPtr<eng::Sprite> coin =
        MyPixoUtils::addImageWithFrameName(&space, kCoin, t.start, anchor::kMiddle, 1, kCoinTag);
    if (!coin) return;
    coin->setScale(kThrownScale);
    coin->setRotation(t.turn);
    // Both are offsets, and down is negative. The first throw rises 512 − 232 = 280 and falls 37 −
    // 512 = −475, which ends it at its landing height of 37.
    const float up = t.peak - t.start.y, down = t.land.y - t.peak;
    // The callback holds a plain pointer because the coin owns the action; a counted one would
    // make the coin keep itself alive.
    eng::Sprite* landing = coin.get();
    // The sideways move runs evenly over the whole flight while the height slows towards the peak
    // and speeds up after it, which bends the path into an arc. The turn back to upright starts
    // with the throw, not at the peak: the first coin is upright after 0.65 s of its 0.99 s
    // flight.
    coin->runAction(eng::Sequence::create(
        eng::Spawn::create(
            eng::Sequence::create(
                eng::Ease::create(eng::MoveBy::create(t.rise, {0, up}), eng::EaseCurve::Out, kEaseRate),
                eng::Ease::create(eng::MoveBy::create(t.fall, {0, down}), eng::EaseCurve::In, kEaseRate)),
            eng::MoveBy::create(t.rise + t.fall, {t.land.x - t.start.x, 0}), eng::RotateTo::create(t.fall, 0),
            eng::Sequence::create(eng::ScaleTo::create(t.rise, kThrownMidScale),
                                  eng::ScaleTo::create(t.fall, kThrownEndScale))),
        eng::CallFunc::create(this, [this, landing] { chipFlyFinish(*landing); })));
    spin(*coin);
}

void BenzGoldEffect::dropCoin(eng::Node& space, const Drop& d) {
    eng::RefPtr<eng::Sprite> coin =
        MyPixoUtils::addImageWithFrameName(&space, kCoin, d.start, anchor::kMiddle, 1, kCoinTag);
    if (!coin) return;
    coin->setScale(kRainScale);
    // The coin waits in the layer unseen; its spin, too, starts only once the delay is over.
    coin->setVisible(false);
    eng::Sprite* landing = coin.get();
    // The drop is a fixed distance, so the landing height follows from the start: 764 − 628 = 136
    // for the first coin.
    coin->runAction(
        eng::Sequence::create(eng::DelayTime::create(d.delay), eng::Show::create(),
                              eng::CallFunc::create(this, [landing] { spin(*landing); }),
                              eng::Spawn::create(eng::Ease::create(eng::MoveBy::create(d.fall, {0, -kRainDrop}),
                                                                   eng::EaseCurve::In, kEaseRate),
                                                 eng::ScaleTo::create(d.fall, kRainEndScale)),
                              eng::CallFunc::create(this, [this, landing] { chipFlyFinish_1(*landing); })));
}

void BenzGoldEffect::land(eng::Sprite& coin, float height, float turn, float move, float tip, const char* picture) {
    // The endless spin has to end before the landed picture is set, or its next frame would
    // replace that picture. The flight is stopped here too, which is harmless because this call is
    // its last step.
    coin.stopAllActions();
    // The coin hops up and back by the same height, so it rests where it landed. Meanwhile the
    // tips swing to both sides and shrink: a turn of 20 gives −20, 15, −10 and then 0.
    coin.runAction(eng::Spawn::create(
        eng::Sequence::create(eng::MoveBy::create(move, {0, height}), eng::MoveBy::create(move, {0, -height})),
        eng::Sequence::create(eng::RotateTo::create(tip, -turn), eng::RotateTo::create(tip, turn - 5),
                              eng::RotateTo::create(tip, 10 - turn), eng::RotateTo::create(tip, 0))));
    coin.setSpriteFrame(picture);
}

void BenzGoldEffect::chipFlyFinish(eng::Sprite& coin) {
    // The remainder is taken first and then divided in whole numbers: a draw of 387 leaves 137,
    // gives 13 and a height of 43. Heights run from 30 to 54 and turns from 20 to 39. The height
    // is drawn before the turn, and a seeded sequence depends on that order.
    const unsigned rise = nextRandom() % 250 / 10; // whole units, 0 to 24
    const float height = 30 + static_cast<float>(rise);
    const float turn = 20 + static_cast<float>(nextRandom() % 20);
    land(coin, height, turn, kThrownJump, kThrownTip, kThrownLanded);
}

void BenzGoldEffect::chipFlyFinish_1(eng::Sprite& coin) {
    // A raining coin hops lower, 15 to 22, but tips through the same range of turns as a thrown
    // one.
    const unsigned rise = nextRandom() % 80 / 10; // whole units, 0 to 7
    const float height = 15 + static_cast<float>(rise);
    const float turn = 20 + static_cast<float>(nextRandom() % 20);
    land(coin, height, turn, kRainJump, kRainTip, kRainLanded);
}

void BenzGoldEffect::timeUpdate() {
    stopAllActions();
    // Leaving the parent may release the last reference to this node, so nothing may use it
    // afterwards.
    removeFromParent();
}

} // namespace hall::wheel
