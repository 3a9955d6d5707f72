// The three tables' player records: one reader and writer over their layouts.
#include <gtest/gtest.h>

#include "mahjong_protocol/RecordBytes.h"
#include "table/bets/protocol/PlayerRecord.h"

namespace hall::bets {
namespace {

using mahjong::test::RecordBytes;

struct LayoutCase {
    const char* name;
    const PlayerLayout& layout;
    RecordBytes bytes;
    std::int32_t vip; // what reads back as the VIP level
};

// Each record laid out by hand from its table: id 1234, "庄家", female, face 7, tag 5, VIP 6, gems 80, gold 2^33 + 1.
const LayoutCase kCases[] = {
    {"banker", kBankerPlayerLayout,
     RecordBytes(54).i32(0, 1234).text(4, "庄家").u8(36, 1).i32(37, 7).u8(41, 5).i32(42, 80).i64(46, 8589934593LL), 0},
    {"wheel", kWheelPlayerLayout,
     RecordBytes(70)
         .i32(0, 1234)
         .text(4, "庄家")
         .u8(36, 1)
         .i32(37, 7)
         .i32(42, 6)
         .i32(50, 80)
         .i64(54, 8589934593LL)
         .u8(62, 5),
     6},
    {"dice", kDicePlayerLayout,
     RecordBytes(70).i32(0, 1234).text(4, "庄家").u8(36, 1).i32(37, 7).u8(41, 5).i32(42, 6).i32(50, 80).i64(
         54, 8589934593LL),
     6},
};

TEST(PlayerRecords, EachLayoutReadsAndWritesItsOffsets) {
    for (const LayoutCase& c : kCases) {
        SCOPED_TRACE(c.name);
        auto player = readPlayer(c.bytes.span(), c.layout);
        ASSERT_TRUE(player);
        EXPECT_EQ(player->userId, 1234);
        EXPECT_EQ(player->nickname, "庄家");
        EXPECT_EQ(player->gender, 1);
        EXPECT_EQ(player->faceId, 7);
        EXPECT_EQ(player->tag, 5);
        EXPECT_EQ(player->vipLevel, c.vip);
        EXPECT_EQ(player->gems, 80);
        EXPECT_EQ(player->gold, 8589934593LL);
        EXPECT_EQ(writePlayer(*player, c.layout), c.bytes.bytes());
        EXPECT_FALSE(readPlayer(c.bytes.cut(c.layout.size - 1).span(), c.layout));
    }
}

TEST(PlayerRecords, TheBankerLayoutCarriesNoVipLevel) {
    BetPlayer player{.userId = 200, .vipLevel = 9, .gems = 3};
    auto back = readPlayer(writePlayer(player, kBankerPlayerLayout), kBankerPlayerLayout);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->vipLevel, 0);
    EXPECT_EQ(back->gems, 3) << "the gems sit where the 70-byte layouts keep the VIP level";
}

TEST(PlayerRecords, AListIsCutIntoWholeEntries) {
    // 150 bytes of 70-byte entries: two players, the partial third is left out.
    RecordBytes bytes = RecordBytes(150).i32(0, 101).i32(70, 102).i32(140, 103);
    auto players = readPlayers(bytes.span(), kWheelPlayerLayout);
    ASSERT_EQ(players.size(), 2u);
    EXPECT_EQ(players[1].userId, 102);
    EXPECT_EQ(writePlayers(players, kWheelPlayerLayout), bytes.cut(140).bytes());
    EXPECT_TRUE(readPlayers({}, kWheelPlayerLayout).empty());
}

} // namespace
} // namespace hall::bets
