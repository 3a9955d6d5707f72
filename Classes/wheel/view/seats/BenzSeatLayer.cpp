// The wheel table's people: when its banker is greeted.
#include "wheel/view/seats/BenzSeatLayer.h"

namespace hall::wheel {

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
