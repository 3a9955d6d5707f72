// The gold rain's stages.
#include "table/bets/widgets/GoldRain.h"

#include <eng/action/Appearance.h>
#include <eng/action/Composite.h>
#include <eng/action/Ease.h>
#include <eng/action/Instant.h>
#include <eng/action/Transform.h>
#include <eng/scene/Director.h>

#include <cstdio>

#include "table/bets/widgets/TableRandom.h"
#include "utils/audio/Audio.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::bets {

namespace {

// Plays the celebration as a chain of timed stages: start() waits, delayDisplay() drops the big
// coin, goldFallEverywhere() bursts it into the small ones, and hongBaoVoice() cheers and clears.
// Each stage schedules the next as an action on the node itself, so clear() at any moment breaks
// the chain and removes the coins. One random draw per coin settles its path, distance and flight
// time together.
std::string numbered(const char* pattern, int n) {
    char name[64];
    std::snprintf(name, sizeof name, pattern, n);
    return name;
}

} // namespace

// The points run counterclockwise from just left of the top, as offsets from the middle of the
// screen. The burst uses the coin's number as the index here, so there must be one point for each
// coin.
const std::array<eng::Vec2, GoldRain::kCoins> GoldRain::kTargets{{
    {-38, 128},
    {-121, 104},
    {-202, 94},
    {-250, 50},
    {-270, 8},
    {-256, -64},
    {-192, -103},
    {-115, -114},
    {-21, -111},
    {70, -103},
    {156, -90},
    {232, -50},
    {248, 20},
    {222, 81},
    {160, 106},
    {56, 125},
}};

bool GoldRain::init() {
    if (!eng::Node::init()) return false;
    visible_ = eng::Director::instance().getVisibleSize();
    middle_ = {visible_.width / 2, visible_.height / 2};
    return true;
}

// Halving a 32-bit draw keeps it below 2^31, so it stays non-negative even when read as a signed
// number.
std::uint32_t GoldRain::nextRandom() { return draw_ ? draw_() : static_cast<std::uint32_t>(tableRandom()() >> 1); }

void GoldRain::clear() {
    stopAllActions();
    removeAllChildren();
}

void GoldRain::start() {
    // Drops the pending stage of a show still running, so two chains never overlap.
    clear();
    runAction(eng::Sequence::create(eng::DelayTime::create(kStartDelay),
                                    eng::CallFunc::create(this, [this] { delayDisplay(); })));
}

void GoldRain::delayDisplay() {
    if (eng::RefPtr<eng::Sprite> coin = MyPixoUtils::addImageWithFrameName(
            this, kBigCoin, {middle_.x, middle_.y + kBigCoinRise}, anchor::kMiddle, kBigCoinTag, kBigCoinTag)) {
        coin->setScale(kBigCoinStartScale);
        coin->runAction(
            eng::Spawn::create(eng::Ease::create(eng::MoveTo::create(kBigCoinDrop, middle_), eng::EaseCurve::In, 2),
                               eng::ScaleTo::create(kBigCoinDrop, kBigCoinEndScale)));
    }
    // The burst comes at 0.3 s, just after the 0.25 s drop has ended. The delay runs on the node
    // and not on the coin, so the show goes on even without the coin's picture.
    runAction(eng::Sequence::create(eng::DelayTime::create(kBurstDelay),
                                    eng::CallFunc::create(this, [this] { goldFallEverywhere(); })));
}

eng::Vec2 GoldRain::coinEnd(int point, std::uint32_t b) const {
    const eng::Vec2 target = kTargets[static_cast<std::size_t>(point)];
    // A draw of 7 does not hop and reaches 0.8 + 0.2 × 3 = 1.4 of the way, so point 0 at (-38,
    // 128) ends at (-53.2, 179.2) from the middle. A draw of 3 hops and stops halfway, at (-19,
    // 64).
    const float reach = hops(b) ? 0.5f : kReach + kReachStep * static_cast<float>(b % 4);
    return {middle_.x + target.x * reach, middle_.y + target.y * reach};
}

void GoldRain::goldFallEverywhere() {
    removeChildByTag(kBigCoinTag);
    for (int i = 0; i < kCoins; ++i) {
        // The six pictures are dealt in turn: coins 0 to 5 take pictures 1 to 6, and coin 6 starts
        // again at 1.
        eng::RefPtr<eng::Sprite> coin = MyPixoUtils::addImageWithFrameName(
            this, numbered(kCoin, i % kCoinPictures + 1), middle_, anchor::kMiddle, kCoinTag, kCoinTag);
        if (!coin) continue;
        // Of the sixteen possible draws, six hop: 0, 3, 6, 9, 12 and 15.
        const std::uint32_t b = nextRandom() % kCoins;
        const eng::Vec2 end = coinEnd(i, b);
        eng::RefPtr<eng::ActionInterval> fly;
        if (hops(b))
            fly = eng::JumpTo::create(flyTime(b), end, kHopHeight, kHops);
        else
            fly = eng::Ease::create(eng::MoveTo::create(flyTime(b), end), eng::EaseCurve::Out, 2);
        // The longest flight, 0.35 s, and the dimming of 0.15 s end at 0.5 s, before the cheer at
        // 0.6 s clears the coins.
        coin->runAction(eng::Sequence::create(fly, eng::FadeTo::create(kDimTime, kDimmed)));
    }
    Audio::getInstance()->playEffect(kBurstSound, false);
    runAction(eng::Sequence::create(eng::DelayTime::create(kCheerDelay),
                                    eng::CallFunc::create(this, [this] { hongBaoVoice(); })));
}

void GoldRain::hongBaoVoice() {
    // Remainders 1 and 2 name their own cheer and 0 stands for the third.
    const std::uint32_t r = nextRandom() % 3;
    Audio::getInstance()->playEffect(numbered(kCheer, r == 1 ? 1 : r == 2 ? 2 : 3), false);
    clear();
}

} // namespace hall::bets
