// The red-packet rain on the side channels: which of the five red-packet messages a side-channel message is, and the
// fields the game logic reads of the three events. The answers and the grabber items themselves belong to the
// red-packet store, which takes them whole. The Sichuan table hears the same messages.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "net/wire/ByteIo.h"

namespace hall::mahjong {

enum class RedPacketMessage {
    Begin,      // event 1: a rain starts
    Counts,     // event 2: packets left and grabbers
    Grabbers,   // event 3: who grabbed
    GrabResult, // answer 2: my grab
    LastResult, // answer 3: the summary and its rows
};

// What a side-channel message is: an event on channel 5 (id 5, leading int32 1) or an answer on channel 2 (id 200,
// leading int32 100), by its kind at byte 4. Anything else is none of them.
std::optional<RedPacketMessage> redPacketMessage(std::uint32_t channel, std::uint32_t id, net::ByteSpan payload);

// Event 1.
struct RedPacketBegin {
    static constexpr std::size_t kSize = 36;
    std::uint8_t packetKind = 0;
    std::int32_t totalGold = 0;
    std::int32_t fallTime = 0;
    std::int32_t sendTime = 0;
    static std::optional<RedPacketBegin> read(net::ByteReader in);
};

// Event 2.
struct RedPacketCounts {
    static constexpr std::size_t kSize = 28;
    std::int32_t packetsLeft = 0;
    std::int32_t grabbers = 0;
    static std::optional<RedPacketCounts> read(net::ByteReader in);
};

// Event 3: the 40-byte grabber items from byte 20, as many as the payload holds whole. A payload shorter than the
// 20-byte lead is dropped.
struct RedPacketGrabbers {
    static constexpr std::size_t kLead = 20;
    static constexpr std::size_t kItemSize = 40;
    using Item = std::array<std::uint8_t, kItemSize>;
    std::vector<Item> items;
    static std::optional<RedPacketGrabbers> read(net::ByteReader in);
};

} // namespace hall::mahjong
