// The seat map of a four-chair table for every pair of my chair and a chair, its refusals, and a failure table.
#include <gtest/gtest.h>

#include "table/mahjong/logic/FailureDialogs.h"
#include "table/mahjong/logic/SeatMap.h"

namespace hall::mjtable {
namespace {

TEST(SeatMap, EveryChairOfFourTakesItsViewFromMyChairAlone) {
    // Rows: my chair; columns: a chair; the view it takes (0 me, 1 my right, 2 opposite, 3 my left).
    const int expected[4][4] = {{0, 1, 2, 3}, {3, 0, 1, 2}, {2, 3, 0, 1}, {1, 2, 3, 0}};
    for (int mine = 0; mine < 4; ++mine) {
        SeatMap seats(4);
        ASSERT_TRUE(seats.setMyChair(mine));
        for (int chair = 0; chair < 4; ++chair) {
            EXPECT_EQ(seats.viewOf(chair), expected[mine][chair]) << "my chair " << mine << ", chair " << chair;
            EXPECT_EQ(seats.chairOf(expected[mine][chair]), chair);
        }
    }
}

TEST(SeatMap, NoViewBeforeMyChairNorForAChairOffTheTable) {
    SeatMap seats(4);
    EXPECT_EQ(seats.viewOf(2), std::nullopt); // others wait until I am seated
    EXPECT_FALSE(seats.setMyChair(4));
    EXPECT_FALSE(seats.setMyChair(-1));
    EXPECT_EQ(seats.myChair(), std::nullopt);
    ASSERT_TRUE(seats.setMyChair(1));
    for (int bad : {-1, 4, 1000}) {
        EXPECT_EQ(seats.viewOf(bad), std::nullopt);
        EXPECT_EQ(seats.chairOf(bad), std::nullopt);
    }
    SeatMap two(2);
    ASSERT_TRUE(two.setMyChair(1));
    EXPECT_EQ(two.viewOf(0), 1);
    EXPECT_EQ(two.viewOf(2), std::nullopt);
}

TEST(FailureDialogs, KnownCodesTakeTheirEntryAndOthersTheFallbackWithTheCode) {
    constexpr FailureDialog codes[] = {{4, "lost_account", FailureExit::ReEntryLobby},
                                       {5, "connect_failed", FailureExit::ReEntryLobby, true}};
    const FailureDialogTable table{codes, {0, "connect_failed", FailureExit::BackToLobby, true}};
    auto text = [](const std::string& key) { return "<" + key + ">"; };
    EXPECT_EQ(table.textFor(4, text), "<lost_account>");
    EXPECT_EQ(table.lookup(4).exit, FailureExit::ReEntryLobby);
    EXPECT_EQ(table.textFor(5, text), "<connect_failed>(5)");
    EXPECT_EQ(table.textFor(-3, text), "<connect_failed>(-3)");
    EXPECT_EQ(table.lookup(6).exit, FailureExit::BackToLobby);
}

} // namespace
} // namespace hall::mjtable
