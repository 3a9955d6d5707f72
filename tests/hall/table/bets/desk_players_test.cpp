// The betting tables' desk seats, on a table of eight views as the wheel and dice tables have: the server's list
// replaces the players, those who stay keep their views and newcomers fill the lowest free ones.
#include <gtest/gtest.h>

#include "table/bets/logic/DeskPlayers.h"

namespace hall::bets {
namespace {

using Player = DeskPlayer<11>;

std::vector<Player> players(std::initializer_list<std::int32_t> ids) {
    std::vector<Player> list;
    for (std::int32_t id : ids) list.push_back(Player{.userId = id, .viewId = 5, .gold = id * 10});
    return list;
}

TEST(BetsDeskPlayers, SeatsByListKeepingViewsAndLeavingLatecomersUnseated) {
    DeskPlayers<Player> desk(8);
    desk.replace(players({30, 10, 20, 0, -4, 40, 50, 60, 70, 80, 90}));
    EXPECT_EQ(desk.all().size(), 9u); // ids of 0 or below are nobody
    EXPECT_EQ(desk.viewOf(10), 0);    // the view a record came with is not trusted
    EXPECT_EQ(desk.viewOf(80), 7);
    EXPECT_EQ(desk.viewOf(90), kNoView);
    EXPECT_EQ(desk.byView(8), nullptr);
    EXPECT_EQ(desk.byView(-1), nullptr);

    desk.replace(players({90, 20, 50, 95, 60, 70, 80, 40, 30}));
    EXPECT_EQ(desk.viewOf(20), 1); // stayed
    EXPECT_EQ(desk.viewOf(80), 7);
    EXPECT_EQ(desk.viewOf(90), 0); // 10 left view 0: the first newcomer in id order takes it
    EXPECT_EQ(desk.viewOf(95), kNoView);
    EXPECT_EQ(desk.byView(0)->gold, 900);
}

TEST(BetsDeskPlayers, ARepeatedIdIsOnePlayerWithTheLastRecord) {
    DeskPlayers<Player> desk(8);
    std::vector<Player> list = players({10, 10});
    list[1].gold = 7;
    desk.replace(list);
    ASSERT_EQ(desk.all().size(), 1u);
    EXPECT_EQ(desk.byUser(10)->gold, 7);
    EXPECT_EQ(desk.byView(1), nullptr);
}

} // namespace
} // namespace hall::bets
