// Wins and their settlement on laid-out hands: the marks of a win on the dealt tiles, on the first draw, on the
// banker's first discard and after a ting on the first discard; the payout capped at the loser's gold and the
// top-up that follows, and the cap of a computer with gold of its own; the win refused for too few fans, the double
// that declines it and what the double is worth.
#include <gtest/gtest.h>

#include "mahjong_offline/OfflineTable.h"

namespace hall::mahjong::test {
namespace {

// These are the numbers the end record lists in its patterns and must stay equal to those the
// service writes there.
constexpr int kHeavenlyWin = 46, kEarthlyWin = 42, kHumanWin = 37, kHeavenlyTing = 33;

const TileList kComplete13 = tiles("111 222 333 444 5"); // waiting on 5
const TileList kQuiet = tiles("147 258 369 ESW C");
const TileList kHonours = tiles("EEE SSS WWW CC F N");

// Searches just the first patternCount entries. The rest of the array is not part of the result,
// and a match there must not count.
bool hasPattern(const MSG_S_GameEnd& end, int pattern) {
    return std::find(end.patterns.begin(), end.patterns.begin() + end.patternCount, pattern) !=
           end.patterns.begin() + end.patternCount;
}

TEST(OfflineSettlement, AWinOnTheDealtTilesIsCappedAtTheLosersGold) {
    OfflineConfig config;
    // Low enough that the win is worth more than the loser owns. The computer is given no gold of
    // its own, so both chairs start with 2500.
    config.startGold = 2500;
    OfflineTable table(1, SeatKind::Script, SeatKind::Script, config);
    table.deal(wallFor(kComplete13, kQuiet, tiles("5")));
    auto start = table.lastRecord<MSG_S_GameStart>(0);
    ASSERT_TRUE(start->offer.mask & Op::kZiMo);
    EXPECT_EQ(start->turnSeconds, 5);
    EXPECT_GT(start->previewFans, 0);
    EXPECT_EQ(start->previewGold, start->previewFans * 100);
    EXPECT_EQ(table.lastRecord<MSG_S_GameStart>(1)->offer.mask, 0u) << "the offer is the banker's own";

    const std::size_t sent = table.records.size();
    // The win is on offer, so the tile is the one thing wrong. The refusal must leave the offer
    // open, because the same win with the right tile follows.
    table.now(0, MJRequests::operate("", Op::kZiMo, tile('9'))); // a tile it does not hold
    EXPECT_EQ(table.records.size(), sent);

    table.now(0, MJRequests::operate("", Op::kZiMo, tile('5')));
    auto end = table.lastRecord<MSG_S_GameEnd>(1);
    ASSERT_TRUE(end);
    EXPECT_EQ(end->winner, 0);
    EXPECT_EQ(end->winKind, Op::kZiMo);
    EXPECT_TRUE(hasPattern(*end, kHeavenlyWin));
    // Guards the test itself: if the win were worth 2500 or less, the cap would not come into play
    // and the checks below would pass without it.
    EXPECT_GT(end->fanTotal * 100, 2500);
    EXPECT_TRUE(end->paidOut);
    EXPECT_EQ(end->goldChange[0], 2500);
    EXPECT_EQ(end->goldChange[1], -2500);
    EXPECT_EQ(end->winningTile, tile('5'));
    // The winning tile is reported apart from the hand, so 13 are counted here and not 14.
    EXPECT_EQ(end->winnerHand.count, 13);
    EXPECT_EQ(end->continueSeconds, 10);
    EXPECT_FALSE(end->drawn);
    // 2500 of its own and 2500 won. The loser drops to 0 and is topped up afterwards, so the end
    // record still says -2500 while the balance already reads 100000.
    EXPECT_EQ(table.service.getUserGoldByChairId(0), 5000);
    EXPECT_EQ(table.service.getUserGoldByChairId(1), 100000) << "a loser left with nothing is topped up";
    EXPECT_EQ(table.shownGold[1], 100000);
    EXPECT_EQ(table.service.hand().status, OfflineHand::Free);
    EXPECT_EQ(table.service.tileCensus(), 72);
    // The service keeps the last end record byte for byte as it was sent, and that record is also
    // the last one sent.
    EXPECT_EQ(table.service.lastGameEnd(), table.records.back().bytes);
}

// The computer's gold of its own, when it has one, is what it holds and what caps its payout.
TEST(OfflineSettlement, TheComputersOwnGoldCapsWhatItPays) {
    OfflineConfig config;
    config.startGold = 100000;
    config.computerStartGold = 2500;
    // Turns the top-up off for this case: the loser ends at 0, which is not below 0, so the
    // balance shows the bare result of the payout.
    config.topUpBelow = 0;
    OfflineTable table(1, SeatKind::Script, SeatKind::Script, config);
    EXPECT_EQ(table.service.getUserGoldByChairId(1), 2500);
    table.deal(wallFor(kComplete13, kQuiet, tiles("5")));
    table.now(0, MJRequests::operate("", Op::kZiMo, tile('5')));
    auto end = table.lastRecord<MSG_S_GameEnd>(1);
    ASSERT_TRUE(end);
    EXPECT_EQ(end->goldChange[0], 2500);
    EXPECT_EQ(end->goldChange[1], -2500);
    EXPECT_EQ(table.service.getUserGoldByChairId(0), 102500);
    EXPECT_EQ(table.service.getUserGoldByChairId(1), 0);
}

TEST(OfflineSettlement, WinMarksFollowWhenAndHowTheHandWasWon) {
    // A hand described as data: both hands, the draws, and the requests to play in order, each
    // with the chair that sends it.
    struct Case {
        const char* what;
        TileList hand0, hand1, draws;
        std::vector<std::pair<int, GameRequest>> play;
        int winner;
        int pattern;
    };
    // The first tile of the draws is always the banker's fourteenth. In the third case chair 0
    // lets P go, chair 1 draws 5 and gives it up to wait on N, chair 0 draws C and lets its N go,
    // and chair 1 wins on that.
    const Case cases[] = {
        {"on the banker's first discard",
         kQuiet,
         kComplete13,
         tiles("5"),
         {{0, MJRequests::outCard("", tile('5'))}, {1, MJRequests::operate("", Op::kChiHu, tile('5'))}},
         1,
         kHumanWin},
        {"on the first draw",
         kQuiet,
         kComplete13,
         tiles("P 5"),
         {{0, MJRequests::outCard("", tile('P'))}, {1, MJRequests::operate("", Op::kZiMo, tile('5'))}},
         1,
         kEarthlyWin},
        {"after a ting with the first discard",
         kHonours,
         tiles("111 222 333 444 N"),
         tiles("P 5 C"),
         {{0, MJRequests::outCard("", tile('P'))},
          {1, MJRequests::ting("", tile('5'))},
          {0, MJRequests::outCard("", tile('N'))},
          {1, MJRequests::operate("", Op::kChiHu, tile('N'))}},
         1,
         kHeavenlyTing},
    };
    for (const Case& c : cases) {
        OfflineTable table(1, SeatKind::Script, SeatKind::Script);
        table.deal(wallFor(c.hand0, c.hand1, c.draws));
        // now() has each request taken at once, so no waiting time has to pass and none replaces
        // the one before.
        for (const auto& [chair, request] : c.play) table.now(chair, request);
        auto end = table.lastRecord<MSG_S_GameEnd>(0);
        ASSERT_TRUE(end) << c.what;
        EXPECT_EQ(end->winner, c.winner) << c.what;
        EXPECT_TRUE(hasPattern(*end, c.pattern)) << c.what;
        EXPECT_EQ(end->goldChange[0] + end->goldChange[1], 0) << c.what;
        // The full value is paid because the default gold covers it; a win worth more than the
        // loser holds would be capped and fail here.
        EXPECT_EQ(end->goldChange[c.winner], end->fanTotal * 100) << c.what;
        EXPECT_EQ(table.service.tileCensus(), 72) << c.what;
    }
}

// Chair 1 may win on the banker's 5 but needs more fans than the win has; it may still chi (3 4 5) or double.
class TooFewFans : public ::testing::Test {
protected:
    void SetUp() override {
        OfflineConfig config;
        // Far more than this win is worth. The minimum does not hide the offer; it is applied when
        // the win is asked for.
        config.qiHuFan = 1000;
        table = std::make_unique<OfflineTable>(1, SeatKind::Script, SeatKind::Script, config);
        // The first 5 is the banker's fourteenth tile and is let go at once; the second is the one
        // chair 1 draws if it passes.
        table->deal(wallFor(kQuiet, kComplete13, tiles("5 5")));
        table->now(0, MJRequests::outCard("", tile('5')));
    }
    std::unique_ptr<OfflineTable> table;
};

TEST_F(TooFewFans, TheWinIsRefusedAndTheDoubleDeclinesIt) {
    auto offer = table->lastRecord<MSG_S_OutCardResult>(1);
    // Exact, not a bit test: chair 1 holds a single 5 and no 6, so neither a peng nor another chi
    // can be on offer.
    ASSERT_EQ(offer->mask, Op::kChiHu | Op::kRightChi);
    EXPECT_GT(offer->previewFans, 0);
    EXPECT_EQ(table->lastRecord<MSG_S_OutCardResult>(0)->previewFans, 0) << "the preview is the offered chair's own";
    const std::size_t sent = table->records.size();
    table->now(1, MJRequests::operate("", Op::kChiHu, tile('5')));
    EXPECT_EQ(table->records.size(), sent);
    EXPECT_EQ(table->service.hand().status, OfflineHand::Playing);

    table->now(1, MJRequests::doubleUp(""));
    auto doubled = table->lastRecord<MSG_S_Double>(0);
    ASSERT_TRUE(doubled);
    EXPECT_EQ(doubled->chair, 1);
    // Indexed by chair: chair 0 has not doubled and stands at 0, chair 1 at 2.
    EXPECT_EQ(doubled->multiplier, (std::array<std::int32_t, kSeats>{0, 2}));
    EXPECT_EQ(doubled->mask, Op::kRightChi) << "the chi is still on offer";
    EXPECT_FALSE(doubled->mustDiscard);
    // It is nobody's turn while the chi waits for an answer. Doubling gives up the win but does
    // not settle the claim.
    EXPECT_EQ(table->service.hand().current, -1);
    // The first double took the win out of the offer, so this one finds none to decline and sends
    // no record.
    table->now(1, MJRequests::doubleUp(""));
    EXPECT_EQ(table->countOf(MSG_S_Double::kId, 0), 1u) << "nothing left to double";
}

TEST_F(TooFewFans, ADoubledWinIsWorthTwice) {
    // The same hand twice: chair 1 passes the claim and draws the second 5, once after doubling and once not.
    OfflineConfig config;
    config.qiHuFan = 1000;
    // A second table under the same rules and with the same wall, so the double is the one
    // difference between the two previews.
    OfflineTable plain(1, SeatKind::Script, SeatKind::Script, config);
    plain.deal(wallFor(kQuiet, kComplete13, tiles("5 5")));
    plain.now(0, MJRequests::outCard("", tile('5')));
    plain.now(1, MJRequests::operate("", Op::kPass, 0));
    table->now(1, MJRequests::doubleUp(""));
    // The chi is still open after the double, so a pass is needed here as well before chair 1
    // draws.
    table->now(1, MJRequests::operate("", Op::kPass, 0));
    auto once = plain.lastRecord<MSG_S_SendCard>(1);
    auto twice = table->lastRecord<MSG_S_SendCard>(1);
    ASSERT_TRUE(once && twice);
    // The self-drawn win is offered although it lies below the minimum, and that is what gives
    // both draws a preview to compare.
    ASSERT_TRUE(once->offer.mask & Op::kZiMo);
    EXPECT_EQ(twice->previewFans, 2 * once->previewFans);
}

TEST(OfflineSettlement, ADrawnHandMovesNoGold) {
    OfflineTable table(3, SeatKind::Passive, SeatKind::Passive);
    table.login();
    // One draw is named and the wall is still complete: wallFor supplies the remaining tiles.
    ASSERT_TRUE(table.service.presetNextDeal(wallFor(kQuiet, tiles("147 258 369 ESW N"), tiles("P")), 1, 1));
    const HandResult result = table.playHand(2000);
    ASSERT_TRUE(result.drawn);
    auto end = table.lastRecord<MSG_S_GameEnd>(0);
    EXPECT_EQ(end->goldChange, (std::array<std::int32_t, kSeats>{0, 0}));
    // A value of its own, since 0 would name chair 0 as the winner.
    EXPECT_EQ(end->winner, MSG_S_GameEnd::kNoWinner);
    EXPECT_EQ(end->patternCount, 0);
    EXPECT_EQ(table.service.getUserGoldByChairId(0), 100000);
    // Unlike a win, a drawn hand leaves no stored end record behind, though the record itself was
    // sent.
    EXPECT_TRUE(table.service.lastGameEnd().empty());
}

} // namespace
} // namespace hall::mahjong::test
