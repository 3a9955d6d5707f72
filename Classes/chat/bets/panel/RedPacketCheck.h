// Whether the chat drawer may send a red packet: the checks a betting table makes before it asks the server to hand
// gold to every player online in the room, and the toast that refuses one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace hall::chat {

// What the checks read of the room and of me.
struct RedPacketRoom {
    std::int32_t perPlayer = 0; // gold for each player online
    std::int32_t minGold = 0;   // my least gold to hand one out
    std::int32_t online = 0;    // the room's last online count
    std::int64_t myGold = 0;    // my record's gold
    std::int64_t spendable = 0; // the gold the cost is compared with (the banker table: what I may still bet)
    bool meBanker = false;
};

// A refusal: the text key of its toast and the number the text takes (0 for texts that take none).
struct RedPacketRefusal {
    std::string key;
    std::int64_t value = 0;
    bool operator==(const RedPacketRefusal&) const = default;
};

// The cost is counted in 64 bits: a large room times a large amount does not wrap round to a small one.
inline std::int64_t redPacketCost(const RedPacketRoom& room) {
    return static_cast<std::int64_t>(room.online) * room.perPlayer;
}

// None when the packet may go. `zeroAmountRefused`: a room without an amount per player refuses at once (else
// such a packet costs nothing and goes).
std::optional<RedPacketRefusal> redPacketRefusal(const RedPacketRoom& room, bool zeroAmountRefused);

} // namespace hall::chat
