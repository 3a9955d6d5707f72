// What the Sichuan in-game records carry inside them: a meld (peng or kong), the winning tiles of a ready hand, the
// ting table of a hand about to discard, the kongs a hand may declare, and a gold-flow record; their sizes, their
// layouts for both directions and the checks every record makes of them. A shape that does not check makes its
// record drop.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "sichuan/rules/Operations.h"
#include "sichuan/rules/Tiles.h"

namespace hall::sichuan {

inline constexpr std::size_t kHandSlots = 14;
inline constexpr std::size_t kMaxDiscards = 30;
inline constexpr std::size_t kMaxWeaves = 4;
inline constexpr std::size_t kMaxWonTiles = 20;
inline constexpr std::size_t kMaxWinningTiles = 9;
inline constexpr std::size_t kMaxTingDiscards = 14;
inline constexpr std::size_t kMaxKongChoices = 4;
inline constexpr std::size_t kFlowRecords = 100;

using HandTiles = std::array<std::uint8_t, kHandSlots>;
template <class T>
using PerChair = std::array<T, kSeats>;

// A peng or kong, 3 bytes: its operation code (2, 4, 8 or 16; 0 in an unused slot), its tile, a byte carried along.
struct XLCH_StuCardGroup {
    static constexpr std::size_t kWireSize = 3;
    std::uint8_t operation = 0;
    std::uint8_t tile = 0;
    std::uint8_t spare = 0;
};
using WeaveRow = std::array<XLCH_StuCardGroup, kMaxWeaves>;

// The tiles that would win, 28 bytes: with each its multiple and how many of it are unseen (0: sold out).
struct XLCH_tagTingHuCard {
    static constexpr std::size_t kWireSize = 28;
    std::uint8_t count = 0;
    std::array<std::uint8_t, kMaxWinningTiles> tiles{};
    std::array<std::uint8_t, kMaxWinningTiles> multiples{};
    std::array<std::uint8_t, kMaxWinningTiles> unseen{};
};

// The ting table, 407 bytes: for each discard that leaves the hand ready, the tiles it then waits on.
struct XLCH_tagTingCard {
    static constexpr std::size_t kWireSize = 407;
    std::uint8_t count = 0;
    std::array<std::uint8_t, kMaxTingDiscards> discards{};
    std::array<XLCH_tagTingHuCard, kMaxTingDiscards> entries{};
};

// The kongs a hand may declare now, 30 bytes; the bytes around the choices are the server's, carried unchanged.
struct XLCH_KongChoices {
    static constexpr std::size_t kWireSize = 30;
    std::array<std::uint8_t, 4> lead{};
    std::uint8_t count = 0;
    std::array<std::uint8_t, kMaxKongChoices> kinds{}; // 4, 8 or 16
    std::array<std::uint8_t, kMaxKongChoices> tiles{};
    std::array<std::uint8_t, 17> rest{};
};

// One gold-flow record of the hand, 53 bytes; kind flags 0 mark an empty record.
struct XLCH_StuGameRecord {
    static constexpr std::size_t kWireSize = 53;
    static constexpr std::size_t kExtraFans = 7;
    std::uint32_t kinds = 0; // gold-change kinds
    std::int32_t multiplier = 0;
    std::int32_t counterpart = 0; // a chair
    std::int32_t fanType = 0;     // 1-12 name a pattern, other values none
    std::array<std::int32_t, kExtraFans> extraFans{};
    std::uint8_t side = 0; // picks one of the two texts of a kind
    std::int32_t amount = 0;
    bool empty() const { return kinds == 0; }
};

template <class Io>
void layout(Io& io, XLCH_StuCardGroup& r) {
    io(r.operation);
    io(r.tile);
    io(r.spare);
}

template <class Io>
void layout(Io& io, XLCH_tagTingHuCard& r) {
    io(r.count);
    io(r.tiles);
    io(r.multiples);
    io(r.unseen);
}

template <class Io>
void layout(Io& io, XLCH_tagTingCard& r) {
    io(r.count);
    io(r.discards);
    io(r.entries);
}

template <class Io>
void layout(Io& io, XLCH_KongChoices& r) {
    io(r.lead);
    io(r.count);
    io(r.kinds);
    io(r.tiles);
    io(r.rest);
}

template <class Io>
void layout(Io& io, XLCH_StuGameRecord& r) {
    io(r.kinds);
    io(r.multiplier);
    io(r.counterpart);
    io(r.fanType);
    io(r.extraFans);
    io.skip(4); // not read
    io(r.side);
    io(r.amount);
}

namespace shape {

template <std::size_t N>
bool allTiles(const std::array<std::uint8_t, N>& tiles) {
    for (std::uint8_t code : tiles)
        if (!isTileOrNone(code)) return false;
    return true;
}

// A meld row checks its first `count` melds (the slots past them are not read); `count` itself must be at most 4.
bool valid(const WeaveRow& row, std::size_t count);
bool valid(const XLCH_tagTingHuCard& card);
bool valid(const XLCH_tagTingCard& table);
bool valid(const XLCH_KongChoices& choices);
bool valid(const XLCH_StuGameRecord& record);

} // namespace shape

} // namespace hall::sichuan
