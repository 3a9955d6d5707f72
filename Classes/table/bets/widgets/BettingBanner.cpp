// A betting banner's opening, cues and close.
#include "table/bets/widgets/BettingBanner.h"

#include <eng/action/Appearance.h>
#include <eng/action/Composite.h>
#include <eng/action/Ease.h>
#include <eng/action/Instant.h>
#include <eng/action/Transform.h>

#include "utils/audio/Audio.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::bets {

namespace {

// Runs a banner through opening, holding and closing with timed actions: a strip unfolds across
// the middle while the words slide in from the left edge, and after the hold the words slide out
// to the right as the strip shrinks or fades. The timings and sounds come from the BannerShow
// given to show, which is copied into the delayed calls because they run after show has returned.
// The closed callback is told either when closing starts or once the strip has gone.
eng::RefPtr<eng::ActionInterval> eased(eng::RefPtr<eng::ActionInterval> action, bool ease, eng::EaseCurve curve) {
    if (!ease) return action;
    return eng::Ease::create(std::move(action), curve, 2);
}

eng::RefPtr<eng::CallFunc> call(eng::Ref* owner, std::function<void()> fn) {
    return eng::CallFunc::create(owner, std::move(fn));
}

} // namespace

void BettingBanner::addStrip() {
    eng::RefPtr<eng::Node> strip = eng::Node::create();
    strip->setContentSize({kStripWidth, kStripHeight});
    strip->setAnchorPoint(anchor::kMiddle);
    strip->setPosition(visible_.width / 2, visible_.height / 2);
    // Lets the fade in close, which acts on this parent node, reach the two halves.
    strip->setCascadeOpacityEnabled(true);
    eng::RefPtr<eng::Sprite> left =
        MyPixoUtils::addImageWithFrameName(strip.get(), kStripHalf, {1, 0}, anchor::kBottomLeft, 0, -1);
    if (left) {
        // The mirrored half overlaps the first: with a 400 wide picture the left covers 1 to 401
        // and the right starts at 399, leaving no gap at the join.
        eng::RefPtr<eng::Sprite> right = MyPixoUtils::addImageWithFrameName(
            strip.get(), kStripHalf, {left->getContentSize().width - 1, 0}, anchor::kBottomLeft, 0, -1);
        if (right) right->setFlippedX(true);
    }
    strip->setScale(1, kStripOpenScale);
    strip->runAction(eng::ScaleTo::create(kStripOpen, 1));
    addChild(strip, static_cast<int>(Z::Strip), static_cast<int>(Tag::Strip));
}

void BettingBanner::show(const BannerShow& banner, std::function<void()> closed) {
    clear();
    addStrip();
    const eng::Vec2 middle{visible_.width / 2, visible_.height / 2};
    if (eng::RefPtr<eng::Sprite> words =
            MyPixoUtils::addImageWithFrameName(this, banner.words, {0, middle.y}, anchor::kMiddle,
                                               static_cast<int>(Z::Words), static_cast<int>(Tag::Words))) {
        words->setOpacity(banner.wordsOpacity);
        eng::RefPtr<eng::ActionInterval> in =
            eased(eng::MoveTo::create(banner.wordsIn, middle), banner.wordsInEased, eng::EaseCurve::Out);
        // Words that start partly transparent fade in over the same time as they move; fully
        // opaque ones need only the move.
        if (banner.wordsOpacity < 255)
            words->runAction(eng::Spawn::create(in, eng::FadeTo::create(banner.wordsIn, 255)));
        else
            words->runAction(in);
    }
    for (const BannerShow::Cue& cue : banner.cues) {
        if (cue.at <= 0) {
            Audio::getInstance()->playEffect(cue.sound, false);
            continue;
        }
        // Each delay runs on its own from the moment of show, so cues at 0.5 and 1.2 sound at
        // those times, not one after the other.
        runAction(eng::Sequence::create(eng::DelayTime::create(cue.at), call(this, [sound = cue.sound] {
                                            Audio::getInstance()->playEffect(sound, false);
                                        })));
    }
    // The hold includes the words' entry: with 0.3 to slide in and a hold of 1.5, they rest for
    // 1.2.
    runAction(eng::Sequence::create(eng::DelayTime::create(banner.hold),
                                    call(this, [this, banner, closed = std::move(closed)] { close(banner, closed); })));
}

void BettingBanner::close(const BannerShow& banner, const std::function<void()>& closed) {
    if (eng::Node* strip = getChildByTag(Tag::Strip)) {
        // Stops an opening still under way, which would otherwise keep setting the scale against
        // the shrink.
        strip->stopAllActions();
        eng::RefPtr<eng::ActionInterval> out;
        if (banner.stripOut == BannerShow::StripOut::Shrink)
            out = eng::ScaleTo::create(banner.stripOutTime, 1, 0);
        else
            out = eng::FadeTo::create(banner.stripOutTime, 0);
        strip->runAction(
            eng::Sequence::create(eng::DelayTime::create(banner.stripWait), out, call(this, [this, banner, closed] {
                                      // Clearing precedes the callback, so a new banner shown from
                                      // inside closed is not wiped by this one.
                                      clear();
                                      if (banner.toldAfterStrip && closed) closed();
                                  })));
    }
    if (eng::Node* words = getChildByTag(Tag::Words)) {
        words->stopAllActions();
        words->runAction(
            eng::Spawn::create(eased(eng::MoveTo::create(banner.wordsOut, {visible_.width, visible_.height / 2}),
                                     banner.wordsOutEased, eng::EaseCurve::In),
                               eng::FadeTo::create(banner.wordsOut, 0)));
    }
    if (!banner.toldAfterStrip && closed) closed();
}

} // namespace hall::bets
