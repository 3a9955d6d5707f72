// The red-packet side channels: which message a side-channel message is, and the events' fields and counts.
#include <gtest/gtest.h>

#include "mahjong/protocol/RedPackets.h"
#include "mahjong_protocol/RecordBytes.h"

namespace hall::mahjong {
namespace {

using test::RecordBytes;

struct SortCase {
    std::uint32_t channel;
    std::uint32_t id;
    std::int32_t word;
    std::int32_t kind;
    std::optional<RedPacketMessage> expected;
};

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
    EXPECT_EQ(redPacketMessage(5, 5, RecordBytes(7).i32(0, 1).span()), std::nullopt);
}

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

TEST(RedPacketEvents, GrabberCountHasALowerBound) {
    // Shorter than the lead: there is no count to take, not a count that wraps round.
    EXPECT_FALSE(RedPacketGrabbers::read(RecordBytes(19).reader()));
    EXPECT_FALSE(RedPacketGrabbers::read(RecordBytes(0).reader()));
    EXPECT_TRUE(RedPacketGrabbers::read(RecordBytes(20).reader())->items.empty());
    EXPECT_TRUE(RedPacketGrabbers::read(RecordBytes(59).reader())->items.empty());

    auto two = RedPacketGrabbers::read(RecordBytes(20 + 80 + 39).u8(20, 0xA1).u8(99, 0xB2).reader());
    ASSERT_TRUE(two);
    ASSERT_EQ(two->items.size(), 2u);
    EXPECT_EQ(two->items[0][0], 0xA1);
    EXPECT_EQ(two->items[1][39], 0xB2);
}

} // namespace
} // namespace hall::mahjong
