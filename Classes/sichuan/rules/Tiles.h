// The Sichuan tile codes and their checks, shared by the Sichuan protocol, logic, views and practice server: a game
// of 108 tiles, the three suits (characters, bamboo, dots) ranked 1-9, four of each, and no honours or flowers. A tile
// is one byte, its suit in the high nibble (0 characters, 1 bamboo, 2 dots) and its rank in the low; 0 is no tile.
#pragma once

#include <array>
#include <cstdint>

namespace hall::sichuan {

namespace Tile {
inline constexpr std::uint8_t kNone = 0;
inline constexpr int kRanks = 9;
inline constexpr int kSuits = 3;
inline constexpr int kKinds = kSuits * kRanks; // 27
inline constexpr int kCopies = 4;
inline constexpr int kCount = kKinds * kCopies; // 108
} // namespace Tile

// The missing-suit numbers: 1 characters, 2 bamboo, 3 dots; 0 not chosen.
namespace Suit {
inline constexpr int kNone = 0;
inline constexpr int kCharacters = 1;
inline constexpr int kBamboo = 2;
inline constexpr int kDots = 3;
} // namespace Suit

// The suit number (1-3) of a tile code, or 0 for a code that is no tile.
constexpr int suitOf(std::uint8_t code) {
    const int suit = (code >> 4) + 1;
    const int rank = code & 0x0F;
    return suit <= Tile::kSuits && rank >= 1 && rank <= Tile::kRanks ? suit : Suit::kNone;
}
constexpr int rankOf(std::uint8_t code) { return suitOf(code) == Suit::kNone ? 0 : code & 0x0F; }
constexpr bool isTile(std::uint8_t code) { return suitOf(code) != Suit::kNone; }
// A tile field that may be empty.
constexpr bool isTileOrNone(std::uint8_t code) { return code == Tile::kNone || isTile(code); }
constexpr bool isSuit(std::int32_t suit) { return suit >= Suit::kCharacters && suit <= Suit::kDots; }
constexpr bool isSuitOrNone(std::int32_t suit) { return suit == Suit::kNone || isSuit(suit); }

// The code of the tile of a suit (1-3) and rank (1-9).
constexpr std::uint8_t tileOf(int suit, int rank) { return static_cast<std::uint8_t>(((suit - 1) << 4) | rank); }
// The index 0-26 of a tile's kind, suit by suit; -1 for a code that is no tile.
constexpr int kindIndex(std::uint8_t code) {
    return isTile(code) ? (suitOf(code) - 1) * Tile::kRanks + rankOf(code) - 1 : -1;
}

// The 27 kinds in order.
constexpr std::array<std::uint8_t, Tile::kKinds> allKinds() {
    std::array<std::uint8_t, Tile::kKinds> kinds{};
    for (int i = 0; i < Tile::kKinds; ++i) kinds[i] = tileOf(i / Tile::kRanks + 1, i % Tile::kRanks + 1);
    return kinds;
}

} // namespace hall::sichuan
