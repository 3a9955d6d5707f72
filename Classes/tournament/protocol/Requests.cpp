// The tournament's requests: its own at their fixed offsets, and the table requests the two-player table lays out
// alike, under the tournament's ids.
#include "tournament/protocol/Requests.h"

#include "mahjong/protocol/Requests.h"
#include "tournament/protocol/MessageIds.h"

namespace hall::tournament {

using mahjong::MJRequests;
using mjtable::headOnly;
using mjtable::RequestBody;
using mjtable::withInt;

namespace {

// Builds the tournament's outgoing messages, keeping nothing between calls. Login fills a body of
// its own, while requests with an empty payload or a single int32 go through headOnly and withInt.
// Those the two-player table already encodes are built by MJRequests and then passed through as,
// which swaps the message id.
constexpr std::size_t kLoginWord = 0;
constexpr std::size_t kLoginRoom = 4;
constexpr std::int32_t kTournamentLogin = 1;
// Unlike kLoginWord, which is an offset, this is the value sent: joinMatch has no argument of its
// own but still carries an int32.
constexpr std::int32_t kJoinWord = 0;

// A request laid out as the two-player table's, sent under the tournament's id; none goes to an offline service.
GameRequest as(GameRequest request, std::uint32_t id) {
    // The request is a by-value copy, and only these two fields change: channel and body stay as
    // the two-player writer made them.
    request.id = id;
    request.offlineId = 0;
    return request;
}

} // namespace

GameRequest MatchRequests::login(std::string_view session, std::int32_t roomGameId) {
    // The two int32 fields take bytes 0-3 and 4-7, so the session begins right behind them at 8
    // and has 53 of the 61 bytes.
    RequestBody body(session, kLoginLength, kLoginSessionAt);
    body.i32(kLoginWord, kTournamentLogin).i32(kLoginRoom, roomGameId);
    return {Channel::kLogin, Msg::kLogin, body.take(), 0};
}

GameRequest MatchRequests::heart(std::string_view session) { return headOnly(session, Msg::kHeart); }
GameRequest MatchRequests::leave(std::string_view session) { return headOnly(session, Msg::kLeave); }
GameRequest MatchRequests::joinMatch(std::string_view session) { return withInt(session, Msg::kJoinMatch, kJoinWord); }
GameRequest MatchRequests::getMatchInfo(std::string_view session) { return headOnly(session, Msg::kGetMatchInfo); }
GameRequest MatchRequests::revive(std::string_view session) { return headOnly(session, Msg::kRevive); }
GameRequest MatchRequests::prizeDraw(std::string_view session) { return headOnly(session, Msg::kPrizeDraw); }
GameRequest MatchRequests::getGamePlaying(std::string_view session) { return headOnly(session, Msg::kGetGamePlaying); }

// The three purchases have the same body, a single offer id; only the message id (7201, 7211 or
// 7221) tells which list of offers that id belongs to.
GameRequest MatchRequests::buyGold(std::string_view session, std::int32_t offerId) {
    return withInt(session, Msg::kBuyGold, offerId);
}
GameRequest MatchRequests::buyPropPack(std::string_view session, std::int32_t offerId) {
    return withInt(session, Msg::kBuyPropPack, offerId);
}
GameRequest MatchRequests::buySingleProp(std::string_view session, std::int32_t offerId) {
    return withInt(session, Msg::kBuySingleProp, offerId);
}
GameRequest MatchRequests::quickChat(std::string_view session, std::int32_t index) {
    return withInt(session, Msg::kQuickChat, index);
}

GameRequest MatchRequests::trust(std::string_view session, bool on) {
    return as(MJRequests::trust(session, on), Msg::kTrust);
}
GameRequest MatchRequests::useProp(std::string_view session, std::int32_t propId) {
    return as(MJRequests::useProp(session, propId), Msg::kUseProp);
}
// The shared writer takes the message id directly, so this request does not go through as.
GameRequest MatchRequests::voice(std::string_view session, std::string_view text) {
    return mjtable::voiceRequest(session, Msg::kVoice, text);
}

// This and the four requests below all leave under 7003, so the outer id cannot tell them apart;
// what does is in the body from MJRequests, which as must leave untouched.
GameRequest MatchRequests::operate(std::string_view session, std::int32_t operation, std::uint8_t tile) {
    return as(MJRequests::operate(session, operation, tile), Msg::kGame);
}
GameRequest MatchRequests::outCard(std::string_view session, std::uint8_t tile) {
    return as(MJRequests::outCard(session, tile), Msg::kGame);
}
GameRequest MatchRequests::ting(std::string_view session, std::uint8_t tile) {
    return as(MJRequests::ting(session, tile), Msg::kGame);
}
GameRequest MatchRequests::doubleUp(std::string_view session) { return as(MJRequests::doubleUp(session), Msg::kGame); }
GameRequest MatchRequests::selectCard(std::string_view session, std::uint8_t index) {
    return as(MJRequests::selectCard(session, index), Msg::kGame);
}

} // namespace hall::tournament
