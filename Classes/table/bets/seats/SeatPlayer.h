// What a betting seat shows of a player, whichever game's record it came from: each game's seat list fills it from
// its own desk or banker record.
#pragma once

#include <cstdint>
#include <string>

namespace hall::bets {

struct SeatPlayer {
    std::int32_t userId = 0;
    std::string nickname;
    bool female = false;
    std::uint8_t mwTag =
        0; // the card tag: 0 none (the frame follows the gold), 1 or 3 phoenix, 2 or 4 dragon, 5 supreme
    int vipLevel = 0;
    int faceId = 0;
    std::int64_t gold = 0;
};

} // namespace hall::bets
