// The banker's pays-all and takes-all banners.
#include "table/bets/widgets/VerdictBanner.h"

#include <eng/action/Appearance.h>
#include <eng/action/Composite.h>
#include <eng/action/Instant.h>
#include <eng/action/Transform.h>
#include <eng/render/Renderer.h>
#include <eng/scene/Director.h>
#include <eng/sprite/Sprite.h>

#include "utils/audio/Audio.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/AnimatePacker.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::bets {

namespace {

// Plays two banners as timed action sequences on child sprites and on the banner node itself.
// paysAll and takesAll both start from clear, so a new banner cuts off a running one, and both end
// in clear as well. The moments come from the times given to init, which must run first; the short
// pops, beats and fades are fixed here. A picture that fails to load is skipped and the rest still
// plays.
eng::RefPtr<eng::CallFunc> call(eng::Ref* owner, std::function<void()> fn) {
    return eng::CallFunc::create(owner, std::move(fn));
}

// A bright picture: added over what lies below it.
eng::RefPtr<eng::Sprite> bright(eng::Node& parent, const char* frame, eng::Vec2 at, int z, int tag) {
    eng::RefPtr<eng::Sprite> sprite = MyPixoUtils::addImageWithFrameName(&parent, frame, at, anchor::kMiddle, z, tag);
    if (sprite) sprite->setBlendFunc(eng::blend::kAddOverOpaque);
    return sprite;
}

// A twinkle's centre is measured in the title's own coordinates, because the twinkles are the
// title's children and not the banner's.
struct TwinklePlace {
    eng::Vec2 at;
    float delay; // after the title begins
};
constexpr TwinklePlace kTwinkles[] = {{{135, 36}, 0.3f}, {{344, 130}, 0.6f}, {{21, 25}, 0.8f}};

constexpr float kPop = 0.1f, kSettle = 0.05f, kFade = 0.2f, kSwell = 1.1f;
constexpr float kBeat = 1.4f, kBeatOut = 0.05f, kSecondBeatOut = 0.07f, kBeatBack = 0.2f, kAfterBeats = 0.8f;
constexpr float kBurstFrom = 5, kBurstTo = 10, kBurstGrow = 0.15f, kBurstGo = 0.25f;
constexpr float kTwinkleIn = 0.15f, kTwinkleOut = 0.25f;

} // namespace

bool VerdictBanner::init(const VerdictTimes& times) {
    if (!eng::Node::init()) return false;
    times_ = times;
    visible_ = eng::Director::instance().getVisibleSize();
    return true;
}

void VerdictBanner::sound(const char* name) { Audio::getInstance()->playEffect(name, false); }

// Strikes and the closing call still waiting on this node are dropped too, so nothing from an old
// banner fires into the next one.
void VerdictBanner::clear() {
    stopAllActions();
    removeAllChildren();
}

void VerdictBanner::paysAll() {
    clear();
    if (eng::RefPtr<eng::Sprite> title = MyPixoUtils::addImageWithFrameName(
            this, kPaysAll, middle(), anchor::kMiddle, eng::toNumber(Z::Title), eng::toNumber(Tag::Title))) {
        // Fades and scales run from the current value to the target, so the hidden, half-size
        // start has to be set before the sequence begins.
        title->setOpacity(0);
        title->setScale(0.5f);
        // The pop has already used 0.1 seconds, so the wait is shortened by it and the first beat
        // falls exactly at beatsAt; that moment must therefore not be earlier than the pop's end.
        // The beats, the rest and the fade then take 0.05 + 0.2 + 0.07 + 0.2 + 0.8 + 0.2 = 1.52
        // seconds before the banner clears, and a strike set later than that is lost.
        title->runAction(
            eng::Sequence::create(eng::Spawn::create(eng::FadeTo::create(kPop, 255), eng::ScaleTo::create(kPop, 1)),
                                  eng::DelayTime::create(times_.beatsAt - kPop), eng::ScaleTo::create(kBeatOut, kBeat),
                                  eng::ScaleTo::create(kBeatBack, 1), eng::ScaleTo::create(kSecondBeatOut, kBeat),
                                  eng::ScaleTo::create(kBeatBack, 1), eng::DelayTime::create(kAfterBeats),
                                  eng::FadeTo::create(kFade, 0), call(this, [this] { clear(); })));
    }
    if (eng::RefPtr<eng::Sprite> burst =
            bright(*this, kPaysBurst, middle(), eng::toNumber(Z::Burst), eng::toNumber(Tag::Burst))) {
        burst->setScale(kBurstFrom);
        burst->runAction(
            eng::Sequence::create(eng::ScaleTo::create(kBurstGrow, kBurstTo), eng::FadeTo::create(kBurstGo, 0)));
    }
    // Steps in a sequence follow one another, so the second wait is the difference: strikes at 0.5
    // and 0.8 wait 0.5 and then 0.3 seconds.
    runAction(eng::Sequence::create(eng::DelayTime::create(times_.firstStrike), call(this, [this] { strike(false); }),
                                    eng::DelayTime::create(times_.secondStrike - times_.firstStrike),
                                    call(this, [this] { strike(true); })));
}

// A sword strike across the title; the second is the first's mirror.
void VerdictBanner::strike(bool second) {
    // The sprite starts without a picture; the swing animation supplies its frames and the blade
    // removes itself afterwards. Without the animation it stays until clear, and the chop sounds
    // all the same.
    eng::RefPtr<eng::Sprite> blade = eng::Sprite::create();
    blade->setPosition(middle());
    blade->setRotation(kStrikeRotation);
    blade->setScale(kStrikeScale);
    if (second) blade->setFlippedX(true);
    addChild(blade, eng::toNumber(second ? Z::SecondStrike : Z::Strike),
             eng::toNumber(second ? Tag::SecondStrike : Tag::Strike));
    if (eng::RefPtr<eng::Animate> swing = AnimatePacker::getInstance()->getAnimate(kStrike))
        blade->runAction(eng::Sequence::create(swing, eng::RemoveSelf::create()));
    sound(kChop);
}

void VerdictBanner::takesAll() {
    clear();
    const eng::Vec2 titleAt{middle().x, middle().y + times_.takesAllRise};
    if (eng::RefPtr<eng::Sprite> title = MyPixoUtils::addImageWithFrameName(
            this, kTakesAll, titleAt, anchor::kMiddle, eng::toNumber(Z::Title), eng::toNumber(Tag::Title))) {
        // The title stands at its normal size and this opacity during the first wait, then swells
        // to 1.1 and settles back to 1. Its fade does not clear the banner; the timer at the end
        // of this method does, so takesAllShown has to outlast the title, the burst and the
        // twinkles.
        title->setOpacity(times_.takesAllFrom);
        title->runAction(eng::Sequence::create(
            eng::DelayTime::create(times_.takesAllAt),
            eng::Spawn::create(eng::FadeTo::create(kPop, 255), eng::ScaleTo::create(kPop, kSwell)),
            eng::ScaleTo::create(kSettle, 1), eng::DelayTime::create(times_.takesAllStay),
            eng::FadeTo::create(kFade, 0)));
        addTwinkles(*title);
    }
    if (eng::RefPtr<eng::Sprite> burst =
            bright(*this, kTakesBurst, middle(), eng::toNumber(Z::Burst), eng::toNumber(Tag::Burst))) {
        burst->setScale(kBurstFrom);
        eng::Sequence::Steps steps{eng::DelayTime::create(times_.takesAllAt)};
        // The fade is a step of its own, so it delays the growth: with takesAllAt 0.2 and a fade
        // of 0.1 the burst starts growing at 0.3. Without a fade the burst is visible from the
        // banner's start.
        if (times_.burstFadeIn > 0) {
            burst->setOpacity(0);
            steps.push_back(eng::FadeTo::create(times_.burstFadeIn, 255));
        }
        steps.push_back(eng::ScaleTo::create(kBurstGrow, kBurstTo));
        // The two scales are width and height: the width returns to 5 while the height shrinks to
        // 0.
        steps.push_back(eng::ScaleTo::create(kBurstGo, kBurstFrom, 0));
        burst->runAction(eng::Sequence::create(std::move(steps)));
    }
    runAction(eng::Sequence::create(eng::DelayTime::create(times_.takesAllShown), call(this, [this] { clear(); })));
}

void VerdictBanner::addTwinkles(eng::Node& title) {
    for (const TwinklePlace& place : kTwinkles)
        if (eng::RefPtr<eng::Sprite> twinkle =
                bright(title, kTwinkle, place.at, eng::toNumber(Z::Twinkle), eng::toNumber(Tag::Twinkle))) {
            twinkle->setOpacity(0);
            // Counted from the banner's start, so the title's own wait is added; the last twinkle
            // is gone 0.8 + 0.15 + 0.25 = 1.2 seconds after takesAllAt.
            twinkle->runAction(eng::Sequence::create(eng::DelayTime::create(times_.takesAllAt + place.delay),
                                                     eng::FadeTo::create(kTwinkleIn, 255),
                                                     eng::FadeTo::create(kTwinkleOut, 0)));
        }
}

} // namespace hall::bets
