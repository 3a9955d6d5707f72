// The deal of a Sichuan hand, pass by pass.
#include "sichuan/view/effects/XLCHGameStartSendCard.h"

#include <eng/action/Composite.h>
#include <eng/action/Instant.h>

#include <algorithm>

#include "sichuan/logic/XLCHGameLogic.h"
#include "sichuan/view/XLCHGameLayer.h"
#include "sichuan/view/hand/XLCHMyCardLayer.h"

namespace hall::sichuan {

void XLCHGameStartSendCard::start() {
    clear();
    nextSend();
}

void XLCHGameStartSendCard::clear() {
    pass_ = 0;
    dealt_ = {};
    stopAllActions();
}

void XLCHGameStartSendCard::nextSend() {
    stopAllActions();
    if (pass_ >= kPasses) {
        if (!parent_) return;
        if (XLCHMyCardLayer* mine = parent_->getMyCardLayer()) mine->sortHandCard(false, 0);
        if (XLCHGameLogic* logic = parent_->getGameLogic()) logic->getGameProgress().nextProcess();
        return;
    }
    ++pass_;
    runAction(eng::Sequence::create(
        {eng::CallFunc::create(this, [this] { sendPlayer(0); }), eng::DelayTime::create(kFirstGap),
         eng::CallFunc::create(this, [this] { sendPlayer(1); }), eng::DelayTime::create(kSeatGap),
         eng::CallFunc::create(this, [this] { sendPlayer(2); }), eng::DelayTime::create(kSeatGap),
         eng::CallFunc::create(this, [this] { sendPlayer(3); }), eng::DelayTime::create(kSeatGap),
         eng::CallFunc::create(this, [this] { nextSend(); })}));
}

void XLCHGameStartSendCard::sendPlayer(int k) {
    XLCHGameLogic* logic = parent_ ? parent_->getGameLogic() : nullptr;
    if (!logic) return;
    const XLCHGameLogicData& d = logic->getGameLogicData();
    const int view = (d.bankerView + k) & (kSeats - 1);
    int count = 0;
    if (view == 0) {
        if (XLCHMyCardLayer* mine = parent_->getMyCardLayer()) count = mine->sendCard(kPerPass, kTileSeconds);
    } else {
        const int target = view == d.bankerView ? static_cast<int>(kHandSlots) : static_cast<int>(kHandSlots) - 1;
        count = std::clamp(target - dealt_[view], 0, kPerPass);
        if (count > 0) parent_->oppSetCount(view, dealt_[view] + count);
    }
    dealt_[view] += count;
    if (count > 0) parent_->infoReduceCards(count);
}

} // namespace hall::sichuan
