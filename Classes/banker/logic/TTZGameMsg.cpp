// The banker node: reading the banker's own records into the logic, and its writers.
#include "banker/logic/TTZGameMsg.h"

#include "app/nav/EventController.h"
#include "banker/logic/TTZGameLogic.h"
#include "banker/protocol/MessageIds.h"
#include "banker/protocol/Requests.h"

namespace hall::banker {

using bets::BetRole;

// The lambda is handed over, not run here: the transport calls it when it wants the connection.
// The caller owns the returned transport.
std::unique_ptr<bets::GameTransport> bankerSocketTransport() {
    return mjtable::socketGameTransport([] { EventController::getInstance()->TTZGameConnect(); });
}

namespace {
const bets::BetIdTable& ids() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid.
    static const bets::BetIdTable table = idTable();
    return table;
}
} // namespace

// The logic is held by reference and must outlive the node. The base class is constructed before
// logic_ is set, so it is given the logic through its own parameter.
TTZGameMsg::TTZGameMsg(TTZGameLogic& logic, MsgControl* hub, std::unique_ptr<bets::GameTransport> transport,
                       std::function<std::string()> session)
    : RoomMsgNode(logic, Options{.ids = ids(), .dropEmpty = true}, hub, std::move(transport), std::move(session)),
      logic_(logic) {}

// Turns each role into one call on the logic. Single records go through deliver(), which hands the
// parsed record to the lambda; lists are read and passed on directly. Whether the table can act on
// a message is left to the handler.
void TTZGameMsg::onMessage(BetRole role, net::ByteSpan payload) {
    TTZGameLogic& l = logic_;
    switch (role) {
    case BetRole::LoginSuccess:
        // The lambdas here capture l by reference, so they have to run before onMessage() returns.
        deliver<MSG_SC_TTZ_MyGameInfo>(payload, [&](const auto& r) { l.loginSuccess(r); });
        break;
    case BetRole::LoginFinished:
        deliver<MSG_SC_TTZ_LoginFinish>(payload, [&](const auto& r) { l.loginFinished(r); });
        break;
    case BetRole::RoomConfig:
        deliver<MSG_SC_TTZ_RoomConfig>(payload, [&](const auto& r) { l.gameRoomConfigData(r); });
        break;
    case BetRole::QuickBuyOffers:
        l.gameQuickBuyConfig(readQuickBuyText(payload));
        break;
    case BetRole::NoBanker:
        // The payload is not read: the arrival of the message is all the logic needs.
        l.gameNoSZMsg();
        break;
    case BetRole::Deal:
        deliver<MSG_SC_TTZ_FaPai>(payload, [&](const auto& r) { l.gameStartFaPai(r); });
        break;
    case BetRole::Betting:
        deliver<MSG_SC_TTZ_StartXZ>(payload, [&](const auto& r) { l.gameStartXZ(r); });
        break;
    case BetRole::Opening:
        deliver<MSG_SC_TTZ_KaiPai>(payload, [&](const auto& r) { l.gameKaiPai(r); });
        break;
    case BetRole::EntryOpening:
        // Separate from Opening because the handlers differ: gameKaiPai() starts the opening
        // steps, gameEntryKaiPai() only sets the table for someone entering during them.
        deliver<MSG_SC_TTZ_EntryKaiPai>(payload, [&](const auto& r) { l.gameEntryKaiPai(r); });
        break;
    case BetRole::PushData:
        deliver<MSG_SC_PushDataMsg>(payload, [&](const auto& r) { l.gamePushData(r); });
        break;
    case BetRole::BetResult:
        deliver<MSG_SC_UserXZResult>(payload, [&](const auto& r) { l.gameXZResult(r); });
        break;
    case BetRole::GoldChange:
        deliver<MSG_SC_TTZ_GoldChange>(payload, [&](const auto& r) { l.userGoldChange(r); });
        break;
    case BetRole::RoomConfigUpdate:
        deliver<MSG_SC_TTZ_RoomConfigUpdate>(payload, [&](const auto& r) { l.gameRoomConfigUpdate(r); });
        break;
    case BetRole::DeskPlayers:
        // Whatever list comes back reaches the logic, an empty one too, and deskPlayerList()
        // replaces the seats with it.
        l.deskPlayerList(MSG_SC_TTZ_DeskPlayer::readList(payload));
        break;
    case BetRole::DeskPlayersEx:
        // Read with the same record type as RoomPlayersEx; the role alone decides whether seated
        // players or the room list are updated.
        l.deskPlayerExList(MSG_SC_TTZ_PlayerEx::readList(payload));
        break;
    case BetRole::QueueAnswer:
        deliver<MSG_SC_TTZ_SZResult>(payload, [&](const auto& r) { l.userSZResult(r); });
        break;
    case BetRole::BankerQueue:
        // The queue and the room's players share one list format, so the role must pick the
        // handler.
        l.szPlayersMsg(readUserList(payload));
        break;
    case BetRole::QueuePlace:
        deliver<MSG_SC_TTZ_SZPM>(payload, [&](const auto& r) { l.userSZPM(r); });
        break;
    case BetRole::RoomPlayers:
        l.roomPlayersMsg(readUserList(payload));
        break;
    case BetRole::RoomPlayersEx:
        l.roomPlayersExMsg(MSG_SC_TTZ_PlayerEx::readList(payload));
        break;
    case BetRole::History:
        l.gameHistoryMsg(MSG_SC_TTZ_History::read(payload));
        break;
    case BetRole::QuickChat:
        deliver<MSG_CGS_Rtn_SysFace>(payload, [&](const auto& r) { l.userCommonChatMsg(r); });
        break;
    case BetRole::TypedChat:
        deliver<MSG_CGS_Rtn_TextChat>(payload, [&](const auto& r) { l.userInputChatMsg(r); });
        break;
    case BetRole::VoiceText:
        deliver<MSG_SC_TTZ_VoiceText>(payload, [&](const auto& r) { l.gameVKMsg(r); });
        break;
    case BetRole::RedPacketDone:
        deliver<MSG_SC_TTZ_FHBSucc>(payload, [&](const auto& r) { l.userFHBSucc(r); });
        break;
    case BetRole::OnlineCount:
        // The handler takes the bare number, so the record is unwrapped here, as for ReliefGold.
        deliver<MSG_SC_TTZ_RoomOnline>(payload, [&](const auto& r) { l.roomOnlineNumMsg(r.value); });
        break;
    case BetRole::Bankrupt:
        deliver<MSG_SC_TTZ_Bankrupt>(payload, [&](const auto& r) { l.bankruptMsg(r); });
        break;
    case BetRole::ReliefGold:
        deliver<MSG_SC_TTZ_GoldPresent>(payload, [&](const auto& r) { l.userGoldPresent(r.value); });
        break;
    default:
        // Roles without a case are ignored, so a newly registered role does nothing until it gets
        // one.
        break;
    }
}

// Like every writer below, it asks session() at the moment of sending and keeps no copy of its
// own.
void TTZGameMsg::sendLoginMsg(std::int32_t roomId) { sendToServer(TTZRequests::login(session(), roomId)); }
void TTZGameMsg::sendHeartMsg() { sendToServer(TTZRequests::heart(session())); }
// The one writer that goes through sendLeave() instead of sendToServer(); changing it to the plain
// call would bypass the leave handling.
void TTZGameMsg::sendLeftMsg() { sendLeave(TTZRequests::leave(session())); }
// Sends the chip's position, not its gold, so the index must refer to the room's current chip
// list: 2 means the third chip.
void TTZGameMsg::sendXZMsg(std::uint8_t chipIndex, std::uint8_t area) {
    sendToServer(TTZRequests::bet(session(), chipIndex, area));
}
// Carries gold amounts per area instead of a chip index, so a single request covers all areas.
void TTZGameMsg::sendXZGoldMsg(const PerArea<std::uint32_t>& amounts) {
    sendToServer(TTZRequests::repeatBets(session(), amounts));
}
// One request serves both directions, told apart by the flag. The outcome comes back as
// QueueAnswer and reaches userSZResult().
void TTZGameMsg::sendSZMsg(bool apply) { sendToServer(TTZRequests::applyBanker(session(), apply)); }
// The reply arrives separately as BankerQueue. userSZResult() also calls this when an answer asks
// for a fresh queue.
void TTZGameMsg::getSZPlayers() { sendToServer(TTZRequests::bankerQueue(session())); }
void TTZGameMsg::getRoomPlayers() { sendToServer(TTZRequests::roomPlayers(session())); }
void TTZGameMsg::sendHistoryMsg() { sendToServer(TTZRequests::history(session())); }
void TTZGameMsg::sendRoomOnlineMsg() { sendToServer(TTZRequests::roomOnline(session())); }
void TTZGameMsg::sendFHBMsg() { sendToServer(TTZRequests::redPacket(session())); }
void TTZGameMsg::sendQuickBuyGoldMsg(std::uint8_t offerId) { sendToServer(TTZRequests::quickBuy(session(), offerId)); }
void TTZGameMsg::recRewardMsg() { sendToServer(TTZRequests::takeRelief(session())); }
void TTZGameMsg::sendVKVoiceMsg(std::string_view text) { sendToServer(TTZRequests::voiceText(session(), text)); }
void TTZGameMsg::sendGameChatEmojAndMsgIndex(std::int32_t index) {
    sendToServer(TTZRequests::quickChat(session(), index));
}
// No filtering happens here, so the caller must pass text that has already been through it.
void TTZGameMsg::sendGameChatMsg(std::string_view filteredText) {
    sendToServer(TTZRequests::typedChat(session(), filteredText));
}
void TTZGameMsg::sendGameVoiceMsg(std::string_view voice) {
    // This request also names the sender, so the id and nickname are taken from my game info; the
    // other writers identify me by session alone.
    const MSG_SC_TTZ_MyGameInfo& me = logic_.getMyGameInfo();
    sendToServer(TTZRequests::voiceChat(session(), me.userId, me.nickname, voice));
}

} // namespace hall::banker
