// The props bar: its buttons, the enable rule, the finger and the use of a prop.
#include "table/props/PropsBar.h"

#include <eng/input/Touch.h>

namespace hall::table {

// Turns touches into prop uses and keeps the buttons in step with the prop data. The ledger holds
// configurations, owned counts and uses, the press tracker holds the touch rects and the pressed
// index, and a slot index ties both to the button tagged kButtonTagBase plus that index. Calls
// from the logic change the ledger first and then the button that shows it. A touch runs through
// began, moved and ended, and an accepted lift reaches pressDJCB, which checks the rules in order
// and sends the use. canUse_ gates only the start of a touch.
PropsBar::PropsBar(PropSlots slots, std::vector<eng::Rect> rects, const PropButtonLook& look)
    : ledger_(std::move(slots)), press_(std::move(rects)), look_(look) {}

bool PropsBar::init() {
    if (!eng::Layer::init()) return false;
    listenToTouches(true);
    for (std::size_t i = 0; i < press_.rects().size(); ++i) {
        eng::RefPtr<PropButton> button = PropButton::create(look_);
        // A button that cannot be made leaves a gap in the tags, which is why callers of
        // getDJMenuByIndx test for null.
        if (!button) continue;
        const eng::Rect& rect = press_.rects()[i];
        button->setPosition(rect.midX(), rect.midY());
        button->setInfo(ledger_.slots().idOf(static_cast<int>(i)));
        button->setNum(0);
        button->setVisible(false);
        addChild(button, kButtonZ, kButtonTagBase + static_cast<int>(i));
    }
    return true;
}

PropButton* PropsBar::getDJMenuByIndx(int index) const { return getChildByTag<PropButton>(kButtonTagBase + index); }

eng::Rect PropsBar::getDJRectByIndx(int index) const {
    return index >= 0 && index < static_cast<int>(press_.rects().size())
               ? press_.rects()[static_cast<std::size_t>(index)]
               : eng::Rect();
}

// --- fed by the logic ---

void PropsBar::addDJInfo(const GameDJInfo::Fields& fields) { ledger_.addConfig(fields); }

void PropsBar::setDJNum(int id, int count) {
    if (!isDJExist(id)) return;
    ledger_.setOwned(id, count);
    if (PropButton* button = getDJMenuByIndx(getDJIndxById(id))) button->setNum(count);
}

void PropsBar::clearDJNum() {
    ledger_.clearOwned();
    for (int id : ledger_.slots().ids)
        if (PropButton* button = getDJMenuByIndx(getDJIndxById(id))) button->setNum(0);
}

// Only counts the use and plays the effect. The cool-down and the touch flag are left to other
// calls, and zdMenuSpaceCheck must come after this one because it reads the new count.
void PropsBar::addDJUsedTime(int id) {
    if (!isDJExist(id)) return;
    ledger_.addUse(id);
    if (PropButton* button = getDJMenuByIndx(getDJIndxById(id))) button->usedEffect();
}

// Also sets the button's touch flag, so this call is what lifts the lock pressDJCB leaves after a
// use. A usable prop without a button still answers false.
bool PropsBar::checkDJMenu(int id) {
    if (!isDJExist(id)) return false;
    PropButton* button = getDJMenuByIndx(getDJIndxById(id));
    const bool usable = isDJEnable(id) && isDJCurCanUse(id) && !isDJUsedTimeOut(id);
    if (button) button->setCanTouch(usable);
    return usable && button;
}

void PropsBar::displayDJMenu(bool shown) {
    for (std::size_t i = 0; i < ledger_.slots().ids.size(); ++i) {
        const int id = ledger_.slots().ids[i];
        if (PropButton* button = getDJMenuByIndx(static_cast<int>(i))) button->setDisplay(shown && isDJEnable(id));
        checkDJMenu(id);
    }
    canUse_ = shown;
}

void PropsBar::tsMenuSpaceStart(int id) {
    const GameDJInfo* info = getDJInfo(id);
    PropButton* button = getDJMenuByIndx(getDJIndxById(id));
    if (info && button) button->setTounchSpace(info->getTt());
}

void PropsBar::zdMenuSpaceCheck(int id) {
    const GameDJInfo* info = getDJInfo(id);
    const int uses = getDJUserdTime(id);
    // With a cc of 3 the cool-down starts after uses 3 and 6 but not after 4. Zero uses must be
    // refused apart, as 0 % 3 is 0 too, and cc is tested before it divides.
    if (!info || info->getCc() <= 0 || uses <= 0 || uses % info->getCc() != 0) return;
    if (PropButton* button = getDJMenuByIndx(getDJIndxById(id))) button->setTounchSpace(info->getTt());
}

void PropsBar::clear() {
    canUse_ = false;
    press_.release();
    // The uses go before displayDJMenu, which works out every slot's touch flag from them again.
    // Configurations and owned counts stay.
    clearDJUsedTime();
    displayDJMenu(false);
}

// --- the finger ---

bool PropsBar::onTouchBegan(eng::Touch& touch) {
    if (!canUse_) return false;
    const int index = press_.began(touch.getLocation());
    if (index < 0) return false;
    // The place of a button that is not shown (a prop the table does not offer) is the table's, not the bar's:
    // a button laid there, such as the offline table's way to the online game, must get the touch.
    const PropButton* button = getDJMenuByIndx(index);
    if (!button || !button->isVisible()) {
        press_.release();
        return false;
    }
    pressDJOn(index);
    return true;
}

void PropsBar::onTouchMoved(eng::Touch& touch) {
    const int index = press_.pressed();
    if (index >= 0 && press_.moved(touch.getLocation())) pressDJOff(index);
}

void PropsBar::onTouchEnded(eng::Touch& touch) {
    const int index = press_.ended(touch.getLocation());
    if (index >= 0) pressDJCB(index);
}

void PropsBar::onTouchCancelled(eng::Touch&) {
    // Read before the release, which forgets the pressed index.
    const int index = press_.pressed();
    press_.release();
    if (index >= 0) pressDJOff(index);
}

void PropsBar::pressDJOn(int index) {
    PropButton* button = getDJMenuByIndx(index);
    // A locked button is still tracked as pressed but does not look pressed.
    if (button && button->isCanTounch()) button->setPressMode(true, true);
}

void PropsBar::pressDJOff(int index) {
    if (PropButton* button = getDJMenuByIndx(index)) button->setPressMode(false, true);
}

void PropsBar::pressDJCB(int index) {
    // Let up before the checks, so that a refused press does not leave the button drawn as
    // pressed.
    pressDJOff(index);
    press_.release();
    const int id = getDJIdByIndx(index);
    if (!isDJEnable(id) || (pressChecksCurCanUse() && !isDJCurCanUse(id))) return;
    // Tested before the touch flag: checkDJMenu turns that flag off for a used-up prop, so in the
    // other order this toast would be lost.
    if (isDJUsedTimeOut(id)) return showToast("game_dj_times_out");
    PropButton* button = getDJMenuByIndx(index);
    if (!button || !button->isCanTounch()) return;
    if (button->isInTouchSpace()) return showToast("game_dj_time_space");
    if (!ledger_.affordable(id, myGems())) return showGemDialog(id, getDJInfo(id)->getPrice());
    sendUse(id);
    button->setCanTouch(false); // until the server's answer checks it again
}

} // namespace hall::table
