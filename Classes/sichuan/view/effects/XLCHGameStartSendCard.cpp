// The deal of a Sichuan hand, pass by pass.
#include "sichuan/view/effects/XLCHGameStartSendCard.h"

#include <eng/action/Composite.h>
#include <eng/action/Instant.h>

#include <optional>

#include "sichuan/logic/XLCHGameLogic.h"
#include "sichuan/rules/HandStart.h"
#include "sichuan/view/XLCHGameLayer.h"
#include "sichuan/view/desk/XLCHPlayerCardLayer.h"
#include "sichuan/view/hand/XLCHMyCardLayer.h"

namespace hall::sichuan {

void XLCHGameStartSendCard::start() {
    clear();
    // Each other seat is dealt up to its whole hand, from nothing.
    const XLCHGameLogic* logic = parent_ ? parent_->getGameLogic() : nullptr;
    // View 0 is left out, since my own hand is dealt through `XLCHMyCardLayer`. The target depends
    // on whether the view is the banker's.
    for (int view = 1; logic && view < kSeats; ++view)
        if (XLCHOpponentCardLayer* hand = parent_->getOpponentCardLayer(view)) {
            hand->setDealtCount(0);
            hand->getPlayerCardLogic().setSendCardNum(start::dealTarget(view == logic->getGameLogicData().bankerView));
        }
    nextSend();
}

// Resets the pass count, without which a second `start` would find the passes used up and finish
// at once.
void XLCHGameStartSendCard::clear() {
    pass_ = 0;
    dealt_ = {};
    stopAllActions();
}

void XLCHGameStartSendCard::nextSend() {
    stopAllActions();
    // After the last pass my hand is sorted before the game moves to its next process. Without a
    // parent layer nothing is advanced.
    if (pass_ >= kPasses) {
        if (!parent_) return;
        if (XLCHMyCardLayer* mine = parent_->getMyCardLayer()) mine->sortHandCard(false, 0);
        if (XLCHGameLogic* logic = parent_->getGameLogic()) logic->getGameProgress().nextProcess();
        return;
    }
    // Counted before the pass runs. The sequence ends by calling `nextSend` again, so the passes
    // chain one after another until `kPasses` is reached.
    ++pass_;
    runAction(eng::Sequence::create(
        {eng::CallFunc::create(this, [this] { sendPlayer(0); }), eng::DelayTime::create(kFirstGap),
         eng::CallFunc::create(this, [this] { sendPlayer(1); }), eng::DelayTime::create(kSeatGap),
         eng::CallFunc::create(this, [this] { sendPlayer(2); }), eng::DelayTime::create(kSeatGap),
         eng::CallFunc::create(this, [this] { sendPlayer(3); }), eng::DelayTime::create(kSeatGap),
         eng::CallFunc::create(this, [this] { nextSend(); })}));
}

// `k` is a place in the dealing order, not a view; the order is worked out from the banker's view.
// If there is no order, this turn deals nothing but the pass goes on.
void XLCHGameStartSendCard::sendPlayer(int k) {
    XLCHGameLogic* logic = parent_ ? parent_->getGameLogic() : nullptr;
    if (!logic) return;
    const XLCHGameLogicData& d = logic->getGameLogicData();
    const std::optional<std::array<int, kSeats>> order = start::dealOrder(d.bankerView);
    if (!order) return;
    const int view = (*order)[k];
    int count = 0;
    if (view == 0) {
        if (XLCHMyCardLayer* mine = parent_->getMyCardLayer()) count = mine->sendCard(kPerPass, kTileSeconds);
    } else if (XLCHOpponentCardLayer* hand = parent_->getOpponentCardLayer(view)) {
        count = hand->sendCard(view, kPerPass, kTileSeconds);
    }
    // Counts what the hand reports as dealt rather than assuming `kPerPass`, so the remaining-tile
    // display drops by the same number. A missing hand layer leaves the count at 0.
    dealt_[view] += count;
    if (count > 0) parent_->infoReduceCards(count);
}

} // namespace hall::sichuan
