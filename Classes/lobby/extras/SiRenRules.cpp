// The private rooms' rules apart from the nodes: reading typed stakes and room numbers, the stake bounds, request 3001
// and its replies, read with the bounds-checked reader.
#include "app/data/RoomInfo.h"
#include "lobby/extras/SiRenRoom.h"
#include "net/hub/SocketWrapper.h"
#include "net/wire/ByteIo.h"

#include <algorithm>
#include <limits>

namespace hall::siren {

namespace {

constexpr std::int32_t kPrivateRoomMarker = 8; // the first word of request 3001
constexpr std::size_t kCreateTail = 8;         // zero bytes after the multiplier
constexpr std::size_t kOtherGameNameAt = 12;   // reply 110's game name runs from here to the payload's end

net::ByteReader readerOf(const std::uint8_t* data, std::size_t size) {
    return net::ByteReader(net::ByteSpan(data, data ? size : 0));
}

} // namespace

bool isNumber(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || c == ','; });
}

std::optional<std::int64_t> parseAmount(std::string_view text) {
    if (!isNumber(text)) return std::nullopt;
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    std::int64_t value = 0;
    bool digits = false;
    for (char c : text) {
        if (c == ',') continue;
        const int digit = c - '0';
        if (value > (kMax - digit) / 10) return std::nullopt;
        value = value * 10 + digit;
        digits = true;
    }
    if (!digits) return std::nullopt;
    return value;
}

std::int64_t minimumStake(const SiRenRoomInfo& room) {
    return static_cast<std::int64_t>(room.qhf) * static_cast<std::int64_t>(room.beilv);
}

std::int64_t presetStake(const SiRenRoomInfo& room, std::int64_t gold) { return std::min<std::int64_t>(gold, room.lw); }

StakeCheck checkStake(std::string_view typed, std::int64_t minimum, std::int64_t gold, std::int64_t* stake) {
    const std::optional<std::int64_t> value = parseAmount(typed);
    if (!value) return StakeCheck::NotNumber;
    if (stake) *stake = *value;
    if (*value < minimum) return StakeCheck::BelowMinimum;
    // The request carries the stake in 32 bits: a larger one would go out as its low bits, another stake entirely.
    if (*value > std::numeric_limits<std::int32_t>::max()) return StakeCheck::TooLarge;
    if (gold < *value) return StakeCheck::GoldShort;
    return StakeCheck::Ok;
}

JoinCheck checkJoin(std::string_view typed, std::int64_t entryGold, std::int64_t gold, int* room) {
    const std::optional<std::int64_t> value = parseAmount(typed);
    if (!value || *value < kMinRoomNumber || *value > kMaxRoomNumber) return JoinCheck::BadNumber;
    if (room) *room = static_cast<int>(*value);
    if (gold < entryGold) return JoinCheck::GoldShort;
    return JoinCheck::Ok;
}

std::vector<std::uint8_t> createRequest(int gameId, std::string_view session, int roomNumber, int stake, int multiple) {
    net::ByteWriter out;
    out.i32(kPrivateRoomMarker);
    out.i32(gameId);
    out.bytes(SocketWrapper::gameRequestHead(session));
    out.i32(roomNumber);
    out.i32(stake);
    out.i32(multiple);
    out.zeros(kCreateTail);
    return out.take();
}

std::optional<OtherGameReply> readOtherGame(const std::uint8_t* data, std::size_t size) {
    net::ByteReader in = readerOf(data, size);
    OtherGameReply reply;
    reply.kind = in.i32();
    in.skip(4);
    reply.gameId = in.i32();
    if (!in.ok() || in.position() != kOtherGameNameAt) return std::nullopt;
    // The name is the rest of the payload, up to its first zero: it never runs past the bytes received.
    reply.name = in.text(in.remaining());
    return reply;
}

std::optional<CreatedReply> readCreated(const std::uint8_t* data, std::size_t size) {
    net::ByteReader in = readerOf(data, size);
    in.skip(4);
    CreatedReply reply{.roomId = in.i32()};
    return in.ok() ? std::optional{reply} : std::nullopt;
}

std::optional<RefusedReply> readRefused(const std::uint8_t* data, std::size_t size) {
    net::ByteReader in = readerOf(data, size);
    RefusedReply reply{.goldNeeded = in.i32(), .minimumStake = in.i32()};
    return in.ok() ? std::optional{reply} : std::nullopt;
}

} // namespace hall::siren
