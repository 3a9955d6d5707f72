// The 72 tiles of the two-player table in their fixed order, and the shuffle that deals them out.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "mahjong/rules/RandomSource.h"

namespace hall::mahjong {

inline constexpr std::size_t kWallSize = 72;

struct MJWall {
    // Characters 1-9 four times over, winds and dragons four times over, then the eight flowers once.
    static const std::array<std::uint8_t, kWallSize> m_byCardDataArray;

    // Fills `out` (at most 72 tiles) with the first tiles of a fresh shuffle of the wall: each step takes a tile
    // uniformly among those not yet taken and moves the last untaken one into its place.
    static void RandCardData(RandomSource& random, std::span<std::uint8_t> out);
    static std::uint32_t GetRandValue(RandomSource& random) { return random.next(); }
};

} // namespace hall::mahjong
