// A props bar button: its pictures, its looks and its cool-down timer (a timer of its own node, cut by clear).
#include "table/props/PropButton.h"

#include <eng/action/Appearance.h>
#include <eng/action/Composite.h>
#include <eng/action/Transform.h>
#include <eng/text/AtlasLabel.h>

#include <algorithm>
#include <cstdio>

#include "utils/ui/MyPixoUtils.h"

namespace hall::table {

bool PropButton::init(const PropButtonLook& look) {
    look_ = look;
    if (!initWithSpriteFrameName(look_.plate)) return false;
    setCascadeOpacityEnabled(true);
    return true;
}

// The format takes propId_, so setInfo must have stored the id before an icon name is built.
// snprintf cuts a name at 63 characters and still ends it with a zero.
std::string PropButton::iconFrame(const char* format) const {
    char frame[64];
    std::snprintf(frame, sizeof frame, format, propId_);
    return frame;
}

void PropButton::setInfo(int propId) {
    // The old icon goes first, so a button given another prop never carries two children tagged
    // kIcon, which setGrey and usedEffect look up.
    removeChildByTag(kIcon);
    propId_ = propId;
    const eng::Size size = getContentSize();
    // A centred icon hangs by its middle; otherwise its bottom centre stands at iconBottom, so
    // pictures of different heights share one base line.
    const eng::Vec2 at =
        look_.iconCentred ? eng::Vec2{size.width / 2, size.height / 2} : eng::Vec2{size.width / 2, look_.iconBottom};
    if (eng::RefPtr<eng::Sprite> icon = MyPixoUtils::addImageWithFrameName(
            this, iconFrame(look_.iconFormat), at, look_.iconCentred ? eng::Vec2{0.5f, 0.5f} : eng::Vec2{0.5f, 0},
            kIconZ, kIcon))
        icon->setScale(look_.iconScale);
}

void PropButton::setNum(int count) {
    // Only the shown number is capped: a count of 150 reads 99.
    const int shown = std::min(count, kMaxShown);
    // Badge, label and empty mark are made on the first call and found by tag afterwards; later
    // calls only change the text and which of the two is visible.
    auto* badge = getChildByTag<eng::Sprite>(kBadge);
    if (!badge) {
        eng::RefPtr<eng::Sprite> made =
            MyPixoUtils::addImageWithFrameName(this, look_.badge, look_.badgeAt, look_.badgeAnchor, kBadgeZ, kBadge);
        badge = made.get();
        if (badge) {
            const eng::Size size = badge->getContentSize();
            if (eng::RefPtr<eng::AtlasLabel> label =
                    MyPixoUtils::addLabelAtlas(badge, "0", look_.digits, look_.digitWidth, look_.digitHeight, U'0',
                                               {size.width / 2, size.height / 2}, {0.5f, 0.5f}, 1, kCount))
                label->setScale(look_.digitScale);
        }
    }
    if (!getChildByTag(kEmpty))
        MyPixoUtils::addImageWithFrameName(this, look_.empty, look_.badgeAt, look_.badgeAnchor, kBadgeZ, kEmpty);
    if (badge) {
        if (auto* label = badge->getChildByTag<eng::AtlasLabel>(kCount)) label->setText(std::to_string(shown));
        badge->setVisible(shown != 0);
    }
    if (eng::Node* empty = getChildByTag(kEmpty)) empty->setVisible(shown == 0);
}

void PropButton::setGrey(bool grey) {
    // With a grey icon format the same sprite swaps its frame and no cover is ever added; without
    // one the cover is added or removed.
    if (look_.greyIconFormat) {
        if (auto* icon = getChildByTag<eng::Sprite>(kIcon))
            icon->setSpriteFrame(iconFrame(grey ? look_.greyIconFormat : look_.iconFormat));
        return;
    }
    if (!grey) {
        removeChildByTag(kCover);
        return;
    }
    // The tag check keeps repeated calls from stacking covers, so one removal is enough to
    // un-grey.
    if (!getChildByTag(kCover)) MyPixoUtils::addImageWithFrameName(this, look_.cover, {0, 0}, {0, 0}, kCoverZ, kCover);
}

void PropButton::setCanTouch(bool can) {
    canTouch_ = can;
    // Permission given during a cool-down leaves the button grey; tick() lifts the grey when the
    // hold ends.
    setGrey(!can || cooldown_.active());
}

void PropButton::setPressMode(bool pressed, bool animated) {
    // A scaling still running, from an earlier press or from the pop in setDisplay, would go on
    // changing the scale after this call.
    stopAllActions();
    const float scale = pressed ? kPressedScale : 1.0f;
    if (animated)
        runAction(eng::ScaleTo::create(pressed ? kPressSeconds : kReleaseSeconds, scale));
    else
        setScale(scale);
}

void PropButton::setDisplay(bool shown) {
    stopAllActions();
    if (!shown) {
        setVisible(false);
        // Hiding also ends the cool-down and withdraws permission, so a button shown again needs
        // setCanTouch before it counts as pressable.
        clear();
        return;
    }
    setVisible(true);
    // The pop grows from 0.3 past full size to 1.1 and settles at 1.0, 0.4 s in all.
    setScale(0.3f);
    runAction(eng::Sequence::create(eng::ScaleTo::create(0.25f, 1.1f), eng::ScaleTo::create(0.15f, 1.0f)));
}

void PropButton::usedEffect() {
    eng::Node* icon = getChildByTag(kIcon);
    if (!icon) return;
    // A second use may come in the middle of the last jump, with the icon half faded or stretched;
    // stopping it and restoring the opacity gives the new jump a clean start.
    icon->stopAllActions();
    icon->setScale(1);
    icon->setOpacity(255);
    const float s = look_.iconScale;
    // The jump lasts 0.7 s: swell and fade out together, reshape while invisible, fade in, then
    // squash back. With an iconScale of 0.8 it swells to 2.0 and rests at 0.8 again.
    icon->runAction(
        eng::Sequence::create(eng::Spawn::create(eng::ScaleTo::create(0.2f, 2.5f * s), eng::FadeOut::create(0.2f)),
                              eng::ScaleTo::create(0.15f, s, 1.3f * s), eng::FadeIn::create(0.15f),
                              eng::ScaleTo::create(0.1f, 1.5f * s, s), eng::ScaleTo::create(0.1f, s)));
}

void PropButton::setTounchSpace(int seconds) {
    // Dropping the running timer first makes a new hold count whole seconds from now.
    unschedule(kCooldownTimer);
    // With 0 or fewer seconds start() also stops a hold in progress, so the grey then depends on
    // permission alone.
    if (!cooldown_.start(seconds)) {
        setGrey(!canTouch_);
        return;
    }
    setGrey(true);
    schedule([this](float) { tick(); }, 1.0f, kCooldownTimer);
}

void PropButton::tick() {
    if (!cooldown_.tick()) return;
    unschedule(kCooldownTimer);
    // Without permission the button stays grey after the hold, until setCanTouch(true).
    if (canTouch_) setGrey(false);
}

void PropButton::clearTimeCheck() {
    unschedule(kCooldownTimer);
    cooldown_.stop();
}

void PropButton::clear() {
    canTouch_ = false;
    clearTimeCheck();
    setPressMode(false, false);
}

} // namespace hall::table
