// The red-packet checks, in the order the drawer makes them.
#include "chat/bets/panel/RedPacketCheck.h"

namespace hall::chat {

// Returns the first refusal that applies, so the order picks the message. Gold equal to minGold
// passes, but the cost must stay below spendable: with 500 spendable, 499 goes and 500 is refused.
std::optional<RedPacketRefusal> redPacketRefusal(const RedPacketRoom& room, bool zeroAmountRefused) {
    if (zeroAmountRefused && room.perPlayer == 0) return RedPacketRefusal{"ttz_fhb_forbid_tip"};
    if (room.meBanker) return RedPacketRefusal{"ttz_fhb_mezj_tip"};
    if (room.myGold < room.minGold) return RedPacketRefusal{"ttz_fhb_limit_tip", room.minGold};
    const std::int64_t cost = redPacketCost(room);
    if (cost < room.spendable) return std::nullopt;
    return RedPacketRefusal{"ttz_fhb_no_gold_tip", cost};
}

} // namespace hall::chat
