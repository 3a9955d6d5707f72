// The shared routing of a received message by a game's id table, for the two-player and the Sichuan tables.
#include <gtest/gtest.h>

#include "mahjong/protocol/MessageIds.h"
#include "mahjong_protocol/RecordBytes.h"
#include "sichuan/protocol/MessageIds.h"

namespace hall::mjtable {
namespace {

using mahjong::test::RecordBytes;

// The two games number the same role differently: Bankrupt is 4061 in one table and 5300 in the
// other. An id without a shared role gives an empty optional.
TEST(MessageTable, NamesEachSharedRoleByTheGamesOwnId) {
    EXPECT_EQ(mahjong::kMsgTable.idOf(Role::Game), 4003u);
    EXPECT_EQ(sichuan::kMsgTable.idOf(Role::Game), 4001u);
    EXPECT_EQ(mahjong::kMsgTable.idOf(Role::RoomConfig), 3007u);
    EXPECT_EQ(sichuan::kMsgTable.idOf(Role::RoomConfig), 3006u);
    EXPECT_EQ(sichuan::kMsgTable.roleOf(4061), Role::Bankrupt);
    EXPECT_EQ(mahjong::kMsgTable.roleOf(5300), Role::Bankrupt);
    EXPECT_EQ(sichuan::kMsgTable.roleOf(4063), std::nullopt) << "the Sichuan table's own";
}

// Every role a table names is an id it registers.
TEST(MessageTable, EveryRoleIsRegistered) {
    // Roles and registered ids are separate lists, so an id added only to the roles fails here,
    // with its number printed.
    for (const MsgTable* table : {&mahjong::kMsgTable, &sichuan::kMsgTable})
        for (const RoleId& entry : table->roles)
            EXPECT_NE(std::find(table->common.begin(), table->common.end(), entry.id), table->common.end()) << entry.id;
}

TEST(MessageTable, RoutesInGameRecordsByTheirKind) {
    // The record carries its own kind, 1505. That becomes the routed id, while 4001 only tells
    // that an in-game record is inside.
    const RecordBytes record = RecordBytes(12, 1505);
    auto sichuanRecord = route(sichuan::kMsgTable, 1, 4001, record.span());
    // ASSERT ends the test here, before an empty result could be dereferenced below.
    ASSERT_TRUE(sichuanRecord);
    EXPECT_EQ(sichuanRecord->kind, Routed::GameRecord);
    EXPECT_EQ(sichuanRecord->id, 1505u);
    // The two-player table's in-game id is 4003; 4001 is not one of its ids.
    EXPECT_FALSE(route(mahjong::kMsgTable, 1, 4001, record.span()));
    EXPECT_EQ(route(mahjong::kMsgTable, 1, 4003, record.span())->kind, Routed::GameRecord);
    EXPECT_FALSE(route(sichuan::kMsgTable, 1, 4001, record.cut(7).span())) << "too short to hold its kind";
}

TEST(MessageTable, RoutesTopLevelAndSideChannelMessages) {
    auto config = route(sichuan::kMsgTable, 1, 3006, RecordBytes(105).span());
    ASSERT_TRUE(config);
    EXPECT_EQ(config->kind, Routed::Top);
    EXPECT_EQ(config->role, Role::RoomConfig);
    auto heart = route(sichuan::kMsgTable, 1, 100, RecordBytes(0).span());
    ASSERT_TRUE(heart) << "a heartbeat answer carries nothing";
    EXPECT_EQ(heart->role, Role::Heart);
    // Two outcomes must be kept apart: a registered id without a shared role still routes, with an
    // empty role, whereas an unregistered id such as 4090 gives no result at all.
    auto ignored = route(sichuan::kMsgTable, 1, 4082, RecordBytes(4).span());
    ASSERT_TRUE(ignored) << "registered, and left to the table to drop";
    EXPECT_EQ(ignored->role, std::nullopt);
    EXPECT_FALSE(route(sichuan::kMsgTable, 1, 4090, RecordBytes(4).span())) << "a two-player id";

    // On channel 5 the message becomes a red packet. The same id and bytes on channel 2 route
    // nowhere, so the channel has to be checked as well as the id.
    auto packet = route(sichuan::kMsgTable, 5, 5, RecordBytes(36).i32(0, 1).i32(4, 1).span());
    ASSERT_TRUE(packet);
    EXPECT_EQ(packet->kind, Routed::RedPacket);
    EXPECT_EQ(packet->redPacket, RedPacketMessage::Begin);
    EXPECT_FALSE(route(sichuan::kMsgTable, 2, 5, RecordBytes(36).i32(0, 1).i32(4, 1).span())) << "another channel";
}

} // namespace
} // namespace hall::mjtable
