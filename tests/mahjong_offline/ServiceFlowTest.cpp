// The service's message path and progress: the login of both seats, the dice that choose the banker, the single
// progress timer that requests never touch, the one waiting request of the local player, and the ready that only
// counts while no hand runs.
#include <gtest/gtest.h>

#include "mahjong/protocol/TableRecords.h"
#include "mahjong_offline/OfflineTable.h"

namespace hall::mahjong::test {
namespace {

// Nobody's hand completes and nobody can claim the banker's first discard (a white dragon chair 1 does not hold).
const TileList kQuietHand0 = tiles("147 258 369 ESW N");
// Chair 1 differs from chair 0 in its last tile alone, C for N. Neither hand has a pair, so no
// single discard can be claimed for a peng.
const TileList kQuietHand1 = tiles("147 258 369 ESW C");
// The first tile goes to the banker as the fourteenth, whichever chair that is; the others are
// drawn in this order.
const TileList kQuietDraws = tiles("P F 1 2 3 4");

// Keeps the login records that the plain table does not expose to the tests, decoded as they
// arrive. Seats are appended, so their order in the vector is the order in which the players
// entered.
struct LoginRecords : OfflineTable {
    using OfflineTable::OfflineTable;
    void loginSuccess(net::ByteSpan record) override { login_ = LoginSuccess::read(net::ByteReader(record)); }
    void userEnterDesk(net::ByteSpan record) override {
        seats.push_back(*MSG_GC_UserBaseInfo::read(net::ByteReader(record)));
    }
    void sceneFree(net::ByteSpan record) override { free_ = MSG_GS_FREE::read(net::ByteReader(record)); }
    std::optional<LoginSuccess> login_;
    std::vector<MSG_GC_UserBaseInfo> seats;
    std::optional<MSG_GS_FREE> free_;
};

TEST(OfflineService, LogsBothSeatsInOneSecondAfterInit) {
    LoginRecords table(1, SeatKind::Script, SeatKind::Script);
    table.service.init();
    // Stops just short of the second, then just past it, so a login that comes too early fails as
    // surely as one that never comes.
    table.clock.advance(0.9);
    EXPECT_FALSE(table.loggedIn);
    table.clock.advance(0.2);
    ASSERT_TRUE(table.loggedIn);
    ASSERT_TRUE(table.login_);
    EXPECT_EQ(table.login_->userId, 1234);
    EXPECT_EQ(table.login_->gold, 100000);
    ASSERT_EQ(table.seats.size(), 2u);
    EXPECT_EQ(table.seats[0].chair, 0);
    EXPECT_EQ(table.seats[0].status, USER_STATUS::Seated);
    EXPECT_EQ(table.seats[1].userId, 88888);
    EXPECT_EQ(table.seats[1].chair, 1);
    // The computer enters ready while chair 0 is merely seated, which is why one ready from the
    // local player is enough to start a deal.
    EXPECT_EQ(table.seats[1].status, USER_STATUS::Ready);
    EXPECT_FALSE(table.seats[1].nickname.empty());
    ASSERT_TRUE(table.free_);
    EXPECT_EQ(table.free_->fanGold, 100);
    EXPECT_EQ(table.shownGold[0], 100000);
    EXPECT_EQ(table.shownGold[1], 100000);
}

TEST(OfflineService, DiceChooseTheBanker) {
    struct Case {
        std::uint8_t die1, die2;
        int banker;
    };
    // An even sum makes chair 0 the banker and an odd one chair 1: 3+5=8 gives 0, 2+5=7 gives 1.
    for (const Case c : {Case{3, 5, 0}, Case{2, 5, 1}, Case{6, 6, 0}, Case{1, 2, 1}}) {
        OfflineTable table(1, SeatKind::Script, SeatKind::Script);
        table.deal(wallFor(kQuietHand0, kQuietHand1, kQuietDraws), c.die1, c.die2);
        EXPECT_EQ(table.service.hand().banker, c.banker) << int(c.die1) << "+" << int(c.die2);
        auto deal = table.lastRecord<MSG_S_SendHandCard>(c.banker);
        ASSERT_TRUE(deal);
        // The fourteenth place tells the two deals apart: the banker's holds the first tile of the
        // draws, the other chair's holds 0.
        EXPECT_EQ(deal->hand[13], tile('P'));
        // The set has 72 tiles, and 14 + 13 = 27 are dealt, which leaves 45.
        EXPECT_EQ(deal->wallCount, 45);
        EXPECT_EQ(table.lastRecord<MSG_S_SendHandCard>(1 - c.banker)->hand[13], 0);
    }
}

TEST(OfflineService, ProgressStepsFollowReadyOneThenFiveThenOneSecond) {
    OfflineTable table(1, SeatKind::Script, SeatKind::Script);
    table.login();
    // Must come before the ready, since the next deal uses the preset wall and dice. Dice of 1 and
    // 1 sum to an even number, so chair 0 is the banker.
    ASSERT_TRUE(table.service.presetNextDeal(wallFor(kQuietHand0, kQuietHand1, kQuietDraws), 1, 1));
    const double start = table.clock.now();
    table.ready();
    // The ready waits 0.1 seconds before it is taken and the deal follows 1 second later, at 1.1.
    // The two checks stand on either side of it, at 1.05 and 1.15.
    table.clock.advance(1.05);
    EXPECT_EQ(table.countOf(MSG_S_SendHandCard::kId, 0), 0u);
    table.clock.advance(0.1);
    EXPECT_EQ(table.countOf(MSG_S_SendHandCard::kId, 0), 1u);
    EXPECT_EQ(table.service.hand().status, OfflineHand::Dealing);
    // Runs on to the last step that is due and leaves the clock there; the elapsed time checked
    // below relies on that.
    table.settle();
    EXPECT_EQ(table.service.hand().status, OfflineHand::Playing);
    // No flowers: the first turn comes 1.1 + 5 + 1 seconds after the ready.
    EXPECT_NEAR(table.clock.now() - start, 7.1, 1e-9);
    EXPECT_EQ(table.countOf(MSG_S_GameStart::kId, 1), 1u);
}

TEST(OfflineService, RequestsNeverCancelAPendingProgressStep) {
    OfflineTable table(1, SeatKind::Script, SeatKind::Script);
    table.login();
    ASSERT_TRUE(table.service.presetNextDeal(wallFor(kQuietHand0, kQuietHand1, kQuietDraws), 1, 1));
    table.ready();
    table.clock.advance(1.2); // dealt; the flowers step waits
    ASSERT_EQ(table.service.hand().status, OfflineHand::Dealing);
    // A discard, a second ready and a double, while the step waits: each is taken and ignored.
    table.send(0, MJRequests::outCard("", tile('P')));
    // Longer than the 0.1 seconds a request waits, so the discard is really taken before the ready
    // follows. With a shorter gap the ready would replace it and the test would prove less.
    table.clock.advance(0.2);
    table.ready();
    table.clock.advance(0.2);
    table.send(1, MJRequests::doubleUp(""));
    table.settle();
    EXPECT_EQ(table.service.hand().status, OfflineHand::Playing);
    // Had a request restarted the progress timer or begun a second deal, one of these counts would
    // differ. The zero shows that the early discard was not kept for the first turn either.
    EXPECT_EQ(table.countOf(MSG_S_SendHandCard::kId, 0), 1u);
    EXPECT_EQ(table.countOf(MSG_S_GameStart::kId, 0), 1u);
    EXPECT_EQ(table.countOf(MSG_S_OutCardResult::kId, 0), 0u);
}

TEST(OfflineService, ReadyIsRefusedWhileAHandRunsOrADealWaits) {
    OfflineTable table(1, SeatKind::Script, SeatKind::Script);
    table.deal(wallFor(kQuietHand0, kQuietHand1, kQuietDraws));
    // A copy, not a reference, because the service goes on changing its own hand.
    const OfflineHand before = table.service.hand();
    table.ready();
    table.settle();
    EXPECT_EQ(table.countOf(MSG_S_SendHandCard::kId, 0), 1u);
    EXPECT_EQ(table.service.hand().seats[0].hand, before.seats[0].hand);
    EXPECT_EQ(table.service.hand().wallLeft, before.wallLeft);

    // Between hands a ready deals once, however often it is pressed while the deal waits.
    OfflineTable between(2, SeatKind::Script, SeatKind::Script);
    between.login();
    between.ready();
    between.clock.advance(0.5);
    // Taken at 0.6, while the deal is still due at 1.1; it must neither add a second deal nor push
    // the first one back.
    between.ready();
    between.clock.advance(0.7);
    // At 1.2 the tiles are already dealt, so this ready meets a hand in its Dealing state and is
    // refused for that reason.
    between.ready();
    between.settle();
    EXPECT_EQ(between.countOf(MSG_S_SendHandCard::kId, 0), 1u);
    EXPECT_EQ(between.countOf(MSG_S_GameStart::kId, 0), 1u);
}

TEST(OfflineService, OnlyTheLastOfTwoQuickRequestsIsTaken) {
    OfflineTable table(1, SeatKind::Script, SeatKind::Script);
    table.deal(wallFor(kQuietHand0, kQuietHand1, kQuietDraws));
    table.send(0, MJRequests::outCard("", tile('N')));
    // The wait starts again with the second request: 0.05 + 0.09 = 0.14 seconds after the first
    // nothing has been taken, and at 0.11 after the second the P is.
    table.clock.advance(0.05);
    table.send(0, MJRequests::outCard("", tile('P')));
    table.clock.advance(0.09);
    EXPECT_EQ(table.countOf(MSG_S_OutCardResult::kId, 0), 0u);
    table.clock.advance(0.02);
    ASSERT_EQ(table.countOf(MSG_S_OutCardResult::kId, 0), 1u);
    EXPECT_EQ(table.lastRecord<MSG_S_OutCardResult>(0)->tile, tile('P'));
    // The N is still in the hand, so the first request was dropped and not merely overtaken.
    EXPECT_EQ(table.service.hand().seats[0].hand[MJCard::SwitchToCardIndex(tile('N'))], 1);
}

TEST(OfflineService, MalformedAndOutOfTurnRequestsChangeNothing) {
    OfflineTable table(1, SeatKind::Script, SeatKind::Script);
    table.deal(wallFor(kQuietHand0, kQuietHand1, kQuietDraws));
    // A refused request gets no answer at all, so an unchanged number of records is part of the
    // expectation.
    const std::size_t sent = table.records.size();
    const OfflineHand before = table.service.hand();
    GameRequest discard = MJRequests::outCard("", tile('P'));
    // The body is otherwise a valid discard of a tile chair 0 holds, on its own turn, so its
    // length is the one reason to refuse it.
    const net::Bytes shortDiscard(discard.body.begin(), discard.body.end() - 1);
    table.service.OnGameMessage(0, discard.offlineId, shortDiscard);            // one byte short
    table.now(1, MJRequests::outCard("", tile('C')));                           // not chair 1's turn
    table.now(0, MJRequests::outCard("", tile('C')));                           // a tile chair 0 does not hold
    table.now(0, MJRequests::outCard("", 0x2A));                                // not a tile
    table.now(0, MJRequests::operate("", Op::kLeftChi | Op::kPeng, tile('P'))); // two codes at once
    table.now(0, MJRequests::operate("", Op::kZiMo, tile('P')));                // a win not offered
    table.now(0, MJRequests::ting("", tile('P')));                              // a ting not offered
    table.now(1, MJRequests::doubleUp(""));                                     // nothing to double
    // The chair must be checked before it is used as an index, as there are two seats, 0 and 1.
    table.service.OnGameMessage(2, discard.offlineId, discard.body);            // no such chair
    // Lets any step that a request wrongly set going take place before the states are compared.
    table.settle();
    EXPECT_EQ(table.records.size(), sent);
    const OfflineHand& after = table.service.hand();
    for (int chair = 0; chair < kSeats; ++chair) {
        EXPECT_EQ(after.seats[chair].hand, before.seats[chair].hand);
        EXPECT_EQ(after.seats[chair].mask, before.seats[chair].mask);
        EXPECT_EQ(after.seats[chair].discardCount, 0);
        EXPECT_EQ(after.seats[chair].doubles, 0);
    }
    EXPECT_EQ(after.current, before.current);
    EXPECT_EQ(after.wallLeft, before.wallLeft);
}

TEST(OfflineService, WithASwapPhaseTheFlowersWaitForBothChairsToSwap) {
    OfflineConfig config;
    config.swapPhase = true;
    config.swapCount = 2;
    OfflineTable table(1, SeatKind::Script, SeatKind::Script, config);
    table.login();
    ASSERT_TRUE(table.service.presetNextDeal(wallFor(kQuietHand0, kQuietHand1, kQuietDraws), 1, 1));
    table.ready();
    // Returns with the hand still in Dealing, because no timer is due: the next step hangs on the
    // swaps and not on the clock.
    table.settle();
    ASSERT_EQ(table.service.hand().status, OfflineHand::Dealing) << "no flowers step before the swaps";
    EXPECT_TRUE(table.lastRecord<MSG_S_SendHandCard>(0)->swapPhase);
    // Builds a swap request by hand: one byte for each tile from kGameFields on, and their number
    // in byte 67. The number is what was offered, which may exceed the configured swapCount.
    const auto swap = [](std::string_view given) {
        RequestBody body = RequestBody::gameFrame("", 3000, 68);
        const TileList list = tiles(given);
        for (std::size_t i = 0; i < list.size(); ++i) body.u8(RequestBody::kGameFields + i, list[i]);
        body.u8(67, static_cast<std::uint8_t>(list.size()));
        return body.take();
    };
    const CardCounts before = table.service.hand().seats[0].hand;
    table.service.OnGameMessage(0, 3000, swap("147")); // three offered, two taken
    table.service.OnGameMessage(0, 3000, swap("25"));  // swapped already
    const CardCounts after = table.service.hand().seats[0].hand;
    // As many tiles come in as go out, and the census shows that the exchange neither loses nor
    // doubles a tile.
    EXPECT_EQ(MJCard::GetCardCount(after), MJCard::GetCardCount(before));
    EXPECT_EQ(table.service.tileCensus(), 72);
    // The second swap offered a 2. An unchanged count of that tile shows that the request had no
    // effect.
    EXPECT_EQ(after[MJCard::SwitchToCardIndex(tile('2'))], before[MJCard::SwitchToCardIndex(tile('2'))]);
    // One chair's swap does not start the flowers step, however long the clock runs.
    table.settle();
    EXPECT_EQ(table.service.hand().status, OfflineHand::Dealing);
    // A single tile, fewer than the two allowed, still counts as this chair's swap. It goes
    // straight to the service without the 0.1 second wait, so the five seconds start now and 4.9
    // is just too early.
    table.service.OnGameMessage(1, 3000, swap("C"));
    table.clock.advance(4.9);
    EXPECT_EQ(table.service.hand().status, OfflineHand::Dealing);
    table.settle();
    EXPECT_EQ(table.service.hand().status, OfflineHand::Playing);
}

TEST(OfflineService, TheWealthProgressRequestIsAnsweredWithNoProgress) {
    OfflineTable table(1, SeatKind::Script, SeatKind::Script);
    // Chair 0 is dealt its winning 5 as the banker's fourteenth tile, the shortest way to a
    // finished hand with a stored result.
    table.deal(wallFor(tiles("111 222 333 444 5"), kQuietHand1, tiles("5")));
    table.now(0, MJRequests::operate("", Op::kZiMo, tile('5')));
    ASSERT_FALSE(table.service.lastGameEnd().empty());
    table.service.OnGameMessage(0, GameRequestId::kAddCSNum, MJRequests::addCSNum("").body);
    auto answer = table.lastRecord<MSG_S_UserBoBingResult>(0);
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->advanced);
    EXPECT_EQ(table.countOf(MSG_S_UserBoBingResult::kId, 1), 0u);
    // The request also clears the stored end record, so anything that needs it must read it first.
    EXPECT_TRUE(table.service.lastGameEnd().empty());
}

} // namespace
} // namespace hall::mahjong::test
