// The request body every mahjong table sends, and the requests laid out alike on every table.
#include "table/mahjong/protocol/RequestBody.h"

#include <algorithm>
#include <cstring>

#include "net/wire/GameHead.h"
#include "table/mahjong/protocol/MessageTable.h"

namespace hall::mjtable {

namespace {

constexpr std::size_t kHead = net::kGameRequestHead;

// The red-packet grab's fields.
constexpr std::int32_t kGrabWord = 100;
constexpr std::int32_t kGrabKind = 1;
constexpr std::int32_t kGrabCode = 46;
constexpr std::size_t kGrabLength = 108;
// The four int32s after the 45-byte head end at byte 61, and 61 to 68 stay zero. The nickname
// takes 69 to 100, 101 to 103 stay zero, and the tickets fill 104 to 107, the end of the body.
constexpr std::size_t kGrabNickname = 69;
constexpr std::size_t kGrabTickets = 104;
constexpr std::size_t kGrabNicknameField = 32;

GameRequest table(std::uint32_t id, net::Bytes body, std::uint32_t offlineId = 0) {
    return {Channel::kTable, id, std::move(body), offlineId};
}

} // namespace

// The result is a view into the caller's text, not a copy. With width 4, "abc" followed by a
// two-byte character is 5 bytes long; the byte at 4 is a continuation, so the cut moves back to 3
// and "abc" remains.
std::string_view fitText(std::string_view text, std::size_t width) {
    if (text.size() <= width) return text;
    std::size_t cut = width;
    // A continuation byte (10xxxxxx) at the cut means the cut falls inside a sequence: back up to its lead byte.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return text.substr(0, cut);
}

RequestBody::RequestBody(std::string_view session, std::size_t length, std::size_t headAt) : bytes_(length, 0) {
    net::Bytes head = net::gameRequestHead(session);
    // Testing headAt first keeps the unsigned length - headAt from wrapping; a head that overruns
    // the buffer is copied as far as it fits.
    if (headAt < length) std::copy_n(head.begin(), std::min(head.size(), length - headAt), bytes_.begin() + headAt);
}

RequestBody& RequestBody::i32(std::size_t at, std::int32_t value) {
    // An int32 that does not fit whole is dropped, not written in part: in a 108-byte body the
    // last usable offset is 104.
    if (at + 4 <= bytes_.size()) net::storeU32le(bytes_.data() + at, static_cast<std::uint32_t>(value));
    return *this;
}

RequestBody& RequestBody::u8(std::size_t at, std::uint8_t value) {
    if (at < bytes_.size()) bytes_[at] = value;
    return *this;
}

RequestBody& RequestBody::text(std::size_t at, std::string_view value, std::size_t width) {
    // Returning here keeps the subtraction below from wrapping. A text that fills its width leaves
    // no zero byte after it.
    if (at >= bytes_.size()) return *this;
    std::string_view fitted = fitText(value, std::min(width, bytes_.size() - at));
    std::memcpy(bytes_.data() + at, fitted.data(), fitted.size());
    return *this;
}

// The length must be at least kGameFields, 53, or the request id at 49 does not fit and is
// dropped.
RequestBody RequestBody::gameFrame(std::string_view session, std::int32_t requestId, std::size_t length) {
    RequestBody body(session, length);
    body.i32(kHead, 0).i32(kHead + 4, requestId);
    return body;
}

GameRequest headOnly(std::string_view session, std::uint32_t id, std::uint32_t offlineId) {
    return table(id, RequestBody(session, kHead).take(), offlineId);
}

GameRequest withInt(std::string_view session, std::uint32_t id, std::int32_t value) {
    return table(id, RequestBody(session, kHead + 4).i32(kHead, value).take());
}

GameRequest withByte(std::string_view session, std::uint32_t id, std::uint8_t value) {
    return table(id, RequestBody(session, kHead + 1).u8(kHead, value).take());
}

GameRequest voiceRequest(std::string_view session, std::uint32_t id, std::string_view text) {
    // The 64-byte copy, 64 zero bytes, then the whole text.
    constexpr std::size_t textAt = kHead + kVoiceHeadField * 2;
    // With the 45-byte head the whole text starts at 45 + 128 = 173, and the body is 1197 bytes
    // whatever the text's length.
    RequestBody body(session, textAt + kVoiceTextField);
    body.text(kHead, text, kVoiceHeadField).text(textAt, text, kVoiceTextField);
    return table(id, body.take());
}

GameRequest grabRedPacket(std::string_view session, std::int32_t roomGameId, std::string_view nickname,
                          std::int32_t tickets) {
    RequestBody body(session, kGrabLength);
    body.i32(kHead, kGrabWord).i32(kHead + 4, kGrabKind).i32(kHead + 8, kGrabCode).i32(kHead + 12, roomGameId);
    body.text(kGrabNickname, nickname, kGrabNicknameField).i32(kGrabTickets, tickets);
    // The room's game id travels twice, in the body at byte 57 and as the message id.
    return {Channel::kRedPacket, static_cast<std::uint32_t>(roomGameId), body.take(), 0};
}

std::optional<std::uint32_t> gameRequestId(net::ByteSpan body) {
    net::ByteReader in(body);
    // Skips to byte 49, where gameFrame puts the id. A body shorter than 53 bytes fails the read
    // and gives nullopt.
    in.skip(RequestBody::kGameFields - 4);
    const std::uint32_t id = in.u32();
    return in.ok() ? std::optional{id} : std::nullopt;
}

} // namespace hall::mjtable
