// The checks of the practice area rooms' bets.
#include "content/bets/AreaRoom.h"

namespace practice::bets {

std::optional<AreaRefusal> areaRefusal(const AreaLimitsRule& limits, const AreaAsk& ask) {
    if (ask.amount <= 0) return AreaRefusal::NoAmount;
    if (!ask.betting) return AreaRefusal::NotBetting;
    if (!ask.hasBanker) return AreaRefusal::NoBanker;
    if (ask.isBanker) return AreaRefusal::Banker;
    if (ask.ownBets + ask.amount > limits.cap) return AreaRefusal::OverCap;
    if (ask.gold < limits.minGold) return AreaRefusal::GoldBelowFloor;
    if (ask.gold < ask.amount) return AreaRefusal::GoldShort;
    // The table's own check: its bets with this one stay below the banker's gold over the divisor.
    if (limits.coverDivisor > 0 && ask.tableTotal + ask.amount >= ask.bankerGold / limits.coverDivisor)
        return AreaRefusal::Cover;
    // And the room's: whatever the result, the banker can pay it.
    if (ask.worstLoss > ask.bankerGold) return AreaRefusal::BankerShort;
    return std::nullopt;
}

} // namespace practice::bets
