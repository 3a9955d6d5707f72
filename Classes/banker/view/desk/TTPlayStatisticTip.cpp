// The banker's pays-all and takes-all banners.
#include "banker/view/desk/TTPlayStatisticTip.h"

#include <eng/action/Appearance.h>
#include <eng/action/Composite.h>
#include <eng/action/Instant.h>
#include <eng/action/Transform.h>
#include <eng/render/Renderer.h>
#include <eng/sprite/Sprite.h>

#include "banker/logic/TTZGameLogic.h"
#include "banker/view/BankerTable.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/AnimatePacker.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::banker {

namespace {

eng::RefPtr<eng::CallFunc> call(eng::Ref* owner, std::function<void()> fn) {
    return eng::CallFunc::create(owner, std::move(fn));
}

// A bright picture: added over what lies below it.
eng::RefPtr<eng::Sprite> bright(eng::Node& parent, const char* frame, eng::Vec2 at, int z, int tag) {
    eng::RefPtr<eng::Sprite> sprite = MyPixoUtils::addImageWithFrameName(&parent, frame, at, anchor::kMiddle, z, tag);
    if (sprite) sprite->setBlendFunc(eng::blend::kAddOverOpaque);
    return sprite;
}

struct TwinklePlace {
    eng::Vec2 at;
    float delay;
};
constexpr TwinklePlace kTwinkles[] = {{{135, 36}, 0.3f}, {{344, 130}, 0.6f}, {{21, 25}, 0.8f}};

} // namespace

bool TTPlayStatisticTip::init(BankerTable& table) {
    if (!eng::Node::init()) return false;
    table_ = &table;
    return true;
}

eng::Vec2 TTPlayStatisticTip::middle() const { return {table_->visible.width / 2, table_->visible.height / 2}; }

void TTPlayStatisticTip::clear() {
    stopAllActions();
    removeAllChildren();
}

void TTPlayStatisticTip::ZJTP_Tip() {
    clear();
    if (eng::RefPtr<eng::Sprite> title = MyPixoUtils::addImageWithFrameName(
            this, kPaysAll, middle(), anchor::kMiddle, eng::toNumber(Z::Title), eng::toNumber(Tag::Title))) {
        title->setOpacity(0);
        title->setScale(0.5f);
        title->runAction(eng::Spawn::create(eng::FadeTo::create(0.1f, 255), eng::ScaleTo::create(0.1f, 1)));
    }
    if (eng::RefPtr<eng::Sprite> burst =
            bright(*this, kPaysBurst, middle(), eng::toNumber(Z::Burst), eng::toNumber(Tag::Burst))) {
        burst->setScale(5);
        burst->runAction(eng::Sequence::create(eng::ScaleTo::create(0.15f, 10), eng::FadeTo::create(0.25f, 0)));
    }
    table_->sound(table_->data().isMeZJ() ? kLostSound : kWinSound);
    runAction(eng::Sequence::create(eng::DelayTime::create(kFirstStrike), call(this, [this] { strike(false); }),
                                    eng::DelayTime::create(kSecondStrike), call(this, [this] { strike(true); })));
}

// A sword strike across the title, and at the first one the title's two beats before it goes.
void TTPlayStatisticTip::strike(bool second) {
    eng::RefPtr<eng::Sprite> blade = eng::Sprite::create();
    blade->setPosition(middle());
    blade->setRotation(kStrikeRotation);
    blade->setScale(kStrikeScale);
    if (second) blade->setFlippedX(true);
    addChild(blade, eng::toNumber(second ? Z::SecondStrike : Z::Strike),
             eng::toNumber(second ? Tag::SecondStrike : Tag::Strike));
    if (eng::RefPtr<eng::Animate> swing = AnimatePacker::getInstance()->getAnimate(kStrike))
        blade->runAction(eng::Sequence::create(swing, eng::RemoveSelf::create()));
    table_->sound(kChop);
    if (second) return;
    eng::Node* title = getChildByTag(eng::toNumber(Tag::Title));
    if (!title) return;
    title->runAction(eng::Sequence::create(eng::DelayTime::create(0.15f), eng::ScaleTo::create(0.05f, 1.4f),
                                           eng::ScaleTo::create(0.2f, 1), eng::ScaleTo::create(0.07f, 1.4f),
                                           eng::ScaleTo::create(0.2f, 1), eng::DelayTime::create(0.8f),
                                           eng::FadeTo::create(0.2f, 0), call(this, [this] { clear(); })));
}

void TTPlayStatisticTip::ZJTS_Tip() {
    clear();
    if (eng::RefPtr<eng::Sprite> title = MyPixoUtils::addImageWithFrameName(
            this, kTakesAll, middle(), anchor::kMiddle, eng::toNumber(Z::Title), eng::toNumber(Tag::Title))) {
        title->setOpacity(60);
        title->runAction(eng::Sequence::create(
            eng::Spawn::create(eng::FadeTo::create(0.1f, 255), eng::ScaleTo::create(0.1f, 1.1f)),
            eng::ScaleTo::create(0.05f, 1), eng::DelayTime::create(1), eng::FadeTo::create(0.2f, 0)));
        addTwinkles(*title);
    }
    if (eng::RefPtr<eng::Sprite> burst =
            bright(*this, kTakesBurst, middle(), eng::toNumber(Z::Burst), eng::toNumber(Tag::Burst))) {
        burst->setScale(5);
        burst->runAction(eng::Sequence::create(eng::ScaleTo::create(0.15f, 10), eng::ScaleTo::create(0.25f, 5, 0)));
    }
    table_->sound(table_->data().isMeZJ() ? kWinSound : kLostSound);
    runAction(eng::Sequence::create(eng::DelayTime::create(kTakesAllShown), call(this, [this] { clear(); })));
}

void TTPlayStatisticTip::addTwinkles(eng::Node& title) {
    for (const TwinklePlace& place : kTwinkles)
        if (eng::RefPtr<eng::Sprite> twinkle =
                bright(title, kTwinkle, place.at, eng::toNumber(Z::Twinkle), eng::toNumber(Tag::Twinkle))) {
            twinkle->setOpacity(0);
            twinkle->runAction(eng::Sequence::create(eng::DelayTime::create(place.delay),
                                                     eng::FadeTo::create(0.15f, 255), eng::FadeTo::create(0.25f, 0)));
        }
}

} // namespace hall::banker
