// The quick-start lights, as the lobby's quick-start buttons wear them.
#include "lobby/common/QuickStartLight.h"
#include "utils/ui/Anchors.h"

#include <eng/action/Actions.h>
#include <eng/sprite/Sprite.h>

namespace hall {

namespace {
constexpr float kPulseIn = 0.5f;
constexpr float kPulseOut = 0.3f;
constexpr float kPulseRest = 1.2f;
constexpr float kSweepLead = 0.4f;
constexpr float kSweepSeconds = 0.65f;
constexpr float kSweepRest = 0.95f;
constexpr float kSweepY = 5;
constexpr std::uint8_t kSweepOpacity = 180;
constexpr float kSweepFadeIn = 0.2f;
constexpr float kSweepBright = 0.25f;
constexpr float kSweepFadeOut = 0.2f;
} // namespace

void addQuickStartLight(eng::Node& button) {
    const eng::Size size = button.getContentSize();
    if (auto pulse = eng::Sprite::createWithSpriteFrameName("lob_room_action_1.png")) {
        pulse->setBlendFunc(eng::BlendFunc::additive());
        pulse->setPosition(size.width / 2, size.height / 2);
        pulse->setOpacity(0);
        pulse->runAction(eng::RepeatForever::create(eng::Sequence::create(
            eng::FadeIn::create(kPulseIn), eng::FadeOut::create(kPulseOut), eng::DelayTime::create(kPulseRest))));
        button.addChild(pulse, 100);
    }
    if (auto light = eng::Sprite::createWithSpriteFrameName("lob_quick_begin_light.png")) {
        light->setBlendFunc(eng::BlendFunc::additive());
        light->setAnchorPoint(anchor::kBottomLeft);
        light->setPosition(0, kSweepY);
        light->setOpacity(0);
        const float end = size.width - light->getContentSize().width;
        light->runAction(eng::RepeatForever::create(eng::Sequence::create(
            eng::DelayTime::create(kSweepLead), eng::MoveTo::create(kSweepSeconds, {end, kSweepY}),
            eng::DelayTime::create(kSweepRest), eng::Place::create({0, kSweepY}))));
        light->runAction(eng::RepeatForever::create(
            eng::Sequence::create(eng::DelayTime::create(kSweepLead), eng::FadeTo::create(kSweepFadeIn, kSweepOpacity),
                                  eng::DelayTime::create(kSweepBright), eng::FadeTo::create(kSweepFadeOut, 0),
                                  eng::DelayTime::create(kSweepRest))));
        button.addChild(light, 101);
    }
}

} // namespace hall
