// The God-of-Wealth draw's animation: start, gathering, the wait for the answer, the burst, the pick and the reveal.
#include "rewards/wealth/WealthDrawAnimation.h"

#include "app/Texts.h"
#include "dialogs/shared/ComGetProp.h"
#include "dialogs/shared/ComToastText.h"
#include "rewards/wealth/WealthDrawLayer.h"
#include "utils/audio/Audio.h"
#include "utils/ui/MoveActions.h"
#include "utils/ui/MyPixoUtils.h"

#include <eng/action/Appearance.h>
#include <eng/action/Composite.h>
#include <eng/action/Instant.h>
#include <eng/action/Transform.h>

#include <ctime>

namespace hall::rewards {

namespace {

constexpr eng::Vec2 kMiddle{0.5f, 0.5f};
constexpr float kSlotDelays[kWealthSlots] = {0.5f, 0.1f, 0.25f, 0.35f, 0};
constexpr eng::Vec2 kBurstOffsets[kWealthSlots] = {{0, 135}, {130, 42}, {80, -107}, {-80, -107}, {-130, 42}};
constexpr int kToastSize = 22;
enum Z : int { kBallZ = 101, kShineZ = 102, kFlashZ = 103, kCentreZ = 103, kSwirlZ = 105, kTopZ = 106 };

eng::RefPtr<eng::FiniteTimeAction> wait(float seconds) { return eng::DelayTime::create(seconds); }
eng::RefPtr<eng::FiniteTimeAction> call(std::function<void()> fn) { return eng::CallFunc::create(std::move(fn)); }

} // namespace

bool WealthDrawAnimation::init() {
    if (!Layer::init()) return false;
    seed_ = unsigned(std::time(nullptr));
    return true;
}

eng::Vec2 WealthDrawAnimation::slotAt(std::size_t slot) const {
    return parent_->getBCSLayerBgPoint() + WealthDrawLayer::kSlotOffsets[slot];
}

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
                                                   eng::ScaleTo::create(0.3f, 1.3f), eng::ScaleTo::create(0.3f, 1),
                                                   eng::Hide::create()));
        }
        Audio::getInstance()->playEffect("lob_cs_006");
        if (auto halo =
                MyPixoUtils::addImageWithFrameName(this, "bcs_cj_lz_bg.png", at, kMiddle, kBallZ, kHalo0 + int(i))) {
            halo->setVisible(false);
            halo->setScale(0.7f);
            halo->runAction(eng::RepeatForever::create(
                eng::Sequence::create(eng::FadeIn::create(0.1f),
                                      eng::Spawn::create(eng::ScaleTo::create(0.4f, 1), eng::FadeOut::create(0.4f)),
                                      eng::ScaleTo::create(0.1f, 0.7f))));
        }
        auto ball = MyPixoUtils::addImageWithFrameName(this, "bcs_cj_06.png", at, kMiddle, kBallZ, kBall0 + int(i));
        if (!ball) continue;
        ball->setVisible(false);
        ball->runAction(eng::Sequence::create(wait(b + 1.4f), eng::Show::create(), wait(1.2f - b), eng::Hide::create(),
                                              wait(0.1f), eng::Show::create()));
        const eng::Size size = ball->getContentSize();
        if (auto shine = MyPixoUtils::addImageWithFrameName(
                ball.get(), "bcs_cj_06_1.png", {size.width / 2, size.height / 2}, kMiddle, kShineZ, kShine0 + int(i))) {
            shine->setVisible(false);
            shine->runAction(eng::Sequence::create(wait(b + 1.4f), eng::Show::create(), eng::FadeTo::create(0.6f, 150),
                                                   eng::Hide::create()));
        }
        if (!parent_->state().autoPick) {
            const eng::Rect area(at.x - size.width / 2, at.y - size.height / 2, size.width, size.height);
            MyPixoUtils::addNullMenu(
                this, area, [this, i](eng::MenuItem*) { pick(i); }, kPick0 + int(i), {0, 0}, kBallZ);
        }
    }
    runAction(eng::Sequence::create(wait(kGatherAfter), call([this] { gather(); })));
}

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
    runAction(eng::Sequence::create(wait(0.4f), call([this] { spin(kFirstCycles); })));
}

// The centre turns `cycles` times, then the answer is checked.
void WealthDrawAnimation::spin(int cycles) {
    eng::Node* whirl = getChildByTag(kSpin);
    if (!whirl) return stopBCSAction();
    whirl->runAction(
        eng::Sequence::create(eng::Repeat::create(eng::RotateBy::create(kSpinCycle, 360), unsigned(cycles)),
                              call([this] { checkBCSState(); })));
}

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

void WealthDrawAnimation::BCSCompleteAction() {
    const eng::Vec2 centre = parent_->getBCSLayerBgPoint();
    for (int tag : {kSpin, kCentreBall, kCentreLight}) {
        if (eng::Node* node = getChildByTag(tag)) {
            node->stopAllActions();
            node->setVisible(false);
        }
    }
    if (auto flash =
            MyPixoUtils::addImageWithFrameName(this, "bcs_g02.png", centre, kMiddle, kTopZ, eng::kInvalidTag)) {
        flash->setScale(1.7f);
        flash->runAction(
            eng::Sequence::create(eng::ScaleTo::create(0.2f, 2.5f), wait(0.1f), eng::FadeOut::create(0.1f)));
    }
    Audio::getInstance()->playEffect("lob_cs_007");
    for (std::size_t i = 0; i < parent_->prizes().slots(); ++i) {
        eng::Node* ball = getChildByTag(kBall0 + int(i));
        if (!ball) continue;
        ball->setPosition(centre);
        ball->setVisible(true);
        ball->runAction(eng::Sequence::create(
            wait(0.1f),
            eng::Spawn::create(eng::Sequence::create(eng::MoveTo::create(0.2f, centre + kBurstOffsets[i]),
                                                     eng::MoveTo::create(0.1f, slotAt(i))),
                               eng::ScaleTo::create(0.3f, 1)),
            call([this] { parent_->state().waitingForPick = true; })));
        if (eng::Node* halo = getChildByTag(kHalo0 + int(i)))
            halo->runAction(eng::Sequence::create(wait(0.45f), eng::Show::create()));
    }
    if (!parent_->state().autoPick) return parent_->disCSSpeakInfo(WealthDrawLayer::kPick);
    // The automatic pick takes one of the balls that are there.
    const auto slot = autoPickSlot(seed_ = seed_ * 1103515245u + 12345u, parent_->prizes().slots());
    if (!slot) return stopBCSAction();
    runAction(eng::Sequence::create(wait(0.5f), call([this, k = *slot] {
                                        parent_->state().waitingForPick = true;
                                        pick(k);
                                    })));
}

void WealthDrawAnimation::pick(std::size_t slot) {
    if (!parent_ || !parent_->state().waitingForPick) return;
    parent_->state().waitingForPick = false;
    // An id the tier does not list: nothing is revealed as won; the draw ends naming no prize.
    if (!parent_->wonPrize()) {
        stopBCSAction();
        return parent_->disCSSpeakInfo(WealthDrawLayer::kPrize);
    }
    parent_->changePropList(slot);
    parent_->updateBCSPropInfo();
    for (std::size_t i = 0; i < parent_->prizes().slots(); ++i) {
        if (eng::Node* ball = getChildByTag(kBall0 + int(i))) {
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

void WealthDrawAnimation::disRewardPropAction(std::size_t slot) {
    eng::Node* ball = getChildByTag(kBall0 + int(slot));
    const WealthPrize* prize = parent_->wonPrize();
    if (!ball || !prize) return showPropInfo();
    resultType_ = prize->kind;
    for (std::size_t i = 0; i < parent_->prizes().slots(); ++i)
        if (eng::Node* other = getChildByTag(kBall0 + int(i)); other && i != slot)
            other->runAction(eng::Sequence::create(wait(0.5f), eng::FadeOut::create(0.8f)));
    const eng::Vec2 inside(42, 42);
    if (auto star =
            MyPixoUtils::addImageWithFrameName(ball, "bcs_g04.png", inside, kMiddle, kSwirlZ, eng::kInvalidTag)) {
        star->setVisible(false);
        star->runAction(eng::Sequence::create(wait(0.6f), eng::Show::create(),
                                              call([] { Audio::getInstance()->playEffect("lob_cs_009"); })));
        star->runAction(eng::RepeatForever::create(eng::RotateBy::create(1, 90)));
    }
    if (auto icon = MyPixoUtils::addImageWithFrameName(ball, parent_->lookOf(prize->kind).revealIcon, inside, kMiddle,
                                                       kSwirlZ, eng::kInvalidTag)) {
        icon->setScale(0.4f);
        icon->setVisible(false);
        icon->runAction(eng::Sequence::create(wait(0.4f), eng::Show::create(), eng::ScaleTo::create(0.2f, 1.3f),
                                              eng::ScaleTo::create(0.1f, 1)));
    }
    Audio::getInstance()->playEffect("lob_cs_008");
    runAction(eng::Sequence::create(wait(0.4f), call([this] { showPropInfo(); })));
}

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

void WealthDrawAnimation::stopBCSAction() {
    stopAllActions();
    removeAllChildren();
    parent_->state().idle = true;
    parent_->state().waitingForPick = false;
    parent_->changeBCSBtnState(true);
    parent_->changePropInfo(true);
}

} // namespace hall::rewards
