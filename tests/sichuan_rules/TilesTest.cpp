// The Sichuan tile codes: exactly the 27 kinds of three suits are tiles, and suit, rank and kind index agree.
#include <gtest/gtest.h>

#include <set>

#include "sichuan/rules/Operations.h"
#include "sichuan/rules/Tiles.h"

namespace hall::sichuan {
namespace {

// Pins down the byte codes of the tiles and the bit codes of operations and gold kinds. The tile
// tests set two descriptions of the same thing against each other: isTile over all byte values
// against the list from allKinds, and each code against the one rebuilt from its suit and rank.
TEST(SichuanTiles, ExactlyTheThreeSuitsAreTiles) {
    std::set<int> valid;
    // The counter is an int so that it can reach 256 and end the loop; a std::uint8_t would wrap
    // from 255 to 0 and run forever.
    for (int code = 0; code < 256; ++code)
        if (isTile(static_cast<std::uint8_t>(code))) valid.insert(code);
    std::set<int> expected;
    for (std::uint8_t kind : allKinds()) expected.insert(kind);
    EXPECT_EQ(valid, expected);
    EXPECT_EQ(valid.size(), 27u);
    EXPECT_EQ(*valid.begin(), 0x01);
    EXPECT_EQ(*valid.rbegin(), 0x29);
    for (std::uint8_t honourOrGap : {0x00, 0x0A, 0x10, 0x1A, 0x20, 0x2A, 0x31, 0x35, 0x41})
        EXPECT_FALSE(isTile(honourOrGap)) << int(honourOrGap);
    EXPECT_TRUE(isTileOrNone(Tile::kNone));
    EXPECT_EQ(Tile::kCount, 108);
}

TEST(SichuanTiles, SuitRankAndKindAgree) {
    int index = 0;
    for (std::uint8_t kind : allKinds()) {
        // The index must equal the position in allKinds, so the 27 kinds map to 0 to 26 without
        // gaps.
        EXPECT_EQ(kindIndex(kind), index++);
        EXPECT_EQ(tileOf(suitOf(kind), rankOf(kind)), kind);
    }
    EXPECT_EQ(suitOf(0x07), Suit::kCharacters);
    EXPECT_EQ(suitOf(0x15), Suit::kBamboo);
    EXPECT_EQ(suitOf(0x29), Suit::kDots);
    // A code that is no tile gives -1, so the result needs a check before it is used as an array
    // index.
    EXPECT_EQ(kindIndex(0x30), -1);
    EXPECT_FALSE(isSuit(0));
    EXPECT_TRUE(isSuitOrNone(0));
    EXPECT_FALSE(isSuitOrNone(4));
}

TEST(SichuanCodes, OneOperationOneKindAndViews) {
    EXPECT_TRUE(Op::isOne(Op::kRobKong));
    EXPECT_FALSE(Op::isOne(Op::kPass));
    EXPECT_FALSE(Op::isOne(Op::kPeng | Op::kDirectKong));
    // 512 is a single bit too, so counting bits is not enough: the bit must also belong to a known
    // operation.
    EXPECT_FALSE(Op::isOne(512));
    EXPECT_TRUE(Op::isMeld(Op::kConcealedKong));
    EXPECT_FALSE(Op::isMeld(Op::kSelfDrawn));
    EXPECT_TRUE(GoldKind::isOne(4096));
    EXPECT_FALSE(GoldKind::isOne(8192));
    // 96 is 64 + 32, two bits at once.
    EXPECT_FALSE(GoldKind::isOne(96));
    // The result is (first - second + 4) % 4: here (1 - 2 + 4) % 4 = 3.
    EXPECT_EQ(viewOf(1, 2), 3); // my left
    EXPECT_EQ(viewOf(3, 2), 1); // my right
    EXPECT_EQ(viewOf(0, 2), 2); // opposite
}

} // namespace
} // namespace hall::sichuan
