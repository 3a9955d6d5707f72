// The registration hall's moving backdrop.
#include "tournament/scene/MatchBMRoomEffect.h"

#include <eng/action/Actions.h>
#include <eng/action/Ease.h>
#include <eng/particle/ParticleSystem.h>
#include <eng/scene/Director.h>
#include <eng/sprite/Sprite.h>

#include "table/bets/widgets/TableRandom.h"
#include "utils/audio/Audio.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/AnimatePacker.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::tournament {

namespace {

using eng::DelayTime;
using eng::FadeIn;
using eng::FadeOut;
using eng::MoveBy;
using eng::RepeatForever;
using eng::Sequence;

// The clouds come in from just past either edge, low over the square.
constexpr float kCloudOut = 40, kCloudDrop = 210;
// The poles stand in from the edges and slide outwards a little as the hall opens; the flag hangs 55 up the pole.
constexpr float kPoleInset = 129, kPoleDrop = 82, kPoleSlide = 30, kPoleSeconds = 1, kFlagFoot = 55, kEaseRate = 2;

// One row per floating tile, all of it read by addTiles. distance is how far the tile sinks before
// it rises by the same amount, so a positive value means down first. firstDelay is waited out in
// every round, not just before the first one.
struct Tile {
    const char* frame;
    float dx, dy; // from the screen's middle
    float firstDelay, moveSeconds, distance;
};
// The timings differ so that the tiles drift out of step: a round of the first lasts 0.8 + 0.8 +
// 0.5 + 0.8 = 2.9 seconds, one of the second 3.4.
constexpr Tile kTilesShown[] = {
    {"match_bm_mj1.png", -258, 97, 0.8f, 0.8f, 3},
    {"match_bm_mj2.png", 252, 108, 1.3f, 0.8f, 3},
    {"match_bm_mj4.png", -286, -48, 0.5f, 0.9f, 5},
    {"match_bm_mj3.png", 276, -38, 0.8f, 1.0f, 5},
};
// The pause at the low end of the move, before the tile rises again.
constexpr float kTileRest = 0.5f;

// Shorter than the last fade of every bolt (0.25 or 0.35 seconds), so the glow is gone while its
// bolt is still fading.
constexpr float kFlashFade = 0.1f;

} // namespace

// Gives null when init fails; the half-built node is then released with the local pointer, which
// adopted the reference made by new.
eng::RefPtr<MatchBMRoomEffect> MatchBMRoomEffect::create() {
    eng::RefPtr<MatchBMRoomEffect> effect(new MatchBMRoomEffect(), eng::adopt);
    return effect->init() ? effect : nullptr;
}

bool MatchBMRoomEffect::init() {
    if (!eng::Node::init()) return false;
    // Must come before the add calls, since they all place their pictures from visible_, and the
    // flashes read it again later.
    visible_ = eng::Director::instance().getVisibleSize();
    addClouds();
    addFlags();
    addTiles();
    addLightning();
    return true;
}

void MatchBMRoomEffect::addClouds() {
    const float y = visible_.height / 2 - kCloudDrop;
    struct Side {
        const char* file;
        eng::Vec2 at, anchor;
    };
    // The anchors turn each cloud outwards: the right one starts 40 past the right edge and is
    // anchored by its left side, the left one the other way round.
    const Side sides[] = {{kCloudsFromRight, {visible_.width + kCloudOut, y}, anchor::kBottomLeft},
                          {kCloudsFromLeft, {-kCloudOut, y}, anchor::kBottomRight}};
    for (const Side& side : sides) {
        eng::RefPtr<eng::ParticleSystem> clouds = eng::ParticleSystem::create(side.file);
        // A cloud that can't be loaded is left out and the other is still tried.
        if (!clouds) continue;
        // Overrides the duration the particle file brings, so the clouds don't run dry.
        clouds->setDuration(eng::ParticleConfig::kDurationInfinity);
        clouds->setAnchorPoint(side.anchor);
        clouds->setPosition(side.at);
        addChild(clouds, kClouds);
    }
}

// The left pole is the right one mirrored; each flag flies away from its pole.
void MatchBMRoomEffect::addFlags() {
    const float y = visible_.height / 2 - kPoleDrop;
    for (const bool left : {true, false}) {
        eng::RefPtr<eng::Sprite> pole = MyPixoUtils::addImageWithFrameName(
            this, kPolePicture, {left ? kPoleInset : visible_.width - kPoleInset, y},
            left ? anchor::kTopRight : anchor::kTopLeft, kFlags, left ? kLeftFlag : kRightFlag);
        if (!pole) continue;
        pole->setFlippedX(left);
        // The slide is relative: the left pole goes from x 129 to 99, fast at first and slowing
        // towards the end.
        pole->runAction(eng::Ease::create(MoveBy::create(kPoleSeconds, {left ? -kPoleSlide : kPoleSlide, 0}),
                                          eng::EaseCurve::Out, kEaseRate));
        eng::RefPtr<eng::Animate> waving =
            AnimatePacker::getInstance()->getAnimate(left ? kLeftFlagAnimation : kRightFlagAnimation);
        // Without its animation the pole stays up, bare.
        if (!waving) continue;
        eng::RefPtr<eng::Sprite> flag = eng::Sprite::create();
        flag->setAnchorPoint(left ? anchor::kBottomRight : anchor::kBottomLeft);
        flag->setPosition(left ? pole->getContentSize().width : 0, kFlagFoot);
        // As a child of the pole the flag is placed in the pole's own space and shares its slide.
        pole->addChild(flag);
        flag->runAction(RepeatForever::create(waving));
    }
}

void MatchBMRoomEffect::addTiles() {
    for (const Tile& tile : kTilesShown) {
        eng::RefPtr<eng::Sprite> floating = MyPixoUtils::addImageWithFrameName(
            this, tile.frame, {visible_.width / 2 + tile.dx, visible_.height / 2 + tile.dy}, anchor::kMiddle, kTiles,
            -1);
        if (!floating) continue;
        // The two moves cancel out, so each round ends where it began and the tile doesn't creep
        // however long it runs.
        floating->runAction(RepeatForever::create(
            Sequence::create(DelayTime::create(tile.firstDelay), MoveBy::create(tile.moveSeconds, {0, -tile.distance}),
                             DelayTime::create(kTileRest), MoveBy::create(tile.moveSeconds, {0, tile.distance}))));
    }
}

void MatchBMRoomEffect::addLightning() {
    const float w = visible_.width, h = visible_.height;
    struct Placed {
        const char* frame;
        eng::Vec2 anchor, at;
        float scale, delay;
        std::vector<float> fades; // alternately in and out, starting in
        std::size_t flashAfter;   // the flash comes after this many fades
    };
    // flashAfter is odd in each row, so the glow fires at the end of a fade in, when the bolt is
    // brightest. The first bolt flashes at 1.9 + 0.06 = 1.96 seconds into its round, the second at
    // 3.1 + 0.3 = 3.4. Keep it below the number of fades, or the flash is never queued, and keep
    // that number even, so that the bolt ends its round unseen.
    const Placed bolts[kBolts] = {
        {"match_bm_lightning_1.png", anchor::kMiddleTop, {150, h + 20}, 0.7f, 1.9f, {0.06f, 0.1f, 0.1f, 0.25f}, 1},
        {"match_bm_lightning_1.png", anchor::kMiddleTop, {384, h}, 1, 3.1f, {0.1f, 0.1f, 0.1f, 0.35f}, 3},
        {"match_bm_lightning_2.png", anchor::kTopLeft, {w / 2 - 40, h}, 0.7f, 5.1f, {0.06f, 0.1f, 0.1f, 0.35f}, 1},
        {"match_bm_lightning_2.png",
         anchor::kBottomLeft,
         {w / 2 + 80, h / 2 + 50},
         1,
         6.3f,
         {0.1f, 0.1f, 0.1f, 0.35f},
         3},
    };
    for (int i = 0; i < kBolts; ++i) {
        const Placed& bolt = bolts[i];
        eng::RefPtr<eng::Sprite> sprite =
            MyPixoUtils::addImageWithFrameName(this, bolt.frame, bolt.at, bolt.anchor, kLightning, -1);
        if (!sprite) continue;
        sprite->setScale(bolt.scale);
        // The round starts with the delay, so a bolt left visible here would hang in the sky until
        // its first fade.
        sprite->setOpacity(0);
        Sequence::Steps steps{DelayTime::create(bolt.delay)};
        for (std::size_t f = 0; f < bolt.fades.size(); ++f) {
            // Tested before the fade is queued, so with 1 the call lands between the first and the
            // second fade. The index is captured by value because the call runs long after this
            // loop has ended.
            if (f == bolt.flashAfter) steps.push_back(eng::CallFunc::create(this, [this, i] { flash(i); }));
            if (f % 2 == 0)
                steps.push_back(FadeIn::create(bolt.fades[f]));
            else
                steps.push_back(FadeOut::create(bolt.fades[f]));
        }
        sprite->runAction(RepeatForever::create(Sequence::create(std::move(steps))));
    }
}

// Maps a bolt's index in addLightning's table to its glow; 3 and anything else share the last one.
void MatchBMRoomEffect::flash(int bolt) {
    switch (bolt) {
    case 0:
        return lightning_0();
    case 1:
        return lightning_1();
    case 2:
        return lightning_2();
    default:
        return lightning_3();
    }
}

void MatchBMRoomEffect::lightning_0() { lightningWhite(135, visible_.height + 20, 10, 80); }
void MatchBMRoomEffect::lightning_1() { lightningWhite(300, visible_.height / 2 + 188, 15, 120); }
void MatchBMRoomEffect::lightning_2() { lightningWhite(480, visible_.height / 2 + 188, 15, 120); }
void MatchBMRoomEffect::lightning_3() { lightningWhite(666, visible_.height / 2 + 180, 15, 100); }

// All bolts share one glow sprite, made at the first flash and found by its tag afterwards. A
// flash that comes while an earlier one is fading takes the sprite over, so there is never more
// than one glow.
void MatchBMRoomEffect::lightningWhite(float x, float y, float scale, std::uint8_t opacity) {
    eng::Node* glow = getChildByTag(kFlash);
    if (!glow)
        glow = MyPixoUtils::addImageWithFrameName(this, kFlashPicture, {x, y}, anchor::kMiddle, kFlashZ, kFlash).get();
    if (glow) {
        // Without this the fade of an earlier flash would go on working against the opacity set
        // below.
        glow->stopAllActions();
        glow->setPosition(x, y);
        glow->setScale(scale);
        glow->setOpacity(opacity);
        glow->runAction(FadeOut::create(kFlashFade));
    }
    // Drawn apart from the glow, so thunder can sound even if the glow's picture is missing.
    if (const char* thunder = thunderFor(bets::tableRandomBetween(0, 9))) Audio::getInstance()->playEffect(thunder);
}

// Only the remainders 1, 2 and 3 have a sound; the others give null, which the caller takes as
// silence. A roll of 12 leaves 2 and plays the second sound.
const char* MatchBMRoomEffect::thunderFor(int roll) {
    switch (roll % 10) {
    case 1:
        return "match_bm_light_1";
    case 2:
        return "match_bm_light_2";
    case 3:
        return "match_bm_light_3";
    default:
        return nullptr;
    }
}

} // namespace hall::tournament
