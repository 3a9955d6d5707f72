// The wall table and its shuffle.
#include "mahjong/rules/Wall.h"

#include <algorithm>

namespace hall::mahjong {

namespace {

constexpr std::array<std::uint8_t, kWallSize> makeWall() {
    std::array<std::uint8_t, kWallSize> wall{};
    std::size_t at = 0;
    for (int round = 0; round < 4; ++round)
        for (std::uint8_t code = 0x01; code <= 0x09; ++code) wall[at++] = code;
    for (int round = 0; round < 4; ++round)
        for (std::uint8_t code = 0x11; code <= 0x17; ++code) wall[at++] = code;
    for (std::uint8_t code = 0x21; code <= 0x28; ++code) wall[at++] = code;
    return wall;
}

} // namespace

const std::array<std::uint8_t, kWallSize> MJWall::m_byCardDataArray = makeWall();

void MJWall::RandCardData(RandomSource& random, std::span<std::uint8_t> out) {
    auto work = m_byCardDataArray;
    const std::size_t n = std::min(out.size(), kWallSize);
    for (std::size_t i = 0; i < n; ++i) {
        const auto left = static_cast<std::uint32_t>(kWallSize - i);
        // Taken as a byte, as the table's dealers always have; 72 choices fit in one.
        const auto pick = static_cast<std::uint8_t>(random.below(left));
        out[i] = work[pick];
        work[pick] = work[kWallSize - 1 - i];
    }
}

} // namespace hall::mahjong
