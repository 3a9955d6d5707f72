// The banker table's lists: the history of at most eight, newest first, and the room and queue lists from answers.
#include <gtest/gtest.h>

#include "banker/logic/TTSubDataMgr.h"

namespace hall::banker {
namespace {

// The gold lies above the signed 32-bit limit of 2,147,483,647, so a list that narrowed it on the
// way in would fail the getGold check below.
UserTTZData userWith(std::int32_t id) {
    UserTTZData user;
    user.userId = id;
    user.nickname = "p" + std::to_string(id);
    user.gold = 3'000'000'000LL;
    return user;
}

TEST(BankerHistory, ANinthItemDropsTheOldest) {
    TTSubDataMgr lists;
    // Nine pushes against a limit of eight: item 1 falls out, 9 ends at the front and 2 at the
    // back.
    for (std::uint8_t i = 1; i <= 9; ++i) lists.pushHistoryItem({{i, 2, 2}});
    auto items = lists.getHistroyItems();
    ASSERT_EQ(items.size(), 8u);
    EXPECT_EQ(items.front(), (HistoryItem{{9, 2, 2}}));
    EXPECT_EQ(items.back(), (HistoryItem{{2, 2, 2}}));
}

TEST(BankerHistory, AnAnswerEndsNewestFirst) {
    TTSubDataMgr lists;
    lists.pushHistoryItem({{2, 2, 2}});
    // The answer lists its items oldest first, so its last one must come out at the front.
    lists.setHistory({{{1, 1, 1}}, {{1, 2, 1}}, {{2, 1, 2}}});
    auto items = lists.getHistroyItems();
    ASSERT_EQ(items.size(), 3u) << "the answer replaces the history";
    EXPECT_EQ(items.front(), (HistoryItem{{2, 1, 2}}));
    EXPECT_EQ(items.back(), (HistoryItem{{1, 1, 1}}));
}

TEST(BankerRoomLists, VipLevelsOfSevenRecordsForFivePlayers) {
    TTSubDataMgr lists;
    lists.setRoomPlayers({userWith(101), userWith(102), userWith(103), userWith(104), userWith(105)});
    std::vector<MSG_SC_TTZ_PlayerEx> ex;
    // The level is never 0 here (101 gives 2, 104 gives 5), so a 0 in the result means no record
    // reached that player. Ids 0 and 999 match nobody, which leaves 102 and 103 at 0, and 106 and
    // 107 run past the five players.
    for (std::int32_t id : {101, 0, 999, 104, 105, 106, 107}) ex.push_back({.userId = id, .vipLevel = id % 10 + 1});
    lists.setRoomPlayersEx(ex);
    auto players = lists.getPlayerItems();
    ASSERT_EQ(players.size(), 5u);
    std::vector<std::int32_t> vips;
    vips.reserve(players.size());
    for (const auto& p : players) vips.push_back(p->getVipLv());
    EXPECT_EQ(vips, (std::vector<std::int32_t>{2, 0, 0, 5, 6}));
    EXPECT_EQ(players[0]->getGold(), 3'000'000'000LL);
}

TEST(BankerRoomLists, TheQueueInRecordOrderAndEmptiedByAnEmptyAnswer) {
    TTSubDataMgr lists;
    lists.setSZPlayers({userWith(50), userWith(201)});
    auto queue = lists.getSZPlayerItems();
    ASSERT_EQ(queue.size(), 2u);
    EXPECT_EQ(queue[0]->getUserId(), 50) << "the banker table keeps the system's entries";
    EXPECT_EQ(queue[1]->getName(), "p201");
    // An empty answer is a real answer: it must clear the old queue, not be skipped.
    lists.setSZPlayers({});
    EXPECT_TRUE(lists.getSZPlayerItems().empty());
}

} // namespace
} // namespace hall::banker
