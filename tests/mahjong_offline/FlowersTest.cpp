// Flowers: a chair lays each one out and draws its replacement from the end of the wall, again while the
// replacement is a flower; only the replacing chair sees the replacements; a wall that runs out during a
// replacement ends the hand as drawn, and nothing follows the end.
#include <gtest/gtest.h>

#include "mahjong_offline/OfflineTable.h"

namespace hall::mahjong::test {
namespace {

constexpr std::uint8_t kSpring = 0x21, kSummer = 0x22, kPlum = 0x25;

TEST(OfflineFlowers, ChainedReplacementsAreListedInDrawingOrder) {
    OfflineTable table(1, SeatKind::Script, SeatKind::Script);
    // Chair 0 holds spring; its replacement is summer, whose replacement is 5. Chair 1 holds plum, replaced by 6.
    // The banker's fourteenth (chair 0's) is drawn before the flowers are replaced.
    table.deal(wallFor(tiles("147 258 369 ESW") + TileList{kSpring}, tiles("147 258 369 ESW") + TileList{kPlum},
                       tiles("P") + TileList{kSummer} + tiles("5 6")));
    auto own = table.lastRecord<MSG_S_UserBuHua>(0);
    ASSERT_TRUE(own);
    ASSERT_EQ(table.countOf(MSG_S_UserBuHua::kId, 0), 2u); // chair 0's flowers, then chair 1's
    const auto& chair0 = table.records;
    std::vector<MSG_S_UserBuHua> seen0, seen1;
    for (const SentRecord& r : chair0)
        if (r.id == MSG_S_UserBuHua::kId)
            (r.chair == 0 ? seen0 : seen1).push_back(*MSG_S_UserBuHua::read(net::ByteReader(r.bytes)));
    ASSERT_EQ(seen0.size(), 2u);
    ASSERT_EQ(seen1.size(), 2u);
    const FlowerDraw& mine = seen0[0].flowers;
    EXPECT_EQ(seen0[0].chair, 0);
    EXPECT_EQ(mine.count, 2);
    EXPECT_EQ(mine.laidOut[0], kSpring);
    EXPECT_EQ(mine.laidOut[1], kSummer);
    EXPECT_EQ(mine.replacements[0], kSummer);
    EXPECT_EQ(mine.replacements[1], tile('5'));
    EXPECT_EQ(mine.flowerCount, 2);
    // The other chair sees the flowers but not the tiles that replaced them.
    EXPECT_EQ(seen1[0].flowers.laidOut, mine.laidOut);
    EXPECT_EQ(seen1[0].flowers.replacements, FlowerTiles{});
    EXPECT_EQ(seen1[1].flowers.replacements[0], tile('6'));
    EXPECT_EQ(seen0[1].flowers.replacements, FlowerTiles{});

    const OfflineHand& hand = table.service.hand();
    EXPECT_EQ(hand.seats[0].hand[MJCard::SwitchToCardIndex(tile('5'))], 2);
    for (std::size_t flower = 18; flower <= 25; ++flower) EXPECT_EQ(hand.seats[0].hand[flower], 0);
    EXPECT_EQ(hand.wallLeft, 72 - 27 - 3);
    EXPECT_EQ(table.service.tileCensus(), 72);
}

TEST(OfflineFlowers, ABankersFlowerFourteenthGivesWayToItsReplacement) {
    OfflineTable table(1, SeatKind::Script, SeatKind::Script);
    table.deal(wallFor(tiles("147 258 369 ESW N"), tiles("147 258 369 ESW C"), TileList{kSpring} + tiles("P")));
    EXPECT_EQ(table.service.hand().currentTile, tile('P'));
    // The banker lets that tile go, as a player whose fourteenth tile it is.
    table.now(0, MJRequests::outCard("", tile('P')));
    EXPECT_EQ(table.lastRecord<MSG_S_OutCardResult>(1)->tile, tile('P'));
}

TEST(OfflineFlowers, AWallThatRunsOutDuringAReplacementEndsTheHandAsDrawn) {
    // Both players let every tile go; the eight flowers lie at the bottom of the wall, so the last draws meet them
    // and the last replacement finds the wall empty.
    OfflineTable table(3, SeatKind::Passive, SeatKind::Passive);
    table.login();
    ASSERT_TRUE(table.service.presetNextDeal(
        wallFor(tiles("147 258 369 ESW N"), tiles("147 258 369 ESW C"), tiles("P")), 1, 1));
    const HandResult result = table.playHand(2000);
    ASSERT_TRUE(result.ended);
    EXPECT_TRUE(result.drawn);
    EXPECT_EQ(result.winner, -1);
    EXPECT_EQ(table.service.hand().wallLeft, 0);
    EXPECT_EQ(table.service.tileCensus(), 72);
    const auto& s = table.service.hand().seats;
    EXPECT_EQ(s[0].flowerCount + s[1].flowerCount, 8);
    // The last records: the draw that met the first flower, then the end; no draw record after the wall ran out.
    ASSERT_GE(table.records.size(), 4u);
    const auto n = table.records.size();
    EXPECT_EQ(table.records[n - 1].id, MSG_S_GameEnd::kId);
    EXPECT_EQ(table.records[n - 2].id, MSG_S_GameEnd::kId);
    EXPECT_NE(table.records[n - 3].id, MSG_S_SendCard::kId);
    EXPECT_EQ(table.countOf(MSG_S_GameEnd::kId, 0), 1u);
}

} // namespace
} // namespace hall::mahjong::test
