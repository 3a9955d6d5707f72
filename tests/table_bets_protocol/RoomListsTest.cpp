// The betting room's lists and the test for system users.
#include <gtest/gtest.h>

#include "table/bets/data/RoomLists.h"

namespace hall::bets {
namespace {

// The two answers are not opposites. Ids 1 and 100 are both inside the system range and 101 is the
// first player, while 0 and -5 belong to neither group, so code must not take "not system" to mean
// "player".
TEST(SystemUsers, IdsOneToAHundred) {
    struct Case {
        std::int32_t id;
        bool system;
        bool player;
    };
    const Case cases[] = {{0, false, false},  {1, true, false},   {99, true, false},
                          {100, true, false}, {101, false, true}, {-5, false, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(isSystemUser(c.id), c.system) << c.id;
        EXPECT_EQ(isPlayerUser(c.id), c.player) << c.id;
    }
}

// Each entry's fields follow from its id, so a check can work out what to expect: id 105 gives the
// name "p105" and 1050 gold.
std::vector<BetPlayer> players(std::initializer_list<std::int32_t> ids) {
    std::vector<BetPlayer> list;
    for (std::int32_t id : ids) list.push_back({.userId = id, .nickname = "p" + std::to_string(id), .gold = id * 10});
    return list;
}

// A level is stored only if the entry at the record's index has the record's id. Index 1 holds
// player 102 but the record names 999, so that level stays 0 and is not given to anyone else.
TEST(RoomLists, VipLevelsGoToTheEntryAtTheirIndexWhenTheIdsMatch) {
    RoomLists lists;
    lists.setPlayers(players({101, 102, 103, 104, 105}));
    // Seven records for five players: 0 matches, 1 does not, 5 and 6 have no entry.
    const std::pair<std::int32_t, std::int32_t> records[] = {{101, 3}, {999, 4}, {103, 5}, {104, 6},
                                                             {105, 7}, {106, 8}, {107, 9}};
    for (std::size_t i = 0; i < std::size(records); ++i) lists.setPlayerVipLv(i, records[i].first, records[i].second);
    auto items = lists.getPlayerItems();
    ASSERT_EQ(items.size(), 5u);
    std::vector<std::int32_t> vips;
    vips.reserve(items.size());
    for (const auto& item : items) vips.push_back(item->getVipLv());
    EXPECT_EQ(vips, (std::vector<std::int32_t>{3, 0, 5, 6, 7}));
    EXPECT_EQ(items[4]->getGold(), 1050);
}

// Of the four ids, 50 and 100 are system users. The flag set to true drops them and leaves 201
// before 202. Each call replaces the former queue and does not add to it.
TEST(RoomLists, TheQueueKeepsRecordOrderAndMayLeaveOutTheSystem) {
    RoomLists lists;
    lists.setQueue(players({50, 201, 100, 202}), false);
    EXPECT_EQ(lists.getSZPlayerItems().size(), 4u);
    lists.setQueue(players({50, 201, 100, 202}), true);
    auto queue = lists.getSZPlayerItems();
    ASSERT_EQ(queue.size(), 2u);
    EXPECT_EQ(queue[0]->getUserId(), 201);
    EXPECT_EQ(queue[1]->getName(), "p202");
    lists.setQueue({}, true);
    EXPECT_TRUE(lists.getSZPlayerItems().empty()) << "an empty answer empties the queue";
}

TEST(QuickBuyInfos, OneItemPerOfferInOrder) {
    // The first amount does not fit in 32 bits, so it shows that the gold stays 64 bits wide on
    // its way into the item.
    auto infos = makeQuickBuyInfos({{0, 5000000000LL, 10, "fee"}, {1, 100, 2, "0"}});
    ASSERT_EQ(infos.size(), 2u);
    EXPECT_EQ(infos[0]->getGold(), 5000000000LL);
    EXPECT_EQ(infos[0]->getFeedId(), "fee");
    EXPECT_EQ(infos[1]->getID(), 1);
    EXPECT_EQ(QuickBuyInfo().getFeedId(), "0");
}

} // namespace
} // namespace hall::bets
