// The quick-start lights, as the lobby's quick-start buttons wear them.
#include "lobby/common/QuickStartLight.h"
#include "utils/ui/Anchors.h"

#include <eng/action/Actions.h>
#include <eng/sprite/Sprite.h>

namespace hall {

namespace {
// Two looping lights are built as additive sprites on a node: one pulses in place, the other
// slides sideways while it fades in and out. The short overload works out the places from the
// button's size and passes them to the long one, which builds the sprites and starts their endless
// actions. A picture that yields no sprite leaves out its own light only.
constexpr float kPulseIn = 0.5f;
constexpr float kPulseOut = 0.3f;
constexpr float kPulseRest = 1.2f;
// Both lights repeat every 2 s and so stay in step: the pulse takes 0.5 + 0.3 + 1.2, the travel
// 0.4 + 0.65 + 0.95.
constexpr float kSweepLead = 0.4f;
constexpr float kSweepSeconds = 0.65f;
constexpr float kSweepRest = 0.95f;
constexpr float kSweepY = 5;
constexpr std::uint8_t kSweepOpacity = 180;
// Fading in, holding and fading out take 0.2 + 0.25 + 0.2 = 0.65 s, the length of the travel, so
// the jump back to the start happens unseen.
constexpr float kSweepFadeIn = 0.2f;
constexpr float kSweepBright = 0.25f;
constexpr float kSweepFadeOut = 0.2f;
} // namespace

void addQuickStartLight(eng::Node& button) {
    const eng::Size size = button.getContentSize();
    addQuickStartLight(button, {.pulseAt = {size.width / 2, size.height / 2},
                                .sweepFrom = {0, kSweepY},
                                .sweepAnchor = anchor::kBottomLeft,
                                .sweepSpan = size.width});
}

void addQuickStartLight(eng::Node& parent, const QuickStartLightPlace& place) {
    if (auto pulse = eng::Sprite::createWithSpriteFrameName(place.pulsePicture)) {
        pulse->setBlendFunc(eng::BlendFunc::additive());
        pulse->setPosition(place.pulseAt);
        const eng::Size own = pulse->getContentSize();
        if (place.pulseSize.width > 0 && own.width > 0 && own.height > 0)
            pulse->setScale(place.pulseSize.width / own.width, place.pulseSize.height / own.height);
        pulse->setOpacity(0);
        pulse->runAction(eng::RepeatForever::create(eng::Sequence::create(
            eng::FadeIn::create(kPulseIn), eng::FadeOut::create(kPulseOut), eng::DelayTime::create(kPulseRest))));
        parent.addChild(pulse, place.pulseZ);
    }
    if (auto light = eng::Sprite::createWithSpriteFrameName(place.sweepPicture)) {
        light->setBlendFunc(eng::BlendFunc::additive());
        light->setAnchorPoint(place.sweepAnchor);
        light->setPosition(place.sweepFrom);
        light->setOpacity(0);
        // The picture's own width comes off the span: 60 wide on a span of 200, it moves 140.
        const eng::Vec2 end{place.sweepFrom.x + place.sweepSpan - light->getContentSize().width, place.sweepFrom.y};
        light->runAction(eng::RepeatForever::create(
            eng::Sequence::create(eng::DelayTime::create(kSweepLead), eng::MoveTo::create(kSweepSeconds, end),
                                  eng::DelayTime::create(kSweepRest), eng::Place::create(place.sweepFrom))));
        light->runAction(eng::RepeatForever::create(
            eng::Sequence::create(eng::DelayTime::create(kSweepLead), eng::FadeTo::create(kSweepFadeIn, kSweepOpacity),
                                  eng::DelayTime::create(kSweepBright), eng::FadeTo::create(kSweepFadeOut, 0),
                                  eng::DelayTime::create(kSweepRest))));
        parent.addChild(light, place.sweepZ);
    }
}

} // namespace hall
