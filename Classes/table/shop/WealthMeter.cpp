// The God-of-Wealth meter: its percentage, full state, stars and particle bursts.
#include "table/shop/WealthMeter.h"

#include <eng/action/Appearance.h>
#include <eng/action/Composite.h>
#include <eng/action/Instant.h>
#include <eng/action/Transform.h>
#include <eng/text/AtlasLabel.h>

#include "app/data/UserData.h"
#include "table/seats/WonGoldBurst.h"
#include "utils/audio/Audio.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/AnimatePacker.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::table {

namespace {
using anchor::kMiddle;
// The stars take the tags 1003, 1004 and 1005. FirstStar has to stay the highest tag of the enum,
// or a star would share its tag with another piece and getChildByTag could return the wrong one.
int starTag(int star) { return eng::toNumber(WealthMeter::Tag::FirstStar) + star; }

void hideAt(eng::Node* piece, float scale) {
    if (!piece) return;
    piece->setVisible(false);
    piece->setScale(scale);
}
} // namespace

bool WealthMeter::initMeter(const WealthMeterLook& look) {
    if (!eng::Node::init()) return false;
    // The look is kept because the stars and bursts read their scales and places from it long
    // after the pieces are built.
    look_ = look;
    adding_ = false;
    const int z = eng::toNumber(Z::Counter);
    // The plate goes in first: at the same z-order the percentage is drawn over it.
    hideAt(MyPixoUtils::addImageWithFrameName(this, kPlate, look_.counter, kMiddle, z, eng::toNumber(Tag::Plate)).get(),
           look_.pieceScale);
    hideAt(MyPixoUtils::addLabelAtlas(this, percentText(0), kPercentFont, kPercentCellWidth, kPercentCellHeight, U'0',
                                      look_.counter, kMiddle, z, eng::toNumber(Tag::Percent))
               .get(),
           look_.pieceScale);
    // The full picture shares the counter's place and z-order and is added last, so it is drawn
    // over the plate, whose visibility updateBCSPress never changes.
    hideAt(MyPixoUtils::addImageWithFrameName(this, kFull, look_.counter, kMiddle, z, eng::toNumber(Tag::Full)).get(),
           look_.pieceScale);
    for (int star = 0; star < kStarCount; ++star)
        hideAt(MyPixoUtils::addImageWithFrameName(this, kStar, look_.stars[static_cast<std::size_t>(star)], kMiddle,
                                                  eng::toNumber(Z::Stars), starTag(star))
                   .get(),
               look_.pieceScale);
    return true;
}

std::string WealthMeter::percentText(int percent) { return std::to_string(percent) + ":"; }

void WealthMeter::changeCSBtnState(eng::MenuItem* button, bool on) {
    if (!button) return;
    // While getisCheck() is true, a button switched on is enabled but stays hidden; switched off,
    // it is both disabled and hidden.
    button->setEnabled(on);
    button->setVisible(on && !UserData::getInstance()->getisCheck());
}

eng::Sprite* WealthMeter::buttonPicture(eng::MenuItem* button) {
    // A null button passes through the cast as null, so null, another kind of menu item and a
    // normal image that is not a sprite all end in the same null result.
    auto* item = dynamic_cast<eng::MenuItemSprite*>(button);
    return item ? dynamic_cast<eng::Sprite*>(item->getNormalImage()) : nullptr;
}

void WealthMeter::changePressState(bool on) {
    // The full picture and the stars are left as they are. On a full meter, switching on shows the
    // percentage again until the next updateBCSPress hides it.
    for (Tag tag : {Tag::Percent, Tag::Plate})
        if (eng::Node* node = getChildByTag(tag)) node->setVisible(on);
}

void WealthMeter::updateBCSPress() {
    if (!allowed() || !links_.progress) return;
    const std::optional<int> progress = links_.progress();
    // No progress means "leave everything as it stands", which differs from a progress of 0, which
    // writes "0:" and ends the full state.
    if (!progress) return;
    eng::Node* full = getChildByTag(Tag::Full);
    auto* percent = getChildByTag<eng::AtlasLabel>(Tag::Percent);
    // 99 still writes "99:", while 100 and anything above it show the full picture.
    if (*progress >= kFullPercent) {
        if (full) full->setVisible(true);
        if (percent) percent->setVisible(false);
        addCSFullAction();
        return;
    }
    // Only the text is set here. Whether the percentage can be seen is left to changePressState.
    if (percent) percent->setText(percentText(*progress));
    if (full) full->setVisible(false);
    // This ends whatever runs on the button's picture, the endless glow of the full state as well
    // as a counted one from glowButton.
    if (eng::Sprite* button = wealthSprite()) button->stopAllActions();
    stopStars();
}

void WealthMeter::stopStars() {
    for (int star = 0; star < kStarCount; ++star)
        if (eng::Node* sprite = getChildByTag(starTag(star))) {
            // Scale and opacity stay where the pulse was cut; twinkle sets both anew before the
            // star is shown again.
            sprite->stopAllActions();
            sprite->setVisible(false);
        }
}

// One star pulses `times` times (0: for ever) after `delay`, from the look's small scale and clear.
void WealthMeter::twinkle(int star, float delay, int times, float fadeOut) {
    eng::Node* sprite = getChildByTag(starTag(star));
    if (!sprite) return;
    // An earlier pulse would go on changing the same scale and opacity, so it has to end before
    // the new one starts.
    sprite->stopAllActions();
    sprite->setVisible(true);
    sprite->setScale(look_.starFrom);
    sprite->setOpacity(0);
    // The four steps run one after another and end at the small scale and clear, just as they
    // began, so repeats join without a jump. With a fade-out of 0.3 one pulse lasts 0.05 + 0.1 +
    // 0.3 + 0.05 = 0.5 seconds.
    auto once = eng::Sequence::create(eng::FadeIn::create(kFadeIn), eng::ScaleTo::create(kGrow, look_.starTo),
                                      eng::FadeOut::create(fadeOut), eng::ScaleTo::create(kShrink, look_.starFrom));
    if (times > 0) {
        // After the last pulse the star is still visible but fully clear, so nothing has to hide
        // it.
        sprite->runAction(eng::Sequence::create(eng::DelayTime::create(delay),
                                                eng::Repeat::create(once, static_cast<unsigned>(times))));
        return;
    }
    // An endless pulse has no end for a sequence to wait for: the delay starts it on the star itself, so removing
    // the star cuts both.
    eng::RefPtr<eng::RepeatForever> forever = eng::RepeatForever::create(once);
    if (delay <= 0) {
        sprite->runAction(forever);
        return;
    }
    sprite->runAction(
        eng::Sequence::create(eng::DelayTime::create(delay), eng::CallFuncN::create([forever](eng::Node* star) {
                                  if (star) star->runAction(forever);
                              })));
}

void WealthMeter::addCSFullAction() {
    if (eng::Sprite* button = wealthSprite()) {
        button->stopAllActions();
        // Without the animation the button stays still and the stars twinkle all the same.
        if (eng::RefPtr<eng::Animate> glow = AnimatePacker::getInstance()->getAnimate(kGlow))
            button->runAction(eng::RepeatForever::create(glow));
    }
    // All three pulses last equally long, so the delays of 0, 0.12 and 0.2 seconds keep the stars
    // out of step for as long as the state lasts.
    for (int star = 0; star < kStarCount; ++star) twinkle(star, kStarDelays[star], 0, kFadeOut);
}

void WealthMeter::burst(const char* file, eng::Vec2 at) {
    WonGoldBurst::burst(*this, file, at, eng::toNumber(Z::Particles));
}

// The button glows `times` times and then the meter redraws; without a button or its animation it redraws at once.
void WealthMeter::glowButton(int times) {
    eng::Sprite* button = wealthSprite();
    eng::RefPtr<eng::Animate> glow = button ? AnimatePacker::getInstance()->getAnimate(kGlow) : nullptr;
    if (!glow) return updateAddCSInfo();
    button->stopAllActions();
    // This sequence runs on the button's picture, not on the meter, so whatever stops the
    // picture's actions also cancels the redraw at its end.
    button->runAction(eng::Sequence::create(eng::Repeat::create(glow, static_cast<unsigned>(times)),
                                            eng::CallFunc::create(this, [this] { updateAddCSInfo(); })));
}

// Every later step is an action on the meter itself, so the table's reset or the table's end cuts the chain.
void WealthMeter::addCSDAction() {
    if (!allowed()) return;
    burst(kBurstFirst, look_.firstBurst);
    Audio::getInstance()->playEffect(kSound);
    // The first burst and the sound come at once, the second burst after 0.2 seconds, and the last
    // two with the glow and the stars after 0.4.
    runAction(eng::Sequence::create(
        eng::DelayTime::create(kBurstStep),
        eng::CallFunc::create(this, [this] { burst(look_.counterBurstFile, look_.counterBurst); }),
        eng::DelayTime::create(kBurstStep), eng::CallFunc::create(this, [this] {
            burst(kBurstCounterTwo, look_.counterBurst);
            burst(kBurstCoins, look_.counterBurst);
            // The glow goes before the stars: without an animation it redraws at once, and below
            // 100 percent that redraw stops the stars, which would cut pulses started earlier.
            glowButton(kAddGlows);
            for (int star = 0; star < kStarCount; ++star)
                twinkle(star, kStarDelays[star], kAddTwinkles[star], kAddFadeOut[star]);
        })));
}

} // namespace hall::table
