// The red-packet rain on the side channels: which of the five red-packet messages a side-channel message is, and the
// fields of the three events and the two answers. The grabber items themselves belong to the red-packet store, which
// takes them whole. Every mahjong table hears the same messages.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "net/wire/ByteIo.h"

namespace hall::mjtable {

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

// Answer 2: the server's answer to one of my grabs.
struct RedPacketGrabResult {
    static constexpr std::size_t kSize = 32;
    std::uint8_t bigType = 0;    // how large the display of a win is
    std::uint8_t rewardType = 0; // 0 nothing grabbed, 1 gold, else another reward
    std::int32_t amount = 0;
    std::int32_t extra = 0;
    static std::optional<RedPacketGrabResult> read(net::ByteReader in);
};

// One row of the final list: a winner and what they got.
struct RedPacketRow {
    static constexpr std::size_t kSize = 56;
    std::int32_t userId = 0;
    std::string name;
    bool female = false;
    std::int32_t faceId = 0;
    std::uint8_t rewardType = 0; // 1 gold, 2 gems, 3 phone credit, else a prop
    std::int32_t amount = 0;
    std::int32_t extra = 0;
};

// Answer 3: the final list of an event, my totals and the winners' rows. The rows are those the payload holds whole,
// at most as many as the record's row count: a count past the payload's end stops at the last complete row, and a
// negative count gives none.
struct RedPacketFinal {
    static constexpr std::size_t kLead = 56;
    std::int32_t gold = 0;
    std::int32_t gems = 0;
    std::int32_t phoneCredit = 0;
    std::array<std::int32_t, 5> further{}; // carried unchanged
    std::vector<RedPacketRow> rows;
    static std::optional<RedPacketFinal> read(net::ByteReader in);
};

} // namespace hall::mjtable
