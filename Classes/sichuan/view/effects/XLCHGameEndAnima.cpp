// The end-of-hand checks: the caption with its two lights, the pig hopping or the stamp falling at each seat caught,
// my result's sound, then the check's gold changes one second in.
#include "sichuan/view/effects/XLCHGameEndAnima.h"

#include <eng/action/Actions.h>
#include <eng/render/Renderer.h>
#include <eng/scene/Director.h>
#include <eng/sprite/Sprite.h>

#include "sichuan/logic/XLCHGameLogic.h"
#include "sichuan/view/XLCHGameLayer.h"
#include "sichuan/view/effects/XLCHChangeGoldAnima.h"
#include "utils/audio/Audio.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/AnimatePacker.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::sichuan {

namespace {
constexpr float kCaptionLift = 56;
// Marks start at 1.1 and pass through the scales of stampFalls to end at 1.0. Hold and fade apply
// to the pig's stamp alone.
constexpr float kMarkScale = 1.1f, kStampHold = 1, kStampFade = 0.5f;

// A mark falling on a seat: it shows, swells, gives and settles.
eng::Sequence::Steps stampFalls() {
    // Takes 0.35 s in all. The steps are returned rather than a finished sequence so that each
    // caller can add its own ending; the caller must first set the opacity to 0, or the fade-in
    // shows nothing.
    return {eng::FadeIn::create(0.15f), eng::ScaleTo::create(0.05f, 1.2f), eng::ScaleTo::create(0.1f, 0.9f),
            eng::ScaleTo::create(0.05f, 1.0f)};
}
} // namespace

bool XLCHGameEndAnima::init() {
    if (!eng::Node::init()) return false;
    visible_ = eng::Director::instance().getVisibleSize();
    const float w = visible_.width, h = visible_.height;
    // Indexed by view: mine below the middle, then right, top and left. On a table 480 high the y
    // values are 100, 306, 420 and 306. The side seats keep fixed x values, while the other two
    // follow the width.
    pigPos_ = {eng::Vec2{w * 0.5f, h * 0.5f - 140}, eng::Vec2{688, h * 0.5f + 66}, eng::Vec2{w * 0.5f, h * 0.5f + 180},
               eng::Vec2{128, h * 0.5f + 66}};
    stampPos_ = pigPos_;
    return true;
}

void XLCHGameEndAnima::clear() {
    // This also drops a gold call still waiting from runCheck. Gold changes already started belong
    // to another node and are not touched here.
    stopAllActions();
    removeAllChildren();
}

// The record is kept by chair and the marks are placed by view, so each hit is converted on the
// way. The two lists read in opposite senses: a 0 in ready is a catch, while in flowerPig any
// value but 0 is. Without logic or a record nobody is caught.
std::array<bool, kSeats> XLCHGameEndAnima::caught(bool notReady) const {
    std::array<bool, kSeats> byView{};
    const XLCHGameLogicData* data = logic_ ? &logic_->getGameLogicData() : nullptr;
    if (!data || !data->endRecord) return byView;
    for (int chair = 0; chair < kSeats; ++chair) {
        const auto c = static_cast<std::size_t>(chair);
        const bool hit = notReady ? data->endRecord->ready[c] == 0 : data->endRecord->flowerPig[c] != 0;
        if (hit) byView[static_cast<std::size_t>(data->getViewIdByChairId(chair))] = true;
    }
    return byView;
}

void XLCHGameEndAnima::playResultSound(std::uint32_t kind) const {
    if (!logic_) return;
    // View 0 is me. A result of 0, as when the check did not touch me, plays neither sound.
    const std::int32_t mine = logic_->getGameLogicData().goldOf(kind, 0);
    if (mine != 0) Audio::getInstance()->playEffect(mine > 0 ? kGainSound : kLossSound);
}

// Both checks run alike: the caption, a mark at each seat caught, my result's sound, and the check's gold after a
// second.
void XLCHGameEndAnima::runCheck(bool notReady) {
    // Clearing first removes the marks of the check before and stops its gold call, which would
    // otherwise fire during this one.
    clear();
    txtDisplay(notReady);
    const std::array<bool, kSeats> hit = caught(notReady);
    for (int view = 0; view < kSeats; ++view)
        if (hit[static_cast<std::size_t>(view)]) notReady ? stampDisplay(view) : pigDisplay(view);
    playResultSound(notReady ? kNotReadyKind : kFlowerPigKind);
    // The caption's steps add up to 0.95 s, so it is gone just before the gold changes begin at 1
    // s. The call runs on this node, and clear() within that second cancels it.
    runAction(eng::Sequence::create(eng::DelayTime::create(kGoldDelay), eng::CallFunc::create(this, [this, notReady] {
                                        notReady ? displayGoldChangeDaJiao() : displayGoldChangeHuaZhu();
                                    })));
}

void XLCHGameEndAnima::showChaHuaZhu() { runCheck(false); }
void XLCHGameEndAnima::showChaDaJiao() { runCheck(true); }

// The same picture is used three times: the caption itself, a light inside it and a larger light
// spreading from behind the same point.
void XLCHGameEndAnima::txtDisplay(bool notReady) {
    const char* frame = notReady ? kNotReadyCaption : kFlowerPigCaption;
    const eng::Vec2 at{visible_.width * 0.5f, visible_.height * 0.5f + kCaptionLift};
    if (eng::RefPtr<eng::Sprite> caption =
            MyPixoUtils::addImageWithFrameName(this, frame, at, anchor::kMiddle, 0, kCaptionTag)) {
        caption->runAction(eng::Sequence::create(eng::DelayTime::create(0.1f), eng::ScaleTo::create(0.1f, 1.1f),
                                                 eng::ScaleTo::create(0.15f, 1.0f), eng::DelayTime::create(0.6f),
                                                 eng::RemoveSelf::create()));
        // As a child at the caption's bottom left corner the light covers it exactly, and it grows
        // and disappears along with it.
        if (eng::RefPtr<eng::Sprite> light = MyPixoUtils::addImageWithFrameName(
                caption.get(), frame, {0, 0}, anchor::kBottomLeft, 0, eng::kInvalidTag)) {
            light->setBlendFunc(eng::blend::kAddAll);
            light->setOpacity(0);
            light->runAction(eng::Sequence::create(eng::FadeIn::create(0.2f), eng::FadeOut::create(0.5f)));
        }
    }
    if (eng::RefPtr<eng::Sprite> ring =
            MyPixoUtils::addImageWithFrameName(this, frame, at, anchor::kMiddle, 1, eng::kInvalidTag)) {
        ring->setBlendFunc(eng::blend::kAddAll);
        ring->setOpacity(0);
        // Shows in 0.1 s, then spreads to 1.3 while fading, and removes itself at 0.6 s, before
        // the caption goes.
        ring->runAction(eng::Sequence::create(
            eng::FadeIn::create(0.1f), eng::Spawn::create(eng::ScaleTo::create(0.5f, 1.3f), eng::FadeOut::create(0.5f)),
            eng::RemoveSelf::create()));
    }
    Audio::getInstance()->playEffect(kCheckSound);
}

void XLCHGameEndAnima::pigDisplay(int view) {
    const eng::Vec2 at = getPigPosition(view);
    // If the hop animation is not found, the pig stays as a still picture.
    if (eng::RefPtr<eng::Sprite> pig =
            MyPixoUtils::addImageWithFrameName(this, kPig, at, anchor::kMiddle, 0, eng::kInvalidTag))
        if (eng::RefPtr<eng::Animate> hop = AnimatePacker::getInstance()->getAnimate(kPigAnimation))
            pig->runAction(hop);
    eng::RefPtr<eng::Sprite> stamp =
        MyPixoUtils::addImageWithFrameName(this, kPigStamp, at, anchor::kMiddle, 0, eng::kInvalidTag);
    if (!stamp) return;
    stamp->setScale(kMarkScale);
    stamp->setOpacity(0);
    eng::Sequence::Steps steps = stampFalls();
    // The stamp holds until 1.35 s and has faded by 1.85 s. It stays a child, unseen, until
    // clear(), while the pig remains in view.
    steps.push_back(eng::DelayTime::create(kStampHold));
    steps.push_back(eng::FadeOut::create(kStampFade));
    stamp->runAction(eng::Sequence::create(std::move(steps)));
}

void XLCHGameEndAnima::stampDisplay(int view) {
    eng::RefPtr<eng::Sprite> stamp = MyPixoUtils::addImageWithFrameName(this, kNotReadyStamp, getStampPosition(view),
                                                                        anchor::kMiddle, 0, eng::kInvalidTag);
    if (!stamp) return;
    stamp->setScale(kMarkScale);
    stamp->setOpacity(0);
    eng::Sequence::Steps steps = stampFalls();
    // This stamp does not fade. Its sound comes at 0.35 s, when it has settled, and once for each
    // seat stamped.
    steps.push_back(eng::CallFunc::create(this, [this] { playDaJiaoEffect(); }));
    stamp->runAction(eng::Sequence::create(std::move(steps)));
}

// Does nothing without a parent or its gold node. The kind passed must be the one playResultSound
// was given, so that the sound and the figures speak of the same change.
void XLCHGameEndAnima::displayGoldChangeHuaZhu() {
    if (XLCHChangeGoldAnima* gold = parent_ ? parent_->getChangeGoldAnima() : nullptr)
        gold->showPlayerChangeGoldAnima(kFlowerPigKind);
}

void XLCHGameEndAnima::displayGoldChangeDaJiao() {
    if (XLCHChangeGoldAnima* gold = parent_ ? parent_->getChangeGoldAnima() : nullptr)
        gold->showPlayerChangeGoldAnima(kNotReadyKind);
}

void XLCHGameEndAnima::playDaJiaoEffect() { Audio::getInstance()->playEffect(kStampSound); }

} // namespace hall::sichuan
