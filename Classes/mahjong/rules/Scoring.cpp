// Choosing the best row of patterns for a win and totalling it.
#include "mahjong/rules/Scoring.h"

#include <algorithm>
#include <limits>

#include "mahjong/rules/FanPatterns.h"

namespace hall::mahjong {

namespace {

// Splits past these are never scored.
constexpr std::size_t kScoredSplits = 20;

// One entry covers a run of pattern indices, from just past the previous entry's last up to its
// own.
struct ValueRange {
    int last;
    std::uint32_t value;
};
// Entries must stay ascending by last, because the lookup stops at the first one that reaches the
// index: index 17 passes over 9 and 16, stops at 20 and is worth 4.
constexpr ValueRange kValues[] = {{9, 1},   {16, 2},  {20, 4},  {25, 6},  {29, 8},  {32, 12},
                                  {36, 16}, {41, 24}, {45, 32}, {48, 48}, {53, 64}, {58, 88}};

// The order of the checks matters: the chair is proved to be 0 or 1 before it picks the melds, and
// the winning tile proved playable before it indexes the hand.
bool isScorable(const FanContext& c) {
    if (c.winner != 0 && c.winner != 1) return false;
    if (!MJTiles::IsValidCard(c.winTile) || MJTiles::SwitchToCardIndex(c.winTile) >= kPlayableKinds) return false;
    const Melds melds = c.melds[c.winner];
    if (melds.size() > kMaxMelds || c.hand[MJTiles::SwitchToCardIndex(c.winTile)] == 0) return false;
    // Each meld counts as three tiles, a gang too, although it shows four. With two melds the hand
    // must hold 8 concealed tiles: 8 + 3 * 2 = 14.
    return MJHandAnalysis::CountPlayable(c.hand) + 3 * int(melds.size()) == 14;
}

std::uint32_t rowValue(const FanRow& row) {
    std::uint32_t sum = 0;
    for (int i = 0; i < kPatternCount; ++i)
        if (row[i]) sum += MJScoring::getFanTypeBeiShu(i);
    return sum;
}

// The 64-bit product of two 32-bit factors cannot overflow, so it can be compared with the limit
// before it is narrowed.
std::uint32_t saturatingProduct(std::uint32_t a, std::uint32_t b) {
    const std::uint64_t product = std::uint64_t{a} * b;
    return product > std::numeric_limits<std::uint32_t>::max() ? std::numeric_limits<std::uint32_t>::max()
                                                               : static_cast<std::uint32_t>(product);
}

} // namespace

std::uint32_t MJScoring::getFanTypeBeiShu(int index) {
    if (index < 0) return 1;
    for (const ValueRange& range : kValues)
        if (index <= range.last) return range.value;
    return 1;
}

// An empty result means either a refused context or a hand of the right size that neither splits
// nor makes seven pairs.
std::vector<FanRow> MJScoring::FanRows(const FanContext& context) {
    std::vector<FanRow> rows;
    if (!isScorable(context)) return rows;
    const Melds melds = context.melds[context.winner];
    std::vector<tagAnalyseItem> splits;
    MJHandAnalysis::AnalyseCard(context.hand, melds, splits);
    // AnalyseTingCard appends to its table, so this one starts empty. It depends on the hand and
    // melds, not on the split, so one table serves the rows of all splits.
    tagTingCard ting;
    MJHandAnalysis::AnalyseTingCard(context.hand, melds, ting);
    for (std::size_t i = 0; i < splits.size() && i < kScoredSplits; ++i)
        rows.push_back(MJFanPatterns::splitRow({context, splits[i], ting}));
    // This row is added beside the split rows, not instead of them: a hand such as 11223344556677
    // is seven pairs and also splits into runs and a pair.
    if (MJHandAnalysis::AnalyseHuQiDui(context.hand, melds)) rows.push_back(MJFanPatterns::sevenPairsRow(context));
    return rows;
}

std::vector<std::uint8_t> MJScoring::GetFanType(const FanContext& context) {
    const std::vector<FanRow> rows = FanRows(context);
    if (rows.empty()) return {};
    // The first of the rows worth most.
    std::size_t best = 0;
    // The strict comparison keeps the earlier row on a tie, so a split wins over an equally valued
    // seven-pairs row, which comes last.
    for (std::size_t i = 1; i < rows.size(); ++i)
        if (rowValue(rows[i]) > rowValue(rows[best])) best = i;
    std::vector<std::uint8_t> patterns;
    for (int i = 0; i < kPatternCount; ++i)
        if (rows[best][i]) patterns.push_back(static_cast<std::uint8_t>(i));
    return patterns;
}

// A refused context returns before score is touched, so the caller's earlier contents remain;
// otherwise score is cleared first and can be reused between calls.
std::uint32_t MJScoring::ComputeFanNums(const FanContext& context, FanScore& score) {
    if (!isScorable(context)) return 0;
    score = {};
    score.patterns = GetFanType(context);
    ComputeData& data = score.data;
    for (std::uint8_t index : score.patterns) {
        score.values.push_back(getFanTypeBeiShu(index));
        data.sum += score.values.back();
    }
    if (context.flowerCount > 0) {
        data.flowers = static_cast<std::uint32_t>(context.flowerCount);
        data.sum += data.flowers;
    }
    // 0 and -1 both mean no run of wins.
    if (context.consecutiveWins > 0) {
        data.consecutive = static_cast<std::uint32_t>(context.consecutiveWins);
        data.sum += data.consecutive;
    }
    // Without doubles the total is the plain sum and the multiplier stays 0, so it must not be
    // used as a factor then.
    data.total = data.sum;
    if (context.doubles > 0) {
        data.multiplier = 1;
        // With a sum of 30, base 2 and three doubles, the multiplier goes 1, 2, 4, 8 and the total
        // is 240. A negative base counts as 0, and both products stop at the 32-bit maximum
        // instead of wrapping.
        for (int n = 0; n < context.doubles; ++n)
            data.multiplier = saturatingProduct(data.multiplier, std::uint32_t(std::max(context.doubleBase, 0)));
        data.total = saturatingProduct(data.sum, data.multiplier);
    }
    return data.total;
}

} // namespace hall::mahjong
