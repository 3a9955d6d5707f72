// Tile codes, operation codes and the count form of the two-player game, with the conversions, removals and sorts
// that every part of the game (records, hand model, offline rules, views) shares.
//
// A tile code is one byte, 0 = no tile: the high nibble is the suit (0 characters, 1 honours, 2 flowers), the low
// nibble the rank from 1. Characters 0x01-0x09, winds 0x11-0x14 (east, south, west, north), dragons 0x15-0x17
// (red, green, white), flowers 0x21-0x28. The count form holds one counter per kind, index = suit * 9 + rank - 1;
// the rules only ever analyse indices 0-15, the sixteen playable kinds.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace hall::mahjong {

// One counter per kind of tile; indices 16, 17 and 26 are never used, flowers would land at 18-25.
inline constexpr std::size_t kCountFormSize = 27;
using CardCounts = std::array<std::uint8_t, kCountFormSize>;

// The playable kinds: characters (indices 0-8) and honours (9-15).
inline constexpr int kPlayableKinds = 16;
inline constexpr int kCharacterKinds = 9;
// A hand holds at most this many tiles (thirteen and the one drawn).
inline constexpr std::size_t kMaxHandTiles = 14;
inline constexpr int kMaxMelds = 4;

namespace Tile {
inline constexpr std::uint8_t kNone = 0x00;
inline constexpr std::uint8_t kCharacterOne = 0x01;
inline constexpr std::uint8_t kCharacterNine = 0x09;
inline constexpr std::uint8_t kEast = 0x11;
inline constexpr std::uint8_t kNorth = 0x14;
inline constexpr std::uint8_t kRed = 0x15;
inline constexpr std::uint8_t kWhite = 0x17;
inline constexpr std::uint8_t kSpring = 0x21;
inline constexpr std::uint8_t kChrysanthemum = 0x28;

constexpr bool isCharacter(std::uint8_t code) { return code >= kCharacterOne && code <= kCharacterNine; }
constexpr bool isWind(std::uint8_t code) { return code >= kEast && code <= kNorth; }
constexpr bool isDragon(std::uint8_t code) { return code >= kRed && code <= kWhite; }
constexpr bool isHonour(std::uint8_t code) { return code >= kEast && code <= kWhite; }
// Characters 1 and 9.
constexpr bool isTerminal(std::uint8_t code) { return code == kCharacterOne || code == kCharacterNine; }
} // namespace Tile

// Operation codes: a bit mask when offered, one value when answered; 1, 2, 4, 8 and 16 are also the kinds of a meld.
namespace Op {
inline constexpr std::uint8_t kPass = 0;
inline constexpr std::uint8_t kLeftChi = 1;   // the claimed tile c is the lowest of c, c+1, c+2
inline constexpr std::uint8_t kMiddleChi = 2; // c-1, c, c+1
inline constexpr std::uint8_t kRightChi = 4;  // c-2, c-1, c
inline constexpr std::uint8_t kPeng = 8;
inline constexpr std::uint8_t kGang = 16;
inline constexpr std::uint8_t kTing = 32;
inline constexpr std::uint8_t kChiHu = 64; // win on a discarded tile
inline constexpr std::uint8_t kZiMo = 128; // self-drawn win
inline constexpr std::uint8_t kAnyChi = kLeftChi | kMiddleChi | kRightChi;

constexpr bool isChi(std::uint8_t kind) { return kind == kLeftChi || kind == kMiddleChi || kind == kRightChi; }
} // namespace Op

struct MJTiles {
    // Count-form index of a code: (code & 0x0F) + (code >> 4) * 9 - 1, as a byte; 0 gives 0, the index of 0x01, so
    // callers check a code with IsValidCard before counting it.
    static constexpr std::uint8_t SwitchToCardIndex(std::uint8_t code) {
        return code == 0 ? 0 : static_cast<std::uint8_t>((code & 0x0F) + (code >> 4) * 9 - 1);
    }
    static constexpr std::uint8_t SwitchToCardData(std::uint8_t index) {
        return static_cast<std::uint8_t>(((index / 9) << 4) | (index % 9 + 1));
    }
    // Clears the counters and counts each valid code of the list; returns how many were counted.
    static std::uint8_t SwitchToCardIndex(std::span<const std::uint8_t> list, CardCounts& counts);
    // Writes each kind as often as counted, in index order, while the list has room; returns how many were written.
    static std::uint8_t SwitchToCardData(const CardCounts& counts, std::span<std::uint8_t> list);

    static bool IsValidCard(std::uint8_t code);
    // True for the whole flower suit 0x20-0x2F, valid codes or not.
    static bool IsHuaCard(std::uint8_t code) { return (code >> 4) == 2; }
    static std::uint8_t GetCardCount(const CardCounts& counts);
    // The tiles of a meld of this kind around its centre tile into `out`; 3 for a chi or peng, 4 for a gang, 0 (and
    // nothing written) for any other kind.
    static std::uint8_t GetWeaveCard(std::uint8_t kind, std::uint8_t centre, std::span<std::uint8_t, 4> out);

    // One tile of that kind out of the count form; false, unchanged, when none is held.
    static bool RemoveCard(CardCounts& counts, std::uint8_t code);
    // Each listed tile out in turn; all or none.
    static bool RemoveCard(CardCounts& counts, std::span<const std::uint8_t> codes);
    // The first equal entry of each listed tile cleared from a list of at most 14, the rest packed to the front in
    // order; all or none.
    static bool RemoveCard(std::span<std::uint8_t> list, std::span<const std::uint8_t> codes);

    // Non-zero entries to the front, sorted ascending, zeros behind; returns how many are non-zero.
    static std::uint8_t sortHandCard(std::span<std::uint8_t> list);
    // Ascending in place; refuses an empty list and one longer than 14.
    static bool SortCardList(std::span<std::uint8_t> list);

    // The table's names of a tile and of an operation ("未知" for anything else).
    static std::string getCardName(std::uint8_t code);
    static std::string getActionName(std::uint32_t operation);
};

} // namespace hall::mahjong
