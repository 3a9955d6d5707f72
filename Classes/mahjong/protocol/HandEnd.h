// The end of a two-player-style hand as the table shows it, whichever record brought it: who won and how, the winning
// tile, both hands laid open with their melds, what the hand scored and, where a game pays gold at the table, the
// gold it moved. The hand model keeps the last one; the win shows, the result screens and the end steps read it.
// It holds every field of the two-player table's end record, which is the fullest, and the one fan type that names a
// tournament hand; another game's end record converts into it, and what that record does not carry stays at its
// value of none (no gold, no patterns, no fan type).
#pragma once

#include <cstdint>

#include "mahjong/protocol/GameRecords.h"

namespace hall::mahjong {

struct HandEnd : MSG_S_GameEnd {
    static constexpr std::int32_t kNoFanType = -1;

    HandEnd() = default;
    // The two-player table's end record, as it stands.
    HandEnd(const MSG_S_GameEnd& record) : MSG_S_GameEnd(record) {} // NOLINT(google-explicit-constructor)

    // The one fan type that names the hand, where the game's record gives one instead of a list of patterns.
    std::int32_t fanType = kNoFanType;

    bool hasWinner() const { return !drawn && winner != kNoWinner; }
};

} // namespace hall::mahjong
