// Claims, gangs, seven pairs, the splits of a complete hand and the ting table.
#include "mahjong/rules/HandAnalysis.h"
#include "HandText.h"

#include <gtest/gtest.h>

namespace hall::mahjong {
namespace {

using testing::hand;
using testing::meld;
using testing::tile;

// Held tiles are given without the discard, and each case checks the chi, peng and gang estimates
// separately. A chi's side is the place of the claimed tile in the run: left means it is the
// lowest.
TEST(Claims, ChiPengAndGangOnADiscard) {
    struct Case {
        const char* held;
        char discard;
        std::uint8_t chi, peng, gang;
    };
    // With 6779 and an 8, 7-8-9 takes the 8 in the middle and 6-7-8 takes it on the right, so both
    // bits are set. Four 5s held still allow a peng but no gang, which wants exactly three beside
    // the discard. 13 with a 4 lacks both the 2 and the 5.
    const Case cases[] = {
        {"23 89 EE", '1', Op::kLeftChi, 0, 0},
        {"78 EE", '9', Op::kRightChi, 0, 0},
        {"6779", '8', Op::kMiddleChi | Op::kRightChi, 0, 0},
        {"1245 E", '3', Op::kLeftChi | Op::kMiddleChi | Op::kRightChi, 0, 0},
        {"EE S", 'E', 0, Op::kPeng, 0},
        {"EEE W", 'E', 0, Op::kPeng, Op::kGang},
        {"5555", '5', 0, Op::kPeng, 0},
        {"3 5", '4', Op::kMiddleChi, 0, 0},
        {"13", '4', 0, 0, 0},
    };
    for (const Case& c : cases) {
        const CardCounts held = hand(c.held);
        const std::uint8_t t = tile(c.discard);
        EXPECT_EQ(MJHandAnalysis::EstimateEatCard(held, t), c.chi) << c.held << " + " << c.discard;
        EXPECT_EQ(MJHandAnalysis::EstimatePengCard(held, t), c.peng) << c.held << " + " << c.discard;
        EXPECT_EQ(MJHandAnalysis::EstimateGangCard(held, t), c.gang) << c.held << " + " << c.discard;
    }
    // An honour, a flower or no tile is never eaten; none of them is found among the held kinds either.
    const CardCounts full = hand("123456789 ESWNCFP");
    // The hand has one of each playable kind, so a refusal cannot come from missing neighbours: E,
    // S and W lie side by side by index but make no run.
    for (std::uint8_t t : {std::uint8_t{0x11}, std::uint8_t{0x21}, std::uint8_t{0}, std::uint8_t{0xFF}})
        EXPECT_EQ(MJHandAnalysis::EstimateEatCard(full, t), 0) << int(t);
    EXPECT_EQ(MJHandAnalysis::EstimatePengCard(hand("11"), 0), 0);
    EXPECT_EQ(MJHandAnalysis::EstimateGangCard(hand("111"), 0), 0);
}

// The melds give two pengs that a held tile could extend and one chi that must not count.
TEST(Gangs, FourHeldAndAdditionsToAPeng) {
    const tagWeaveItem pengs[] = {meld(Op::kPeng, '7'), meld(Op::kPeng, 'E'), meld(Op::kLeftChi, '1')};
    tagGangCard gang;
    // The four 2s make a gang in hand and the single 7 extends the exposed peng. E is not held, so
    // its peng offers nothing.
    EXPECT_EQ(MJHandAnalysis::AnalyseGangCard(hand("2222 7 345 66"), pengs, gang), Op::kGang);
    ASSERT_EQ(gang.count, 2);
    EXPECT_EQ(gang.tiles[0], 0x02);
    EXPECT_EQ(gang.tiles[1], 0x07);
    // For a ting hand the four 2s are no longer offered, only the addition to the peng.
    EXPECT_EQ(MJHandAnalysis::AnalyseTingGangCard(hand("2222 7 345 66"), pengs, gang), Op::kGang);
    ASSERT_EQ(gang.count, 1);
    EXPECT_EQ(gang.tiles[0], 0x07);
    EXPECT_EQ(MJHandAnalysis::AnalyseGangCard(hand("2223 8 345 66"), pengs, gang), 0);
    // The record still held one gang from the call before, so a call that finds none has to reset
    // the count.
    EXPECT_EQ(gang.count, 0);
    // Never more than the record holds, whatever the hand.
    EXPECT_EQ(MJHandAnalysis::AnalyseGangCard(hand("1111 2222 3333 44"), {}, gang), Op::kGang);
    EXPECT_EQ(gang.count, 3);
    // Five melds are more than a hand can have, so even four 1s in hand yield nothing.
    const tagWeaveItem five[5] = {};
    EXPECT_EQ(MJHandAnalysis::AnalyseGangCard(hand("1111"), five, gang), 0);
}

TEST(SevenPairs, PairsFourOfAKindAndMelds) {
    EXPECT_TRUE(MJHandAnalysis::AnalyseHuQiDui(hand("11 22 33 44 55 EE PP"), {}));
    // Four of a kind counts as two pairs: 11 11 22 33 44 55 EE makes seven.
    EXPECT_TRUE(MJHandAnalysis::AnalyseHuQiDui(hand("1111 22 33 44 55 EE"), {}));
    EXPECT_FALSE(MJHandAnalysis::AnalyseHuQiDui(hand("111 22 33 44 55 EE P"), {}));
    const tagWeaveItem one[] = {meld(Op::kPeng, 'S')};
    // The same tiles passed above; the single meld alone rules them out.
    EXPECT_FALSE(MJHandAnalysis::AnalyseHuQiDui(hand("11 22 33 44 55 EE PP"), one));
    // Twelve tiles of pairs are not seven pairs.
    EXPECT_FALSE(MJHandAnalysis::AnalyseHuQiDui(hand("11 22 33 44 55 EE"), {}));
}

// The returned flag is dropped, so a hand that cannot be split shows up as an empty vector.
std::vector<tagAnalyseItem> splitsOf(const char* text, Melds melds = {}) {
    std::vector<tagAnalyseItem> items;
    MJHandAnalysis::AnalyseCard(hand(text), melds, items);
    return items;
}

// A split written as its pair and its melds' kinds and centres, e.g. "4: P1 P2 P3".
std::string describe(const tagAnalyseItem& item) {
    // The pair is a digit for characters; an honour's code is above 9 and prints as '?'.
    std::string text{char(item.pair < 10 ? '0' + item.pair : '?'), ':'};
    // A zero kind ends the list, so a hand that is only a pair gives "1:". Chis of each side share
    // the letter C, and an honour's centre prints as 0.
    for (int m = 0; m < 4 && item.kinds[m] != 0; ++m) {
        text += item.kinds[m] == Op::kPeng ? " P" : item.kinds[m] == Op::kGang ? " G" : " C";
        text += char('0' + (item.centres[m] < 10 ? item.centres[m] : 0));
    }
    return text;
}

std::vector<std::string> describeAll(const std::vector<tagAnalyseItem>& items) {
    std::vector<std::string> out;
    out.reserve(items.size());
    for (const auto& item : items) out.push_back(describe(item));
    return out;
}

TEST(Splits, EveryChoiceOfCandidatesInOrder) {
    using List = std::vector<std::string>;
    EXPECT_EQ(describeAll(splitsOf("11123")), List{"1: C1"});
    EXPECT_EQ(describeAll(splitsOf("11223355")), List{"5: C1 C1"});
    // With 1 as the pair, 1 222 333 44 splits as 1-2-3 and twice 2-3-4. The tiles hold 1-2-3 three
    // times over, and taking any one of them gives the same split, so it is listed three times;
    // repeats are kept.
    EXPECT_EQ(describeAll(splitsOf("111222333 44")),
              (List{"4: P1 P2 P3", "4: C1 C1 C1", "1: C1 C2 C2", "1: C1 C2 C2", "1: C1 C2 C2"}));
    EXPECT_EQ(describeAll(splitsOf("11")), List{"1:"});
    EXPECT_TRUE(splitsOf("12").empty());
}

TEST(Splits, ExposedMeldsComeFirstWithTheirOwnFields) {
    // Two stored melds plus eight tiles in hand, two melds and a pair, fill the four places. The
    // right chi on 5 stands for 3-4-5.
    const tagWeaveItem melds[] = {meld(Op::kRightChi, '5'), meld(Op::kGang, 'E', false)};
    const auto items = splitsOf("789 CCC 22", melds);
    ASSERT_EQ(items.size(), 1u);
    const tagAnalyseItem& item = items[0];
    EXPECT_EQ(item.pair, 0x02);
    // Found melds follow in the order of their lowest tiles: the chi 7-8-9 (index 6) before the red peng (13).
    EXPECT_EQ(item.kinds, (std::array<std::uint8_t, 4>{Op::kRightChi, Op::kGang, Op::kLeftChi, Op::kPeng}));
    // Only the exposed chi is public; the concealed gang and the melds found in hand are 0.
    EXPECT_EQ(item.publics, (std::array<std::uint8_t, 4>{1, 0, 0, 0}));
    EXPECT_EQ(item.centres, (std::array<std::uint8_t, 4>{0x05, 0x11, 0x07, 0x15}));
    EXPECT_EQ(item.tiles[0], (std::array<std::uint8_t, 4>{3, 4, 5, 0}));
    EXPECT_EQ(item.tiles[1], (std::array<std::uint8_t, 4>{0x11, 0x11, 0x11, 0x11}));
    EXPECT_EQ(item.tiles[2], (std::array<std::uint8_t, 4>{7, 8, 9, 0}));
    EXPECT_EQ(item.tiles[3], (std::array<std::uint8_t, 4>{0x15, 0x15, 0x15, 0}));
}

TEST(Splits, WrongSizesAndTooManyMeldsLeaveTheVectorAlone) {
    // These hold 3, 4, 6, 7 and 10 tiles; without exposed melds a hand needs a multiple of three
    // plus two. The vector starts with one entry so that a change to its size would show.
    for (const char* text : {"111", "1111", "111222", "1112223", "111222333E"}) {
        std::vector<tagAnalyseItem> items(1);
        EXPECT_FALSE(MJHandAnalysis::AnalyseCard(hand(text), {}, items) && items.size() > 1) << text;
        EXPECT_EQ(items.size(), 1u) << text;
    }
    // Four exposed melds leave room for nothing but the pair: a hand of five more tiles cannot be split.
    const tagWeaveItem four[] = {meld(Op::kPeng, '1'), meld(Op::kPeng, '2'), meld(Op::kPeng, '3'),
                                 meld(Op::kPeng, '4')};
    std::vector<tagAnalyseItem> items;
    EXPECT_FALSE(MJHandAnalysis::AnalyseCard(hand("567 EE"), four, items));
    EXPECT_TRUE(MJHandAnalysis::AnalyseCard(hand("EE"), four, items));
    EXPECT_EQ(MJHandAnalysis::AnalyseChiHuCard(hand("567 E"), four, tile('E')), 0);
}

TEST(WinTest, SelfDrawnAndDiscardedTilesAnswerTheSame) {
    EXPECT_EQ(MJHandAnalysis::AnalyseChiHuCard(hand("123 456 789 EEE S"), {}, tile('S')), Op::kChiHu);
    // The second P completes seven pairs, which win here although the tiles form no melds.
    EXPECT_EQ(MJHandAnalysis::AnalyseChiHuCard(hand("11 22 33 44 55 EE P"), {}, tile('P')), Op::kChiHu);
    EXPECT_EQ(MJHandAnalysis::AnalyseChiHuCard(hand("123 456 789 EEE S"), {}, tile('W')), 0);
    EXPECT_EQ(MJHandAnalysis::AnalyseChiHuCard(hand("123 456 789 EEE S"), {}, 0), 0);
    EXPECT_EQ(MJHandAnalysis::AnalyseChiHuCard(hand("123 456 789 EEE S"), {}, 0x21), 0);
    const tagWeaveItem one[] = {meld(Op::kPeng, 'N')};
    EXPECT_EQ(MJHandAnalysis::AnalyseChiHuCard(hand("123 456 789 S"), one, tile('S')), Op::kChiHu);
}

// Made-up hands with more than four of a kind are answered count by count, the same way.
TEST(WinTest, CountsAboveFour) {
    struct Case {
        const char* text;
        bool complete;
    };
    // Five 1s serve as a peng and the pair, six as two pengs. Four E beside a lone S leave two odd
    // tiles and fail.
    const Case cases[] = {{"11111 234 567 EEE", true},
                          {"EEEEE 123 456 789", true},
                          {"EEEE 123 456 789 S", false},
                          {"111111 22 345 678", true},
                          {"55555 123 78 SSSS", false}};
    for (const Case& c : cases) EXPECT_EQ(MJHandAnalysis::IsCompleteHand(hand(c.text), 0), c.complete) << c.text;
    // A meld count past four leaves no room, however large (3 x count must not wrap round).
    EXPECT_FALSE(MJHandAnalysis::IsCompleteHand(hand("EE"), SIZE_MAX / 3 + 1));
    CardCounts full{};
    // Adding the offered 1 to a count of 255 would wrap a byte to zero. From 254 it reaches 255
    // without wrapping, and that is no hand either.
    full[0] = 0xFF;
    EXPECT_EQ(MJHandAnalysis::AnalyseChiHuCard(full, {}, 0x01), 0);
    full[0] = 0xFE;
    EXPECT_EQ(MJHandAnalysis::AnalyseChiHuCard(full, {}, 0x01), 0);
}

TEST(Ting, DiscardsAndTheirWinningTiles) {
    tagTingCard ting;
    EXPECT_EQ(MJHandAnalysis::AnalyseTingCard(hand("1112345678999 E"), {}, ting), Op::kTing);
    ASSERT_EQ(ting.count, 4);
    // Discards come in tile order, with zeros in the unused places. Without the 2 the rest is 111
    // 345 678 999 and a lone E, which waits on E; 5 and 8 work alike.
    EXPECT_EQ(ting.discards, (std::array<std::uint8_t, 14>{0x02, 0x05, 0x08, 0x11}));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(ting.entries[i].count, 1);
        EXPECT_EQ(ting.entries[i].tiles[0], 0x11);
    }
    // Throwing E leaves 1112345678999, which each of the nine characters completes.
    const tagTingHuCard& nine = ting.entries[3];
    EXPECT_EQ(nine.count, 9);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(nine.tiles[i], i + 1);

    tagTingCard none;
    EXPECT_EQ(MJHandAnalysis::AnalyseTingCard(hand("1357 9 EESSWWN CF"), {}, none), 0);
    EXPECT_EQ(none.count, 0);
}

TEST(Ting, AWinningTileHeldFourTimesIsNotOfferedButIsListed) {
    // The 13 tiles hold all four of 1: the ting table leaves 1 out, the list of winning tiles keeps it.
    tagTingHuCard listed;
    ASSERT_TRUE(MJHandAnalysis::AnalyseTingHuCard(hand("1111 234 567 EEE"), {}, listed));
    EXPECT_EQ(listed.count, 3);
    // A fifth 1 would give 111 and the pair 11; a 4 gives 111 123 44 567, and a 7 gives 111 123
    // 456 77.
    EXPECT_EQ(listed.tiles, (std::array<std::uint8_t, 9>{0x01, 0x04, 0x07}));
    tagTingCard table;
    ASSERT_EQ(MJHandAnalysis::AnalyseTingCard(hand("1111 234 567 EEE S"), {}, table), Op::kTing);
    ASSERT_EQ(table.count, 3);
    // Throwing a 1 would also leave a hand waiting on S, but a kind held four times is not listed
    // as a discard.
    EXPECT_EQ(table.discards, (std::array<std::uint8_t, 14>{0x04, 0x07, 0x12}));
    const tagTingHuCard& afterSouth = table.entries[2];
    EXPECT_EQ(afterSouth.count, 2);
    EXPECT_EQ(afterSouth.tiles, (std::array<std::uint8_t, 9>{0x04, 0x07}));
    // Wrong sizes are refused.
    tagTingHuCard wrong;
    // Twelve tiles cannot be one short of a complete hand.
    EXPECT_FALSE(MJHandAnalysis::AnalyseTingHuCard(hand("1111 234 567 EE"), {}, wrong));
}

} // namespace
} // namespace hall::mahjong
