// The tournament's id table: what it registers, the roles it gives the shared messages, and how its messages route.
#include <gtest/gtest.h>

#include <set>

#include "mahjong_protocol/RecordBytes.h"
#include "tournament/protocol/MessageIds.h"

namespace hall::tournament {
namespace {

using mahjong::test::RecordBytes;
using mjtable::Role;
using mjtable::Routed;

TEST(MatchMessageIds, RegistersFiftyThreeIdsOnceEachAndNoSideChannel) {
    std::set<std::uint32_t> ids(kMatchCommonMsg.begin(), kMatchCommonMsg.end());
    EXPECT_EQ(ids.size(), 53u);
    EXPECT_EQ(kMatchCommonMsg.front(), 100u);
    EXPECT_EQ(kMatchCommonMsg.back(), 7343u);
    EXPECT_TRUE(kMsgTable.sub.empty());
    for (const mjtable::RoleId& role : kMsgRoles) EXPECT_TRUE(ids.count(role.id)) << role.id;
}

TEST(MatchMessageIds, TheSharedRolesTakeTheTournamentsIds) {
    EXPECT_EQ(kMsgTable.idOf(Role::LoginSuccess), 6003u);
    EXPECT_EQ(kMsgTable.idOf(Role::GoldOffers), 6013u);
    EXPECT_EQ(kMsgTable.idOf(Role::UserEnterDesk), 6302u);
    EXPECT_EQ(kMsgTable.idOf(Role::Game), 7003u);
    EXPECT_FALSE(kMsgTable.idOf(Role::Bankrupt)) << "the tournament has no relief";
    EXPECT_FALSE(kMsgTable.idOf(Role::WealthList));
}

TEST(MatchMessageIds, RoutesItsOwnIdsAndTheInGameKind) {
    auto top = mjtable::route(kMsgTable, Channel::kTable, 6512, RecordBytes(4).span());
    ASSERT_TRUE(top);
    EXPECT_EQ(top->kind, Routed::Top);
    EXPECT_FALSE(top->role);
    auto game = mjtable::route(kMsgTable, Channel::kTable, 7003, RecordBytes(204, 1013).span());
    ASSERT_TRUE(game);
    EXPECT_EQ(game->kind, Routed::GameRecord);
    EXPECT_EQ(game->id, 1013u);
    // The two-player table's ids are not the tournament's.
    EXPECT_FALSE(mjtable::route(kMsgTable, Channel::kTable, 3003, RecordBytes(57).span()));
    EXPECT_FALSE(mjtable::route(kMsgTable, Channel::kTable, 4003, RecordBytes(204, 1013).span()));
    EXPECT_FALSE(mjtable::route(kMsgTable, Channel::kTable, 7003, RecordBytes(7).span())) << "no kind";
    // Registered but dropped: they route as plain ids of no role, which the node lets fall through.
    for (std::uint32_t dropped : {102u, 6012u, 6301u, 6305u, 6307u, 7021u}) {
        auto routed = mjtable::route(kMsgTable, Channel::kTable, dropped, {});
        ASSERT_TRUE(routed) << dropped;
        EXPECT_FALSE(routed->role) << dropped;
    }
}

} // namespace
} // namespace hall::tournament
