// The wheel round's result: the shows of each kind of tile and the schedule of the table's settling.
#include "wheel/view/effects/BenzResultEffect.h"

#include <eng/action/Appearance.h>
#include <eng/action/Composite.h>
#include <eng/action/Ease.h>
#include <eng/action/Instant.h>
#include <eng/action/Transform.h>
#include <eng/scene/Director.h>
#include <eng/sprite/ProgressTimer.h>
#include <eng/sprite/Sprite.h>

#include <string>

#include "utils/audio/Audio.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/MyPixoUtils.h"
#include "wheel/view/effects/BenzBigWin.h"
#include "wheel/view/effects/BenzGoldEffect.h"

namespace hall::wheel {

namespace {

// Plays a round's result over the table and lets the host settle it. showResultEffect is the way
// in: it clears the last round, starts the show for the drawn kind, calls the host's settle and,
// for a winner who may be shown, schedules the big-winner panel. Steps that come later go through
// at, which tells the hook before running them. The host is kept as a plain pointer and must
// outlive this node.
void play(const char* name) { Audio::getInstance()->playEffect(name, false); }

// The tile's show.
constexpr const char* kTileSound = "benz/benz_zjsg";
constexpr const char* kRays = "cq_dh_05.png";
constexpr const char* kTileFrame = "sgj_tx_mjd.png";
constexpr std::uint8_t kCoverAlpha = 154;
// The rays fade in and turn for 0.5 + 2 = 2.5 s, so they leave together with the cover.
constexpr float kCoverShown = 2.5f, kRaysScale = 1.6f, kRaysIn = 0.5f, kRaysTurn = 60, kRaysTurnTime = 2;
// The frame stays 0.5 + 2 + 0.5 = 3 s; its flight therefore starts just as the cover goes and is
// seen over the uncovered table.
constexpr float kTileAbove = 10, kFrameFrom = 0.2f, kFrameGrow = 0.5f, kFrameShown = 2, kFrameAway = 0.5f;
constexpr float kFrameAwayScale = 0.5f;

// The dragons' shows.
constexpr const char* kGoldTitle = "sgj_tx_jf3.png";
constexpr const char* kGreenTitle = "sgj_tx_lf.png";
constexpr const char* kBar = "fallcoinc_dg.png";
constexpr float kGoldTitleRise = 41, kGreenTitleRise = -20, kBarRise = 41;
// The title lasts 0.3 + 2.5 s and the bar 0.3 + 0.3 + 2.2 s, so both are gone after 2.8 s. A
// change to one time needs a matching change in the other.
constexpr float kTitleFrom = 0.5f, kTitleGrow = 0.3f, kTitleShown = 2.5f;
constexpr float kBarWait = 0.3f, kBarFill = 0.3f, kBarShown = 2.2f;

// The banker's shows.
constexpr const char* kBombSound = "benz/benz_bomb";
constexpr float kBombSoundAt = 0.25f;
constexpr const char* kMeWinsSound = "ttz_xj_win_2";
constexpr const char* kMeLosesSound = "ttz_xj_lose";
struct Shake {
    eng::Vec2 by;
    float time;
};
constexpr float kShakeAt = 0.25f;
// The moves add up to zero (24 − 42 + 29 − 20 + 9), which brings the table back to its place. They
// take 0.294 s and end at about 0.544 s, just before the bomb pictures appear.
constexpr Shake kShake[] = {
    {{0, 24}, 0.03f}, {{0, -42}, 0.05f}, {{0, 29}, 0.067f}, {{0, -20}, 0.067f}, {{0, 9}, 0.08f}};
struct BombDrop {
    const char* picture;
    eng::Vec2 at;
    bool mirrored;
    Shake up, down;
    float wait;
};
// The bounces differ but end alike: each picture finishes 53 below its start, for example −62 + 20
// − 11, and its bounce and wait take 2.33 s together, so the three vanish at the same moment.
constexpr BombDrop kBombDrops[] = {
    {"sgj_dh_ts_01.png", {273, 320}, false, {{0, 20}, 0.08f}, {{0, -11}, 0.25f}, 2},
    {"sgj_dh_ts_02.png", {416, 325}, false, {{0, 15}, 0.05f}, {{0, -6}, 0.12f}, 2.16f},
    {"sgj_dh_ts_01.png", {537, 320}, true, {{0, 13}, 0.04f}, {{0, -4}, 0.08f}, 2.21f},
};
constexpr float kBombScale = 0.9f, kBombWait = 0.55f, kBombIn = 0.13f, kBombFall = 0.18f, kBombDrop = -62;

} // namespace

eng::RefPtr<BenzResultEffect> BenzResultEffect::create(BenzResultHost& host) {
    return eng::make<BenzResultEffect>(host);
}

bool BenzResultEffect::init(BenzResultHost& host) {
    if (!eng::Node::init()) return false;
    host_ = &host;
    visible_ = eng::Director::instance().getVisibleSize();
    return true;
}

// The step's number makes the schedule key, so different steps can wait side by side. Being
// scheduled on this node, they are dropped when the next result begins.
void BenzResultEffect::at(float seconds, Step step, std::function<void()> run) {
    scheduleOnce(
        [this, step, run = std::move(run)](float) {
            if (hook_) hook_(step);
            run();
        },
        seconds, "result." + std::to_string(static_cast<int>(step)));
}

void BenzResultEffect::showResultEffect(CAR_TYPE type) {
    // What the last round left (its banners, faded out) goes before this one's shows.
    unscheduleAllCallbacks();
    stopAllActions();
    // This must come before the switch, since it would otherwise remove the new show as well. It
    // also takes away a shower or big-winner panel still standing.
    removeAllChildren();
    switch (type) {
    case car::kGreenDragon:
        showLvFaEffect();
        break;
    case car::kGoldDragon:
        showJinFaEffect();
        break;
    case car::kBankerTakesAll:
        showTSEffect();
        break;
    case car::kBankerPaysAll:
        showTPEffect();
        break;
    default:
        showNorEffect(type);
        break;
    }
    host_->settle(type);
    // Winners below the first shown id get no step at all. The moment comes from the host and
    // depends on the kind and on whether the player has bets of their own.
    if (host_->revealData().bigWinner.userId >= kFirstShownWinner)
        at(host_->resetAt(type, host_->hasOwnBets()), kBigWin, [this] { showBigWin(); });
}

void BenzResultEffect::showNorEffect(CAR_TYPE type) {
    play(kTileSound);
    const eng::Vec2 middle{visible_.width / 2, visible_.height / 2};
    if (eng::RefPtr<eng::LayerColor> cover =
            eng::LayerColor::create(eng::Color4B(0, 0, 0, kCoverAlpha), visible_.width, visible_.height)) {
        cover->runAction(eng::Sequence::create(eng::DelayTime::create(kCoverShown), eng::RemoveSelf::create()));
        addChild(cover, kCoverZ, kCoverTag);
    }
    if (eng::RefPtr<eng::Sprite> rays =
            MyPixoUtils::addImageWithFrameName(this, kRays, middle, anchor::kMiddle, kRaysZ, kRaysTag)) {
        rays->setOpacity(0);
        rays->setScale(kRaysScale);
        rays->runAction(eng::Sequence::create(
            eng::FadeIn::create(kRaysIn), eng::RotateBy::create(kRaysTurnTime, kRaysTurn), eng::RemoveSelf::create()));
    }
    eng::RefPtr<eng::Sprite> frame =
        MyPixoUtils::addImageWithFrameName(this, kTileFrame, middle, anchor::kMiddle, kTileZ, kTileFrameTag);
    if (frame) {
        const eng::Size size = frame->getContentSize();
        MyPixoUtils::addImageWithFrameName(frame.get(), litTile(type), {size.width / 2, size.height / 2 + kTileAbove},
                                           anchor::kMiddle, 1, 1);
        // The frame flies to the small area the tile names.
        eng::Vec2 goal = middle;
        // When the host names no area for the kind, the goal stays the middle and the frame
        // shrinks where it stands.
        if (const std::optional<eng::Rect> area = host_->tileArea(type))
            goal = {area->origin.x + area->size.width / 2, area->origin.y + area->size.height / 2};
        frame->setScale(kFrameFrom);
        frame->runAction(
            eng::Sequence::create(eng::Ease::create(eng::ScaleTo::create(kFrameGrow, 1), eng::EaseCurve::BackOut),
                                  eng::DelayTime::create(kFrameShown),
                                  eng::Spawn::create(eng::ScaleTo::create(kFrameAway, kFrameAwayScale),
                                                     eng::MoveTo::create(kFrameAway, goal)),
                                  eng::RemoveSelf::create()));
    }
    // A kind that is unknown or has an empty voice name stays silent. The name is read without a
    // null check, so a kind must always carry a string.
    if (const CarKind* kind = carKind(type); kind && *kind->voice) play(kind->voice);
}

void BenzResultEffect::addDragonTitle(const char* title, float titleY, float barY) {
    const float x = visible_.width / 2;
    if (eng::RefPtr<eng::Sprite> picture =
            MyPixoUtils::addImageWithFrameName(this, title, {x, titleY}, anchor::kMiddle, kTitleZ, kTitleTag)) {
        picture->setScale(kTitleFrom);
        picture->runAction(
            eng::Sequence::create(eng::Ease::create(eng::ScaleTo::create(kTitleGrow, 1), eng::EaseCurve::BackOut),
                                  eng::DelayTime::create(kTitleShown), eng::RemoveSelf::create()));
    }
    // With no parent given, the sprite is made only as the picture for the progress timer and is
    // never added to the scene itself.
    eng::RefPtr<eng::Sprite> light = MyPixoUtils::addImageWithFrameName(nullptr, kBar, {}, anchor::kMiddle, 0, 0);
    if (!light) return;
    eng::RefPtr<eng::ProgressTimer> bar = eng::ProgressTimer::create(light);
    bar->setType(eng::ProgressTimer::Type::Bar);
    // The midpoint in the centre and a change rate along x alone make the bar open from the middle
    // to both sides at full height.
    bar->setMidpoint({0.5f, 0.5f});
    bar->setBarChangeRate({1, 0});
    bar->setPercentage(0);
    bar->setAnchorPoint(anchor::kMiddle);
    bar->setPosition(x, barY);
    bar->runAction(eng::Sequence::create(eng::DelayTime::create(kBarWait), eng::ProgressTo::create(kBarFill, 100),
                                         eng::DelayTime::create(kBarShown), eng::RemoveSelf::create()));
    addChild(bar, kTitleZ, kBarTag);
}

void BenzResultEffect::showJinFaEffect() {
    play("game_girl_facai");
    play("benz/benz_facai_jin");
    const float middle = visible_.height / 2;
    addDragonTitle(kGoldTitle, middle + kGoldTitleRise, middle + kBarRise);
    // Scheduled as a step, the shower is cancelled with the rest if another result starts first.
    at(kGoldShowerAt, kGoldShower, [this] { showGoldEffect(); });
}

void BenzResultEffect::showLvFaEffect() {
    play("game_girl_facai_1");
    play("benz/benz_facai_lv");
    const float middle = visible_.height / 2;
    addDragonTitle(kGreenTitle, middle + kGreenTitleRise, middle + kBarRise);
}

bets::VerdictBanner& BenzResultEffect::banner() {
    // The banner is looked up by tag and made only when absent. The returned reference stays valid
    // only while the banner is a child here, so it should not be kept past the next result.
    auto* shown = dynamic_cast<bets::VerdictBanner*>(getChildByTag(kBannerTag));
    if (shown) return *shown;
    eng::RefPtr<bets::VerdictBanner> made = eng::make<bets::VerdictBanner>(kVerdictTimes);
    addChild(made, kBannerZ, kBannerTag);
    return *made;
}

void BenzResultEffect::showTSEffect() {
    // The shake runs on the host's node, so clearing this effect does not stop it halfway and
    // leave the table displaced.
    if (eng::Node* table = host_->shakeTarget()) {
        eng::Sequence::Steps steps{eng::DelayTime::create(kShakeAt)};
        for (const Shake& s : kShake) steps.push_back(eng::MoveBy::create(s.time, s.by));
        table->runAction(eng::Sequence::create(std::move(steps)));
    }
    // The bomb sound needs at least one bomb seat; the falling pictures and the banner come
    // regardless.
    if (host_->bombSeats() > 0)
        runAction(eng::Sequence::create(eng::DelayTime::create(kBombSoundAt),
                                        eng::CallFunc::create(this, [] { play(kBombSound); })));
    for (int i = 0; i < static_cast<int>(std::size(kBombDrops)); ++i) dropBombPicture(i);
    banner().takesAll();
    at(kTakesAllVoiceAt, kTakesAllVoice, [this] { playTSAudio(); });
}

void BenzResultEffect::dropBombPicture(int which) {
    const BombDrop& drop = kBombDrops[which];
    eng::RefPtr<eng::Sprite> bomb =
        MyPixoUtils::addImageWithFrameName(this, drop.picture, drop.at, anchor::kMiddle, kTitleZ, kBombTag);
    if (!bomb) return;
    bomb->setOpacity(0);
    bomb->setScale(kBombScale);
    if (drop.mirrored) bomb->setFlippedX(true);
    // The picture is transparent for 0.55 s, fades in at its starting height, then falls and
    // bounces; it removes itself 3.19 s after the start.
    bomb->runAction(eng::Sequence::create(
        eng::DelayTime::create(kBombWait), eng::FadeIn::create(kBombIn), eng::MoveBy::create(kBombFall, {0, kBombDrop}),
        eng::MoveBy::create(drop.up.time, drop.up.by), eng::MoveBy::create(drop.down.time, drop.down.by),
        eng::DelayTime::create(drop.wait), eng::RemoveSelf::create()));
}

void BenzResultEffect::showTPEffect() {
    banner().paysAll();
    at(kPaysAllVoiceAt, kPaysAllVoice, [this] { playTPAudio(); });
}

// When the banker takes all, a player who is the banker hears the winning sound and the others the
// losing one; playTPAudio swaps the two.
void BenzResultEffect::playTSAudio() { play(host_->isMeZJ() ? kMeWinsSound : kMeLosesSound); }

void BenzResultEffect::playTPAudio() { play(host_->isMeZJ() ? kMeLosesSound : kMeWinsSound); }

void BenzResultEffect::showBigWin() {
    removeChildByTag(kBigWinTag);
    eng::RefPtr<BenzBigWin> panel = BenzBigWin::create();
    if (!panel) return;
    // The panel has to be a child before it is told the winner: for a house id it removes itself
    // from its parent, and in the reverse order it would be added after that.
    addChild(panel, kBigWinZ, kBigWinTag);
    panel->showBigWinEffect(host_->revealData().bigWinner);
}

void BenzResultEffect::showGoldEffect() {
    eng::RefPtr<BenzGoldEffect> shower = BenzGoldEffect::create();
    if (!shower) return;
    shower->setPosition(0, 0);
    addChild(shower, kShowerZ, kShowerTag);
    // The shower takes itself off this node when its time is up, so no step is scheduled to remove
    // it.
    shower->showGoldEffect();
}

} // namespace hall::wheel
