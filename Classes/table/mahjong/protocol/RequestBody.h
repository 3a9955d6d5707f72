// The request body every mahjong table sends: a zeroed buffer of the request's length with the 45-byte session head
// at its start (the logins carry it at byte 8) and the request's fields at fixed offsets; the in-game request frame
// inside it; and the red-packet grab, which every table sends alike.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "net/wire/ByteIo.h"

namespace hall::mjtable {

// What a table's message node hands to the game connection. `offlineId` names the id under which a table played
// against the computer hands the request to its offline service instead (0: always to the connection).
struct GameRequest {
    std::uint32_t channel = 0;
    std::uint32_t id = 0;
    net::Bytes body;
    std::uint32_t offlineId = 0;
};

// A zeroed buffer of a request's length with the session head at `headAt`; the fields go in at fixed offsets, and
// each stays inside the buffer (a field that would not fit is a fault of the caller's layout, and is cut).
class RequestBody {
public:
    RequestBody(std::string_view session, std::size_t length, std::size_t headAt = 0);
    RequestBody& i32(std::size_t at, std::int32_t value);
    RequestBody& u8(std::size_t at, std::uint8_t value);
    // The text cut to the width (never inside a UTF-8 sequence); the rest of the field stays zero.
    RequestBody& text(std::size_t at, std::string_view value, std::size_t width);
    // A game request frame: the head, int32 0 at 45, the request id at 49; its fields follow from 53.
    static RequestBody gameFrame(std::string_view session, std::int32_t requestId, std::size_t length);
    static constexpr std::size_t kGameFields = 53;

    net::Bytes take() { return std::move(bytes_); }

private:
    net::Bytes bytes_;
};

// The longest start of `text` that fits `width` bytes without cutting a UTF-8 sequence in two.
std::string_view fitText(std::string_view text, std::size_t width);

// A table request of the head alone, of an int32 after it, or of a byte after it, on the table channel.
GameRequest headOnly(std::string_view session, std::uint32_t id, std::uint32_t offlineId = 0);
GameRequest withInt(std::string_view session, std::uint32_t id, std::int32_t value);
GameRequest withByte(std::string_view session, std::uint32_t id, std::uint8_t value);

// A voice message text (clip address, recognised text and clip id joined by "&"): its first 64 bytes, 64 zero bytes,
// then the text again, at most 1024 bytes.
inline constexpr std::size_t kVoiceHeadField = 64;
inline constexpr std::size_t kVoiceTextField = 1024;
GameRequest voiceRequest(std::string_view session, std::uint32_t id, std::string_view text);

// The request id of a game request frame (the int32 at byte 49), as an offline service or a practice server takes it.
std::optional<std::uint32_t> gameRequestId(net::ByteSpan body);

// The red-packet grab, channel 2, under the current room's game id as its message id. `nickname` is the 32-byte
// nickname field of the login-success record.
GameRequest grabRedPacket(std::string_view session, std::int32_t roomGameId, std::string_view nickname,
                          std::int32_t tickets);

} // namespace hall::mjtable
