// The Sichuan hand model record by record: the deal for banker and not, claims on discards and the rob of an added
// kong, what is known of an opponent's draw, the unseen counts of my waiting tiles, gold tables, the end of a hand,
// and counts beyond the arrays that it must clamp.
#include <gtest/gtest.h>

#include "sichuan/logic/XLCHGameLogicData.h"

namespace hall::sichuan {
namespace {

constexpr std::uint8_t w(int rank) { return tileOf(Suit::kCharacters, rank); }
constexpr std::uint8_t t(int rank) { return tileOf(Suit::kBamboo, rank); }

struct SichuanHandModel : ::testing::Test {
    XLCHGameLogicData data;

    // My chair 1; the deal gives me w1-w9, t1-t4 and, as banker, t5 as the 14th tile.
    void deal(int bankerChair) {
        data.setMyChairID(1);
        XLCH_MSG_SC_CardInfo record{.banker = bankerChair, .dice = {2, 5}, .wallCounts = {55, 0, 0, 0}};
        record.hand = {w(1), w(2), w(3), w(4), w(5), w(6), w(7),
                       w(8), w(9), t(1), t(2), t(3), t(4), std::uint8_t(bankerChair == 1 ? t(5) : 0)};
        data.gamePlayStartCard(record);
    }
    void discard(int chair, std::uint8_t tile, std::uint32_t mask = 0) {
        data.gamePlayOutCardResult({.tile = tile, .chair = chair, .mask = mask});
    }
    void operate(int chair, int provider, std::uint32_t op, std::uint8_t tile) {
        XLCH_MSG_SC_OperateResult record{.provider = provider, .operation = op, .tile = tile};
        record.acting[chair] = 1;
        data.gamePlayOperateResult(record);
    }
};

TEST_F(SichuanHandModel, TheDealGivesTheBankerFourteenAndADrawnTile) {
    deal(1);
    EXPECT_EQ(data.bankerView, 0);
    EXPECT_EQ(data.handCount[0], 14);
    EXPECT_EQ(data.drawnTile, t(5));
    EXPECT_EQ(data.handCount[1], 13);
    EXPECT_EQ(data.wallCount, 55);
    deal(3);
    EXPECT_EQ(data.bankerView, 2);
    EXPECT_EQ(data.handCount[0], 13);
    EXPECT_EQ(data.handCount[2], 14);
    EXPECT_EQ(data.drawnTile, 0);
}

TEST_F(SichuanHandModel, APengOnMyDiscardMovesTilesIntoTheMeldAndMarksTheDiscardTaken) {
    deal(1);
    data.phase = HandPhase::kPlay;
    const int before = data.tilesAccounted();
    discard(1, t(5)); // my discard
    EXPECT_EQ(data.handCount[0], 13);
    operate(3, 1, Op::kPeng, t(5)); // chair 3 sits opposite me
    EXPECT_EQ(data.handCount[2], 11);
    ASSERT_EQ(data.weaveCount[2], 1);
    EXPECT_EQ(data.weaves[2][0].operation, Op::kPeng);
    EXPECT_EQ(data.discards[0][0].taken, 1);
    EXPECT_EQ(data.currentView, 2);
    EXPECT_EQ(data.tilesAccounted(), before);
}

TEST_F(SichuanHandModel, AnAddedKongThatIsRobbedTurnsBackIntoAPengAndGivesTheWinnerTheTile) {
    deal(0);
    data.phase = HandPhase::kPlay;
    discard(1, w(9));
    operate(0, 1, Op::kPeng, w(9)); // chair 0 is my left (view 3)
    data.gamePlaySendCard({.tile = 0, .chair = 0});
    operate(0, 0, Op::kAddedKong, w(9));
    ASSERT_EQ(data.weaveCount[3], 1);
    EXPECT_EQ(data.weaves[3][0].operation, Op::kAddedKong);
    const int before = data.tilesAccounted();
    operate(2, 0, Op::kRobKong, w(9)); // my right robs it
    EXPECT_EQ(data.weaves[3][0].operation, Op::kPeng);
    ASSERT_EQ(data.wonCount[1], 1);
    EXPECT_EQ(data.wonTiles[1][0].operation, 0);
    EXPECT_EQ(data.wonTiles[1][0].tile, w(9));
    EXPECT_EQ(data.won[1], 1);
    EXPECT_EQ(data.viewMode[1], ViewMode::kLaidDown);
    EXPECT_EQ(data.tilesAccounted(), before);
}

TEST_F(SichuanHandModel, SeveralWinnersOnOneDiscardShareTheTile) {
    deal(1);
    data.phase = HandPhase::kPlay;
    const int before = data.tilesAccounted();
    discard(1, t(5));
    XLCH_MSG_SC_OperateResult record{.provider = 1, .operation = Op::kWinOnDiscard, .tile = t(5)};
    record.acting = {1, 0, 1, 1};
    data.gamePlayOperateResult(record);
    EXPECT_EQ(data.wonCount[1] + data.wonCount[2] + data.wonCount[3], 3);
    EXPECT_EQ(data.sharedWins, 2);
    EXPECT_EQ(data.tilesAccounted(), before);
}

TEST_F(SichuanHandModel, AnOpponentsDrawIsCountedAndSlottedOnlyWhileSeenThrough) {
    deal(1);
    data.gamePlaySendCard({.tile = 0, .chair = 2});
    EXPECT_EQ(data.handCount[1], 14);
    EXPECT_EQ(data.hand[1][0], 0);
    data.viewMode[2] = ViewMode::kSeenThrough;
    data.gamePlaySendCard({.tile = t(7), .chair = 3});
    EXPECT_EQ(data.handCount[2], 14);
    EXPECT_EQ(data.hand[2][0], t(7));
    // A full hand takes nothing more; a tile I do not hold leaves my hand unchanged.
    data.gamePlaySendCard({.tile = t(8), .chair = 3});
    EXPECT_EQ(data.handCount[2], 14);
    data.deleteHandCardByData(0, t(9));
    EXPECT_EQ(data.handCount[0], 14);
}

TEST_F(SichuanHandModel, OnlyMyOwnSeeThroughPropShowsTheOpponentsHands) {
    deal(0);
    data.gamePlayDJTouShi({.chair = 2, .seconds = 5});
    for (int view = 1; view <= 3; ++view) EXPECT_EQ(data.viewMode[view], ViewMode::kHidden) << view;
    data.gamePlayDJTouShi({.chair = 1, .seconds = 5});
    for (int view = 1; view <= 3; ++view) EXPECT_EQ(data.viewMode[view], ViewMode::kSeenThrough) << view;
    EXPECT_EQ(data.viewMode[0], ViewMode::kHidden);

    // The time is up: a seat that has won lies down again, the others stand; a view not seen through is left alone.
    data.won[2] = 1;
    for (int view = 0; view <= 4; ++view) data.seeThroughEnd(view);
    EXPECT_EQ(data.viewMode[1], ViewMode::kHidden);
    EXPECT_EQ(data.viewMode[2], ViewMode::kLaidDown);
    data.viewMode[3] = ViewMode::kLaidDown;
    data.seeThroughEnd(3);
    EXPECT_EQ(data.viewMode[3], ViewMode::kLaidDown);
}

TEST_F(SichuanHandModel, MyWaitingTilesLoseOneUnseenCopyPerDiscardNeverBelowZero) {
    deal(1);
    data.waitingTiles.count = 2;
    data.waitingTiles.tiles = {t(6), t(9)};
    data.waitingTiles.unseen = {1, 3};
    discard(2, t(6));
    discard(3, t(6));
    EXPECT_EQ(data.waitingTiles.unseen[0], 0);
    data.waitingTiles.count = 200; // a count beyond its nine places reads no further
    discard(0, t(9));
    EXPECT_EQ(data.waitingTiles.unseen[1], 2);
}

TEST_F(SichuanHandModel, AGoldChangeOfOneKindFillsItsRowByViewAndAnyOtherKindNothing) {
    deal(1);
    data.gameChangeGold({.kind = 8, .amounts = {-100, 300, -100, -100}});
    EXPECT_EQ(data.goldTable[3][0], 300);
    EXPECT_EQ(data.goldTable[3][3], -100);
    data.gameChangeGold({.kind = 96, .amounts = {1, 1, 1, 1}});
    for (const auto& row : data.goldTable)
        for (std::int32_t amount : row) EXPECT_TRUE(amount == 0 || amount == 300 || amount == -100);
}

TEST_F(SichuanHandModel, TheEndKeepsTheDiscardsAndClampsTheFinalHands) {
    deal(1);
    discard(1, t(5));
    XLCH_MSG_SC_GameEnd end;
    end.counts = {13, 200, 0, 2}; // a count past the 14 slots is clamped
    end.hands[1] = {t(3), w(1), w(2)};
    data.gamePlayEndMsg(end);
    EXPECT_EQ(data.phase, HandPhase::kNone);
    EXPECT_EQ(data.discardCount[0], 1);
    EXPECT_EQ(data.handCount[0], 14);
    EXPECT_EQ(data.hand[0][0], w(1));
    EXPECT_EQ(data.hand[0][2], t(3));
    EXPECT_EQ(data.handCount[3], 13);
}

TEST_F(SichuanHandModel, ASnapshotsCountsAreClampedToTheirArrays) {
    data.setMyChairID(2);
    XLCH_MSG_GS_PLAY play;
    play.phase = 5;
    play.wallCount = 1000;
    play.discardCount = {31, 255, 3, 0};
    play.weaveCount = {9, 0, 0, 0};
    play.wonCount = {0, 0, 21, 0};
    play.handCount = {20, 13, 13, 13};
    play.discards[1][2] = t(4);
    data.gameScenePlayingMsg(play);
    EXPECT_EQ(data.wallCount, Tile::kCount);
    EXPECT_EQ(data.discardCount[2], kMaxDiscards); // chair 0 at view 2
    EXPECT_EQ(data.discardCount[3], kMaxDiscards);
    EXPECT_EQ(data.weaveCount[2], kMaxWeaves);
    EXPECT_EQ(data.wonCount[0], kMaxWonTiles);
    EXPECT_EQ(data.won[0], 1);
    EXPECT_EQ(data.viewMode[0], ViewMode::kHidden); // my own hand is never laid down by a snapshot
    EXPECT_EQ(data.handCount[2], kHandSlots);
    EXPECT_EQ(data.discards[3][2].tile, t(4));
}

} // namespace
} // namespace hall::sichuan
