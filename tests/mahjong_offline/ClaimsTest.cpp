// A scripted hand through a claim and a ting: the claim offer and every way of answering it wrongly, the chi that
// takes the discard, the ting table's unseen counts, the ting declared and the ready hand it locks.
#include <gtest/gtest.h>

#include "mahjong_offline/OfflineTable.h"

namespace hall::mahjong::test {
namespace {

// Chair 0 (the banker) lets 7 go; chair 1 can take it only with its 5 and 6 (a right chi; its 3 and 4 would make
// one of 5). Chair 0 then draws P
// and is ready, waiting on 5; chair 1 draws 8, chair 0 draws 2.
class ClaimHand : public ::testing::Test {
protected:
    void SetUp() override {
        table.deal(wallFor(tiles("111 234 EEE 46 SS"), tiles("3456 99 NNN WWW F"), tiles("7 P 8 2")));
        table.now(0, MJRequests::outCard("", tile('7')));
    }
    const OfflineHand& hand() const { return table.service.hand(); }
    const OfflineSeat& seat(int chair) const { return hand().seats[chair]; }

    OfflineTable table{1, SeatKind::Script, SeatKind::Script};
};

TEST_F(ClaimHand, TheDiscardOffersTheOtherChairItsClaim) {
    auto offer = table.lastRecord<MSG_S_OutCardResult>(1);
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->tile, tile('7'));
    EXPECT_EQ(offer->actingChair, 1);
    EXPECT_EQ(offer->mask, Op::kRightChi);
    EXPECT_EQ(offer->turnSeconds, 5);
    EXPECT_EQ(hand().current, -1);
    EXPECT_EQ(hand().resume, 1);
}

TEST_F(ClaimHand, AWrongAnswerToTheOfferChangesNothing) {
    struct Wrong {
        const char* what;
        int chair;
        GameRequest request;
    };
    const Wrong wrongs[] = {
        {"a chi of another tile than the discard", 1, MJRequests::operate("", Op::kRightChi, tile('5'))},
        {"a chi not offered", 1, MJRequests::operate("", Op::kLeftChi, tile('7'))},
        {"a peng not offered", 1, MJRequests::operate("", Op::kPeng, tile('7'))},
        {"a win not offered", 1, MJRequests::operate("", Op::kChiHu, tile('7'))},
        {"a discard while the offer is open", 1, MJRequests::outCard("", tile('F'))},
        {"the discarder's discard", 0, MJRequests::outCard("", tile('1'))},
        {"the discarder's pass", 0, MJRequests::operate("", Op::kPass, 0)},
        {"a double with no win on offer", 1, MJRequests::doubleUp("")},
    };
    for (const Wrong& wrong : wrongs) {
        const std::size_t sent = table.records.size();
        const OfflineHand before = hand();
        table.now(wrong.chair, wrong.request);
        EXPECT_EQ(table.records.size(), sent) << wrong.what;
        EXPECT_EQ(seat(1).hand, before.seats[1].hand) << wrong.what;
        EXPECT_EQ(seat(1).meldCount, 0) << wrong.what;
        EXPECT_EQ(seat(1).mask, Op::kRightChi) << wrong.what;
        EXPECT_EQ(hand().current, -1) << wrong.what;
        EXPECT_EQ(table.service.tileCensus(), 72) << wrong.what;
    }
}

TEST_F(ClaimHand, TheChiTakesTheDiscardIntoAMeld) {
    table.now(1, MJRequests::operate("", Op::kRightChi, tile('7')));
    auto own = table.lastRecord<MSG_S_OperateResult>(1);
    auto other = table.lastRecord<MSG_S_OperateResult>(0);
    ASSERT_TRUE(own);
    ASSERT_TRUE(other);
    EXPECT_EQ(own->chair, 1);
    EXPECT_EQ(own->provider, 0);
    EXPECT_EQ(own->operation, Op::kRightChi);
    EXPECT_TRUE(own->isPublic);
    EXPECT_EQ(own->tiles, (std::array<std::uint8_t, 4>{5, 6, 7, 0}));
    EXPECT_TRUE(own->mustDiscard);
    // Letting F go would leave 34 99 NNN WWW, ready: the offer is chair 1's own.
    EXPECT_EQ(own->offer.mask, Op::kTing);
    EXPECT_EQ(other->offer.mask, 0u);
    EXPECT_EQ(other->offer.tingTable.count, 0);

    EXPECT_EQ(seat(1).meldCount, 1);
    EXPECT_EQ(seat(1).melds[0].provider, 0u);
    EXPECT_EQ(seat(1).hand[MJCard::SwitchToCardIndex(5)], 0);
    EXPECT_TRUE(seat(0).discards[0].taken);
    EXPECT_EQ(hand().current, 1);
    EXPECT_EQ(table.service.tileCensus(), 72);
}

TEST_F(ClaimHand, UnseenCountsSeeEveryTileOfAChi) {
    table.now(1, MJRequests::operate("", Op::kRightChi, tile('7')));
    table.now(1, MJRequests::outCard("", tile('F')));
    auto draw = table.lastRecord<MSG_S_SendCard>(0);
    ASSERT_TRUE(draw);
    EXPECT_EQ(draw->tile, tile('P'));
    ASSERT_TRUE(draw->offer.mask & Op::kTing);
    const tagTingCard& ting = draw->offer.tingTable;
    const auto discard = std::find(ting.discards.begin(), ting.discards.begin() + ting.count, tile('P'));
    ASSERT_NE(discard, ting.discards.begin() + ting.count);
    const tagTingHuCard& waits = ting.entries[discard - ting.discards.begin()];
    const auto five = std::find(waits.tiles.begin(), waits.tiles.begin() + waits.count, tile('5'));
    ASSERT_NE(five, waits.tiles.begin() + waits.count);
    // Chair 0 sees one 5: in chair 1's chi, laid out from its hand.
    EXPECT_EQ(waits.remaining[five - waits.tiles.begin()], 3);
    EXPECT_GT(waits.fans[five - waits.tiles.begin()], 0u);
}

TEST_F(ClaimHand, ATingLocksTheReadyHand) {
    table.now(1, MJRequests::operate("", Op::kRightChi, tile('7')));
    table.now(1, MJRequests::outCard("", tile('F')));
    table.now(0, MJRequests::ting("", tile('P')));
    auto own = table.lastRecord<MSG_S_TingCardResult>(0);
    auto other = table.lastRecord<MSG_S_TingCardResult>(1);
    ASSERT_TRUE(own);
    ASSERT_TRUE(other);
    ASSERT_EQ(own->winningTiles.count, 1);
    EXPECT_EQ(own->winningTiles.tiles[0], tile('5'));
    EXPECT_EQ(own->winningTiles.remaining[0], 3);
    EXPECT_EQ(other->winningTiles.count, 0);
    // The declarer sees the other hand.
    EXPECT_EQ(own->otherCount, 10);
    EXPECT_TRUE(seat(0).ting);
    EXPECT_FALSE(seat(0).heavenlyTing); // its second discard

    // Chair 1 drew 8; the ready chair's copy shows the tile drawn.
    auto draw = table.lastRecord<MSG_S_SendCard>(0);
    ASSERT_TRUE(draw);
    EXPECT_EQ(draw->chair, 1);
    EXPECT_EQ(draw->tile, tile('8'));
    EXPECT_EQ(draw->offer.mask, 0u);
    table.now(1, MJRequests::outCard("", tile('8')));
    ASSERT_EQ(hand().current, 0);
    ASSERT_EQ(hand().currentTile, tile('2'));

    const std::size_t sent = table.records.size();
    table.now(0, MJRequests::outCard("", tile('1')));
    EXPECT_EQ(table.records.size(), sent) << "a ready hand lets only the drawn tile go";
    table.now(0, MJRequests::outCard("", tile('2')));
    EXPECT_EQ(table.lastRecord<MSG_S_OutCardResult>(1)->tile, tile('2'));
}

} // namespace
} // namespace hall::mahjong::test
