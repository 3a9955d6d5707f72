// The sizes of what the game records carry, and the checks every record makes of it: chairs, tiles, and the rules'
// records inside them (an exposed or declared meld, the winning tiles of a ready hand, the ting table of a 14-tile
// hand and the gangs a hand may declare) against their own array sizes. A shape that does not check makes its record
// drop. Their wire forms are in Layout.h.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "mahjong/rules/Records.h"
#include "mahjong/rules/Tiles.h"
#include "net/wire/ByteIo.h"

namespace hall::mahjong {

inline constexpr int kSeats = 2;
inline constexpr std::size_t kMaxFlowers = 8;
inline constexpr std::size_t kMaxDiscards = 30;

using HandTiles = std::array<std::uint8_t, kMaxHandTiles>;
using FlowerTiles = std::array<std::uint8_t, kMaxFlowers>;

using WeaveRow = std::array<tagWeaveItem, kMaxMelds>;

namespace shape {

inline bool isChair(std::int32_t chair) { return chair >= 0 && chair < kSeats; }
// A tile field: empty (0) or a tile of the set.
inline bool isTileOrNone(std::uint8_t code) { return code == Tile::kNone || MJTiles::IsValidCard(code); }
template <std::size_t N>
bool allTiles(const std::array<std::uint8_t, N>& tiles) {
    for (std::uint8_t code : tiles)
        if (!isTileOrNone(code)) return false;
    return true;
}
// A meld kind, or 0 for an unused slot.
inline bool isMeldKind(std::uint8_t kind) {
    return kind == 0 || Op::isChi(kind) || kind == Op::kPeng || kind == Op::kGang;
}

template <std::size_t N>
std::array<std::uint8_t, N> bytes(net::ByteReader& in) {
    std::array<std::uint8_t, N> out{};
    net::ByteSpan span = in.bytes(N);
    for (std::size_t i = 0; i < span.size(); ++i) out[i] = span[i];
    return out;
}

// Whether a shape keeps to its array sizes and holds tiles of the set. A meld row checks the first `count` melds
// (the slots past them are not read); `count` itself must be at most 4.
bool valid(const tagWeaveItem& item);
bool valid(const WeaveRow& row, std::size_t count);
bool valid(const tagTingHuCard& card);
bool valid(const tagTingCard& table);
bool valid(const tagGangCard& options);

} // namespace shape

} // namespace hall::mahjong
