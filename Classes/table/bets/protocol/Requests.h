// The requests every betting table sends alike, byte for byte: the head alone, the head and one byte, the login
// record, the voice text. They are the mahjong tables' `GameRequest`s, so the one game transport carries them all;
// every request but the login starts with the 45-byte session head and goes out on the table channel.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "table/mahjong/protocol/RequestBody.h"

namespace hall::bets {

using mjtable::GameRequest;

// The login record, on the login channel, without a head: int32 game kind at 0, int32 room id at 4, the session text
// in its 45-byte field at 8; the wheel and dice tables add int32 1 at 53; zeros to the end.
struct LoginForm {
    std::uint32_t id;
    std::int32_t gameKind; // 3 banker, 5 wheel, 7 dice
    bool markAt53;         // the wheel's and dice's int32 1 at 53
    std::size_t length;    // 61 or 65
};
inline constexpr std::size_t kLoginSessionAt = 8;
inline constexpr std::size_t kLoginSessionField = 45;
GameRequest loginRequest(const LoginForm& form, std::string_view session, std::int32_t roomId);

// The head alone, and the head with one byte at 45.
GameRequest headRequest(std::string_view session, std::uint32_t id);
GameRequest byteRequest(std::string_view session, std::uint32_t id, std::uint8_t value);
// The head with unsigned int32 amounts from 45 (the repeat bets, one per area).
GameRequest amountsRequest(std::string_view session, std::uint32_t id, std::span<const std::uint32_t> amounts);

// Where a table puts the voice text (the clip address, recognised text and clip id joined by "&"): its field starts at
// `textAt` and is `field` bytes wide; at most `maxText` bytes of the text go in (never cutting a UTF-8 sequence), the
// rest stays zero. The banker table: 128 zero bytes at 45, the text at 173 in 1024 bytes, 1197 in all. The wheel and
// dice tables: the text at 45, at most 1023 bytes of it, 1069 in all.
struct VoiceForm {
    std::size_t textAt;
    std::size_t field;
    std::size_t maxText;
    std::size_t length;
};
inline constexpr VoiceForm kBankerVoiceForm{.textAt = 173, .field = 1024, .maxText = 1024, .length = 1197};
inline constexpr VoiceForm kWheelVoiceForm{.textAt = 45, .field = 1024, .maxText = 1023, .length = 1069};
GameRequest voiceTextRequest(const VoiceForm& form, std::string_view session, std::uint32_t id, std::string_view text);

} // namespace hall::bets
