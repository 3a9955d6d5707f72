// The shared records where the tables differ: the seats a seat record may name, and the room configuration's fields
// that only the Sichuan table reads.
#include <gtest/gtest.h>

#include "mahjong_protocol/RecordBytes.h"
#include "table/mahjong/protocol/TableRecords.h"

namespace hall::mjtable {
namespace {

using mahjong::test::RecordBytes;

// Builds a seat record of 75 packed bytes, the last field being the byte at 74. Only the chair
// varies between callers.
RecordBytes seat(std::int32_t chair) {
    return RecordBytes(75).i32(0, 55).text(4, "甲").i32(61, chair).i32(65, 2).u8(69, 7).i32(70, 3).u8(74, 1);
}

// The template argument is the number of chairs, and valid chairs run from 0 to one less: 3 fails
// for two chairs and passes for four, where 4 fails.
TEST(SharedSeatRecord, TakesTheChairsOfItsTable) {
    EXPECT_FALSE(UserBaseInfo<2>::read(seat(3).reader()));
    auto four = UserBaseInfo<4>::read(seat(3).reader());
    ASSERT_TRUE(four);
    EXPECT_EQ(four->chair, 3);
    EXPECT_EQ(four->playerFlag, 7);
    EXPECT_EQ(four->vipLevel, 3);
    // Writing the record back must reproduce the bytes it was read from.
    EXPECT_EQ(four->write(), seat(3).bytes());
    EXPECT_FALSE(UserBaseInfo<4>::read(seat(4).reader()));
    EXPECT_FALSE(StatusChange<4>::read(RecordBytes(17).i32(4, 4).reader()));
    EXPECT_TRUE(StatusChange<4>::read(RecordBytes(17).i32(4, 3).i32(12, 3).reader()));
}

TEST(SharedRoomConfig, ReadsTheChatAndVoiceSettings) {
    // 3000000000 is above 2147483647, so reading the gold limit as signed would turn it negative.
    auto room = RoomConfig::read(
        RecordBytes(105).u8(0, 1).i32(5, 500).i32(25, 2).u8(98, 1).u32(99, 3000000000u).u8(104, 1).reader());
    ASSERT_TRUE(room);
    EXPECT_TRUE(room->chatEnabled());
    EXPECT_EQ(room->chatMinGold(), 500);
    EXPECT_EQ(room->chatMinGems(), 2);
    EXPECT_TRUE(room->inWealthDraw);
    EXPECT_EQ(room->minReadyGold, 3000000000u);
    EXPECT_TRUE(room->voiceEnabled());
    EXPECT_FALSE(RoomConfig::read(RecordBytes(105).u8(0, 2).reader())->chatEnabled()) << "1 enables, nothing else";
}

TEST(SharedGoldChange, CarriesTheChair) {
    // The neighbouring fields hold different values, so a chair read from the wrong offset shows
    // up, and -5 checks that the 64-bit gold keeps its sign.
    auto gold = UserGoldChange::read(RecordBytes(28).i32(0, 55).i32(4, 3).i32(12, 9).i64(16, -5).i32(24, 2).reader());
    ASSERT_TRUE(gold);
    EXPECT_EQ(gold->chair, 3);
    EXPECT_EQ(gold->gold, -5);
}

} // namespace
} // namespace hall::mjtable
