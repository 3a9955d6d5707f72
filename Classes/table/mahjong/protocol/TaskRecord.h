// The hand task, an in-game record of every mahjong table that sets one: the task banner keeps the whole record.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "net/wire/ByteIo.h"

namespace hall::mjtable {

// 1009, the hand task.
struct MSG_S_TempTask {
    static constexpr std::uint32_t kId = 1009;
    static constexpr std::size_t kSize = 88;
    std::int32_t kind = 0;   // 1, 2 or 3
    std::int32_t number = 0; // within its kind: picks the picture
    std::int32_t tile = 0;   // of a kind-1 task, in its low byte
    std::int32_t rewardLevel = 0;
    std::array<std::uint8_t, 64> rest{}; // bytes 24-87, kept with the record and not read
    static std::optional<MSG_S_TempTask> read(net::ByteReader in);
    net::Bytes write() const;
};

} // namespace hall::mjtable
