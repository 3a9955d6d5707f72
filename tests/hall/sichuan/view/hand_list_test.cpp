// My Sichuan hand's tile list without nodes: the missing suit sorted last, the tiles a meld or a win takes, the
// ready-hand entry of a candidate and the test that the swapped-away tiles are gone.
#include <gtest/gtest.h>

#include "sichuan/rules/Operations.h"
#include "sichuan/view/hand/XLCHMyCardLogic.h"

namespace hall::sichuan {
namespace {

constexpr std::uint8_t w(int rank) { return tileOf(Suit::kCharacters, rank); }
constexpr std::uint8_t t(int rank) { return tileOf(Suit::kBamboo, rank); }
constexpr std::uint8_t d(int rank) { return tileOf(Suit::kDots, rank); }

// Adds the tiles one by one in the order given and does not sort, so a test that needs sorted
// tiles has to cause the sorting itself.
XLCHMyCardLogic listOf(std::initializer_list<std::uint8_t> tiles) {
    XLCHMyCardLogic list;
    for (std::uint8_t tile : tiles) list.addCard(tile);
    return list;
}

TEST(SichuanHandList, TheMissingSuitSortsLastAndNoneSortsByCode) {
    XLCHMyCardLogic list = listOf({d(2), w(5), t(1), d(1), w(1)});
    list.sortCardData(Suit::kCharacters);
    EXPECT_EQ(list.cards(), (HandTiles{t(1), d(1), d(2), w(1), w(5)}));
    list.sortCardData(0);
    EXPECT_EQ(list.cards(), (HandTiles{w(1), w(5), t(1), d(1), d(2)}));
    list.sortCardData(7); // no suit: plain order
    EXPECT_EQ(list.getCardData(0), w(1));
}

TEST(SichuanHandList, MeldsAndWinsTakeTheirTilesAndTheHandIsSortedAfter) {
    struct Case {
        std::uint32_t operation;
        int left;
    };
    // The list holds seven tiles, four of them t(3). A peng takes two, an added kong one, a direct
    // kong three and a concealed kong four, while a self-drawn win takes the winning tile. The
    // other operations take none, as their tile was never in this hand, yet the list is sorted all
    // the same.
    for (const Case c :
         {Case{Op::kPeng, 5}, Case{Op::kAddedKong, 6}, Case{Op::kDirectKong, 4}, Case{Op::kConcealedKong, 3},
          Case{Op::kSelfDrawn, 6}, Case{Op::kWinOnDiscard, 7}, Case{Op::kRobKong, 7}, Case{Op::kPass, 7}}) {
        SCOPED_TRACE(c.operation);
        XLCHMyCardLogic list = listOf({d(9), t(3), t(3), w(2), t(3), t(3), w(1)});
        list.deleteOpEndHandCard(c.operation, t(3), 0);
        EXPECT_EQ(list.getCurCardNum(), c.left);
        EXPECT_EQ(list.getCardData(0), w(1)); // sorted in every case
        EXPECT_EQ(list.getCardDataLast(), d(9));
    }
    XLCHMyCardLogic short_ = listOf({t(3), w(1)});
    // Removal stops when the copies run out: the one t(3) goes and w(1) must stay.
    short_.deleteOpEndHandCard(Op::kConcealedKong, t(3), 0); // fewer copies than the kong takes
    EXPECT_EQ(short_.getCurCardNum(), 1);
}

TEST(SichuanHandList, ACandidatesReadyEntryIsKeptAndANonCandidateGivesZeros) {
    XLCHGameLogicData data;
    // The ready table is searched by tile, not by hand index: t(7) has index 1 in the hand and
    // entry 0 in the table.
    data.tingTable.count = 1;
    data.tingTable.discards[0] = t(7);
    data.tingTable.entries[0].count = 2;
    data.tingTable.entries[0].tiles = {d(3), d(6)};
    XLCHMyCardLogic list = listOf({w(1), t(7)});
    EXPECT_TRUE(list.isTingCardIndx(1, data));
    EXPECT_FALSE(list.isTingCardIndx(0, data));
    EXPECT_EQ(list.getSelectTingHuCardData(1, data).tiles[1], d(6));
    EXPECT_EQ(list.getSelectTingHuCardData(0, data).count, 0);
}

TEST(SichuanHandList, TheSwappedTilesAreGoneOnceFewerThanTwelveRemain) {
    // Twelve tiles are the limit itself and still count as not swapped; removing one leaves eleven
    // and turns the answer.
    XLCHMyCardLogic list = listOf({w(1), w(2), w(3), w(4), w(5), w(6), w(7), w(8), w(9), t(1), t(2), t(3)});
    EXPECT_FALSE(list.isDelSwapCard());
    list.deleteCardIndx(0);
    EXPECT_TRUE(list.isDelSwapCard());
    XLCHGameLogicData data;
    // The model's array is longer than the hand, so handCount says how many tiles are real. The
    // update replaces the eleven old tiles instead of adding to them.
    data.hand[0] = {t(3), w(2)};
    data.handCount[0] = 2;
    list.updateHandCardData(data);
    EXPECT_EQ(list.getCurCardNum(), 2);
    EXPECT_TRUE(list.isHandCardCorrect(data));
    list.clear();
    EXPECT_EQ(list.getCurCardNum(), 0);
    EXPECT_FALSE(list.isHandCardCorrect(data));
}

} // namespace
} // namespace hall::sichuan
