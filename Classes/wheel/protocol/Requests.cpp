// The wheel table's requests.
#include "wheel/protocol/Requests.h"

#include "net/wire/GameHead.h"
#include "wheel/protocol/MessageIds.h"

namespace hall::wheel {

namespace {

// The fields of a request start right behind the head, so offsets in a body are counted from here.
constexpr std::size_t kHead = net::kGameRequestHead;
// The record carries the login kind 5, not the 3 under which the connection itself is opened; the
// two must not be swapped.
constexpr bets::LoginForm kLoginForm{
    .id = Msg::kLogin, .gameKind = kLoginKind, .markAt53 = true, .length = BenzRequests::kLoginLength};

} // namespace

GameRequest BenzRequests::login(std::string_view session, std::int32_t roomId) {
    return bets::loginRequest(kLoginForm, session, roomId);
}

// This and the other requests built by headRequest pass only the session and their id; they have
// no values of their own to send.
GameRequest BenzRequests::heart(std::string_view session) { return bets::headRequest(session, Msg::kHeart); }
GameRequest BenzRequests::leave(std::string_view session) { return bets::headRequest(session, Msg::kLeave); }

// The body is the head and two bytes, the chip index first and the area second. It is the chip's
// index that travels, not its value, so it has meaning only against the chip list the server sent.
GameRequest BenzRequests::bet(std::string_view session, std::uint8_t chipIndex, std::uint8_t area) {
    return {Channel::kTable, Msg::kXZ,
            mjtable::RequestBody(session, kHead + 2).u8(kHead, chipIndex).u8(kHead + 1, area).take()};
}

// Unlike bet(), this sends amounts, one 32-bit value for each of the eleven areas, with the
// array's index as the area.
GameRequest BenzRequests::repeatBets(std::string_view session, const PerArea<std::uint32_t>& amounts) {
    return bets::amountsRequest(session, Msg::kXZGold, amounts);
}

// Both directions share one id: true sends 1 and false sends 0.
GameRequest BenzRequests::applyBanker(std::string_view session, bool apply) {
    return bets::byteRequest(session, Msg::kApplySZ, apply ? 1 : 0);
}

GameRequest BenzRequests::bankerQueue(std::string_view session) { return bets::headRequest(session, Msg::kSZPlayers); }
GameRequest BenzRequests::history(std::string_view session) { return bets::headRequest(session, Msg::kHistory); }
GameRequest BenzRequests::roomPlayers(std::string_view session) {
    return bets::headRequest(session, Msg::kRoomPlayers);
}
GameRequest BenzRequests::roomOnline(std::string_view session) { return bets::headRequest(session, Msg::kRoomOnline); }
GameRequest BenzRequests::redPacket(std::string_view session) { return bets::headRequest(session, Msg::kFHB); }

GameRequest BenzRequests::quickBuy(std::string_view session, std::uint8_t offerId) {
    return bets::byteRequest(session, Msg::kQuickBuy, offerId);
}

GameRequest BenzRequests::voiceText(std::string_view session, std::string_view text) {
    return bets::voiceTextRequest(bets::kWheelVoiceForm, session, Msg::kVoiceText, text);
}

} // namespace hall::wheel
