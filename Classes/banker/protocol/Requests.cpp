// The banker table's requests.
#include "banker/protocol/Requests.h"

#include "banker/protocol/MessageIds.h"
#include "net/wire/GameHead.h"

namespace hall::banker {

namespace {

// Turns the table's actions into finished requests and sends nothing itself. Bodies made of the
// session head alone, or of the head and one simple value, come from the shared bets and mjtable
// helpers, while bet, typedChat and voiceChat lay out their own bytes with RequestBody and wrap
// them with onTable. The functions share only constants, so they can be called in any order.
constexpr std::size_t kHead = net::kGameRequestHead;
constexpr bets::LoginForm kLoginForm{
    .id = Msg::kLogin, .gameKind = kLoginKind, .markAt53 = false, .length = TTZRequests::kLoginLength};
constexpr std::uint8_t kTakeReliefFlag = 1;
// The user id fills bytes 45 to 48, so the nickname starts at 45 + 4 = 49 and the voice at 49 + 32
// = 81.
constexpr std::size_t kVoiceChatNameAt = kHead + 4;
constexpr std::size_t kVoiceChatBytesAt = kVoiceChatNameAt + bets::kNicknameField;

GameRequest onTable(std::uint32_t id, net::Bytes body) { return {Channel::kTable, id, std::move(body)}; }

} // namespace

GameRequest TTZRequests::login(std::string_view session, std::int32_t roomId) {
    return bets::loginRequest(kLoginForm, session, roomId);
}

GameRequest TTZRequests::heart(std::string_view session) { return bets::headRequest(session, Msg::kHeart); }
GameRequest TTZRequests::leave(std::string_view session) { return bets::headRequest(session, Msg::kLeave); }

GameRequest TTZRequests::bet(std::string_view session, std::uint8_t chipIndex, std::uint8_t area) {
    // The body is 45 + 2 = 47 bytes. Both values are written as given, so keeping the chip and the
    // area in range is up to the caller.
    return onTable(Msg::kXZ, mjtable::RequestBody(session, kHead + 2).u8(kHead, chipIndex).u8(kHead + 1, area).take());
}

GameRequest TTZRequests::repeatBets(std::string_view session, const PerArea<std::uint32_t>& amounts) {
    return bets::amountsRequest(session, Msg::kXZGold, amounts);
}

GameRequest TTZRequests::applyBanker(std::string_view session, bool apply) {
    return bets::byteRequest(session, Msg::kApplySZ, apply ? 1 : 0);
}

GameRequest TTZRequests::bankerQueue(std::string_view session) { return bets::headRequest(session, Msg::kSZPlayers); }
GameRequest TTZRequests::roomPlayers(std::string_view session) { return bets::headRequest(session, Msg::kRoomPlayers); }
GameRequest TTZRequests::history(std::string_view session) { return bets::headRequest(session, Msg::kHistory); }
GameRequest TTZRequests::roomOnline(std::string_view session) { return bets::headRequest(session, Msg::kRoomOnline); }
GameRequest TTZRequests::redPacket(std::string_view session) { return bets::headRequest(session, Msg::kFHB); }

GameRequest TTZRequests::quickBuy(std::string_view session, std::uint8_t offerId) {
    return bets::byteRequest(session, Msg::kQuickBuy, offerId);
}

GameRequest TTZRequests::takeRelief(std::string_view session) {
    return bets::byteRequest(session, Msg::kTakeRelief, kTakeReliefFlag);
}

GameRequest TTZRequests::voiceText(std::string_view session, std::string_view text) {
    return bets::voiceTextRequest(bets::kBankerVoiceForm, session, Msg::kVoiceText, text);
}

GameRequest TTZRequests::quickChat(std::string_view session, std::int32_t index) {
    return mjtable::withInt(session, Msg::kQuickChat, index);
}

GameRequest TTZRequests::typedChat(std::string_view session, std::string_view text) {
    // The text may use at most 63 of the field's 64 bytes, which keeps the last one out of its
    // reach.
    return onTable(
        Msg::kTypedChat,
        mjtable::RequestBody(session, kHead + kTypedChatField).text(kHead, text, kTypedChatField - 1).take());
}

GameRequest TTZRequests::voiceChat(std::string_view session, std::int32_t userId, std::string_view nickname,
                                   std::string_view voice) {
    // The size follows the clip: 100 bytes of voice make a body of 181, and an empty clip leaves
    // 81.
    mjtable::RequestBody body(session, kVoiceChatBytesAt + voice.size());
    body.i32(kHead, userId).text(kVoiceChatNameAt, nickname, bets::kNicknameField - 1);
    // Unlike the nickname, the voice has no byte held back, since the body ends with the clip's
    // last byte.
    body.text(kVoiceChatBytesAt, voice, voice.size());
    return onTable(Msg::kVoiceChat, body.take());
}

} // namespace hall::banker
