// What the banker table's benchmarks feed their logic alike: twelve players for the seats, the room's chips and
// limits, and a betting phase under a player banker with the hands and the areas' totals.
#pragma once

#include <string>

#include "banker/protocol/Records.h"
#include "net/wire/ByteIo.h"

namespace bench::banker {

inline constexpr int kSeated = 12;

inline hall::net::Bytes deskPlayers() {
    hall::net::Bytes payload;
    for (int k = 0; k < kSeated; ++k) {
        hall::banker::MSG_SC_TTZ_DeskPlayer p;
        p.player.userId = 6001 + k;
        p.player.nickname = "玩家" + std::to_string(k + 1);
        p.player.gold = 20'000 + 137'000LL * k * k;
        p.player.faceId = k % 3;
        p.player.gender = std::uint8_t(k % 2);
        const hall::net::Bytes one = p.write();
        payload.insert(payload.end(), one.begin(), one.end());
    }
    return payload;
}

inline hall::banker::MSG_SC_TTZ_RoomConfig roomConfig() {
    hall::banker::MSG_SC_TTZ_RoomConfig config;
    config.betCap = 1'000'000;
    config.betMinGold = 1000;
    config.multiplier = 1;
    config.chips = {100, 1000, 5000, 10000, 100000};
    return config;
}

// `left` of the phase's 20 seconds.
inline hall::banker::MSG_SC_TTZ_StartXZ betting(std::int32_t left) {
    hall::banker::MSG_SC_TTZ_StartXZ record;
    record.phase = 2;
    record.totalSeconds = 20;
    record.leftSeconds = left;
    record.round = 2;
    record.banker.userId = 6100;
    record.banker.nickname = "庄家";
    record.banker.gold = 3'200'000'000LL;
    record.tiles = {3, 4, 8, 8, 2, 9, 1, 5};
    record.areaTotals = {186'000, 1'250'000, 57'300};
    return record;
}

} // namespace bench::banker
