// The two-player table's requests at their fixed offsets.
#include "mahjong/protocol/Requests.h"

#include <algorithm>
#include <cstring>

#include "mahjong/protocol/MessageIds.h"
#include "mahjong/rules/Tiles.h"
#include "net/wire/GameHead.h"

namespace hall::mahjong {

namespace {

constexpr std::size_t kHead = net::kGameRequestHead;
// Offsets of the login requests: two leading words, then the head.
constexpr std::size_t kLoginWord = 0;
constexpr std::size_t kLoginGame = 4;
constexpr std::size_t kLoginHead = 8;
constexpr std::size_t kLoginQuickGame = 45; // inside the head, after the session text
constexpr std::size_t kLoginPrivateGame = 53;
constexpr std::int32_t kPrivateLoginWord = 8;
constexpr std::int32_t kInvitationGame = 2;

// The red-packet grab's fields.
constexpr std::int32_t kGrabWord = 100;
constexpr std::int32_t kGrabKind = 1;
constexpr std::int32_t kGrabCode = 46;
constexpr std::size_t kGrabLength = 108;
constexpr std::size_t kGrabNickname = 69;
constexpr std::size_t kGrabTickets = 104;

constexpr std::size_t kPropRequestLength = 51; // the prop id and two bytes the server expects as zero

GameRequest table(std::uint32_t id, net::Bytes body, std::uint32_t offlineId = 0) {
    return {Channel::kTable, id, std::move(body), offlineId};
}

GameRequest headOnly(std::string_view session, std::uint32_t id, std::uint32_t offlineId = 0) {
    return table(id, RequestBody(session, kHead).take(), offlineId);
}

GameRequest withInt(std::string_view session, std::uint32_t id, std::int32_t value) {
    return table(id, RequestBody(session, kHead + 4).i32(kHead, value).take());
}

GameRequest withByte(std::string_view session, std::uint32_t id, std::uint8_t value) {
    return table(id, RequestBody(session, kHead + 1).u8(kHead, value).take());
}

// A game request inside message 4003; `offlineId` names the five that the offline service takes.
GameRequest game(RequestBody body, std::uint32_t offlineId) { return table(Msg::kGame, body.take(), offlineId); }

} // namespace

std::string_view fitText(std::string_view text, std::size_t width) {
    if (text.size() <= width) return text;
    std::size_t cut = width;
    // A continuation byte (10xxxxxx) at the cut means the cut falls inside a sequence: back up to its lead byte.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return text.substr(0, cut);
}

RequestBody::RequestBody(std::string_view session, std::size_t length, std::size_t headAt) : bytes_(length, 0) {
    net::Bytes head = net::gameRequestHead(session);
    if (headAt < length) std::copy_n(head.begin(), std::min(head.size(), length - headAt), bytes_.begin() + headAt);
}

RequestBody& RequestBody::i32(std::size_t at, std::int32_t value) {
    if (at + 4 <= bytes_.size()) net::storeU32le(bytes_.data() + at, static_cast<std::uint32_t>(value));
    return *this;
}

RequestBody& RequestBody::u8(std::size_t at, std::uint8_t value) {
    if (at < bytes_.size()) bytes_[at] = value;
    return *this;
}

RequestBody& RequestBody::text(std::size_t at, std::string_view value, std::size_t width) {
    if (at >= bytes_.size()) return *this;
    std::string_view fitted = fitText(value, std::min(width, bytes_.size() - at));
    std::memcpy(bytes_.data() + at, fitted.data(), fitted.size());
    return *this;
}

RequestBody RequestBody::gameFrame(std::string_view session, std::int32_t requestId, std::size_t length) {
    RequestBody body(session, length);
    body.i32(kHead, 0).i32(kHead + 4, requestId);
    return body;
}

GameRequest MJRequests::login(std::string_view session, const LoginTarget& target) {
    using K = LoginTarget::Kind;
    const bool privateRoom = target.kind == K::PrivateRoom;
    RequestBody body(session, privateRoom ? kPrivateLoginLength : kLoginLength, kLoginHead);
    switch (target.kind) {
    case K::Normal:
        body.i32(kLoginGame, target.gameId);
        break;
    case K::QuickStart:
        body.i32(kLoginQuickGame, target.gameId);
        break;
    case K::PrivateRoom:
        body.i32(kLoginWord, kPrivateLoginWord).i32(kLoginGame, target.privateGameId);
        body.i32(kLoginPrivateGame, target.gameId);
        break;
    case K::Invitation:
        body.i32(kLoginGame, kInvitationGame).i32(kLoginQuickGame, target.inviteId);
        break;
    }
    const std::uint32_t id = target.kind == K::Invitation ? Msg::kInviteLogin : Msg::kLogin;
    return {Channel::kLogin, id, body.take(), 0};
}

GameRequest MJRequests::heart(std::string_view session) { return headOnly(session, Msg::kHeart); }
GameRequest MJRequests::ready(std::string_view session) { return headOnly(session, Msg::kReady, Msg::kReady); }
GameRequest MJRequests::leave(std::string_view session) { return headOnly(session, Msg::kLeave); }
GameRequest MJRequests::askPartners(std::string_view session) { return headOnly(session, Msg::kAskPartners); }
GameRequest MJRequests::dissolveRoom(std::string_view session) { return headOnly(session, Msg::kDissolveRoom); }

GameRequest MJRequests::trust(std::string_view session, bool on) { return withByte(session, Msg::kTrust, on ? 1 : 0); }
GameRequest MJRequests::takeRelief(std::string_view session) { return withByte(session, Msg::kTakeRelief, 1); }

GameRequest MJRequests::quickChat(std::string_view session, std::int32_t index) {
    return withInt(session, Msg::kQuickChat, index);
}
GameRequest MJRequests::buyGold(std::string_view session, std::int32_t offerId) {
    return withInt(session, Msg::kBuyGold, offerId);
}
GameRequest MJRequests::buyPropPack(std::string_view session, std::int32_t offerId) {
    return withInt(session, Msg::kBuyPropPack, offerId);
}
GameRequest MJRequests::buySingleProp(std::string_view session, std::int32_t offerId) {
    return withInt(session, Msg::kBuySingleProp, offerId);
}
GameRequest MJRequests::changeDesk(std::string_view session, std::int32_t selfStarted) {
    return withInt(session, Msg::kChangeDesk, selfStarted);
}
GameRequest MJRequests::wealthDraw(std::string_view session, std::int32_t value) {
    return withInt(session, Msg::kWealthDraw, value);
}

GameRequest MJRequests::useProp(std::string_view session, std::int32_t propId) {
    return table(Msg::kUseProp, RequestBody(session, kPropRequestLength).i32(kHead, propId).take());
}

GameRequest MJRequests::typedChat(std::string_view session, std::string_view text) {
    return table(Msg::kTypedChat,
                 RequestBody(session, kHead + kChatTextField).text(kHead, text, kChatTextField).take());
}

GameRequest MJRequests::voice(std::string_view session, std::string_view text) {
    // The 64-byte copy, 64 zero bytes, then the whole text.
    constexpr std::size_t textAt = kHead + kVoiceHeadField * 2;
    RequestBody body(session, textAt + kVoiceTextField);
    body.text(kHead, text, kVoiceHeadField).text(textAt, text, kVoiceTextField);
    return table(Msg::kVoice, body.take());
}

GameRequest MJRequests::operate(std::string_view session, std::int32_t operation, std::uint8_t tile) {
    constexpr std::size_t at = RequestBody::kGameFields;
    RequestBody body = RequestBody::gameFrame(session, GameRequestId::kOperate, at + 5);
    body.i32(at, operation).u8(at + 4, tile);
    return game(std::move(body), GameRequestId::kOperate);
}

GameRequest MJRequests::outCard(std::string_view session, std::uint8_t tile) {
    constexpr std::size_t at = RequestBody::kGameFields;
    return game(RequestBody::gameFrame(session, GameRequestId::kOutCard, at + 1).u8(at, tile), GameRequestId::kOutCard);
}

GameRequest MJRequests::ting(std::string_view session, std::uint8_t tile) {
    constexpr std::size_t at = RequestBody::kGameFields;
    return game(RequestBody::gameFrame(session, GameRequestId::kTing, at + 1).u8(at, tile), GameRequestId::kTing);
}

GameRequest MJRequests::doubleUp(std::string_view session) {
    return game(RequestBody::gameFrame(session, GameRequestId::kDouble, RequestBody::kGameFields),
                GameRequestId::kDouble);
}

GameRequest MJRequests::addCSNum(std::string_view session) {
    return game(RequestBody::gameFrame(session, GameRequestId::kAddCSNum, RequestBody::kGameFields), 0);
}

GameRequest MJRequests::selectCard(std::string_view session, std::uint8_t index) {
    constexpr std::size_t at = RequestBody::kGameFields;
    return game(RequestBody::gameFrame(session, GameRequestId::kSelectCard, at + 1).u8(at, index), 0);
}

GameRequest MJRequests::grabRedPacket(std::string_view session, std::int32_t roomGameId, std::string_view nickname,
                                      std::int32_t tickets) {
    RequestBody body(session, kGrabLength);
    body.i32(kHead, kGrabWord).i32(kHead + 4, kGrabKind).i32(kHead + 8, kGrabCode).i32(kHead + 12, roomGameId);
    body.text(kGrabNickname, nickname, kNicknameField).i32(kGrabTickets, tickets);
    return {Channel::kRedPacket, static_cast<std::uint32_t>(roomGameId), body.take(), 0};
}

std::optional<std::uint32_t> gameRequestId(net::ByteSpan body) {
    net::ByteReader in(body);
    in.skip(RequestBody::kGameFields - 4);
    const std::uint32_t id = in.u32();
    return in.ok() ? std::optional{id} : std::nullopt;
}

std::optional<OperateRequest> OperateRequest::read(net::ByteReader in) {
    if (in.remaining() != kLength) return std::nullopt;
    in.skip(RequestBody::kGameFields);
    OperateRequest r;
    r.operation = in.i32();
    r.tile = in.u8();
    const auto operation = static_cast<std::uint32_t>(r.operation);
    // Pass, or exactly one bit among the claims and wins (ting has a request of its own).
    const bool oneClaim = (operation & (operation - 1)) == 0 && (operation & ~0xDFu) == 0;
    const bool tileOk = r.tile == Tile::kNone || MJTiles::IsValidCard(r.tile);
    return in.ok() && oneClaim && tileOk ? std::optional{r} : std::nullopt;
}

std::optional<DiscardRequest> DiscardRequest::read(net::ByteReader in) {
    if (in.remaining() != kLength) return std::nullopt;
    in.skip(RequestBody::kGameFields);
    DiscardRequest r{in.u8()};
    return in.ok() && MJTiles::IsValidCard(r.tile) ? std::optional{r} : std::nullopt;
}

} // namespace hall::mahjong
