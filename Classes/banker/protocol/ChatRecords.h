// The chat records the banker table receives and hands to the betting tables' chat store: an emoji or phrase (1410),
// a typed text (1411) and a voice message (1413, the clip address, recognised text and clip id joined by "&").
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "table/bets/protocol/CommonRecords.h"
#include "table/bets/protocol/FixedRecord.h"

namespace hall::banker {

// 1410 (90 bytes): a player's emoji or quick phrase.
struct MSG_CGS_Rtn_SysFace {
    static constexpr std::size_t kSize = 90;
    std::int32_t userId = 0;
    std::string nickname;
    std::int32_t index = 0;
    std::int32_t vipLevel = 0;
    static std::optional<MSG_CGS_Rtn_SysFace> read(net::ByteSpan payload);
    net::Bytes write() const;
};

// 1411 (151 bytes): a player's typed text.
struct MSG_CGS_Rtn_TextChat {
    static constexpr std::size_t kSize = 151;
    static constexpr std::size_t kTextField = 104;
    std::int32_t userId = 0;
    std::string nickname;
    std::uint8_t gender = 0;
    std::string text;
    std::int32_t vipLevel = 0;
    static std::optional<MSG_CGS_Rtn_TextChat> read(net::ByteSpan payload);
    net::Bytes write() const;
};

// 1413 (1239 bytes): a player's voice message, with the room the sender plays in.
struct MSG_SC_TTZ_VoiceText {
    static constexpr std::size_t kSize = 1239;
    static constexpr std::size_t kTextField = 1024;
    std::int32_t userId = 0;
    std::string nickname;
    std::uint8_t gender = 0;
    std::int32_t faceId = 0;
    std::int32_t roomId = 0;
    std::string roomName;
    std::string text;
    std::int32_t vipLevel = 0;
    static std::optional<MSG_SC_TTZ_VoiceText> read(net::ByteSpan payload);
    net::Bytes write() const;
};

using bets::splitVoiceText;
using bets::VoiceTextParts;

} // namespace hall::banker
