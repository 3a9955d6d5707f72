// The Sichuan table's requests at their fixed offsets, and the in-game requests read back.
#include "sichuan/protocol/Requests.h"

#include "net/wire/GameHead.h"
#include "sichuan/protocol/MessageIds.h"
#include "sichuan/rules/Operations.h"
#include "sichuan/rules/Tiles.h"

namespace hall::sichuan {

using mjtable::RequestBody;

namespace {

// The head takes 45 bytes: a prop request of 51 is the head, a four-byte id and two zero bytes.
// Fields of a plain request start there, while those of an in-game request start at byte 53, past
// a longer frame whose last four bytes are the kind.
constexpr std::size_t kHead = net::kGameRequestHead;
constexpr std::size_t kFields = RequestBody::kGameFields;
// Offsets of the login: the game kind, the game id (or the quick-start word), the session head, and inside the head
// after the session text the game id of a quick start.
constexpr std::size_t kLoginKind = 0;
// This word has two meanings: the entered game id, or the quick-start word, in which case the id
// moves to byte 45.
constexpr std::size_t kLoginGame = 4;
constexpr std::size_t kLoginHead = 8;
constexpr std::size_t kLoginQuickGame = 45;
constexpr std::int32_t kQuickStartWord = 4;

constexpr std::size_t kPropRequestLength = 51;       // the prop id and two zero bytes
constexpr std::size_t kSinglePropRequestLength = 53; // the offer id and four zero bytes
constexpr std::int32_t kChangeDeskFlag = 1;
constexpr std::uint8_t kTakeReliefFlag = 1;
constexpr std::uint8_t kRobFlag = 1;

// Shared ending of the requests built here for the table channel; the login goes out on its own
// channel and does not pass through it.
GameRequest table(std::uint32_t id, net::Bytes body) { return {Channel::kTable, id, std::move(body), 0}; }

// An in-game request inside message 4001: the frame, and its fields from byte 53 written by `fill`.
template <class Fill>
GameRequest game(std::string_view session, std::uint32_t kind, std::size_t length, Fill fill) {
    // The whole length is fixed here, before any field is written, so a request that gains a field
    // needs its kLength raised as well. The kLength values are 53 plus the field bytes: a discard
    // is 53 + 1 = 54.
    RequestBody body = RequestBody::gameFrame(session, static_cast<std::int32_t>(kind), length);
    fill(body);
    return table(Msg::kGame, body.take());
}

// The reader past the frame of an in-game request of exactly `length` bytes and this kind; failed otherwise.
net::ByteReader openGame(net::ByteReader in, std::size_t length, std::uint32_t kind) {
    if (in.remaining() != length) in.skip(length + 1);
    // Skipping 49 bytes puts the reader on the kind. Once that is read, the reader stands at byte
    // 53, on the first field, which is where each read() below goes on.
    in.skip(kFields - 4);
    if (in.u32() != kind) in.skip(length + 1);
    // Failure travels inside the reader and not as a separate result, so a caller has to test ok()
    // before it trusts the fields it took.
    return in;
}

} // namespace

// With game id 7, a quick start writes 6 at byte 0, 4 at byte 4 and 7 at byte 45. An entered id
// writes 6, 7 and 0 at the same places.
GameRequest XLCHRequests::login(std::string_view session, std::int32_t gameId, bool quickStart) {
    // The session head starts at byte 8 here, leaving the first eight bytes to the kind and the
    // game word. Byte 45 falls inside that head, so the quick-start id is written after the
    // constructor has laid the head down.
    RequestBody body(session, kLoginLength, kLoginHead);
    body.i32(kLoginKind, kGameKind);
    if (quickStart)
        body.i32(kLoginGame, kQuickStartWord).i32(kLoginQuickGame, gameId);
    else
        body.i32(kLoginGame, gameId).i32(kLoginQuickGame, 0);
    return {Channel::kLogin, Msg::kLogin, body.take(), 0};
}

GameRequest XLCHRequests::heart(std::string_view session) { return mjtable::headOnly(session, Msg::kHeart); }
GameRequest XLCHRequests::ready(std::string_view session) { return mjtable::headOnly(session, Msg::kReady); }
GameRequest XLCHRequests::leave(std::string_view session) { return mjtable::headOnly(session, Msg::kLeave); }
GameRequest XLCHRequests::waitReady(std::string_view session) { return mjtable::headOnly(session, Msg::kWaitReady); }
GameRequest XLCHRequests::trust(std::string_view session, bool on) {
    return mjtable::withByte(session, Msg::kTrust, on ? 1 : 0);
}
GameRequest XLCHRequests::takeRelief(std::string_view session) {
    return mjtable::withByte(session, Msg::kTakeRelief, kTakeReliefFlag);
}
GameRequest XLCHRequests::quickChat(std::string_view session, std::int32_t phrase) {
    return mjtable::withInt(session, Msg::kQuickChat, phrase);
}
GameRequest XLCHRequests::buyGold(std::string_view session, std::int32_t offerId) {
    return mjtable::withInt(session, Msg::kBuyGold, offerId);
}
GameRequest XLCHRequests::buyPropPack(std::string_view session, std::int32_t offerId) {
    return mjtable::withInt(session, Msg::kBuyPropPack, offerId);
}
GameRequest XLCHRequests::changeDesk(std::string_view session) {
    return mjtable::withInt(session, Msg::kChangeDesk, kChangeDeskFlag);
}
GameRequest XLCHRequests::wealthDraw(std::string_view session, std::int32_t prizeType) {
    return mjtable::withInt(session, Msg::kWealthDraw, prizeType);
}
GameRequest XLCHRequests::useProp(std::string_view session, std::int32_t propId) {
    // Built by hand because of the two zero bytes after the id, which are part of the fixed
    // length.
    return table(Msg::kUseProp, RequestBody(session, kPropRequestLength).i32(kHead, propId).take());
}
GameRequest XLCHRequests::buySingleProp(std::string_view session, std::int32_t offerId) {
    return table(Msg::kBuySingleProp, RequestBody(session, kSinglePropRequestLength).i32(kHead, offerId).take());
}
GameRequest XLCHRequests::voice(std::string_view session, std::string_view text) {
    return mjtable::voiceRequest(session, Msg::kVoice, text);
}

// The tile goes out as given. OutCardRequest::read makes the check and drops a code that is no
// tile.
GameRequest XLCHRequests::outCard(std::string_view session, std::uint8_t tile) {
    return game(session, GameRequestId::kOutCard, OutCardRequest::kLength,
                [&](RequestBody& b) { b.u8(kFields, tile); });
}

GameRequest XLCHRequests::operate(std::string_view session, std::uint32_t operation, std::uint8_t tile) {
    return game(session, GameRequestId::kOperate, OperateRequest::kLength, [&](RequestBody& b) {
        // A single byte carries the operation, so codes must fit in 0-255: 256 would go out as 0,
        // the code of a pass.
        b.u8(kFields, static_cast<std::uint8_t>(operation & 0xFF)).u8(kFields + 1, tile);
    });
}

GameRequest XLCHRequests::swapCards(std::string_view session, const std::array<std::uint8_t, 3>& tiles) {
    return game(session, GameRequestId::kSwapCards, SwapCardsRequest::kLength, [&](RequestBody& b) {
        // The tiles keep the caller's order at bytes 53, 54 and 55, and come back in that order.
        for (std::size_t i = 0; i < tiles.size(); ++i) b.u8(kFields + i, tiles[i]);
    });
}

GameRequest XLCHRequests::missingSuit(std::string_view session, std::int32_t suit) {
    return game(session, GameRequestId::kMissingSuit, MissingSuitRequest::kLength,
                [&](RequestBody& b) { b.i32(kFields, suit); });
}

// The kind 1601 is used both ways: received it is the offer, sent it is this answer.
GameRequest XLCHRequests::robKong(std::string_view session, std::uint8_t tile, std::int32_t chair, std::int32_t value) {
    return game(session, GameRequestId::kRobKong, RobKongRequest::kLength, [&](RequestBody& b) {
        // The fields are packed without padding: tile at 53, chair at 54, value at 58 and flag at
        // 62, which makes 63 bytes. The flag is always 1, so this writer can only accept an offer.
        b.u8(kFields, tile).i32(kFields + 1, chair).i32(kFields + 5, value).u8(kFields + 9, kRobFlag);
    });
}

GameRequest XLCHRequests::giveUp(std::string_view session, std::int32_t myChair) {
    return game(session, GameRequestId::kGiveUp, GiveUpRequest::kLength,
                [&](RequestBody& b) { b.i32(kFields, myChair); });
}

GameRequest XLCHRequests::addCSNum(std::string_view session) {
    // The kind says everything, so the message ends where the fields would start and there is
    // nothing to fill in.
    return game(session, GameRequestId::kAddCSNum, kFields, [](RequestBody&) {});
}

GameRequest XLCHRequests::grabRedPacket(std::string_view session, std::int32_t roomGameId, std::string_view nickname,
                                        std::int32_t tickets) {
    return mjtable::grabRedPacket(session, roomGameId, nickname, tickets);
}

std::optional<OutCardRequest> OutCardRequest::read(net::ByteReader in) {
    in = openGame(in, kLength, GameRequestId::kOutCard);
    // Fields are taken first and judged afterwards; the ok() test in the return covers both the
    // frame and this read.
    OutCardRequest r{in.u8()};
    return in.ok() && isTile(r.tile) ? std::optional{r} : std::nullopt;
}

std::optional<OperateRequest> OperateRequest::read(net::ByteReader in) {
    in = openGame(in, kLength, GameRequestId::kOperate);
    // Braces evaluate their contents from left to right, so the operation is read before the tile.
    // Plain function arguments would not promise that order.
    OperateRequest r{in.u8(), in.u8()};
    // A pass carries no tile; a claim is one of the codes below the rob-kong win (which has its own request).
    const bool pass = r.operation == Op::kPass && r.tile == Tile::kNone;
    // Chow and ting are ruled out by name, and a claim, unlike a pass, must name a real tile.
    const bool claim = Op::isOne(r.operation) && r.operation != Op::kChow && r.operation != Op::kTing && isTile(r.tile);
    // ok() matters most for a pass: it is code 0 with tile 0, and values from a failed reader must
    // not be taken for one.
    return in.ok() && (pass || claim) ? std::optional{r} : std::nullopt;
}

std::optional<SwapCardsRequest> SwapCardsRequest::read(net::ByteReader in) {
    in = openGame(in, kLength, GameRequestId::kSwapCards);
    SwapCardsRequest r{{in.u8(), in.u8(), in.u8()}};
    // Each tile is checked on its own, so three equal tiles or mixed suits get through; rules
    // about the choice as a whole are left to the caller.
    const bool tiles = isTile(r.tiles[0]) && isTile(r.tiles[1]) && isTile(r.tiles[2]);
    return in.ok() && tiles ? std::optional{r} : std::nullopt;
}

std::optional<MissingSuitRequest> MissingSuitRequest::read(net::ByteReader in) {
    in = openGame(in, kLength, GameRequestId::kMissingSuit);
    // This request and the give-up are both 57 bytes with one int32, so only the kind tells them
    // apart.
    MissingSuitRequest r{in.i32()};
    return in.ok() && isSuit(r.suit) ? std::optional{r} : std::nullopt;
}

std::optional<RobKongRequest> RobKongRequest::read(net::ByteReader in) {
    in = openGame(in, kLength, GameRequestId::kRobKong);
    RobKongRequest r;
    r.tile = in.u8();
    r.chair = in.i32();
    r.value = in.i32();
    // Any nonzero byte counts as yes. The flag and the value are handed on unchecked, while the
    // tile and the chair decide whether the request is kept.
    r.rob = in.u8() != 0;
    return in.ok() && isTile(r.tile) && isChair(r.chair) ? std::optional{r} : std::nullopt;
}

std::optional<GiveUpRequest> GiveUpRequest::read(net::ByteReader in) {
    in = openGame(in, kLength, GameRequestId::kGiveUp);
    GiveUpRequest r{in.i32()};
    return in.ok() && isChair(r.chair) ? std::optional{r} : std::nullopt;
}

} // namespace hall::sichuan
