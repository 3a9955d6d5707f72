// Gangs: four held tiles make a concealed gang, a peng and its fourth tile an exposed one; each is followed by a
// replacement from the end of the wall, and a gang not offered is refused.
#include <gtest/gtest.h>

#include "mahjong_offline/OfflineTable.h"

namespace hall::mahjong::test {
namespace {

// Chair 0, the banker, holds four 1s and two Es; chair 1 lets an E go for chair 0 to peng, and chair 0 draws the
// fourth E later.
class GangHand : public ::testing::Test {
protected:
    void SetUp() override {
        table.deal(wallFor(tiles("1111 EE 2 457 789"), tiles("E 258 369 NNN WW C"), tiles("3 S 9 W E P")));
    }
    const OfflineSeat& seat(int chair) const { return table.service.hand().seats[chair]; }
    OfflineTable table{1, SeatKind::Script, SeatKind::Script};
};

TEST_F(GangHand, FourHeldTilesMakeAConcealedGangAndAReplacement) {
    auto start = table.lastRecord<MSG_S_GameStart>(0);
    ASSERT_TRUE(start->offer.mask & Op::kGang);
    ASSERT_EQ(start->offer.gangs.count, 1);
    EXPECT_EQ(start->offer.gangs.tiles[0], tile('1'));
    const std::size_t sent = table.records.size();
    table.now(0, MJRequests::operate("", Op::kGang, tile('7'))); // a gang not offered
    EXPECT_EQ(table.records.size(), sent);

    const std::uint8_t left = table.service.hand().wallLeft;
    table.now(0, MJRequests::operate("", Op::kGang, tile('1')));
    auto gang = table.lastRecord<MSG_S_OperateResult>(1);
    ASSERT_TRUE(gang);
    EXPECT_EQ(gang->operation, Op::kGang);
    EXPECT_FALSE(gang->isPublic);
    EXPECT_EQ(gang->provider, 0);
    EXPECT_EQ(gang->tiles, (std::array<std::uint8_t, 4>{1, 1, 1, 1}));
    EXPECT_EQ(seat(0).meldCount, 1);
    EXPECT_EQ(seat(0).melds[0].isPublic, 0);
    EXPECT_TRUE(seat(0).gangReplacement);
    auto replacement = table.lastRecord<MSG_S_SendCard>(0);
    ASSERT_TRUE(replacement);
    EXPECT_EQ(replacement->tile, tile('S'));
    EXPECT_EQ(table.lastRecord<MSG_S_SendCard>(1)->tile, 0) << "the other chair does not see the tile";
    EXPECT_EQ(table.service.hand().wallLeft, left - 1);
    EXPECT_EQ(table.service.tileCensus(), 72);
}

TEST_F(GangHand, APengAndItsFourthTileMakeAnExposedGang) {
    table.now(0, MJRequests::operate("", Op::kGang, tile('1')));
    table.now(0, MJRequests::outCard("", tile('S')));
    table.now(1, MJRequests::outCard("", tile('E')));
    ASSERT_EQ(table.lastRecord<MSG_S_OutCardResult>(0)->mask, Op::kPeng);
    table.now(0, MJRequests::operate("", Op::kPeng, tile('E')));
    EXPECT_TRUE(table.lastRecord<MSG_S_OperateResult>(0)->mustDiscard);
    table.now(0, MJRequests::outCard("", tile('2')));
    table.now(1, MJRequests::outCard("", tile('C')));
    auto draw = table.lastRecord<MSG_S_SendCard>(0);
    ASSERT_EQ(draw->tile, tile('E'));
    ASSERT_TRUE(draw->offer.mask & Op::kGang);
    EXPECT_EQ(draw->offer.gangs.tiles[0], tile('E'));

    table.now(0, MJRequests::operate("", Op::kGang, tile('E')));
    auto gang = table.lastRecord<MSG_S_OperateResult>(0);
    EXPECT_TRUE(gang->isPublic);
    EXPECT_EQ(gang->tiles, (std::array<std::uint8_t, 4>{0x11, 0x11, 0x11, 0x11}));
    EXPECT_EQ(seat(0).meldCount, 2) << "the peng became the gang";
    EXPECT_EQ(seat(0).melds[1].kind, Op::kGang);
    EXPECT_EQ(seat(0).melds[1].provider, 1u) << "the gang keeps the peng's provider";
    EXPECT_EQ(table.lastRecord<MSG_S_SendCard>(0)->tile, tile('P'));
    EXPECT_EQ(table.service.tileCensus(), 72);
}

} // namespace
} // namespace hall::mahjong::test
