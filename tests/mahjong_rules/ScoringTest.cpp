// Scoring a win: one table of hands that shows every pattern and every exclusion between patterns, the faults of the
// older pattern tests mended (three consecutive pengs, mixed terminals and honours, two chis three apart in either
// order, the winning tile's place in a chi, the last tile of its kind after a peng), and the totals.
#include "mahjong/rules/Scoring.h"
#include "HandText.h"
#include "mahjong/rules/FanPatterns.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

namespace hall::mahjong {
namespace {

using testing::hand;
using testing::meld;
using testing::tile;
using Patterns = std::vector<std::uint8_t>;

constexpr std::uint8_t D = Op::kChiHu; // won on a discard
constexpr std::uint8_t Z = Op::kZiMo;  // self-drawn

// A won hand of chair 0: its concealed tiles with the winning one, its stored melds, how it won and any mark of the
// hand (a change to the context), and the opponent's melds and discards where the last-tile pattern needs them.
struct Win {
    const char* name;
    const char* concealed;
    std::vector<tagWeaveItem> melds;
    char tile;
    std::uint8_t kind;
    Patterns expected;
    std::function<void(FanContext&)> marks = {};
    std::vector<tagWeaveItem> opponentMelds = {};
    std::vector<DiscardCard> opponentDiscards = {};
};

struct Scored {
    FanContext context;
    std::vector<tagWeaveItem> melds, opponentMelds;
    std::vector<DiscardCard> opponentDiscards;
};

// Owns what the context points at.
std::unique_ptr<Scored> contextOf(const Win& win) {
    auto s = std::make_unique<Scored>();
    s->melds = win.melds;
    s->opponentMelds = win.opponentMelds;
    s->opponentDiscards = win.opponentDiscards;
    FanContext& c = s->context;
    c.winner = 0;
    c.winKind = win.kind;
    c.winTile = tile(win.tile);
    c.hand = hand(win.concealed);
    c.melds = {Melds(s->melds), Melds(s->opponentMelds)};
    c.discards = {std::span<const DiscardCard>{}, std::span<const DiscardCard>(s->opponentDiscards)};
    c.wallLeft = 20;
    if (win.marks) win.marks(c);
    return s;
}

const auto wallEmpty = [](FanContext& c) { c.wallLeft = 0; };

tagWeaveItem peng(char c, bool exposed = true) { return meld(Op::kPeng, c, exposed); }
tagWeaveItem gang(char c, bool exposed = true) { return meld(Op::kGang, c, exposed); }
tagWeaveItem chi(char lowest) { return meld(Op::kLeftChi, lowest); }

const std::vector<Win>& wins() {
    static const std::vector<Win> table = {
        // Plain hands of chis.
        {"nine-tile dragon, closed wait", "123 234 456 789 66", {}, '5', D, {3, 11, 12, 34, 39}},
        {"all chis, two runs alike", "234 234 567 678 88", {}, '5', D, {8, 9, 11, 12, 16, 39}},
        {"all chis with the heavenly ting and the human win",
         "234 234 567 678 88",
         {},
         '5',
         D,
         {8, 9, 11, 12, 16, 33, 37, 39},
         [](FanContext& c) { c.heavenlyTing = c.humanWin = true; }},
        {"self-drawn with nothing claimed", "234 234 567 678 88", {}, '8', Z, {8, 9, 12, 16, 18, 39}},
        {"heavenly win",
         "234 234 567 678 88",
         {},
         '8',
         Z,
         {8, 9, 12, 16, 18, 39, 46},
         [](FanContext& c) { c.heavenlyWin = true; }},
        {"earthly win",
         "234 234 567 678 88",
         {},
         '8',
         Z,
         {8, 9, 12, 16, 18, 39, 42},
         [](FanContext& c) { c.earthlyWin = true; }},
        {"last tile of the wall, self-drawn", "234 234 567 678 88", {}, '8', Z, {8, 9, 12, 16, 18, 26, 39}, wallEmpty},
        {"last discard of the hand", "234 234 567 678 88", {}, '8', D, {8, 9, 11, 12, 16, 27, 39}, wallEmpty},
        {"three runs alike, claimed", "123 789 55", {chi('1'), chi('1')}, '8', D, {3, 7, 12, 39, 40}},
        {"four runs alike", "123 123 123 123 55", {}, '5', D, {11, 12, 39, 47}},
        {"four runs one apart", "123 234 345 456 EE", {}, 'E', D, {2, 8, 11, 22, 43}},
        {"three runs two apart", "123 345 567 CCC 99", {}, '2', D, {3, 6, 10, 11, 22, 35}},
        {"two dragons of runs 1 and 7", "123 123 789 789 55", {}, '5', D, {2, 11, 53}},
        {"terminals in every meld", "123 SSS 99", {chi('7'), peng('E')}, '9', D, {2, 6, 7, 17, 22}},
        {"edge wait on 3", "123 678 999 55", {peng('N')}, '3', D, {4, 6, 22}},
        {"edge wait on 7", "234 789 111 55", {peng('N')}, '7', D, {4, 6, 22}},
        {"7 beside a run from 5 is no edge wait", "567 789 111 55", {peng('N')}, '7', D, {6, 22}},
        {"a claimed run does not hold the winning tile", "789 SSS 55", {chi('4'), peng('W')}, '5', D, {2, 6, 8, 22}},
        {"last of its kind after the other chair's peng",
         "123 678 999 55",
         {peng('N')},
         '3',
         D,
         {4, 6, 20, 22},
         {},
         {peng('3')},
         {{0x03, false}}},
        {"a dragon peng", "123 678 999 55", {peng('C')}, '3', D, {4, 6, 10, 22}},
        // Sets.
        {"great four winds", "CC", {peng('E'), peng('S'), peng('W'), peng('N')}, 'C', D, {23, 51, 54}},
        {"great four winds with a gang", "CC", {peng('E'), peng('S'), peng('W'), gang('N')}, 'C', D, {5, 23, 51, 54}},
        {"little four winds", "123 NN", {peng('E'), peng('S'), peng('W')}, 'N', D, {2, 17, 22, 49}},
        {"three wind pengs", "123 55", {peng('E'), peng('S'), peng('W')}, '5', D, {2, 6, 22, 32}},
        {"great three dragons", "789 99", {peng('C'), peng('F'), gang('P')}, '9', Z, {0, 5, 6, 17, 22, 55}},
        {"little three dragons", "123 456 PP", {peng('C'), peng('F')}, 'P', D, {2, 6, 8, 22, 50}},
        {"two dragon pengs", "123 456 99", {peng('C'), peng('F')}, '9', D, {2, 6, 8, 22, 25}},
        {"four gangs",
         "55",
         {gang('1', false), gang('2'), gang('3'), gang('E', false)},
         '5',
         Z,
         {0, 6, 21, 22, 41, 57}},
        {"three gangs", "789 55", {gang('1'), gang('2'), gang('3', false)}, '8', D, {3, 6, 39, 41, 44}},
        {"three gangs, two concealed",
         "789 55",
         {gang('1'), gang('2', false), gang('3', false)},
         '8',
         D,
         {3, 6, 39, 41, 44}},
        {"two exposed gangs", "222 888 55", {gang('4'), gang('6')}, '5', D, {2, 14, 16, 19, 21, 39}},
        {"two concealed gangs", "123 789 55", {gang('E', false), gang('S', false)}, '5', Z, {2, 6, 7, 15, 18, 22, 24}},
        {"flower on the gang",
         "234 567 678 88",
         {gang('E', false)},
         '8',
         Z,
         {6, 8, 15, 18, 22, 28},
         [](FanContext& c) { c.gangReplacement = true; }},
        {"four concealed pengs", "111 333 555 777 99", {}, '9', Z, {0, 6, 39, 52}},
        {"four concealed pengs, the pair from a discard", "111 333 555 777 99", {}, '9', D, {6, 39, 52}},
        {"two concealed gangs and two concealed pengs",
         "444 666 88",
         {gang('1', false), gang('2', false)},
         '8',
         Z,
         {0, 6, 15, 24, 39, 52}},
        {"the last peng completed by a discard", "111 333 555 777 99", {}, '7', D, {6, 11, 21, 36, 39}},
        {"three concealed sets with a gang", "222 444 567 88", {gang('9', false)}, '5', D, {6, 11, 15, 36, 39}},
        {"two concealed pengs", "222 444 678 789 55", {}, '6', D, {11, 14, 39}},
        {"nine gates", "1112345678999 5", {}, '5', D, {14, 56}},
        {"nine gates, self-drawn", "1112345678999 5", {}, '5', Z, {0, 14, 56}},
        {"all above five", "666 88", {chi('6'), chi('7'), peng('9')}, '8', Z, {0, 6, 13, 30, 39}},
        {"all below five", "111 444 33", {chi('1'), chi('2')}, '3', D, {6, 13, 14, 31, 39}},
        // Pengs of consecutive ranks: 1, 2, 4, 5 are two pairs of neighbours, not three in a row.
        {"pengs 1 2 4 5", "99", {peng('1'), peng('2'), peng('4'), peng('5')}, '9', Z, {0, 2, 6, 21, 39}},
        {"pengs 1 2 3 5", "99", {peng('1'), peng('2'), peng('3'), peng('5')}, '9', Z, {0, 2, 6, 21, 39, 41}},
        {"pengs 2 3 4 6", "88", {peng('2'), peng('3'), peng('4'), peng('6')}, '8', Z, {0, 2, 16, 21, 39, 41}},
        {"pengs 1 3 5 7", "99", {peng('1'), peng('3'), peng('5'), peng('7')}, '9', Z, {0, 2, 6, 21, 39}},
        {"pengs 1 2 3 4", "99", {peng('1'), peng('2'), peng('3'), peng('4')}, '9', Z, {0, 2, 6, 39, 48}},
        // Mixed terminals and honours needs every meld and the pair to be 1, 9 or an honour.
        {"terminals and honours", "WW", {peng('1'), peng('9'), peng('E'), peng('S')}, 'W', Z, {0, 2, 22, 45}},
        {"terminals and honours, pair of 9",
         "99",
         {peng('1'), peng('E'), peng('S'), peng('W')},
         '9',
         Z,
         {0, 2, 22, 32, 45}},
        {"a pair of 5 spoils them", "55", {peng('1'), peng('9'), peng('E'), peng('S')}, '5', Z, {0, 2, 6, 21, 22}},
        // Two chis three apart, whichever was claimed first.
        {"runs 1 and 4, 4 claimed", "123 777 888 22", {chi('4')}, '8', D, {8, 39}},
        {"runs 1 and 4, 1 claimed", "456 777 888 22", {chi('1')}, '8', D, {8, 39}},
        // Seven pairs.
        {"seven pairs", "11 22 44 66 88 EE SS", {}, 'S', Z, {18, 22, 38}},
        {"seven pairs with four of a kind", "1111 22 44 66 88 99", {}, '9', D, {13, 38, 39}},
        {"seven pairs of honours", "EE SS WW NN CC FF PP", {}, 'P', Z, {18, 38, 51}},
        {"linked seven pairs", "11223344556677", {}, '7', D, {58}},
        {"linked seven pairs, self-drawn", "11223344556677", {}, '7', Z, {0, 58}},
        {"linked seven pairs from the wall's last tile", "22334455667788", {}, '8', Z, {26, 58}, wallEmpty},
    };
    return table;
}

std::string listText(const Patterns& patterns) {
    std::string text;
    for (auto p : patterns) text += std::to_string(p) + " ";
    return text;
}

TEST(Scoring, EveryHandOfTheTable) {
    for (const Win& win : wins()) {
        const auto scored = contextOf(win);
        EXPECT_EQ(listText(MJScoring::GetFanType(scored->context)), listText(win.expected)) << win.name;
    }
}

TEST(Scoring, TheTableShowsEveryPattern) {
    std::set<int> hit;
    for (const Win& win : wins())
        for (auto p : win.expected) hit.insert(p);
    for (int index = 0; index < kPatternCount; ++index)
        if (index != Fan::kFlowers && index != 29) {
            EXPECT_TRUE(hit.count(index)) << "pattern " << index;
        }
}

// An exclusion "A keeps B out" is shown by a hand of the table when the split it is scored by holds both A and B
// on their own, and its row keeps A without B.
TEST(Scoring, TheTableShowsEveryExclusion) {
    std::set<std::pair<int, int>> shown;
    for (const Win& win : wins()) {
        const auto scored = contextOf(win);
        const FanContext& c = scored->context;
        const Melds melds = c.melds[0];
        std::vector<tagAnalyseItem> splits;
        MJHandAnalysis::AnalyseCard(c.hand, melds, splits);
        tagTingCard ting;
        MJHandAnalysis::AnalyseTingCard(c.hand, melds, ting);
        for (const tagAnalyseItem& split : splits) {
            const FanInput input{c, split, ting};
            const FanRow held = MJFanPatterns::heldRow(input), row = MJFanPatterns::splitRow(input);
            for (int a = 0; a < kPatternCount; ++a)
                for (int b = 0; b < kPatternCount; ++b)
                    if (held[a] && held[b] && row[a] && !row[b]) shown.insert({a, b});
        }
    }
    // Pairs no split can show: seven pairs (38) and linked seven pairs (58) are never flags of a split, and some
    // patterns cannot meet in four melds (four equal runs leave no room for pengs, and so on).
    const std::set<std::pair<int, int>> cannotMeet = {
        // Seven pairs and linked seven pairs are flags of the seven-pairs row only.
        {58, 2},
        {58, 11},
        {58, 12},
        {58, 18},
        {58, 39},
        {38, 11},
        {53, 38},
        {47, 38},
        // One counts exactly what the other exceeds: three gangs of four, three or two concealed sets of four,
        // two dragon sets of three, three equal runs of four.
        {57, 44},
        {52, 36},
        {52, 14},
        {55, 25},
        {47, 40},
        // They need more than four melds between them, or a chi and no chi: four runs alike or three runs alike
        // beside three pengs in a row, four pengs in a row beside three runs alike.
        {47, 41},
        {48, 40},
        {40, 41},
        {41, 40},
        // All honours leaves no terminal; a self-drawn win is not won on a discard.
        {51, 45},
        {18, 11},
    };
    std::vector<std::string> missing;
    const auto require = [&](int a, int b) {
        if (!shown.count({a, b}) && !cannotMeet.count({a, b}))
            missing.push_back(std::to_string(a) + " keeps out " + std::to_string(b));
    };
    for (const PatternRule& rule : MJFanPatterns::splitRules())
        for (std::uint8_t a : rule.declinesIf) require(a, rule.index);
    for (const ClearingRule& rule : MJFanPatterns::clearingRules())
        for (std::uint8_t b : rule.clears) require(rule.trigger, b);
    EXPECT_TRUE(missing.empty()) << [&] {
        std::string text;
        for (const auto& m : missing) text += m + "\n";
        return text;
    }();
}

TEST(Scoring, SevenPairsRowsOfRanksAboveAndBelowFive) {
    struct Case {
        const char* concealed;
        char tile;
        Patterns expected;
    };
    const Case cases[] = {{"6666 7777 8888 99", '9', {13, 30, 38, 39}}, {"1111 2222 3333 44", '4', {13, 31, 38, 39}}};
    for (const Case& c : cases) {
        const auto scored = contextOf({"", c.concealed, {}, c.tile, D, {}});
        const std::vector<FanRow> rows = MJScoring::FanRows(scored->context);
        ASSERT_FALSE(rows.empty()) << c.concealed;
        Patterns set;
        for (int i = 0; i < kPatternCount; ++i)
            if (rows.back()[i]) set.push_back(std::uint8_t(i));
        EXPECT_EQ(listText(set), listText(c.expected)) << c.concealed;
    }
}

TEST(Scoring, PatternValues) {
    const std::pair<int, std::uint32_t> values[] = {
        {-1, 1},  {0, 1},   {9, 1},   {10, 2},  {16, 2},  {17, 4},  {20, 4},  {21, 6},  {25, 6},
        {26, 8},  {29, 8},  {30, 12}, {32, 12}, {33, 16}, {36, 16}, {37, 24}, {41, 24}, {42, 32},
        {45, 32}, {46, 48}, {48, 48}, {49, 64}, {53, 64}, {54, 88}, {58, 88}, {59, 1}};
    for (const auto& [index, value] : values) EXPECT_EQ(MJScoring::getFanTypeBeiShu(index), value) << index;
}

// "7 beside a run from 5": patterns 6 and 22, worth 7.
Win sevenFans() { return {"", "567 789 111 55", {peng('N')}, '7', D, {6, 22}}; }

TEST(Scoring, TotalsAddFlowersAndWinsAndMultiplyTheDoubles) {
    struct Case {
        int flowers, consecutive, doubles;
        ComputeData data;
    };
    const Case cases[] = {
        {0, 0, 0, {.total = 7, .sum = 7}},
        {0, 0, 2, {.total = 28, .sum = 7, .multiplier = 4}},
        {3, 0, 0, {.total = 10, .sum = 10, .flowers = 3}},
        {3, 2, 1, {.total = 24, .sum = 12, .flowers = 3, .consecutive = 2, .multiplier = 2}},
        {0, -1, 0, {.total = 7, .sum = 7}},
        {0, 0, 40, {.total = 0xFFFFFFFFu, .sum = 7, .multiplier = 0xFFFFFFFFu}},
    };
    for (const Case& c : cases) {
        const auto scored = contextOf(sevenFans());
        scored->context.flowerCount = c.flowers;
        scored->context.consecutiveWins = c.consecutive;
        scored->context.doubles = c.doubles;
        FanScore score;
        EXPECT_EQ(MJScoring::ComputeFanNums(scored->context, score), c.data.total) << c.doubles;
        EXPECT_EQ(score.patterns, (Patterns{6, 22}));
        EXPECT_EQ(score.values, (std::vector<std::uint32_t>{1, 6}));
        const ComputeData& d = score.data;
        EXPECT_EQ((std::array{d.total, d.sum, d.flowers, d.consecutive, d.multiplier, d.reserved}),
                  (std::array{c.data.total, c.data.sum, c.data.flowers, c.data.consecutive, c.data.multiplier, 0u}))
            << c.flowers << " " << c.consecutive << " " << c.doubles;
    }
}

TEST(Scoring, WhatIsNotAWonHandScoresNothing) {
    const std::vector<std::function<void(FanContext&)>> spoil = {
        [](FanContext& c) { c.winner = -1; },
        [](FanContext& c) { c.winner = 2; },
        [](FanContext& c) { c.winTile = 0; },
        [](FanContext& c) { c.winTile = 0x21; },
        [](FanContext& c) { c.winTile = 0x03; },          // not in the hand
        [](FanContext& c) { ++c.hand[0x13 - 0x11 + 9]; }, // fifteen tiles
    };
    for (std::size_t i = 0; i < spoil.size(); ++i) {
        const auto scored = contextOf(sevenFans());
        spoil[i](scored->context);
        FanScore score;
        score.patterns = {99};
        EXPECT_EQ(MJScoring::ComputeFanNums(scored->context, score), 0u) << i;
        EXPECT_EQ(score.patterns, Patterns{99}) << i;
        EXPECT_TRUE(MJScoring::GetFanType(scored->context).empty()) << i;
    }
}

} // namespace
} // namespace hall::mahjong
