// The Sichuan message node: the dispatch of each message to its handler, and the senders.
#include "sichuan/logic/XLCHGameMsg.h"

#include "app/data/GameData.h"
#include "app/data/UserData.h"
#include "app/nav/EventController.h"
#include "sichuan/logic/XLCHGameLogic.h"
#include "sichuan/protocol/MessageIds.h"

namespace hall::sichuan {

std::unique_ptr<mjtable::GameTransport> xlchSocketTransport() {
    // The connect call is handed over as a function, so the shared transport needs to know nothing
    // of this table.
    return mjtable::socketGameTransport([] { EventController::getInstance()->XLCHGameConnect(); });
}

// The logic is kept by reference and must outlive this node. The session comes as a function, so
// each request asks for it when it is built instead of using a string stored at construction.
XLCHGameMsg::XLCHGameMsg(XLCHGameLogic& logic, MsgControl* hub, std::unique_ptr<mjtable::GameTransport> transport,
                         std::function<std::string()> session)
    : GameMsgNode(kMsgTable, hub, std::move(transport), std::move(session)), logic_(logic) {}

// Messages that the tables have in common are tried first by their role; the switch sees only what
// neither shared delivery took. An id that has a role but was not handled still reaches the
// switch.
void XLCHGameMsg::onTopMessage(std::uint32_t id, net::ByteSpan payload) {
    XLCHGameLogic& l = logic_;
    // The order of the tests matters: goods are tried only when deliverShared returns false, so
    // one message is not delivered by both.
    if (std::optional<mjtable::Role> role = kMsgTable.roleOf(id);
        role && (mjtable::deliverShared(l, *role, payload) || mjtable::deliverGoods(l, *role, payload)))
        return;
    switch (id) {
    case Msg::kSitFailed:
        // The type in the angle brackets decides how the bytes are read, so it must belong to the
        // id in the case label. The compiler checks it against the handler's parameter, but not
        // against the id.
        deliver<SitFailed>(payload, [&](auto& r) { l.userSitFaild(r); });
        break;
    case Msg::kUserEnterDesk:
        deliver<MSG_GC_XLCHUserBaseInfo>(payload, [&](auto& r) { l.userEnterDesk(r); });
        break;
    case Msg::kUserStatus:
        deliver<UserStatusChange>(payload, [&](auto& r) { l.userStatusChange(r); });
        break;
    case Msg::kChangeDeskStarted:
        // The desk-change and wait-ready messages are signals: their handlers take no record, and
        // any payload that comes along is not looked at.
        l.changeDeskSucess();
        break;
    case Msg::kChangeDeskFinished:
        l.changeDeskFinish();
        break;
    case Msg::kChangeDeskFailed:
        l.changeDeskFaild();
        break;
    case Msg::kWaitReadyDone:
        l.waitReadySucc();
        break;
    case Msg::kWaitReadyFailed:
        l.waitReadyfail();
        break;
    case Msg::kQuickChat:
        deliver<MSG_GC_XLCHUserChat>(payload, [&](auto& r) { l.userCommonChatMsg(r); });
        break;
    case Msg::kVoice:
        deliver<VoiceMessage>(payload, [&](auto& r) { l.gameVKMsg(r); });
        break;
    case Msg::kWealthList:
        // This list is text, not a fixed record, so it is taken with a length limit in place of
        // deliver, and the handler gets the text itself.
        l.BCSListMsg(mjtable::payloadText(payload, mjtable::kWealthListLimit));
        break;
    case Msg::kWealthDrawFailed:
        deliver<WealthDrawFailed>(payload, [&](auto& r) { l.BCSFailMsg(r); });
        break;
    case Msg::kWealthDrawDone:
        deliver<WealthDrawDone>(payload, [&](auto& r) { l.BCSSuccessMsg(r); });
        break;
    case Msg::kBuyGoldFailed:
        deliver<BuyGoldFailed>(payload, [&](auto& r) { l.quickBuyGoldFail(r); });
        break;
    case Msg::kBuyPropPackDone:
        deliver<PropPackBought>(payload, [&](auto& r) { l.quickBuyDJSuc(r); });
        break;
    case Msg::kBuyPropPackFailed:
        deliver<BuyFailed>(payload, [&](auto& r) { l.quickBuyDJFail(r); });
        break;
    default:
        break; // the shop, props, God of Wealth and chat go to their own areas of the table
    }
}

// Routes an in-game record by its kind. Nothing here looks at the phase or turn; a well-formed
// record that comes at the wrong time is turned away by its handler in the logic.
void XLCHGameMsg::onGameRecord(std::uint32_t kind, net::ByteSpan payload) {
    XLCHGameLogic& l = logic_;
    // Each label is the record type's own kId, so type and number cannot drift apart, and two
    // types with the same id would not compile. A new record needs its case here and a handler in
    // the logic.
    switch (kind) {
    case XLCH_MSG_GS_PLAY::kId:
        deliver<XLCH_MSG_GS_PLAY>(payload, [&](auto& r) { l.gameScenePlayingMsg(r); });
        break;
    case XLCH_MSG_SC_CardInfo::kId:
        deliver<XLCH_MSG_SC_CardInfo>(payload, [&](auto& r) { l.gamePlayStartCard(r); });
        break;
    case XLCH_MSG_SC_SwapCard::kId:
        deliver<XLCH_MSG_SC_SwapCard>(payload, [&](auto& r) { l.gameStartSwapCard(r); });
        break;
    case XLCH_MSG_SC_UserCallCard::kId:
        deliver<XLCH_MSG_SC_UserCallCard>(payload, [&](auto& r) { l.gameSwapResult(r); });
        break;
    case XLCH_MSG_SC_ReturnCallCard::kId:
        deliver<XLCH_MSG_SC_ReturnCallCard>(payload, [&](auto& r) { l.gameDingQueResult(r); });
        break;
    case XLCH_MSG_SC_GameStart::kId:
        deliver<XLCH_MSG_SC_GameStart>(payload, [&](auto& r) { l.gamePlayStart(r); });
        break;
    case XLCH_MSG_SC_OperateResult::kId:
        deliver<XLCH_MSG_SC_OperateResult>(payload, [&](auto& r) { l.gamePlayOperateResult(r); });
        break;
    case XLCH_MSG_SC_SendCard::kId:
        deliver<XLCH_MSG_SC_SendCard>(payload, [&](auto& r) { l.gamePlaySendCard(r); });
        break;
    case XLCH_MSG_SC_OutCardResult::kId:
        deliver<XLCH_MSG_SC_OutCardResult>(payload, [&](auto& r) { l.gamePlayOutCardResult(r); });
        break;
    case XLCH_MSG_SCS_QiangGang::kId:
        deliver<XLCH_MSG_SCS_QiangGang>(payload, [&](auto& r) { l.gameOpQiangGang(r); });
        break;
    case XLCH_MSG_SC_GameRecord::kId:
        deliver<XLCH_MSG_SC_GameRecord>(payload, [&](auto& r) { l.gameFlowMsg(r); });
        break;
    case XLCH_MSG_SC_MinGold::kId:
        deliver<XLCH_MSG_SC_MinGold>(payload, [&](auto& r) { l.gameGoldNotEnough(r); });
        break;
    case XLCH_MSG_SC_GiveUp::kId:
        deliver<XLCH_MSG_SC_GiveUp>(payload, [&](auto& r) { l.gamePlayerGiveUp(r); });
        break;
    case XLCH_MSG_SC_ChangeGold::kId:
        deliver<XLCH_MSG_SC_ChangeGold>(payload, [&](auto& r) { l.gameGoldChange(r); });
        break;
    case XLCH_MSG_SC_LookCard::kId:
        deliver<XLCH_MSG_SC_LookCard>(payload, [&](auto& r) { l.gamePlayDJTouShi(r); });
        break;
    case XLCH_MSG_SC_BCS::kId:
        deliver<XLCH_MSG_SC_BCS>(payload, [&](auto& r) { l.gameAddCSDMsg(r); });
        break;
    case XLCH_MSG_SC_GameEnd::kId:
        deliver<XLCH_MSG_SC_GameEnd>(payload, [&](auto& r) { l.gamePlayEndMsg(r); });
        break;
    case XLCH_MSG_SC_TableFree::kId:
        // The handler needs no field of this record, yet it is still read first, so a malformed
        // one does not free the table.
        deliver<XLCH_MSG_SC_TableFree>(payload, [&](auto&) { l.gameDeskFree(); });
        break;
    case MSG_S_TempTask::kId:
        deliver<MSG_S_TempTask>(payload, [&](auto& r) { l.gamePlayTaskMsg(r); });
        break;
    case XLCH_MSG_SC_TaskFinish::kId:
        deliver<XLCH_MSG_SC_TaskFinish>(payload, [&](auto& r) { l.gamePlayTaskFinishMsg(r); });
        break;
    // An unknown kind is ignored and leaves the table as it is.
    default:
        break;
    }
}

// The logic is passed on directly: the shared red-packet delivery reads the payload and calls the
// logic's handlers itself.
void XLCHGameMsg::onRedPacket(mjtable::RedPacketMessage kind, net::ByteSpan payload) {
    mjtable::deliverRedPacket(logic_, kind, payload);
}

// The senders share one form: XLCHRequests writes the bytes with the current session, and
// sendToServer puts them on the connection. They do not touch the game's model, which moves when
// the server's record comes back.
void XLCHGameMsg::sendLoginMsg(std::int32_t gameId, bool quickStart) {
    sendToServer(XLCHRequests::login(session(), gameId, quickStart));
}
void XLCHGameMsg::sendHeartMsg() { sendToServer(XLCHRequests::heart(session())); }
void XLCHGameMsg::sendZhunBeiMsg() { sendToServer(XLCHRequests::ready(session())); }
void XLCHGameMsg::sendLeftMsg() {
    // Without a finished login this returns silently, so a caller cannot take the call as proof
    // that a request went out.
    if (!getLoginFlag()) return; // the leave request follows a finished login only
    // The flag is raised before the request is handed over, so it already stands when the bytes go
    // out.
    setLeaveFlag(true);
    sendToServer(XLCHRequests::leave(session()));
}
void XLCHGameMsg::sendGameTrustMsg(bool on) { sendToServer(XLCHRequests::trust(session(), on)); }
void XLCHGameMsg::sendChangeDeskMsg() { sendToServer(XLCHRequests::changeDesk(session())); }
void XLCHGameMsg::sendWaitZhunBeiMsg() { sendToServer(XLCHRequests::waitReady(session())); }
void XLCHGameMsg::sendGameOutCardMsg(std::uint8_t tile) { sendToServer(XLCHRequests::outCard(session(), tile)); }
void XLCHGameMsg::sendGameOperateMsg(std::uint32_t operation, std::uint8_t tile) {
    sendToServer(XLCHRequests::operate(session(), operation, tile));
}
// The array type fixes the number at three; that the tiles are in my hand is not checked here.
void XLCHGameMsg::sendStartChangeCardMsg(const std::array<std::uint8_t, 3>& tiles) {
    sendToServer(XLCHRequests::swapCards(session(), tiles));
}
void XLCHGameMsg::sendGameDQMsg(std::int32_t suit) { sendToServer(XLCHRequests::missingSuit(session(), suit)); }
// All three values pass through unchanged, so the caller has to supply the tile and chair that
// belong to the robbed kong.
void XLCHGameMsg::sendPlayerQiangGangMsg(std::uint8_t tile, std::int32_t chair, std::int32_t value) {
    sendToServer(XLCHRequests::robKong(session(), tile, chair, value));
}
void XLCHGameMsg::sendGiveUpMsg(std::int32_t myChair) { sendToServer(XLCHRequests::giveUp(session(), myChair)); }
void XLCHGameMsg::sendGameDJMsg(std::int32_t propId) { sendToServer(XLCHRequests::useProp(session(), propId)); }
// The purchase senders only send. The logic's buyGold and buySingleProp start the wait for an
// answer right after the call; calling a sender directly runs no such wait.
void XLCHGameMsg::sendQuickBuyGoldMsg(std::int32_t offerId) { sendToServer(XLCHRequests::buyGold(session(), offerId)); }
void XLCHGameMsg::sendQuickBuyDJMsg(std::int32_t offerId) {
    sendToServer(XLCHRequests::buyPropPack(session(), offerId));
}
void XLCHGameMsg::sendQuickBuyDJSingleMsg(std::int32_t offerId) {
    sendToServer(XLCHRequests::buySingleProp(session(), offerId));
}
// Whatever the name suggests, this asks for the relief gold.
void XLCHGameMsg::recRewardMsg() { sendToServer(XLCHRequests::takeRelief(session())); }
void XLCHGameMsg::sendReqBCSInfo(std::int32_t prizeType) {
    sendToServer(XLCHRequests::wealthDraw(session(), prizeType));
}
void XLCHGameMsg::reqAddCSNumMsg() { sendToServer(XLCHRequests::addCSNum(session())); }
// The phrase number is not checked against its range here.
void XLCHGameMsg::sendComChatMsg(std::int32_t phrase) { sendToServer(XLCHRequests::quickChat(session(), phrase)); }
void XLCHGameMsg::sendVKVoiceMsg(std::string_view text) { sendToServer(XLCHRequests::voice(session(), text)); }
// Unlike the other senders, this one gathers its values itself: the room's game id and the ticket
// from the app's shared data, the nickname from the logic. They are read at the moment of the
// call, so the room must already be set.
void XLCHGameMsg::reqQHBMsg() {
    sendToServer(XLCHRequests::grabRedPacket(session(), GameData::getInstance()->getCurXLCHRoomGameId(),
                                             logic_.getMyGameInfo().nickname, UserData::getInstance()->getTicket()));
}

} // namespace hall::sichuan
