// The Sichuan table's waiting panels, their countdowns and their buttons.
#include "sichuan/view/seats/XLCHGameWait.h"

#include <eng/action/Actions.h>
#include <eng/scene/Director.h>
#include <eng/text/Label.h>
#include <eng/ui/Menu.h>

#include "sichuan/logic/XLCHGameLogic.h"
#include "sichuan/view/XLCHGameLayer.h"
#include "sichuan/view/seats/XLCHGameUserStatus.h"
#include "table/seats/PanelButtons.h"
#include "utils/text/Printed.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::sichuan {

namespace {
using anchor::kMiddle;
using anchor::kMiddleLeft;
constexpr eng::Color3B kTextColor{255, 236, 170};
// The panels' grounds: their size, cap insets and centre above (or below) the middle of the table.
constexpr eng::Size kMatchingSize{238, 42}, kSwapSize{354, 107}, kFreedSize{424, 58};
const eng::Rect kMatchingInsets{20, 8, 10, 12}, kPanelInsets{64, 19, 1, 1};
constexpr float kMatchingDy = -188, kSwapDy = -72, kFreedDy = 70;
constexpr float kSpinnerX = 42, kMatchingTextX = 62, kMatchingTextEnd = 18, kSwapTipY = 85, kConfirmY = 37,
                kCaptionX = 157;
constexpr float kFreedStartY = -180;
} // namespace

bool XLCHGameWait::init() {
    if (!eng::Node::init()) return false;
    visible_ = eng::Director::instance().getVisibleSize();
    return true;
}

eng::MenuItem* XLCHGameWait::button(int tag) const {
    eng::Node* shown = panel();
    eng::Node* menu = shown ? shown->getChildByTag(kMenu) : nullptr;
    return menu ? menu->getChildByTag<eng::MenuItem>(tag) : nullptr;
}

eng::MenuItem* XLCHGameWait::addButton(eng::Node& into, const eng::RefPtr<eng::MenuItem>& item, int tag) {
    return table::addPanelButton(into, item, tag, kMenu, kTextZ);
}

// --- statuses ---

void XLCHGameWait::initStatus(int status, int waitTime) {
    status_ = status;
    wait_ = waitTime;
    switch (status) {
    case WaitState::kHidden:
        return clear();
    case WaitState::kTableFreed:
        removeChildByTag(kPanel);
        return initWaitDeskFreeTxt();
    case WaitState::kMatching:
        removeChildByTag(kPanel);
        return initWaitTxt();
    case WaitState::kSwap:
        removeChildByTag(kPanel);
        return initWaitSelHPTxt();
    case WaitState::kReady:
        removeChildByTag(kPanel);
        return initWaitReadyTxt();
    default:
        return; // stored; the panel shown stays
    }
}

void XLCHGameWait::clear() {
    matching_.stop();
    swap_.stop();
    removeAllChildren();
    if (links_.dismissDialog) links_.dismissDialog();
}

// --- matching ---

std::string XLCHGameWait::matchingText(int seconds) const { return printed(text(kMatchingTextKey), seconds); }

void XLCHGameWait::initWaitTxt() {
    eng::RefPtr<eng::Scale9Sprite> ground =
        MyPixoUtils::add9ImageWithFrameName(this, kGround, {visible_.width / 2, visible_.height / 2 + kMatchingDy},
                                            kMatchingSize, kMatchingInsets, kMiddle, kPanelZ, kPanel);
    if (!ground) return;
    const float midY = kMatchingSize.height / 2;
    eng::RefPtr<eng::Label> label =
        MyPixoUtils::addLabel(ground.get(), {kMatchingTextX, midY}, matchingText(refreashMatchingTime()), kMatchingFont,
                              kTextColor, kMiddleLeft, kMatchingText, kTextZ);
    // The panel grows to hold a longer notice than its usual width takes.
    const float needed = kMatchingTextX + (label ? label->getContentSize().width : 0) + kMatchingTextEnd;
    if (needed > kMatchingSize.width) ground->setContentSize({needed, kMatchingSize.height});
    if (eng::RefPtr<eng::Sprite> spinner =
            MyPixoUtils::addImageWithFrameName(ground.get(), kSpinner, {kSpinnerX, midY}, kMiddle, 0, -1)) {
        spinner->setScale(kSpinnerScale);
        spinner->runAction(eng::RepeatForever::create(eng::RotateBy::create(kSpinnerTurn, 360)));
    }
    startTimeToMatchingDesk();
}

void XLCHGameWait::startTimeToMatchingDesk() {
    matching_.start(refreashMatchingTime(), true, [this](int remaining) { matchingTick(remaining); });
}

void XLCHGameWait::matchingTick(int remaining) {
    eng::Node* shown = panel();
    if (!shown) return;
    if (auto* label = shown->getChildByTag<eng::Label>(kMatchingText)) label->setText(matchingText(remaining));
    // Only the matching panel asks to keep waiting: a panel that replaced it since has its own business.
    XLCHGameLogic* table = logic();
    if (remaining == 0 && status_ == WaitState::kMatching && table && table->getGameMsg())
        table->getGameMsg()->sendWaitZhunBeiMsg();
}

// --- the swap of three ---

void XLCHGameWait::initWaitSelHPTxt() {
    eng::RefPtr<eng::Scale9Sprite> ground =
        MyPixoUtils::add9ImageWithFrameName(this, kGround, {visible_.width / 2, visible_.height / 2 + kSwapDy},
                                            kSwapSize, kPanelInsets, kMiddle, kPanelZ, kPanel);
    if (!ground) return;
    MyPixoUtils::addImageWithFrameName(ground.get(), kSwapTip, {kSwapSize.width / 2, kSwapTipY}, kMiddle, 0, kTip);
    addButton(*ground,
              MyPixoUtils::addMenuItemSprite(kConfirm, kConfirmPressed, kConfirmDisabled, kMiddle,
                                             {kSwapSize.width / 2, kConfirmY},
                                             [this](eng::MenuItem*) { clickMenuBack(kSwapConfirm); }),
              kSwapConfirm);
    eng::RefPtr<eng::Sprite> caption =
        MyPixoUtils::addImageWithFrameName(ground.get(), kConfirmCaption, {kCaptionX, kConfirmY}, kMiddle, kTextZ, -1);
    const float captionHalf = caption ? caption->getContentSize().width / 2 : 0;
    MyPixoUtils::addLabel(ground.get(), {kCaptionX + captionHalf, kConfirmY}, printed(kSwapFormat, wait_), kSwapFont,
                          kTextColor, kMiddleLeft, kSwapSeconds, kTextZ + 1);
    startTimeToWaitSwapCard();
}

void XLCHGameWait::startTimeToWaitSwapCard() {
    swap_.start(refreashSwapCardTime(), false, [this](int remaining) { swapTick(remaining); });
}

void XLCHGameWait::swapTick(int remaining) {
    eng::Node* shown = panel();
    if (!shown) return;
    if (auto* label = shown->getChildByTag<eng::Label>(kSwapSeconds)) label->setText(printed(kSwapFormat, remaining));
    // The server swaps for whoever has not chosen when the time is up: nothing is sent.
    if (remaining == 0 && links_.dismissDialog) links_.dismissDialog();
}

void XLCHGameWait::changeSwapBtnStatus(bool enabled) {
    if (eng::MenuItem* confirm = button(kSwapConfirm)) confirm->setEnabled(enabled);
}

// --- the freed table and the ready panel ---

void XLCHGameWait::initWaitDeskFreeTxt() {
    eng::RefPtr<eng::Scale9Sprite> ground =
        MyPixoUtils::add9ImageWithFrameName(this, kGround, {visible_.width / 2, visible_.height / 2 + kFreedDy},
                                            kFreedSize, kPanelInsets, kMiddle, kPanelZ, kPanel);
    if (!ground) return;
    MyPixoUtils::addImageWithFrameName(ground.get(), kFreedWords, {kFreedSize.width / 2, kFreedSize.height / 2},
                                       kMiddle, 0, kTip);
    addButton(*ground,
              MyPixoUtils::addMenuItemSprite(kStartButton, kMiddle, {kFreedSize.width / 2, kFreedStartY},
                                             [this](eng::MenuItem*) { clickMenuBack(kFreedStart); }),
              kFreedStart);
}

void XLCHGameWait::initWaitReadyTxt() {
    eng::RefPtr<eng::Node> ground = eng::Node::create();
    ground->setContentSize(visible_);
    ground->setAnchorPoint({0, 0});
    addChild(ground, kPanelZ, kPanel);
    addButton(*ground,
              MyPixoUtils::addMenuItemSprite(kStartButton, kMiddle, {visible_.width / 2, kStartButtonY},
                                             [this](eng::MenuItem*) { clickMenuBack(kReadyStart); }),
              kReadyStart);
    // Whoever got ready before the panel came (during the pause before the end panel) is marked ready on it too.
    if (const XLCHGameLogic* table = logic())
        for (int view = 0; view < kSeats; ++view)
            if (table->isViewIDZhunBei(view)) changePlayerReadyStatus(view);
}

void XLCHGameWait::changePlayerReadyStatus(int view) {
    eng::Node* shown = panel();
    if (status_ != WaitState::kReady || !shown || view < 0 || view >= kSeats) return;
    shown->removeChildByTag(kReadyMark + view);
    const eng::Vec2 at =
        view == 0 ? eng::Vec2{visible_.width / 2, kMyReadyMarkY} : XLCHGameUserStatus::badgePoint(view, visible_);
    MyPixoUtils::addImageWithFrameName(shown, kReadyMarkPicture, at, kMiddle, kMarkZ, kReadyMark + view);
    if (view == 0)
        if (eng::Node* menu = shown->getChildByTag(kMenu)) menu->removeChildByTag(kReadyStart);
}

// --- the buttons ---

XLCHGameLogic* XLCHGameWait::logic() const {
    if (logic_) return logic_;
    return parent_ ? parent_->getGameLogic() : nullptr;
}

bool XLCHGameWait::goldAllowsStart() const {
    if (logic() && logic()->isMyGoldCanZhunBei()) return true;
    if (links_.notice) links_.notice(text(kGoldShortTextKey));
    return false;
}

void XLCHGameWait::clickMenuBack(int tag) {
    XLCHGameLogic* table = logic();
    if (!panel() || !table) return;
    switch (tag) {
    case kSwapConfirm:
        if (links_.confirmSwap && links_.confirmSwap()) clear();
        break;
    case kFreedStart:
        if (!goldAllowsStart()) return;
        clear();
        if (links_.clearHand) links_.clearHand();
        table->getGameMsg()->sendChangeDeskMsg();
        break;
    case kReadyStart:
        if (!goldAllowsStart()) return;
        if (links_.clearHand) links_.clearHand();
        changePlayerReadyStatus(0);
        table->getGameMsg()->sendZhunBeiMsg();
        break;
    default:
        break;
    }
}

} // namespace hall::sichuan
