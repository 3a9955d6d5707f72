// Scoring a won hand of the two-player game: 59 patterns (fans), indices 0-58, each with a fixed value. Every split
// of the winning hand (and seven pairs, where they hold) is given a row of the patterns it shows; the row worth most
// is the win's pattern list. The totals add flowers and consecutive wins and multiply by the winner's doubles.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "mahjong/rules/HandAnalysis.h"
#include "mahjong/rules/Records.h"
#include "mahjong/rules/Tiles.h"

namespace hall::mahjong {

inline constexpr int kPatternCount = 59;
// One flag per pattern index, 1 where the pattern holds.
using FanRow = std::array<std::uint8_t, kPatternCount>;

// Pattern indices the rest of the game names.
namespace Fan {
inline constexpr int kZiMo = 0;    // self-drawn
inline constexpr int kFlowers = 1; // never set by the scorer: the end-of-hand panel shows the flowers under it
inline constexpr int kQiDui = 38;  // seven pairs
inline constexpr int kLianQiDui = 58;
} // namespace Fan

// Everything a win is scored against, as the table that played the hand keeps it.
struct FanContext {
    int winner = -1;          // chair 0 or 1
    std::uint8_t winKind = 0; // Op::kChiHu on a discard, Op::kZiMo self-drawn
    std::uint8_t winTile = 0;
    CardCounts hand{};          // the winner's concealed tiles, the winning tile among them
    std::array<Melds, 2> melds; // each chair's stored melds, the winner's among them
    std::array<std::span<const DiscardCard>, 2> discards;
    int wallLeft = 0;
    bool heavenlyWin = false;     // the banker won on its dealt tiles
    bool earthlyWin = false;      // the other chair won on its first draw
    bool humanWin = false;        // the other chair won on the banker's first discard
    bool heavenlyTing = false;    // the winner declared ting with its first discard
    bool gangReplacement = false; // the winner's last tile came from the wall after a gang
    int flowerCount = 0;
    int consecutiveWins = 0; // 0 or -1: none
    int doubles = 0;         // how many times the winner doubled
    int doubleBase = 2;
};

// The result of a scoring, in the order the end-of-hand record carries it.
struct ComputeData {
    std::uint32_t total = 0;       // final total
    std::uint32_t sum = 0;         // before multiplying: pattern values + flowers + consecutive wins
    std::uint32_t flowers = 0;     // flower count added
    std::uint32_t consecutive = 0; // consecutive-win count added
    std::uint32_t multiplier = 0;  // double base to the power of the winner's doubles; 0 when it has not doubled
    std::uint32_t reserved = 0;
};

struct FanScore {
    std::vector<std::uint8_t> patterns; // ascending
    std::vector<std::uint32_t> values;  // the value of each listed pattern
    ComputeData data;
};

struct MJScoring {
    // The value of a pattern index; 1 for any index outside 0-58.
    static std::uint32_t getFanTypeBeiShu(int index);
    // The patterns of the best-scoring row, ascending; empty for a context that is not a won hand of the winner (a
    // chair other than 0 or 1, an invalid winning tile, a hand that does not hold it or is not of the right size).
    static std::vector<std::uint8_t> GetFanType(const FanContext& context);
    // GetFanType with each pattern's value, flowers and consecutive wins added and the doubles multiplied in; returns
    // the final total (0 with nothing filled for a context GetFanType refuses).
    static std::uint32_t ComputeFanNums(const FanContext& context, FanScore& score);

    // The rows GetFanType chooses among: one per split (at most the first 20), then the seven-pairs row.
    static std::vector<FanRow> FanRows(const FanContext& context);
};

} // namespace hall::mahjong
