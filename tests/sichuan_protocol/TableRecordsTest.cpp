// The Sichuan records outside the in-game message where they differ from the other tables: the prop-pack answer's
// items from byte 0, four seats, and the offers' JSON.
#include <gtest/gtest.h>

#include "mahjong_protocol/RecordBytes.h"
#include "sichuan/protocol/Configs.h"
#include "sichuan/protocol/TableRecords.h"

namespace hall::sichuan {
namespace {

using mahjong::test::RecordBytes;

// Checks the prop-pack answer, the seat and chat records and the JSON offers, each from a small
// input written in the test. They are independent and share no state.
TEST(SichuanTableRecords, PropPackItemsStartAtZero) {
    // An id is followed by its count: id 1 at 4 with 3 at 8, id 5 at 28 with 2 at 32. An id that
    // is not there, such as 4, counts 0.
    const RecordBytes bytes = RecordBytes(60).i32(0, 77).i32(4, 1).i32(8, 3).i32(28, 5).i32(32, 2);
    auto pack = PropPackBought::read(bytes.reader());
    ASSERT_TRUE(pack);
    EXPECT_EQ(pack->countOf(Prop::kSeeThrough), 3);
    EXPECT_EQ(pack->countOf(5), 2);
    EXPECT_EQ(pack->countOf(4), 0);
    EXPECT_FALSE(PropPackBought::read(bytes.cut(59).reader()));
    // The 77 read in at 0 comes back as 0, so this record does not return its input byte for byte.
    EXPECT_EQ(pack->write(), RecordBytes(60).i32(4, 1).i32(8, 3).i32(28, 5).i32(32, 2).bytes()) << "word 0 not read";
}

TEST(SichuanTableRecords, SeatsAndChatNameFourChairs) {
    const RecordBytes seat = RecordBytes(75).i32(0, 9).i32(61, 3).i32(65, 3);
    ASSERT_TRUE(MSG_GC_XLCHUserBaseInfo::read(seat.reader()));
    EXPECT_EQ(MSG_GC_XLCHUserBaseInfo::read(seat.reader())->chair, 3);
    auto chat = MSG_GC_XLCHUserChat::read(RecordBytes(20).i32(0, 9).i32(12, 3).i32(16, 4).reader());
    ASSERT_TRUE(chat);
    EXPECT_EQ(chat->chair, 3);
    EXPECT_EQ(chat->index, 4);
}

TEST(SichuanConfigs, PackCountsAndOwnedSeeThrough) {
    // The dj numbers are told apart by position alone.
    auto packs = readPropPackOffers(R"([{"id":7,"b":30,"j":"P7","dj":[2,3,1]}])", {true, true});
    ASSERT_TRUE(packs && packs->size() == 1);
    EXPECT_EQ((*packs)[0].DJ_TS, 2);
    EXPECT_EQ((*packs)[0].DJ_ZD, 3);
    EXPECT_EQ((*packs)[0].DJ_HP, 1);
    EXPECT_EQ((*packs)[0].feeId, "P7");
    EXPECT_EQ(readOwnedProps(R"({"1":4})")->xRay, 4);
    // Broken JSON gives no value, not an empty list.
    EXPECT_FALSE(readGoldOffers("not json", {}));
}

} // namespace
} // namespace hall::sichuan
