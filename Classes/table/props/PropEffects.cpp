// The prop effects: the x-ray's pulses and beam, the egg's flight and splash, the winning-tiles and counting panels.
#include "table/props/PropEffects.h"

#include <eng/action/Appearance.h>
#include <eng/action/Composite.h>
#include <eng/action/Instant.h>
#include <eng/action/Transform.h>
#include <eng/scene/Director.h>
#include <eng/sprite/Scale9Sprite.h>
#include <eng/sprite/Sprite.h>
#include <eng/text/AtlasLabel.h>

#include "utils/audio/Audio.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::table {

namespace {
// A soft round light of its own: the head mask, an opaque stencil, would light the head as a bright square.
const char* const kGlow = "game_ts_glow.png";
const char* const kEye = "game_ts_eye.png";
const char* const kLight = "game_ts_light.png";
const char* const kEgg = "game_zd_egg.png";
const char* const kEggSpray = "game_zd_egg_1.png";
const char* const kEggWhite = "game_zd_egg_2.png";
const char* const kEggDrip = "game_zd_egg_3.png";
const char* const kEggYolk = "game_zd_egg_4.png";
const char* const kWinningGround = "game_hp_02.png";
const char* const kWinningCaption = "game_hp_03.png";
const char* const kCountingGround = "game_djts_2.png";
const char* const kCountingNone = "game_djts_4.png";
const char* const kCountingDigits = "fonts/game_js_num_1.png";
constexpr int kCountingDigitW = 14, kCountingDigitH = 17;
constexpr std::uint8_t kOpponentLightOpacity = 150;

// Adds a picture by its middle, so glow, eye and egg parts sit and scale around the given point.
eng::RefPtr<eng::Sprite> centred(eng::Node* parent, const char* frame, eng::Vec2 at, int z,
                                 int tag = eng::kInvalidTag) {
    return MyPixoUtils::addImageWithFrameName(parent, frame, at, {0.5f, 0.5f}, z, tag);
}
} // namespace

// --- the x-ray ---

bool XRayEffect::init() {
    // The size is read once here; the beam's stretch and tilt are worked out from it.
    visible_ = eng::Director::instance().getVisibleSize();
    return true;
}

// Each picture's tag is its base plus the view: 10, 20 and 6 for view 0, 11, 21 and 7 for view 1.
// The bases lie far enough apart for the two views not to meet.
void XRayEffect::removeView(int view) {
    for (int tag : {view + kGlowTag, view + kEyeTag, view + kLightTag}) removeChildByTag(tag);
}

void XRayEffect::playerTSStart(int view, int seconds) {
    // The view becomes part of the tags and is handed to headPoint, so one outside 0 and 1 is
    // turned away before anything is touched.
    if (view < 0 || view >= kPropViews) return;
    // A second x-ray on the same view replaces the first: its pictures go and its count restarts,
    // so two eyes never count pulses for one view.
    removeView(view);
    pulses_.start(view, seconds);
    const eng::Vec2 at = headPoint(view);
    if (eng::RefPtr<eng::Sprite> glow = centred(this, kGlow, at, kGlowZ, view + kGlowTag)) {
        glow->setBlendFunc(eng::blend::kAddAll); // it lights the head rather than hiding it
        glow->runAction(eng::RepeatForever::create(
            eng::Sequence::create(eng::FadeTo::create(0.5f, 60), eng::FadeTo::create(0.5f, 180))));
    }
    // The eye is the effect's clock: one blink takes 0.5 + 0.5 s and then reports to tsTimeRun.
    // With 3 seconds, the third report ends the effect and takes the glow along.
    if (eng::RefPtr<eng::Sprite> eye = centred(this, kEye, at, kEyeZ, view + kEyeTag))
        eye->runAction(eng::RepeatForever::create(
            eng::Sequence::create(eng::FadeTo::create(0.5f, 60), eng::FadeTo::create(0.5f, 255),
                                  eng::CallFunc::create(this, [this, view] { tsTimeRun(view); }))));
    addLight(view, at);
}

void XRayEffect::addLight(int view, eng::Vec2 at) {
    // The beam hangs by its top-right corner at the head, so it opens away from that point; view 0
    // turns this round below.
    eng::RefPtr<eng::Sprite> light =
        MyPixoUtils::addImageWithFrameName(this, kLight, at, {1, 1}, kLightZ, view + kLightTag);
    if (!light) return;
    light->setBlendFunc(eng::blend::kAddOverOpaque);
    // Zero width with full height: the sweep opens the beam sideways from nothing.
    light->setScale(0, 1);
    const float h = visible_.height;
    eng::Vec2 target;
    if (view == 1) { // from the top of the table down over my side
        light->setOpacity(kOpponentLightOpacity);
        // Dividing by the picture's height makes the beam exactly as tall as the visible area: at
        // a height of 630 the vertical scale is 5.
        target = {2.6f, h / kLightHeight};
    } else { // from my head up over the opponent's side
        // Flipping both ways and anchoring at the bottom-left turns the same picture into a beam
        // that starts at the lower head and points upwards.
        light->setFlippedX(true);
        light->setFlippedY(true);
        light->setAnchorPoint({0, 0});
        // The tilt shrinks as the screen grows taller: 20 degrees at a height of 450, 10 at 600,
        // none at 750.
        light->setRotation(20 - (h - 450) * 10 / 150);
        // The beam's length leaves out 150 of the height and carries the same 1.8 as its width; a
        // height of 780 gives a vertical scale of 9.
        target = {1.8f, (h - 150) * 1.8f / kLightHeight};
    }
    // The beam lives 1 s (0.15 + 0.75 + 0.1) and removes itself, whatever number of pulses the eye
    // still has to run.
    light->runAction(eng::Sequence::create(eng::ScaleTo::create(0.15f, target.x, target.y),
                                           eng::DelayTime::create(0.75f), eng::FadeOut::create(0.1f),
                                           eng::RemoveSelf::create()));
}

void XRayEffect::tsTimeRun(int view) {
    // Until the count reaches the length, the eye's repeat simply goes on to its next blink.
    if (!pulses_.pulse(view)) return;
    // This call comes from inside the eye's own repeating action, so the repeat is stopped before
    // its node is removed.
    if (eng::Node* eye = getChildByTag(view + kEyeTag)) eye->stopAllActions();
    removeView(view);
}

void XRayEffect::clear() {
    // The counts are reset together with the pictures, so getPulses reads 0 for both views
    // afterwards.
    pulses_.reset();
    removeAllChildren();
}

// --- one egg ---

void EggSplash::startByInfo(const Throw& info) {
    // The throw is kept because effect_ZD runs half a second later and reads the end point, size
    // and pulse flag from it.
    info_ = info;
    if (eng::RefPtr<eng::Sprite> egg = centred(this, kEgg, info.start, 0)) {
        egg->setScale(info.startScale);
        // Growing or shrinking, moving and two full turns share the same half second, so the egg
        // arrives at its final size and is then removed.
        egg->runAction(eng::Sequence::create(eng::Spawn::create(eng::ScaleTo::create(kFlightSeconds, info.endScale),
                                                                eng::MoveTo::create(kFlightSeconds, info.end),
                                                                eng::RotateBy::create(kFlightSeconds, 720)),
                                             eng::RemoveSelf::create()));
    }
    // The timeline runs on this node and not on the egg, which is gone at landing: 0.5 s of
    // flight, the splash, 2 s of rest, then the node leaves with all splash pictures. A missing
    // egg picture does not hold up the splash.
    runAction(eng::Sequence::create(eng::DelayTime::create(kFlightSeconds),
                                    eng::CallFunc::create(this, [this] { effect_ZD(); }),
                                    eng::DelayTime::create(kSplashStays), eng::RemoveSelf::create()));
}

// Every offset and scale is multiplied by the factor, so one layout serves both sizes: the spray
// lies 110 to the left at factor 1 and 24.2 at 0.22. The parts are stacked by z from 0 to 4 and
// move independently.
void EggSplash::effect_ZD() {
    const float f = info_.factor;
    const eng::Vec2 e = info_.end;
    const eng::Vec2 side{e.x - 110 * f, e.y};
    // The half-transparent spray at the back bursts to three times the factor and fades, a short
    // flash behind the lasting one.
    if (eng::RefPtr<eng::Sprite> spray = centred(this, kEggSpray, side, 0)) {
        spray->setScale(1.6f * f);
        spray->setOpacity(125);
        spray->runAction(eng::Sequence::create(eng::ScaleTo::create(0.1f, 3 * f), eng::FadeOut::create(0.4f)));
    }
    // This spray stays, wobbling between 2.1 and 2 times the factor before it rests.
    if (eng::RefPtr<eng::Sprite> spray = centred(this, kEggSpray, side, 1)) {
        spray->setScale(1.4f * f);
        spray->runAction(eng::Sequence::create(eng::ScaleTo::create(0.1f, 2.1f * f), eng::ScaleTo::create(0.1f, 2 * f),
                                               eng::ScaleTo::create(0.1f, 2.1f * f),
                                               eng::ScaleTo::create(0.1f, 2 * f)));
    }
    // The white spreads quickly, then slides slowly down by 20 times the factor.
    if (eng::RefPtr<eng::Sprite> white = centred(this, kEggWhite, e, 2)) {
        white->setScale(1.8f * f);
        white->runAction(
            eng::Sequence::create(eng::ScaleTo::create(0.15f, 2 * f), eng::MoveBy::create(0.5f, {0, -20 * f})));
    }
    // Anchored at its top edge, the drip grows downwards only: after the first 0.06 s the width
    // holds at 1.1 while the height runs on to 1.4.
    if (eng::RefPtr<eng::Sprite> drip =
            MyPixoUtils::addImageWithFrameName(this, kEggDrip, {e.x, e.y + 55 * f}, {0.5f, 1}, 3, eng::kInvalidTag)) {
        drip->setScale(0.75f * f);
        drip->runAction(eng::Sequence::create(eng::ScaleTo::create(0.06f, 1.1f * f),
                                              eng::ScaleTo::create(0.75f, 1.1f * f, 1.4f * f)));
    }
    // The yolk lies on top and overshoots slightly, to 2.1, before it settles at 2.
    if (eng::RefPtr<eng::Sprite> yolk = centred(this, kEggYolk, e, 4)) {
        yolk->setScale(0.55f * f);
        yolk->runAction(
            eng::Sequence::create(eng::ScaleTo::create(0.18f, 2.1f * f), eng::ScaleTo::create(0.05f, 2 * f)));
    }
    // The callback needs both the throw's pulse flag and a function to call; the sound plays at
    // every landing.
    if (info_.pulse && onPulse_) onPulse_();
    Audio::getInstance()->playEffect(kSound);
}

// --- the eggs of a hand ---

bool EggThrow::init() {
    visible_ = eng::Director::instance().getVisibleSize();
    return true;
}

eng::Vec2 EggThrow::landing(int n) const {
    const eng::Vec2 centre{visible_.width / 2, visible_.height / 2};
    // In C++ the remainder of a negative number is negative, so 3 is added before the second
    // remainder to keep the index in 0 to 2: 4 gives spot 1, and -1 gives spot 2.
    return centre + kLandings[static_cast<std::size_t>(((n % 3) + 3) % 3)];
}

void EggThrow::playerZDStart(int view, eng::Vec2 target) {
    if (view < 0 || view >= kPropViews) return;
    removeChildByTag(kMyTagBase);
    // The number of eggs thrown so far picks both the landing spot and the tag, so the first egg
    // of a hand uses 0.
    const int n = throws_[view];
    EggSplash::Throw info{.start = headPoint(view)};
    int base = kMyTagBase;
    if (view == 1) {
        // The opponent's egg ignores the target passed in; it grows from 0.3 to full size as if
        // coming closer.
        info.end = landing(n);
        info.startScale = 0.3f, info.endScale = 1.0f, info.factor = 1.0f, info.pulse = true;
        base = kOpponentTagBase;
    } else {
        // My egg flies to the caller's target and shrinks from 0.6 to 0.3, with a splash of 0.22
        // and no pulse.
        info.end = target;
        info.startScale = 0.6f, info.endScale = 0.3f, info.factor = 0.22f, info.pulse = false;
    }
    eng::RefPtr<EggSplash> egg = EggSplash::create([this] { onPulse(); });
    if (!egg) return;
    EggSplash* raw = egg.get();
    // The view serves as the z order, which draws the opponent's eggs above mine. The egg joins
    // the tree before startByInfo gives it its actions.
    addChild(egg, view, base + n);
    raw->startByInfo(info);
    // Counted only once the egg is on its way, so a creation that fails does not use up a landing
    // spot.
    ++throws_[view];
}

void EggThrow::clear() {
    // With the counts at zero, the opponent's next egg lands on the first spot again.
    throws_ = {};
    removeAllChildren();
}

// --- the winning tiles ---

void WinningTilesPanel::setInfo(std::span<const std::uint8_t> tiles, int seconds) {
    removeAllChildren();
    // One cell for each tile plus two for the caption and margin: three tiles make 5 * 32 = 160.
    const float width = (static_cast<float>(tiles.size()) + 2) * kCell;
    eng::RefPtr<eng::Scale9Sprite> ground = MyPixoUtils::add9ImageWithFrameName(
        this, kWinningGround, base_, {width, kHeight}, eng::Rect(8, 8, 8, 48), {1, 1}, 0, eng::kInvalidTag);
    if (ground) {
        MyPixoUtils::addImageWithFrameName(ground.get(), kWinningCaption, {6, kHeight / 2}, {0, 0.5f}, 1,
                                           eng::kInvalidTag);
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            // Without a tile maker, or when it returns nothing, the tile is skipped; places follow
            // the index, so its cell stays empty and the others do not move up.
            eng::RefPtr<eng::Node> tile = tile_ ? tile_(tiles[i]) : nullptr;
            if (!tile) continue;
            tile->setScale(kTileScale);
            tile->setAnchorPoint({0, 0.5f});
            tile->setPosition(kFirstTileX + kCell * static_cast<float>(i), kHeight / 2);
            ground->addChild(tile, 2);
        }
    }
    // When the panel is filled again, the earlier countdown would remove it too soon; it is
    // dropped and a full one begins.
    stopAllActions();
    // Only the low byte of the seconds is used: 300 stays for 44 s, and 256 gives no delay.
    runAction(
        eng::Sequence::create(eng::DelayTime::create(static_cast<float>(seconds & 0xFF)), eng::RemoveSelf::create()));
}

// --- counting ---

bool CountingPanel::init(PanelTile tile, std::uint8_t code, int count) {
    tileMaker_ = std::move(tile);
    tile_ = code;
    count_ = count;
    // The panel hangs by its bottom-right corner, so a plate of another width extends to the left.
    setAnchorPoint({1, 0});
    // The tile and count are stored even for the empty plate, since refreashInfo compares against
    // them.
    if (count_ < 1) {
        showGround(kCountingNone);
        return true;
    }
    showGround(kCountingGround);
    showTile();
    showCount();
    return true;
}

void CountingPanel::showGround(const char* frame) {
    removeChildByTag(kGround);
    // The panel takes the plate's size, which the bottom-right anchor needs to place it properly.
    if (eng::RefPtr<eng::Sprite> ground = MyPixoUtils::addImageWithFrameName(this, frame, {0, 0}, {0, 0}, 6, kGround))
        setContentSize(ground->getContentSize());
}

void CountingPanel::showTile() {
    removeChildByTag(kTile);
    // The maker may be unset or return nothing; the plate and count then stand without a tile
    // picture.
    eng::RefPtr<eng::Node> tile = tileMaker_ ? tileMaker_(tile_) : nullptr;
    if (!tile) return;
    tile->setScale(0.75f);
    tile->setAnchorPoint({0, 0.5f});
    tile->setPosition(115, 22);
    addChild(tile, 8, kTile);
}

void CountingPanel::showCount() {
    // An existing label only changes its text; a new one is made after the children were cleared.
    if (auto* label = getChildByTag<eng::AtlasLabel>(kCount)) {
        label->setText(std::to_string(count_));
        return;
    }
    MyPixoUtils::addLabelAtlas(this, std::to_string(count_), kCountingDigits, kCountingDigitW, kCountingDigitH, U'0',
                               {59, 22}, {0.5f, 0.5f}, 8, kCount);
}

void CountingPanel::refreashInfo(std::uint8_t code, int count) {
    // A refresh with nothing new leaves the pictures untouched.
    if (code == tile_ && count == count_) return;
    // Both comparisons need the old values, so they are taken before the members are overwritten.
    const bool wasEmpty = count_ < 1;
    const bool otherTile = code != tile_;
    tile_ = code;
    count_ = count;
    if (count < 1) {
        removeAllChildren();
        showGround(kCountingNone);
        return;
    }
    // The empty plate holds neither tile nor count: the panel is built afresh on its counting plate.
    if (wasEmpty) {
        removeAllChildren();
        showGround(kCountingGround);
    }
    // A plain countdown, say 5 to 4 on the same tile, skips the tile picture and changes only the
    // number.
    if (wasEmpty || otherTile) showTile();
    showCount();
}

} // namespace hall::table
