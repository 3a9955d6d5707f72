// The two-player table's requests at their fixed offsets.
#include "mahjong/protocol/Requests.h"

#include <algorithm>
#include <cstring>

#include "mahjong/protocol/MessageIds.h"
#include "mahjong/rules/Tiles.h"
#include "net/wire/GameHead.h"

namespace hall::mahjong {

using mjtable::headOnly;
using mjtable::voiceRequest;
using mjtable::withByte;
using mjtable::withInt;

namespace {

constexpr std::size_t kHead = net::kGameRequestHead;
// Offsets of the login requests: two leading words, then the head.
constexpr std::size_t kLoginWord = 0;
// An ordinary login puts the entered game id here, while a private one puts the room's own game id
// here and moves the entered id to kLoginPrivateGame.
constexpr std::size_t kLoginGame = 4;
constexpr std::size_t kLoginHead = 8;
constexpr std::size_t kLoginQuickGame = 45; // inside the head, after the session text
// The first byte behind the head, so only the longer private form uses it for a field.
constexpr std::size_t kLoginPrivateGame = 53;
constexpr std::int32_t kPrivateLoginWord = 8;
constexpr std::int32_t kInvitationGame = 2;

// The id takes four of the six bytes behind the head. useProp sets only those four, so the last
// two stay as the body starts them.
constexpr std::size_t kPropRequestLength = 51; // the prop id and two bytes the server expects as zero

// A game request inside message 4003; `offlineId` names the five that the offline service takes.
GameRequest game(RequestBody body, std::uint32_t offlineId) {
    // The same id usually goes in twice: in the frame the caller built, where the server reads it,
    // and here as `offlineId`. A caller that passes 0 keeps its request on the connection even
    // when an offline table is running.
    return {Channel::kTable, Msg::kGame, body.take(), offlineId};
}

GameRequest table(std::uint32_t id, net::Bytes body) { return {Channel::kTable, id, std::move(body), 0}; }

} // namespace

// Each kind fills its own slots in one body. For gameId 700, a normal login writes 700 at byte 4
// and a quick start writes it at byte 45. A private room writes 8 at byte 0, its own game id at
// byte 4 and 700 at byte 53. An invitation writes 2 at byte 4 and the inviting room's id at byte
// 45, and leaves gameId unused.
GameRequest MJRequests::login(std::string_view session, const LoginTarget& target) {
    using K = LoginTarget::Kind;
    const bool privateRoom = target.kind == K::PrivateRoom;
    // The length has to be settled before any field is written. Quick start and invitation share
    // the short form with the ordinary login.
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
// The second id is the offline one, which makes this the only request without a game frame that
// the offline service can take.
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
    return voiceRequest(session, Msg::kVoice, text);
}

// The fields start at byte 53: the operation fills bytes 53 to 56 and the tile byte 57, 58 bytes
// in all. OperateRequest::read takes exactly that length, so the two must change together.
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

// Laid out like outCard, 54 bytes with the tile last. DiscardRequest reads both, so only the id in
// the frame tells a plain discard from one that declares ting.
GameRequest MJRequests::ting(std::string_view session, std::uint8_t tile) {
    constexpr std::size_t at = RequestBody::kGameFields;
    return game(RequestBody::gameFrame(session, GameRequestId::kTing, at + 1).u8(at, tile), GameRequestId::kTing);
}

GameRequest MJRequests::doubleUp(std::string_view session) {
    return game(RequestBody::gameFrame(session, GameRequestId::kDouble, RequestBody::kGameFields),
                GameRequestId::kDouble);
}

// Carries nothing behind the frame, and the 0 keeps it from the offline service, as in selectCard.
GameRequest MJRequests::addCSNum(std::string_view session) {
    return game(RequestBody::gameFrame(session, GameRequestId::kAddCSNum, RequestBody::kGameFields), 0);
}

GameRequest MJRequests::selectCard(std::string_view session, std::uint8_t index) {
    constexpr std::size_t at = RequestBody::kGameFields;
    return game(RequestBody::gameFrame(session, GameRequestId::kSelectCard, at + 1).u8(at, index), 0);
}

GameRequest MJRequests::grabRedPacket(std::string_view session, std::int32_t roomGameId, std::string_view nickname,
                                      std::int32_t tickets) {
    return mjtable::grabRedPacket(session, roomGameId, nickname, tickets);
}

// The reader comes by value, so the caller's position does not move. The id among the skipped
// bytes is not checked here; the caller must already have chosen this record by gameRequestId.
std::optional<OperateRequest> OperateRequest::read(net::ByteReader in) {
    if (in.remaining() != kLength) return std::nullopt;
    in.skip(RequestBody::kGameFields);
    OperateRequest r;
    r.operation = in.i32();
    r.tile = in.u8();
    // Unsigned, so that subtracting 1 from a pass (0) wraps and the mask still gives 0. An 8 is
    // accepted since 8 & 7 is 0; a 6 is refused since 6 & 5 is 4. A lone 0x20 passes the first
    // test but falls outside 0xDF.
    const auto operation = static_cast<std::uint32_t>(r.operation);
    // Pass, or exactly one bit among the claims and wins (ting has a request of its own).
    const bool oneClaim = (operation & (operation - 1)) == 0 && (operation & ~0xDFu) == 0;
    // Checked apart from the operation, so an empty tile is accepted with a claim as well as with
    // a pass.
    const bool tileOk = r.tile == Tile::kNone || MJTiles::IsValidCard(r.tile);
    return in.ok() && oneClaim && tileOk ? std::optional{r} : std::nullopt;
}

std::optional<DiscardRequest> DiscardRequest::read(net::ByteReader in) {
    if (in.remaining() != kLength) return std::nullopt;
    in.skip(RequestBody::kGameFields);
    DiscardRequest r{in.u8()};
    // Unlike operate, this makes no exception for Tile::kNone, because a discard must name a tile.
    return in.ok() && MJTiles::IsValidCard(r.tile) ? std::optional{r} : std::nullopt;
}

} // namespace hall::mahjong
