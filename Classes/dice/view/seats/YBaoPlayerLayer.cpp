// The dice table's people: a banker is greeted when he is not the one shown last.
#include "dice/view/seats/YBaoPlayerLayer.h"

namespace hall::dice {

// Binds the layer to the table's logic and keeps the banker's display in step with it. create
// supplies ownHeldBack if the caller gave none; it adds up the two amounts afresh at each call and
// holds logic by reference, so logic must outlive it.
eng::RefPtr<YBaoPlayerLayer> YBaoPlayerLayer::create(YBaoLogic& logic, bets::SlotSeatHooks extra,
                                                     bets::SeatServices services) {
    if (!extra.ownHeldBack) extra.ownHeldBack = [&logic] { return logic.getMyXZGold() + logic.getMySelfLWGold(); };
    return bound<YBaoPlayerLayer>(logic, std::move(extra), std::move(services));
}

void YBaoPlayerLayer::showZJ() {
    const bets::BetPlayer banker = currentBanker();
    const bool wasMine = lastBanker_.userId > 0 && isMe(lastBanker_.userId);
    if (banker.userId > bets::SlotSeat::kLastClipless) {
        if (lastBanker_.userId == banker.userId) {
            createZJ();
        } else {
            if (wasMine) steppedDown();
            if (isMe(banker.userId))
                showMySelfSZEffect();
            else
                showOthersSZEffect();
        }
    } else {
        if (wasMine) steppedDown();
        createZJ();
    }
    showSZItem(true);
    showSZIngItem();
    // Stored last, because the comparisons above need the banker of the previous call.
    lastBanker_ = banker;
}

} // namespace hall::dice
