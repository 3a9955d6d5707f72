// Red-packet side-channel payloads laid out by hand, for the tables' tests: an event's start, its counts, an answer
// to my grab and a final list without rows.
#pragma once

#include "mahjong_protocol/RecordBytes.h"

namespace hall::chat::testing {

using mahjong::test::RecordBytes;

inline constexpr std::uint32_t kEventChannel = 5, kEventId = 5, kAnswerChannel = 2, kAnswerId = 200;

inline RecordBytes eventStart(std::uint8_t tag, std::int32_t gold, std::int32_t interval) {
    return RecordBytes(36).i32(0, 1).i32(4, 1).u8(20, tag).i32(24, gold).i32(28, 30).i32(32, interval);
}
inline RecordBytes eventCounts(std::int32_t packets, std::int32_t grabbers) {
    return RecordBytes(28).i32(0, 1).i32(4, 2).i32(20, packets).i32(24, grabbers);
}
inline RecordBytes grabAnswer(std::uint8_t bigType, std::uint8_t reward, std::int32_t amount) {
    return RecordBytes(32).i32(0, 100).i32(4, 2).u8(20, bigType).u8(21, reward).i32(24, amount);
}
inline RecordBytes finalList(std::int32_t gold, std::int32_t credit) {
    return RecordBytes(56).i32(0, 100).i32(4, 3).i32(20, gold).i32(28, credit);
}

} // namespace hall::chat::testing
