// The game records written back: each gives the bytes it was read from, and a written record reads again.
#include <gtest/gtest.h>

#include "mahjong_protocol/Samples.h"

namespace hall::mahjong {
namespace {

template <class R>
class WrittenGameRecord : public testing::Test {};
using Records = test::AllGameRecords;
TYPED_TEST_SUITE(WrittenGameRecord, Records);

TYPED_TEST(WrittenGameRecord, GivesBackTheBytesItWasReadFrom) {
    const test::RecordBytes bytes = test::sample<TypeParam>();
    auto record = TypeParam::read(bytes.reader());
    ASSERT_TRUE(record);
    net::Bytes written = record->write();
    EXPECT_EQ(written, bytes.bytes());
    EXPECT_TRUE(TypeParam::read(net::ByteReader(written)));
}

TYPED_TEST(WrittenGameRecord, FreshRecordHasItsSizeAndId) {
    net::Bytes written = TypeParam{}.write();
    EXPECT_EQ(written.size(), TypeParam::kSize);
    EXPECT_EQ(gameRecordId(written), TypeParam::kId);
}

} // namespace
} // namespace hall::mahjong
