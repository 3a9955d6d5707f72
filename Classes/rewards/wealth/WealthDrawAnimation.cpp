// The God-of-Wealth draw's animation: start, gathering, the wait for the answer, the burst, the pick and the reveal.
#include "rewards/wealth/WealthDrawAnimation.h"

#include "app/Texts.h"
#include "dialogs/shared/ComGetProp.h"
#include "dialogs/shared/ComToastText.h"
#include "rewards/wealth/WealthDrawLayer.h"
#include "utils/audio/Audio.h"
#include "utils/ui/AnimatePacker.h"
#include "utils/ui/MoveActions.h"
#include "utils/ui/MyPixoUtils.h"

#include <eng/action/Appearance.h>
#include <eng/action/Composite.h>
#include <eng/action/Instant.h>
#include <eng/action/Transform.h>
#include <eng/particle/ParticleSystem.h>

#include <ctime>

namespace hall::rewards {

namespace {

constexpr eng::Vec2 kMiddle{0.5f, 0.5f};
// Seconds by which each slot's effects are held back, so the balls appear in the order 4, 1, 2, 3,
// 0. BCSStartAction() waits 1.2 minus this value, so it must not exceed 1.2. This table and
// kBurstOffsets are indexed by slot, so slots() must not exceed kWealthSlots.
constexpr float kSlotDelays[kWealthSlots] = {0.5f, 0.1f, 0.25f, 0.35f, 0};
// Corners of a pentagon about 135 from the centre, which the balls reach before they settle in
// their slots.
constexpr eng::Vec2 kBurstOffsets[kWealthSlots] = {{0, 135}, {130, 42}, {80, -107}, {-80, -107}, {-130, 42}};
constexpr int kToastSize = 22;
// Drawing order within the layer. kShineZ, kFlashZ and kSwirlZ also serve for children of a ball,
// where they rank just against that ball's other children.
enum Z : int { kBallZ = 101, kShineZ = 102, kFlashZ = 103, kCentreZ = 103, kSwirlZ = 105, kTopZ = 106 };

constexpr const char* kAnimationFile = "action/BCSAction/PropBombAction.xml";
constexpr const char* kCentreGlowFile = "action/BCSAction/bcs_g05.png";
constexpr int kParticleZ = 1000;

eng::RefPtr<eng::FiniteTimeAction> wait(float seconds) { return eng::DelayTime::create(seconds); }
eng::RefPtr<eng::FiniteTimeAction> call(std::function<void()> fn) { return eng::CallFunc::create(std::move(fn)); }

// One run of a frame animation of the draw's file; a pause of the same order when it is missing.
eng::RefPtr<eng::FiniteTimeAction> animation(const char* name) {
    if (eng::RefPtr<eng::Animate> found = AnimatePacker::getInstance()->getAnimate(name)) return found;
    return eng::DelayTime::create(WealthDrawAnimation::kSpinCycle);
}

// reverse() returns a more general type, so the result is cast to one that a sequence takes. A
// missing animation or a failed cast gives a pause, and the steps after it still run.
eng::RefPtr<eng::FiniteTimeAction> reversed(const char* name) {
    if (eng::RefPtr<eng::Animate> found = AnimatePacker::getInstance()->getAnimate(name))
        if (auto back =
                eng::RefPtr<eng::FiniteTimeAction>(dynamic_cast<eng::FiniteTimeAction*>(found->reverse().get())))
            return back;
    return eng::DelayTime::create(WealthDrawAnimation::kSpinCycle);
}

// A particle effect that plays once at `at` and removes itself.
void burst(eng::Node& parent, const char* file, eng::Vec2 at, int z) {
    auto system = eng::ParticleSystem::create(file);
    if (!system) return;
    system->setAutoRemoveOnFinish(true);
    system->setPosition(at);
    parent.addChild(system, z);
}

} // namespace

// Pairs with loadAnimations() in init(): the packer is a shared object, so the frames do not go
// away with this layer by themselves.
WealthDrawAnimation::~WealthDrawAnimation() { AnimatePacker::getInstance()->freeAnimations(kAnimationFile); }

bool WealthDrawAnimation::init() {
    if (!Layer::init()) return false;
    AnimatePacker::getInstance()->loadAnimations(kAnimationFile);
    // Starts the number generator behind the floating and the automatic pick; the prize itself
    // comes from parent_.
    seed_ = unsigned(std::time(nullptr));
    return true;
}

// Worked out from the background's current place at each call. Needs parent_ to be set and a slot
// below kWealthSlots.
eng::Vec2 WealthDrawAnimation::slotAt(std::size_t slot) const {
    return parent_->getBCSLayerBgPoint() + WealthDrawLayer::kSlotOffsets[slot];
}

// Marks the draw as busy, locks the buttons, clears what the last reveal left and sets up each
// slot. Timed calls then lead through gather(), spin() and checkBCSState() to BCSCompleteAction()
// and pick(). Either showPropInfo() or stopBCSAction() ends the draw and unlocks the buttons, so a
// new way out must go through one of them.
void WealthDrawAnimation::BCSStartAction() {
    if (!parent_) return;
    parent_->state().idle = false;
    parent_->changeBCSBtnState(false);
    removeAllChildren();
    const std::size_t slots = parent_->prizes().slots();
    for (std::size_t i = 0; i < slots; ++i) {
        const float b = kSlotDelays[i];
        const eng::Vec2 at = slotAt(i);
        const PrizeLook look = parent_->lookOf(parent_->prizes().prizes()[i].kind);
        if (auto flash = MyPixoUtils::addImageWithFrameName(this, look.flash, at, kMiddle, kFlashZ, eng::kInvalidTag)) {
            flash->setOpacity(100);
            flash->setVisible(false);
            flash->runAction(eng::Sequence::create(wait(b), eng::Show::create(), eng::FadeTo::create(0.2f, 255),
                                                   animation("PropBombAction"), reversed("PropBombAction"),
                                                   eng::Hide::create()));
        }
        Audio::getInstance()->playEffect("lob_cs_006");
        if (auto halo =
                MyPixoUtils::addImageWithFrameName(this, "bcs_cj_lz_bg.png", at, kMiddle, kBallZ, kHalo0 + int(i))) {
            halo->setVisible(false);
            halo->setScale(0.7f);
            // The pulse runs from the start although the halo is hidden: 0.1 s fading in, 0.4 s
            // growing and fading, 0.1 s shrinking. Later steps just make the halo visible and find
            // it already pulsing.
            halo->runAction(eng::RepeatForever::create(
                eng::Sequence::create(eng::FadeIn::create(0.1f),
                                      eng::Spawn::create(eng::ScaleTo::create(0.4f, 1), eng::FadeOut::create(0.4f)),
                                      eng::ScaleTo::create(0.1f, 0.7f))));
        }
        auto ball = MyPixoUtils::addImageWithFrameName(this, "bcs_cj_06.png", at, kMiddle, kBallZ, kBall0 + int(i));
        if (!ball) continue;
        ball->setVisible(false);
        // The delays cancel out, so the balls blink together: slot 0 appears at 0.5 + 1.4 = 1.9 s
        // and waits 0.7, slot 4 appears at 1.4 s and waits 1.2. Both hide at 2.6 s and return at
        // 2.7 s.
        ball->runAction(eng::Sequence::create(wait(b + 1.4f), eng::Show::create(), wait(1.2f - b), eng::Hide::create(),
                                              wait(0.1f), eng::Show::create()));
        const eng::Size size = ball->getContentSize();
        // The shine is a child of its ball, so it moves and hides with it and has to be looked up
        // on the ball, not on the layer.
        if (auto shine = MyPixoUtils::addImageWithFrameName(
                ball.get(), "bcs_cj_06_1.png", {size.width / 2, size.height / 2}, kMiddle, kShineZ, kShine0 + int(i))) {
            shine->setVisible(false);
            shine->runAction(eng::Sequence::create(wait(b + 1.4f), eng::Show::create(), eng::FadeTo::create(0.6f, 150),
                                                   eng::Hide::create()));
        }
        if (auto bomb = MyPixoUtils::addImageWithFrameName(this, "PropBombAction_01.png", at, kMiddle, kFlashZ,
                                                           eng::kInvalidTag)) {
            bomb->setVisible(false);
            bomb->runAction(eng::Sequence::create(wait(b + 1.6f), eng::Show::create(), eng::FadeOut::create(0.4f)));
        }
        // The touch areas exist from the start and stay at the slots while the balls move; pick()
        // ignores a touch until the wait for a pick is open. An automatic draw gets no areas.
        if (!parent_->state().autoPick) {
            const eng::Rect area(at.x - size.width / 2, at.y - size.height / 2, size.width, size.height);
            MyPixoUtils::addNullMenu(
                this, area, [this, i](eng::MenuItem*) { pick(i); }, kPick0 + int(i), {0, 0}, kBallZ);
        }
    }
    // This timer runs on the layer itself, so the stopAllActions() in stopBCSAction() cancels it
    // too.
    runAction(eng::Sequence::create(wait(kGatherAfter), call([this] { gather(); })));
}

// Pulls the balls into the centre in 0.4 s, shrinking them to 0.65, and hides them. At 0.5 s a
// single centre ball of that same scale appears in their place. The glow, centre ball, light and
// whirl get tags because spin() and BCSCompleteAction() look them up later.
void WealthDrawAnimation::gather() {
    const eng::Vec2 centre = parent_->getBCSLayerBgPoint();
    for (std::size_t i = 0; i < parent_->prizes().slots(); ++i)
        if (eng::Node* ball = getChildByTag(kBall0 + int(i)))
            ball->runAction(
                eng::Sequence::create(eng::Spawn::create(MyCircleMoveAct::create(0.4f, centre, -0.03f, -320, true),
                                                         eng::ScaleTo::create(0.4f, 0.65f)),
                                      eng::Hide::create()));
    if (auto swirl =
            MyPixoUtils::addImageWithFrameName(this, "bcs_g09.png", centre, kMiddle, kSwirlZ, eng::kInvalidTag)) {
        swirl->setOpacity(0);
        swirl->setScale(1.5f);
        swirl->runAction(eng::Sequence::create(eng::FadeIn::create(0.1f), eng::RotateBy::create(0.3f, 300),
                                               eng::ScaleTo::create(0.3f, 0.8f), eng::FadeOut::create(0.1f)));
    }
    if (auto swirl =
            MyPixoUtils::addImageWithFrameName(this, "bcs_g10.png", centre, kMiddle, kSwirlZ, eng::kInvalidTag)) {
        swirl->setOpacity(0);
        swirl->setScale(1.4f);
        swirl->runAction(eng::Sequence::create(
            eng::FadeIn::create(0.1f),
            eng::Spawn::create(eng::RotateBy::create(0.3f, 300), eng::ScaleTo::create(0.3f, 0.3f)),
            eng::FadeOut::create(0.1f)));
    }
    if (auto glow = MyPixoUtils::addImage(this, kCentreGlowFile, centre, kMiddle, kShineZ, kCentreGlow)) {
        glow->setScale(0.4f);
        glow->setOpacity(200);
        glow->setVisible(false);
        glow->runAction(eng::Sequence::create(wait(0.5f), eng::Show::create()));
    }
    burst(*this, "action/BCSAction/game_op_shou02.plist", centre, kParticleZ);
    if (auto core = MyPixoUtils::addImageWithFrameName(this, "bcs_cj_06.png", centre, kMiddle, kCentreZ, kCentreBall)) {
        core->setScale(0.65f);
        core->setVisible(false);
        core->runAction(eng::Sequence::create(wait(0.5f), eng::Show::create()));
    }
    if (auto light = MyPixoUtils::addImageWithFrameName(this, "bcs_g01.png", centre, kMiddle, kTopZ, kCentreLight)) {
        light->setOpacity(0);
        light->runAction(eng::Sequence::create(wait(0.3f), eng::FadeIn::create(0.2f)));
    }
    if (auto whirl = MyPixoUtils::addImageWithFrameName(this, "bcs_xzdh_1.png", centre, kMiddle, kTopZ, kSpin)) {
        whirl->setOpacity(0);
        whirl->runAction(eng::Sequence::create(wait(0.4f), eng::FadeIn::create(0.1f)));
    }
    Audio::getInstance()->playEffect("lob_cs_010");
    // spin() needs the whirl made above; 0.4 s is also when the whirl begins to fade in.
    runAction(eng::Sequence::create(wait(0.4f), call([this] { spin(kFirstCycles); })));
}

// The centre turns `cycles` times, then the answer is checked.
void WealthDrawAnimation::spin(int cycles) {
    eng::Node* whirl = getChildByTag(kSpin);
    // The check is called from the whirl's action, so without a whirl it would not come and the
    // buttons would stay locked; the draw is stopped instead.
    if (!whirl) return stopBCSAction();
    whirl->runAction(eng::Sequence::create(eng::Repeat::create(animation("ballAction"), unsigned(cycles)),
                                           call([this] { checkBCSState(); })));
}

// The answer is polled between turns. While check() says to keep waiting, the whirl turns once
// more and calls this again, so ending the wait is up to check(). A refusal or a timeout resets
// the draw before the player is told, which also unlocks the buttons.
void WealthDrawAnimation::checkBCSState() {
    switch (parent_->state().check()) {
    case WealthDrawState::Check::Won:
        return BCSCompleteAction();
    case WealthDrawState::Check::Refused:
        stopBCSAction();
        return ComToastText::getInstance()->display(textFor("bcs_error_dis"), kToastSize);
    case WealthDrawState::Check::TimedOut:
        stopBCSAction();
        return parent_->BCSTimeOutDis();
    case WealthDrawState::Check::KeepWaiting:
        return spin(1);
    }
}

// Runs once check() reports a win: hides the turning centre, flashes and throws the balls back out
// to their slots. After that a touch or the automatic pick opens one of them.
void WealthDrawAnimation::BCSCompleteAction() {
    const eng::Vec2 centre = parent_->getBCSLayerBgPoint();
    for (int tag : {kSpin, kCentreBall}) {
        if (eng::Node* node = getChildByTag(tag)) {
            node->stopAllActions();
            node->setVisible(false);
        }
    }
    if (eng::Node* glow = getChildByTag(kCentreGlow))
        glow->runAction(eng::Sequence::create(
            eng::Spawn::create(eng::FadeIn::create(0.3f), eng::ScaleTo::create(0.3f, 1)), eng::Hide::create()));
    if (eng::Node* light = getChildByTag(kCentreLight)) {
        // The fade-in from gather() is stopped before the opacity is set, since a running fade
        // would overwrite it.
        light->stopAllActions();
        light->setScale(2.5f);
        light->setVisible(true);
        light->setOpacity(255);
        light->runAction(eng::Sequence::create(wait(0.2f), eng::FadeOut::create(0.3f)));
    }
    for (float delay : {0.2f, 0.3f}) {
        auto flash = MyPixoUtils::addImageWithFrameName(this, "bcs_g02.png", centre, kMiddle, kTopZ, eng::kInvalidTag);
        if (!flash) continue;
        flash->setScale(1.7f);
        flash->setVisible(false);
        // Both flashes are gone at 0.6 s: the first takes 0.2 + 0.2 + 0.1 + 0.1, the second 0.3 +
        // 0.2 + 0.1.
        if (delay < 0.25f)
            flash->runAction(eng::Sequence::create(wait(delay), eng::Show::create(), eng::ScaleTo::create(0.2f, 2.5f),
                                                   wait(0.1f), eng::FadeOut::create(0.1f)));
        else
            flash->runAction(eng::Sequence::create(wait(delay), eng::Show::create(), eng::ScaleTo::create(0.2f, 2.5f),
                                                   eng::FadeOut::create(0.1f)));
    }
    burst(*this, "action/BCSAction/game_op_fang01.plist", centre, kParticleZ);
    Audio::getInstance()->playEffect("lob_cs_007");
    for (std::size_t i = 0; i < parent_->prizes().slots(); ++i) {
        eng::Node* ball = getChildByTag(kBall0 + int(i));
        if (!ball) continue;
        // gather() left the balls hidden and small, so they restart from the centre. After 0.1 s a
        // ball flies out for 0.2 s and back to its slot for 0.1 s, growing over the same 0.3 s. It
        // is home at 0.4 s, and each ball then calls awaitPick().
        ball->setPosition(centre);
        ball->setVisible(true);
        ball->runAction(eng::Sequence::create(
            wait(0.1f),
            eng::Spawn::create(eng::Sequence::create(eng::MoveTo::create(0.2f, centre + kBurstOffsets[i]),
                                                     eng::MoveTo::create(0.1f, slotAt(i))),
                               eng::ScaleTo::create(0.3f, 1)),
            call([this] { parent_->awaitPick(); })));
        if (eng::Node* halo = getChildByTag(kHalo0 + int(i)))
            halo->runAction(eng::Sequence::create(wait(0.45f), eng::Show::create()));
    }
    if (!parent_->state().autoPick) {
        parent_->disCSSpeakInfo(WealthDrawLayer::kPick);
        // The balls float round their slots until one is touched.
        return schedule([this](float) { floatBalls(); }, kFloatStep, kFloatKey);
    }
    // The automatic pick takes one of the balls that are there.
    const auto slot = autoPickSlot(seed_ = seed_ * 1103515245u + 12345u, parent_->prizes().slots());
    if (!slot) return stopBCSAction();
    // The balls are home after 0.4 s, so 0.5 s lets them settle. awaitPick() is called again here
    // because pick() returns at once unless the wait is open.
    runAction(eng::Sequence::create(wait(0.5f), call([this, k = *slot] {
                                        parent_->awaitPick();
                                        pick(k);
                                    })));
}

void WealthDrawAnimation::floatBalls() {
    // Gives a shift of random size and sign: range 30 reaches 2.9 and range 50 reaches 4.9 either
    // way. The low bits of this kind of generator repeat quickly, so 8 are shifted out. A
    // remainder of 17 followed by an odd number gives 1.7.
    auto shift = [this](unsigned range) {
        seed_ = seed_ * 1103515245u + 12345u;
        const float amount = float((seed_ >> 8) % range) / 10;
        seed_ = seed_ * 1103515245u + 12345u;
        return (seed_ >> 8) % 2 ? amount : -amount;
    };
    // Each move is aimed from the slot and not from where the ball is, so the shifts do not add up
    // and carry it away.
    for (std::size_t i = 0; i < parent_->prizes().slots(); ++i) {
        if (eng::Node* halo = getChildByTag(kHalo0 + int(i))) halo->setVisible(true);
        if (eng::Node* ball = getChildByTag(kBall0 + int(i)))
            ball->runAction(eng::MoveTo::create(kFloatStep, slotAt(i) + eng::Vec2(shift(30), shift(50))));
    }
}

void WealthDrawAnimation::pick(std::size_t slot) {
    if (!parent_ || !parent_->state().waitingForPick) return;
    // The wait is closed first, so a second touch does nothing. The float timer goes next, or it
    // would send the balls off again after they are called home.
    parent_->state().waitingForPick = false;
    unschedule(kFloatKey);
    // An id the tier does not list: nothing is revealed as won; the draw ends naming no prize.
    if (!parent_->wonPrize()) return stopBCSAction();
    // The touch decides which ball opens; wonPrize() is not given the slot.
    parent_->changePropList(slot);
    parent_->updateBCSPropInfo();
    for (std::size_t i = 0; i < parent_->prizes().slots(); ++i) {
        if (eng::Node* ball = getChildByTag(kBall0 + int(i))) {
            // Stopping a ball also drops what is left of its burst, whose last step is
            // awaitPick(); run after the pick, that would open the wait again.
            ball->stopAllActions();
            ball->runAction(eng::MoveTo::create(0.2f, slotAt(i)));
        }
        if (eng::Node* halo = getChildByTag(kHalo0 + int(i))) {
            halo->stopAllActions();
            halo->setVisible(false);
        }
    }
    disRewardPropAction(slot);
}

// Opens the chosen ball with effects added as its children, placed in its own coordinates, so they
// follow it while it returns to its slot. If the ball or the prize is missing, it goes straight to
// showPropInfo(), so the draw still ends.
void WealthDrawAnimation::disRewardPropAction(std::size_t slot) {
    eng::Node* ball = getChildByTag(kBall0 + int(slot));
    const WealthPrize* prize = parent_->wonPrize();
    if (!ball || !prize) return showPropInfo();
    resultType_ = prize->kind;
    for (std::size_t i = 0; i < parent_->prizes().slots(); ++i)
        if (eng::Node* other = getChildByTag(kBall0 + int(i)); other && i != slot)
            other->runAction(eng::Sequence::create(wait(0.5f), eng::FadeOut::create(0.8f)));
    const eng::Vec2 inside(42, 42);
    if (auto flare =
            MyPixoUtils::addImageWithFrameName(ball, "bcs_g08.png", {43, 40}, kMiddle, kFlashZ, eng::kInvalidTag))
        flare->runAction(eng::Sequence::create(wait(0.5f), eng::Hide::create()));
    struct Streak {
        eng::Vec2 at;
        float scale, turn, from, shown;
    };
    // The streaks come in turn, at 0.1, 0.2 and 0.3 s, and go out at 0.5, 0.5 and 0.6 s.
    for (const Streak& st : {Streak{{33, 100}, 1, -20, 0.1f, 0.4f}, Streak{{78, 114}, 1.5f, 20, 0.2f, 0.3f},
                             Streak{{82, 7}, 1.7f, 120, 0.3f, 0.3f}}) {
        auto streak =
            MyPixoUtils::addImageWithFrameName(ball, "bcs_g06.png", st.at, kMiddle, kFlashZ, eng::kInvalidTag);
        if (!streak) continue;
        streak->setScale(st.scale);
        streak->setRotation(st.turn);
        streak->setVisible(false);
        streak->runAction(
            eng::Sequence::create(wait(st.from), eng::Show::create(), wait(st.shown), eng::Hide::create()));
    }
    if (eng::Node* shine = ball->getChildByTag(kShine0 + int(slot))) {
        shine->stopAllActions();
        shine->runAction(eng::Sequence::create(wait(0.1f), eng::Show::create(), eng::FadeTo::create(0.2f, 255)));
    }
    // The ball fades while what opens inside it stays.
    ball->setCascadeOpacityEnabled(false);
    ball->runAction(eng::Sequence::create(wait(0.2f), eng::FadeOut::create(0.1f)));
    if (auto glow = MyPixoUtils::addImage(ball, kCentreGlowFile, inside, kMiddle, kFlashZ, eng::kInvalidTag)) {
        glow->setScale(0.7f);
        glow->setRotation(120);
        glow->setOpacity(0);
        glow->runAction(eng::Sequence::create(eng::FadeIn::create(0.1f), wait(0.6f), eng::Hide::create()));
    }
    if (auto star =
            MyPixoUtils::addImageWithFrameName(ball, "bcs_g04.png", inside, kMiddle, kSwirlZ, eng::kInvalidTag)) {
        star->setVisible(false);
        star->runAction(eng::Sequence::create(wait(0.6f), eng::Show::create(),
                                              call([] { Audio::getInstance()->playEffect("lob_cs_009"); })));
        // The turning is a separate action because a RepeatForever has no end, and steps placed
        // after it in a sequence would not run. A quarter turn takes one second.
        star->runAction(eng::RepeatForever::create(eng::RotateBy::create(1, 90)));
    }
    if (auto icon = MyPixoUtils::addImageWithFrameName(ball, parent_->lookOf(prize->kind).revealIcon, inside, kMiddle,
                                                       kSwirlZ, eng::kInvalidTag)) {
        icon->setScale(0.4f);
        icon->setVisible(false);
        // The icon overshoots and settles: it appears at 0.4 s at scale 0.4, reaches 1.3 at 0.6 s
        // and returns to 1 at 0.7 s.
        icon->runAction(eng::Sequence::create(wait(0.4f), eng::Show::create(), eng::ScaleTo::create(0.2f, 1.3f),
                                              eng::ScaleTo::create(0.1f, 1)));
    }
    runAction(eng::Sequence::create(
        wait(0.2f), call([this, slot] {
            // The ball is looked up again by its tag, because it may have been removed during the
            // wait and a kept pointer would then be invalid.
            eng::Node* opened = getChildByTag(kBall0 + int(slot));
            if (!opened) return;
            for (const char* file : {"action/BCSAction/game_op_sp01.plist", "action/BCSAction/game_op_sp02.plist"})
                burst(*opened, file, {40, 45}, 104);
            Audio::getInstance()->playEffect("lob_cs_008");
        })));
    // The result comes up while the icon is still growing and before the star appears at 0.6 s.
    // The opened ball stays on screen until the next start clears it.
    runAction(eng::Sequence::create(wait(0.4f), call([this] { showPropInfo(); })));
}

// Normal end of a draw. The state turns idle before the buttons are unlocked, and drawFinished()
// comes last, so whatever it sets off finds this draw over. The popup is shown just when the prize
// is known.
void WealthDrawAnimation::showPropInfo() {
    parent_->changePropInfo(true);
    parent_->hideBCSBtn();
    parent_->disCSSpeakInfo(WealthDrawLayer::kPrize);
    parent_->state().idle = true;
    parent_->changeBCSBtnState(true);
    if (const WealthPrize* prize = parent_->wonPrize())
        ComGetProp::getInstance()->display(parent_->lookOf(prize->kind).popupKind, prize->amount);
    parent_->drawFinished();
}

// Ends a draw early, with no popup and no call of drawFinished(). The floating is a scheduled
// timer and not an action, so it needs its own unschedule(). Clearing waitingForPick makes pick()
// ignore a call that comes after the stop.
void WealthDrawAnimation::stopBCSAction() {
    unschedule(kFloatKey);
    stopAllActions();
    removeAllChildren();
    parent_->state().idle = true;
    parent_->state().waitingForPick = false;
    parent_->changeBCSBtnState(true);
    parent_->changePropInfo(true);
}

} // namespace hall::rewards
