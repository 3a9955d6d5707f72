// The dice table's two dealers.
#include "dice/view/dealer/YBaoHuman.h"

#include <eng/action/Actions.h>

#include "utils/ui/AnimatePacker.h"

namespace hall::dice {

namespace {
enum class DealerAction : int { Animation = 1 };
} // namespace

bool YBaoHuman::init(DealerStage stage) {
    if (!eng::Sprite::initWithSpriteFrameName(kFrame)) return false;
    stage_ = std::move(stage);
    setScale(kScale);
    return true;
}

// The cup is switched and the old actions stopped before the animation is looked up, so when the
// lookup finds nothing the dealer stands still, yet the cup and playing() already match what was
// asked for.
void YBaoHuman::play(const char* name, bool forever, bool cupShown) {
    if (stage_.cup) stage_.cup->setVisible(cupShown);
    stopAllActions();
    playing_ = name;
    eng::RefPtr<eng::Animate> animation = AnimatePacker::getInstance()->getAnimate(name);
    if (!animation) return;
    if (forever) {
        runAction(eng::RepeatForever::create(animation));
        return;
    }
    // The laugh alone hands on to another animation: once it ends the dealer waits again, which
    // also hides the cup. Opening plays once and starts nothing after it.
    if (playing_ == kLaugh)
        runAction(eng::Sequence::create(animation, eng::CallFunc::create([this] { waitAnimation(); })));
    else
        runAction(animation);
}

void YBaoHuman::waitAnimation() { play(kWait, true, false); }
void YBaoHuman::openAnimation() { play(kOpen, false, true); }
void YBaoHuman::laughAnimation() { play(kLaugh, false, true); }

bool YBaoHumanBig::init(YBaoHuman& small, DealerStage stage) {
    if (!eng::Sprite::initWithSpriteFrameName(kFrame)) return false;
    small_ = &small;
    stage_ = std::move(stage);
    setScale(kScale);
    setVisible(false);
    return true;
}

void YBaoHumanBig::rollAnimation() {
    setVisible(true);
    small_->setVisible(false);
    if (stage_.cup) stage_.cup->setVisible(false);
    if (stage_.seatsVisible) stage_.seatsVisible(false);
    // A shake asked for while one runs starts again from where the dealer stands.
    if (rolling_) setPosition(home_);
    home_ = getPosition();
    rolling_ = true;
    stopAllActions();
    setScale(kScale);
    eng::RefPtr<eng::FiniteTimeAction> out =
        eng::Spawn::create(eng::ScaleBy::create(kRollTime, kRollGrow), eng::MoveBy::create(kRollTime, {0, kRollDrop}));
    // Undoes the way out exactly: the scale goes from 0.6 to 1.2 and back, and y drops by 100 and
    // returns.
    eng::RefPtr<eng::FiniteTimeAction> back = eng::Spawn::create(eng::ScaleBy::create(kRollTime, 1 / kRollGrow),
                                                                 eng::MoveBy::create(kRollTime, {0, -kRollDrop}));
    // The shake runs beside the way out, so the way back starts when the longer of the two has
    // ended.
    if (eng::RefPtr<eng::Animate> shake = AnimatePacker::getInstance()->getAnimate(kRoll))
        out = eng::Spawn::create(shake, out);
    runAction(eng::Sequence::create(out, back, eng::CallFunc::create([this] { rollCallback(); })));
    if (stage_.sound) stage_.sound(kRollSound);
}

// The position is restored only when a shake has recorded one, as home_ holds no real place before
// the first. The small dealer is back and waiting before the betting banner is asked for.
void YBaoHumanBig::rollCallback() {
    stopAllActions();
    if (rolling_) setPosition(home_);
    rolling_ = false;
    setScale(kScale);
    setVisible(false);
    small_->setVisible(true);
    if (stage_.seatsVisible) stage_.seatsVisible(true);
    small_->waitAnimation();
    if (stage_.bettingTip) stage_.bettingTip();
}

} // namespace hall::dice
