// The red-packet side channels: which message a side-channel message is, and the events' fields and counts.
#include <gtest/gtest.h>

#include "mahjong/protocol/RedPackets.h"
#include "mahjong_protocol/RecordBytes.h"

namespace hall::mahjong {
namespace {

using test::RecordBytes;

// One message to sort. The channel and id are passed beside the payload; word and kind are written
// into it, at bytes 0 and 4.
struct SortCase {
    std::uint32_t channel;
    std::uint32_t id;
    std::int32_t word;
    std::int32_t kind;
    // Empty when the message is none of the known ones and has to be ignored.
    std::optional<RedPacketMessage> expected;
};

// All four values must agree. Each refused row differs from an accepted one in a single value, so
// leaving out the check on the channel, the word or the kind makes some row fail.
TEST(RedPacketMessages, AreSortedByChannelIdWordAndKind) {
    const SortCase cases[] = {
        {5, 5, 1, 1, RedPacketMessage::Begin},
        {5, 5, 1, 2, RedPacketMessage::Counts},
        {5, 5, 1, 3, RedPacketMessage::Grabbers},
        {2, 200, 100, 2, RedPacketMessage::GrabResult},
        {2, 200, 100, 3, RedPacketMessage::LastResult},
        {5, 5, 1, 4, std::nullopt},     // an event kind not listed
        {5, 5, 2, 1, std::nullopt},     // another leading word
        {2, 200, 100, 1, std::nullopt}, // an answer kind not listed
        {2, 200, 1, 2, std::nullopt},
        {5, 200, 100, 2, std::nullopt}, // an answer on the event channel
        {2, 5, 1, 1, std::nullopt},     // an event on the answer channel
        {1, 5, 1, 1, std::nullopt},
    };
    for (const SortCase& c : cases) {
        RecordBytes payload = RecordBytes(8).i32(0, c.word).i32(4, c.kind);
        EXPECT_EQ(redPacketMessage(c.channel, c.id, payload.span()), c.expected)
            << c.channel << "/" << c.id << " word " << c.word << " kind " << c.kind;
    }
    // The leading word is right, but the kind needs bytes 4 to 7 and the last is absent, so no
    // message may be named.
    EXPECT_EQ(redPacketMessage(5, 5, RecordBytes(7).i32(0, 1).span()), std::nullopt);
}

// Each event is read at its exact size and refused one byte below it. The packet kind is a single
// byte at 20 and the next field starts at 24, so the three bytes between are skipped.
TEST(RedPacketEvents, BeginAndCounts) {
    auto begin = RedPacketBegin::read(RecordBytes(36).u8(20, 2).i32(24, 50000).i32(28, 10).i32(32, 1700).reader());
    ASSERT_TRUE(begin);
    EXPECT_EQ(begin->packetKind, 2);
    EXPECT_EQ(begin->totalGold, 50000);
    EXPECT_EQ(begin->fallTime, 10);
    EXPECT_EQ(begin->sendTime, 1700);
    EXPECT_FALSE(RedPacketBegin::read(RecordBytes(35).reader()));

    auto counts = RedPacketCounts::read(RecordBytes(28).i32(20, 9).i32(24, 31).reader());
    ASSERT_TRUE(counts);
    EXPECT_EQ(counts->packetsLeft, 9);
    EXPECT_EQ(counts->grabbers, 31);
    EXPECT_FALSE(RedPacketCounts::read(RecordBytes(27).reader()));
}

// Grabbers follow a lead of 20 bytes in items of 40, and their number comes from the length: 59
// bytes leave 39, which is no whole item.
TEST(RedPacketEvents, GrabberCountHasALowerBound) {
    // Shorter than the lead: there is no count to take, not a count that wraps round.
    EXPECT_FALSE(RedPacketGrabbers::read(RecordBytes(19).reader()));
    EXPECT_FALSE(RedPacketGrabbers::read(RecordBytes(0).reader()));
    EXPECT_TRUE(RedPacketGrabbers::read(RecordBytes(20).reader())->items.empty());
    EXPECT_TRUE(RedPacketGrabbers::read(RecordBytes(59).reader())->items.empty());

    // After the lead come 119 bytes, two items and 39 left over. Byte 99 is the last of the second
    // item, which proves the stride of 40.
    auto two = RedPacketGrabbers::read(RecordBytes(20 + 80 + 39).u8(20, 0xA1).u8(99, 0xB2).reader());
    ASSERT_TRUE(two);
    ASSERT_EQ(two->items.size(), 2u);
    EXPECT_EQ(two->items[0][0], 0xA1);
    EXPECT_EQ(two->items[1][39], 0xB2);
}

// The two types are single bytes side by side, while amount and extra are int32 values; -3 shows
// that extra keeps its sign.
TEST(RedPacketAnswers, GrabResultFields) {
    auto grab = RedPacketGrabResult::read(RecordBytes(32).u8(20, 1).u8(21, 2).i32(24, 800).i32(28, -3).reader());
    ASSERT_TRUE(grab);
    EXPECT_EQ(grab->bigType, 1);
    EXPECT_EQ(grab->rewardType, 2);
    EXPECT_EQ(grab->amount, 800);
    EXPECT_EQ(grab->extra, -3);
    EXPECT_FALSE(RedPacketGrabResult::read(RecordBytes(31).reader()));
}

// The final list with `rows` rows of 56 bytes after its lead, announcing `count`; row i names user 100 + i.
RecordBytes finalList(std::int32_t count, std::size_t rows, std::size_t spare = 0) {
    // The lead and a row are both 56 bytes long. Spare bytes stay zero and stand for a row that
    // was cut off.
    RecordBytes bytes(56 + rows * 56 + spare);
    bytes.i32(20, 7000).i32(24, 12).i32(28, 30).i32(48, 5).i32(52, count);
    for (std::size_t i = 0; i < rows; ++i) {
        std::size_t at = 56 + i * 56;
        bytes.i32(at, static_cast<std::int32_t>(100 + i)).text(at + 4, "winner").u8(at + 36, 1).i32(at + 40, 3);
        bytes.u8(at + 44, 2).i32(at + 48, 2500).i32(at + 52, 9);
    }
    return bytes;
}

// The number of rows is the smaller of the announced count and the whole rows that fit, so a wrong
// count cannot lead the reader past the end.
TEST(RedPacketAnswers, FinalListRowsStayInsideThePayload) {
    auto full = RedPacketFinal::read(finalList(2, 2).reader());
    ASSERT_TRUE(full);
    EXPECT_EQ(full->gold, 7000);
    EXPECT_EQ(full->gems, 12);
    EXPECT_EQ(full->phoneCredit, 30);
    EXPECT_EQ(full->further[4], 5);
    ASSERT_EQ(full->rows.size(), 2u);
    const RedPacketRow& second = full->rows[1];
    EXPECT_EQ(second.userId, 101);
    EXPECT_EQ(second.name, "winner");
    EXPECT_TRUE(second.female);
    EXPECT_EQ(second.faceId, 3);
    EXPECT_EQ(second.rewardType, 2);
    EXPECT_EQ(second.amount, 2500);
    EXPECT_EQ(second.extra, 9);

    struct Case {
        std::int32_t count;
        std::size_t rows, spare, expected;
    };
    // Announcing 50 with two rows present gives 2; announcing 3 with 55 spare bytes also gives 2,
    // as the third row is one byte short. A count of 1 hides later rows, and -1 gives none instead
    // of becoming a huge unsigned number.
    for (Case c : {Case{50, 2, 0, 2}, Case{3, 2, 55, 2}, Case{1, 3, 0, 1}, Case{0, 2, 0, 0}, Case{-1, 2, 0, 0}}) {
        auto list = RedPacketFinal::read(finalList(c.count, c.rows, c.spare).reader());
        ASSERT_TRUE(list) << c.count;
        EXPECT_EQ(list->rows.size(), c.expected) << "count " << c.count << " rows " << c.rows;
    }
    // One byte less than the lead, so the count at bytes 52 to 55 is incomplete and the whole
    // answer is refused.
    EXPECT_FALSE(RedPacketFinal::read(RecordBytes(55).reader()));
}

} // namespace
} // namespace hall::mahjong
