// The wheel table's people: when its banker is greeted.
#include "wheel/view/seats/BenzSeatLayer.h"

namespace hall::wheel {

eng::RefPtr<BenzSeatLayer> BenzSeatLayer::create(BenzLogic& logic, bets::SlotSeatHooks extra,
                                                 bets::SeatServices services) {
    if (!extra.openBankerQueue)
        extra.openBankerQueue = [&logic] {
            if (WheelTableView* view = logic.getBenzLayer()) view->showSZLayer();
        };
    if (!extra.ownHeldBack)
        extra.ownHeldBack = [&logic] { return logic.getMyXZGold() + logic.getKPData().mySettlement; };
    return bound<BenzSeatLayer>(logic, std::move(extra), std::move(services));
}

void BenzSeatLayer::showSZItem() {
    if (logic()) showSZItem(logic()->getGameCf1().bankerMinGold != 0);
}

void BenzSeatLayer::showZJPlayer(bool waiting) {
    const bets::BetPlayer banker = currentBanker();
    const bool house = banker.userId <= bets::kLastSystemUserId;
    const bool mine = isMe(banker.userId);
    // My banker turn is over the first time any message shows another banker, whichever message it is.
    if (ownEntryShown_ && !mine) {
        ownEntryShown_ = false;
        steppedDown();
        if (house || waiting)
            createZJ();
        else
            showOthersSZEffect();
        return;
    }
    if (house || waiting) {
        createZJ();
        return;
    }
    if (ownEntryShown_) {
        createZJ(); // still mine
        return;
    }
    if (mine) {
        ownEntryShown_ = true;
        showMySelfSZEffect();
    } else {
        // Another player is greeted at every betting message while he stays banker.
        showOthersSZEffect();
    }
    pushPlayerHeadId(banker.userId);
}

} // namespace hall::wheel
