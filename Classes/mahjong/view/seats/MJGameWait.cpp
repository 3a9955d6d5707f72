// The ready and change-table panel of the two-player table, and its change-table countdown.
#include "mahjong/view/seats/MJGameWait.h"

#include <eng/scene/Director.h>
#include <eng/text/Label.h>
#include <eng/ui/Menu.h>

#include <string>

#include "mahjong/logic/MJGameLogic.h"
#include "table/seats/PanelButtons.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::mahjong {

namespace {
constexpr eng::Color3B kTipColor{122, 255, 240};
using anchor::kMiddle;
} // namespace

bool MJGameWait::init() {
    if (!eng::Node::init()) return false;
    visible_ = eng::Director::instance().getVisibleSize();
    return true;
}

// kNone empties the whole panel, countdown texts included. Other states rebuild only the buttons
// and leave those texts standing. The second argument is not used.
void MJGameWait::initStatus(int state, bool) {
    state_ = state;
    if (state == WaitState::kNone)
        clear();
    else
        initMenu();
}

void MJGameWait::forgetButtons() {
    removeChildByTag(kMenu);
    // The two pointers do not own their buttons, which go with the menu, so they are reset
    // together with it.
    left_ = right_ = nullptr;
}

eng::MenuItem* MJGameWait::addButton(const char* picture, float x, void (MJGameWait::*press)(), int tag) {
    // Buttons sit kButtonDrop below the middle of the screen; only x differs between them. The
    // handler is a member function called on this panel.
    eng::RefPtr<eng::MenuItem> item = MyPixoUtils::addMenuItemSprite(
        picture, kMiddle, {x, visible_.height / 2 - kButtonDrop}, [this, press](eng::MenuItem*) { (this->*press)(); });
    return table::addPanelButton(*this, item, tag, kMenu, kMenuZ);
}

void MJGameWait::initMenu() {
    // The old buttons go first, so calling this twice or changing state never stacks two sets.
    forgetButtons();
    const float centre = visible_.width / 2;
    switch (state_) {
    case WaitState::kReady:
        left_ = addButton(kReadyButton, centre, &MJGameWait::menuZhunBei, kLeft);
        break;
    case WaitState::kChange:
        left_ = addButton(kChangeButton, centre, &MJGameWait::menuHuanZhuo, kLeft);
        break;
    case WaitState::kChangeReady:
        left_ = addButton(kChangeButton, kPairLeftX, &MJGameWait::menuHuanZhuo, kLeft);
        right_ = addButton(kReadyButton, kPairRightX, &MJGameWait::menuZhunBei, kRight);
        break;
    case WaitState::kChangeAgain:
        left_ = addButton(kChangeButton, kPairLeftX, &MJGameWait::menuHuanZhuo, kLeft);
        // This button differs from the ready button only in its picture: both run menuZhunBei.
        right_ = addButton(kAgainButton, kPairRightX, &MJGameWait::menuZhunBei, kRight);
        break;
    default:
        // An unknown state ends with no buttons, since the old ones are already gone.
        break;
    }
}

void MJGameWait::clear() {
    left_ = right_ = nullptr;
    // Scheduled callbacks stop before the children go, and the button pointers are already null by
    // then.
    unscheduleAllCallbacks();
    removeAllChildren();
}

void MJGameWait::menuZhunBei() {
    if (!logic_) return;
    // The offline mode is read before the ready message is sent, and the report at the end is made
    // whether or not my gold was enough.
    const bool offline = logic_->getOfflineMode();
    if (logic_->isMyGoldCanZhunBei()) {
        logic_->getGameMsg()->sendZhunBeiMsg();
        clear();
    } else if (links_.goldShort) {
        links_.goldShort();
    }
    if (offline && links_.reportOffline) links_.reportOffline();
}

void MJGameWait::menuHuanZhuo() {
    if (!logic_) return;
    // With too little gold nothing is sent and the panel stays, so the player can press again.
    if (!logic_->isMyGoldCanZhunBei()) {
        if (links_.goldShort) links_.goldShort();
        return;
    }
    // False marks a change asked for by the player; timeClockRun sets true when the countdown
    // makes it.
    logic_->setChangeDeskHide(false);
    logic_->getGameMsg()->sendChangeDeskMsg(false);
    if (links_.showLoading) links_.showLoading();
    clear();
}

void MJGameWait::initPlayerZhunBeiTip() {
    const std::string seconds = std::to_string(change_.remaining());
    // If the number is already shown, only its text changes, so repeated calls add no second
    // label.
    if (auto* shown = getChildByTag<eng::Label>(kSeconds)) {
        shown->setText(seconds);
        return;
    }
    const float y = visible_.height / 2 + kTipLift;
    if (!getChildByTag(kTip))
        MyPixoUtils::addLabel(this, {visible_.width / 2, y}, kTipWords, kTipFontSize, kTipColor, kMiddle, kTip, kTipZ);
    // The number is anchored at its left edge, so it keeps its start when it goes from 10 to 9.
    MyPixoUtils::addLabel(this, {visible_.width / 2 + kSecondsDx, y}, seconds, kTipFontSize, kTipColor, {0, 0.5f},
                          kSeconds, kTipZ);
}

void MJGameWait::clearPlayerZhunBeiTip() {
    removeChildByTag(kTip);
    removeChildByTag(kSeconds);
}

void MJGameWait::refreashHuanZhuoTime() {
    const auto& config = logic_ ? logic_->getGameRoomConfig() : std::nullopt;
    const int wait = config ? config->changeDeskWait : 0;
    // A missing configuration, zero or a negative wait falls back to the default; a configured 15
    // stays 15.
    change_.setRemaining(wait > 0 ? wait : kDefaultChangeSeconds);
}

void MJGameWait::startTimeToHuanZhuo() {
    // The length is set first, because the start on the next line reads it back from the counter.
    refreashHuanZhuoTime();
    change_.start(change_.remaining(), false, [this](int remaining) { timeClockRun(remaining); });
}

void MJGameWait::timeClockRun(int remaining) {
    if (auto* shown = getChildByTag<eng::Label>(kSeconds)) shown->setText(std::to_string(remaining));
    // Ticks above zero only update the number. The change of table happens at zero, and only when
    // there is logic to carry it out.
    if (remaining != 0 || !logic_) return;
    // The flag is set before the request goes out. MJGameUserManage reads it to keep the partner
    // search running while the seats are cleared and filled again.
    logic_->setChangeDeskHide(true);
    logic_->getGameMsg()->sendChangeDeskMsg(true);
}

} // namespace hall::mahjong
