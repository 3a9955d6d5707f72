// Wind and rain over the seat of a kong: the timed steps of each effect, the whirlwind, the clouds, the falling rain
// and the water it leaves, and the kong's gold change handed to the table's gold change node.
#include "sichuan/view/effects/XLCHGangEffect.h"

#include <eng/action/Actions.h>
#include <eng/particle/ParticleSystem.h>
#include <eng/scene/Director.h>
#include <eng/sprite/Sprite.h>

#include <functional>
#include <utility>
#include <vector>

#include "sichuan/view/XLCHGameLayer.h"
#include "sichuan/view/effects/XLCHChangeGoldAnima.h"
#include "utils/audio/Audio.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/AnimatePacker.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::sichuan {

namespace {
// Clouds pass 8 or 9 as their own z, so they cover the rain at 6, which in turn covers the spray,
// drops and water at 0.
constexpr int kWindZ = 10, kRainZ = 6, kParticleZ = 0, kWaterZ = 0;
constexpr eng::Vec2 kParticleLift{0, 30};
// Two of these are tied to the beats: kCloudGrow matches the 0.25 s before the rain starts, and
// kFadeOut matches the 0.3 s between the fade beat and the final clear. A longer fade would be cut
// off by that clear.
constexpr float kWaterFadeIn = 0.5f, kFadeOut = 0.3f, kCloudGrow = 0.25f, kCloudDrift = 2;

// One step of an effect's timeline: wait so long, then run.
struct Beat {
    // Counted from the beat before, not from the start of the effect, so changing one delay moves
    // every later beat.
    float delay;
    std::function<void()> run;
};

// The whirl another seat's wind turns in, as offsets from its centre with the time to reach each.
struct Whirl {
    eng::Vec2 offset;
    float seconds;
};
// The offsets are absolute, not steps from the previous point. The times add up to 1.65 s, which
// fits inside the 2 s that showWindEffect_other_0 gives the picture (1.5 held, 0.5 fading).
constexpr Whirl kWhirl[] = {{{12, -6}, 0.1f},   {{25, 0}, 0.11f},   {{20, 18}, 0.12f},   {{0, 25}, 0.13f},
                            {{-25, 18}, 0.14f}, {{-45, 0}, 0.15f},  {{-30, -18}, 0.16f}, {{-6, -24}, 0.17f},
                            {{15, -22}, 0.18f}, {{30, -12}, 0.19f}, {{45, 0}, 0.2f}};
} // namespace

bool XLCHGangEffect::init() {
    if (!eng::Node::init()) return false;
    visible_ = eng::Director::instance().getVisibleSize();
    return true;
}

void XLCHGangEffect::allEffect_clear() {
    // The beats run as an action of this node, so stopping its actions drops every beat still
    // waiting, the gold change included. The view, kind and centre keep their last values.
    stopAllActions();
    removeAllChildren();
}

// Takes away the whirl alone. The screen-wide leaves were added without a tag of their own and
// stay until the final clear.
void XLCHGangEffect::clearMyWind() { removeChildByTag(kWindTag); }

// The old effect is cleared before the new kind is stored, because goldChangeEffect reads
// goldKind_ when its beat fires and a leftover beat would show the new kind early. A refused view
// still clears, but leaves view_ and goldKind_ as they were.
bool XLCHGangEffect::start(int view, std::uint32_t goldKind) {
    allEffect_clear();
    if (view < 0 || view >= kSeats) return false; // no seat to play at
    view_ = view;
    goldKind_ = goldKind;
    return true;
}

namespace {
// Turns each beat into a delay followed by a call, all in one sequence. It has to run on the
// effect node itself, since allEffect_clear cancels the timeline through that node's actions.
void runBeats(eng::Node& node, std::vector<Beat> beats) {
    eng::Sequence::Steps steps;
    for (Beat& beat : beats) {
        steps.push_back(eng::DelayTime::create(beat.delay));
        steps.push_back(eng::CallFunc::create(&node, std::move(beat.run)));
    }
    node.runAction(eng::Sequence::create(std::move(steps)));
}
} // namespace

void XLCHGangEffect::goldChangeEffect() {
    if (XLCHChangeGoldAnima* gold = parent_ ? parent_->getChangeGoldAnima() : nullptr)
        gold->showPlayerChangeGoldAnima(goldKind_);
}

// --- wind ---

void XLCHGangEffect::showWindEffectStart(int view, std::uint32_t goldKind) {
    if (!start(view, goldKind)) return;
    const auto gold = [this] { goldChangeEffect(); };
    const auto clear = [this] { allEffect_clear(); };
    if (view_ == 0) {
        Audio::getInstance()->playEffect(kMyWindSound);
        // Times from the start: whirl 0.35, leaves 0.85, gold 1.85, whirl removed 2.35, all
        // cleared 3.85. The gold time is published as kMyWindGoldAt in the header, so the two must
        // change together.
        runBeats(*this, {{0.35f, [this] { showWindEffect_me(); }},
                         {0.5f, [this] { showWindEffect_me_0(); }},
                         {1, gold},
                         {0.5f, [this] { clearMyWind(); }},
                         {1.5f, clear}});
    } else {
        Audio::getInstance()->playEffect(kOtherWindSound);
        // Whirl at 0.35, gold at 1.35 (kOtherWindGoldAt), clear at 2.35, just as the whirl's 2 s
        // of holding and fading run out.
        runBeats(*this, {{0.35f, [this] { showWindEffect_other_0(); }}, {1, gold}, {1, clear}});
    }
}

// The picture and particles hang under one plain node, so the caller moves and scales them
// together. The returned pointer is borrowed: the node belongs to this effect's children and goes
// with clearMyWind or allEffect_clear. It is returned even when the picture's frame is missing.
eng::Node* XLCHGangEffect::addWind(float scale, float holdSeconds, float fadeSeconds, int leaves) {
    eng::RefPtr<eng::Node> wind = eng::Node::create();
    wind->setPosition(centre_);
    wind->setScale(scale);
    addChild(wind, kWindZ, kWindTag);
    if (eng::RefPtr<eng::Sprite> swirl = MyPixoUtils::addImageWithFrameName(
            wind.get(), kWindFrame, {0, 0}, anchor::kMiddleBottom, 0, eng::kInvalidTag)) {
        // The endless turn and the timed fade run side by side as two actions, because a sequence
        // would never get past a RepeatForever.
        if (eng::RefPtr<eng::Animate> turn = AnimatePacker::getInstance()->getAnimate(kWindAnimation))
            swirl->runAction(eng::RepeatForever::create(turn));
        swirl->runAction(eng::Sequence::create(eng::DelayTime::create(holdSeconds), eng::FadeOut::create(fadeSeconds)));
    }
    // One ribbon system plus `leaves` copies of the leaf system: 2 leaves make three particle
    // systems in all.
    std::vector<const char*> files{kRibbons};
    files.insert(files.end(), static_cast<std::size_t>(leaves), kLeaves);
    for (const char* file : files)
        if (eng::RefPtr<eng::ParticleSystem> particles = eng::ParticleSystem::create(file)) {
            particles->setPosition(kParticleLift);
            wind->addChild(particles);
        }
    return wind.get();
}

void XLCHGangEffect::showWindEffect_me() {
    centre_ = {visible_.width / 2, visible_.height / 2 - 106};
    eng::Node* wind = addWind(0.55f, 1.4f, 0.6f, 2);
    // The sway adds up to nothing (24 - 49 + 25 = 0), so the whirl ends over the point where it
    // began while it grows from 0.55 towards 4.
    wind->runAction(eng::Spawn::create(
        eng::Sequence::create(eng::MoveBy::create(0.65f, {24, 0}), eng::MoveBy::create(0.85f, {-49, 0}),
                              eng::MoveBy::create(0.45f, {25, 0})),
        eng::Sequence::create(eng::ScaleTo::create(0.75f, 3), eng::DelayTime::create(0.55f),
                              eng::ScaleTo::create(0.75f, 4))));
}

void XLCHGangEffect::showWindEffect_me_0() {
    addParticles(kScreenLeaves, {visible_.width / 2, visible_.height / 2}, eng::kInvalidTag);
}

void XLCHGangEffect::showWindEffect_other_0() {
    const float h = visible_.height;
    // Indexed by view. Entry 0 is an empty filler, since my own seat takes the other branch in
    // showWindEffectStart.
    const eng::Vec2 centres[kSeats] = {{}, {558, h / 2}, {visible_.width / 2, h / 2 + 88}, {240, h / 2}};
    centre_ = centres[view_];
    eng::Node* wind = addWind(0.5f, 1.5f, 0.5f, 1);
    eng::Sequence::Steps whirl;
    // MoveTo takes absolute points, so centre_ must be set before this list is built.
    for (const Whirl& step : kWhirl) whirl.push_back(eng::MoveTo::create(step.seconds, centre_ + step.offset));
    wind->runAction(eng::Spawn::create(eng::Sequence::create(std::move(whirl)), eng::ScaleTo::create(0.3f, 1.5f)));
}

// --- rain ---

void XLCHGangEffect::showRainEffectStart(int view, std::uint32_t goldKind) {
    if (!start(view, goldKind)) return;
    if (view_ == 0) {
        Audio::getInstance()->playEffect(kMyRainSound);
        showRainEffect_me();
    } else {
        Audio::getInstance()->playEffect(kOtherRainSound);
        showRainEffect_other();
    }
}

void XLCHGangEffect::addParticles(const char* file, eng::Vec2 at, int tag) {
    if (eng::RefPtr<eng::ParticleSystem> particles = eng::ParticleSystem::create(file)) {
        particles->setPosition(at);
        addChild(particles, kParticleZ, tag);
    }
}

// Growing for 0.25 s and drifting for 2 s ends at 2.25 s, the moment the rain's fade beat fires,
// so the cloud has stopped moving when it starts to fade.
void XLCHGangEffect::addCloud(int tag, eng::Vec2 at, bool flipped, int z, float fromScale, float toScale, float drift) {
    eng::RefPtr<eng::Sprite> cloud = MyPixoUtils::addImageWithFrameName(this, kCloud, at, anchor::kMiddle, z, tag);
    if (!cloud) return;
    cloud->setFlippedX(flipped);
    cloud->setScale(fromScale);
    cloud->runAction(
        eng::Sequence::create(eng::ScaleTo::create(kCloudGrow, toScale), eng::MoveBy::create(kCloudDrift, {drift, 0})));
}

// The rain falling on the centre and the water gathering under it.
void XLCHGangEffect::addRain(float rainScale, float waterScale) {
    // The rain stands with its foot on the centre and the water is centred on that same point, so
    // the streaks end in the middle of the puddle whatever the two scales are.
    if (eng::RefPtr<eng::Sprite> rain =
            MyPixoUtils::addImageWithFrameName(this, kRainFrame, centre_, anchor::kMiddleBottom, kRainZ, kRainTag)) {
        rain->setScale(rainScale);
        if (eng::RefPtr<eng::Animate> fall = AnimatePacker::getInstance()->getAnimate(kRainAnimation))
            rain->runAction(eng::RepeatForever::create(fall));
    }
    if (eng::RefPtr<eng::Sprite> water =
            MyPixoUtils::addImageWithFrameName(this, kWater, centre_, anchor::kMiddle, kWaterZ, kWaterTag)) {
        water->setScale(waterScale);
        // Starts invisible, otherwise the puddle would show at full strength before the fade-in.
        water->setOpacity(0);
        water->runAction(eng::FadeIn::create(kWaterFadeIn));
    }
}

void XLCHGangEffect::showRainEffect_me() {
    centre_ = {visible_.width / 2, visible_.height / 2 - 50};
    const float h = visible_.height;
    addCloud(kCloudTags[0], {250, h}, false, 8, 1, 2.0f, -50);
    addCloud(kCloudTags[1], {450, h}, true, 8, 1, 2.5f, 50);
    addCloud(kCloudTags[2], {350, h - 10}, true, 8, 1, 2.3f, -30);
    // Rain at 0.25, gold at 1.25 (kRainGoldAt), fade at 2.25, clear at 2.55. The other seats use
    // the same delays, so the one constant serves both.
    runBeats(*this, {{0.25f, [this] { showRainEffect_me_1(); }},
                     {1, [this] { goldChangeEffect(); }},
                     {1, [this] { showRainEffect_me_2(); }},
                     {0.3f, [this] { allEffect_clear(); }}});
}

void XLCHGangEffect::showRainEffect_me_1() {
    addRain(3.8f, 3);
    for (int side = 0; side < 2; ++side) {
        const eng::Vec2 at{side == 0 ? 280.0f : 520.0f, centre_.y};
        // Each side gets its own pair of tags, so that showRainEffect_me_2 can remove both sides
        // by tag.
        addParticles(kRainSpray, at, kRainSprayTags[side]);
        addParticles(kRainDrops, at, kRainDropTags[side]);
    }
}

void XLCHGangEffect::showRainEffect_me_2() {
    // The rain and its particles stop at once, while the water and clouds fade. The tags have to
    // cover what showRainEffect_me and showRainEffect_me_1 added; anything left out would stand
    // until the final clear.
    removeTags({kRainTag, kRainSprayTags[0], kRainSprayTags[1], kRainDropTags[0], kRainDropTags[1]});
    fadeOutTags({kWaterTag, kCloudTags[0], kCloudTags[1], kCloudTags[2]});
}

void XLCHGangEffect::showRainEffect_other() {
    const float h = visible_.height;
    struct Place {
        eng::Vec2 centre;
        float cloudHeight;
    };
    // Indexed by view with an empty entry for my seat. The clouds hang 160 above the centre at the
    // side seats but 60 at the opposite one, whose centre already lies 140 above mid-screen.
    const Place places[kSeats] = {
        {}, {{590, h / 2}, 160}, {{visible_.width / 2, h / 2 + 140}, 60}, {{211, h / 2}, 160}};
    centre_ = places[view_].centre;
    const eng::Vec2 cloud{centre_.x, centre_.y + places[view_].cloudHeight};
    // Both clouds start on the same spot, one mirrored, and drift 30 units apart in opposite
    // directions, the unmirrored one in front.
    addCloud(kCloudTags[0], cloud, false, 9, 0.5f, 1.0f, -30);
    addCloud(kCloudTags[1], cloud, true, 8, 0.5f, 1.2f, 30);
    runBeats(*this, {{0.25f, [this] { showRainEffect_other_1(); }},
                     {1, [this] { goldChangeEffect(); }},
                     {1, [this] { showRainEffect_other_2(); }},
                     {0.3f, [this] { allEffect_clear(); }}});
}

void XLCHGangEffect::showRainEffect_other_1() {
    addRain(1, 1);
    addParticles(kRainSpray, centre_, kRainSprayTags[0]);
    addParticles(kRainDrops, centre_, kRainDropTags[0]);
}

void XLCHGangEffect::showRainEffect_other_2() {
    // Just the first spray and drop tags, as showRainEffect_other_1 adds a single pair.
    removeTags({kRainTag, kRainSprayTags[0], kRainDropTags[0]});
    fadeOutTags({kWaterTag, kCloudTags[0], kCloudTags[1]});
}

void XLCHGangEffect::removeTags(std::initializer_list<int> tags) {
    for (int tag : tags) removeChildByTag(tag);
}

void XLCHGangEffect::fadeOutTags(std::initializer_list<int> tags) {
    // A picture that failed to load has no child here and is passed over. Fading leaves the node
    // in place; allEffect_clear removes it.
    for (int tag : tags)
        if (eng::Node* node = getChildByTag(tag)) node->runAction(eng::FadeOut::create(kFadeOut));
}

} // namespace hall::sichuan
