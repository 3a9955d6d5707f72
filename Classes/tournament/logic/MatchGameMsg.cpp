// The tournament's message node: the dispatch of each message to its handler, and the writers.
#include "tournament/logic/MatchGameMsg.h"

#include "app/nav/EventController.h"
#include "tournament/logic/MatchGameLogic.h"
#include "tournament/protocol/MessageIds.h"

namespace hall::tournament {

// Routes the tournament's traffic both ways: received payloads become checked records passed to
// the logic, and the logic's requests go out on the game connection. Table-level messages enter
// through onTopMessage, which offers every id to three switches in turn, while in-game records
// enter through onGameRecord and are chosen by kind. Both stop at once while the logic has no
// parent scene. The writers fetch the session text at each send, wrap it in a request and pass
// that to sendToServer. The login and leave flags link the two directions: a login success that
// reads sets the first, and sendLeftMsg needs it before it sends.
std::unique_ptr<mjtable::GameTransport> matchSocketTransport() {
    // The lambda captures nothing and looks the controller up when it runs, so building the
    // transport neither touches the controller nor opens a connection by itself here.
    return mjtable::socketGameTransport([] { EventController::getInstance()->MatchGameConnect(); });
}

// The node keeps a reference to the logic, not a copy, so the logic must outlive it. The shared
// base gets the tournament's kMsgTable, the same table onShopMessage later asks for an id's role.
MatchGameMsg::MatchGameMsg(MatchGameLogic& logic, MsgControl* hub, std::unique_ptr<mjtable::GameTransport> transport,
                           std::function<std::string()> session)
    : GameMsgNode(kMsgTable, hub, std::move(transport), std::move(session)), logic_(logic) {}

namespace {

// Reads a two-player game record of the tournament's length and hands it on; a record that does not read is dropped.
template <class Record, class Handler>
void deliverMatch(net::ByteSpan payload, Handler handler) {
    // The handler runs inside this statement, with a reference to a record that is gone when it
    // ends. A handler that needs the data later, for instance in a delayed step, must copy it.
    if (std::optional<Record> record = readMatchRecord<Record>(net::ByteReader(payload))) handler(*record);
}

} // namespace

// Asked afresh for every message instead of being stored, so messages start or stop counting as
// soon as the logic gains or loses its scene.
bool MatchGameMsg::bound() const { return logic_.getParentScene() != nullptr; }

void MatchGameMsg::onTopMessage(std::uint32_t id, net::ByteSpan payload) {
    // Tested before any payload is read: without a scene no handler runs and the login flag stays
    // as it was.
    if (!bound()) return;
    // All three run for each id, and an id that a switch does not list falls to its default. The
    // compiler rejects a duplicate case within one switch but not across the three, so an id added
    // to two of them would be handled twice.
    onSessionMessage(id, payload);
    onMatchMessage(id, payload);
    onShopMessage(id, payload);
}

// The login, the connection and the desk.
void MatchGameMsg::onSessionMessage(std::uint32_t id, net::ByteSpan payload) {
    MatchGameLogic& l = logic_;
    switch (id) {
    // No record is read here: the arrival of the message is the whole signal, and its payload is
    // ignored.
    case Msg::kHeart:
        l.receiveHeart();
        break;
    case Msg::kConnectError:
        deliver<ConnectError>(payload, [&](auto& r) { l.connectError(r); });
        break;
    case Msg::kLoginOtherPlace:
        deliver<LoginOtherPlace>(payload, [&](auto& r) { l.loginOtherPlace(r); });
        break;
    case Msg::kUserInOtherGame:
        deliver<UserInOtherGame>(payload, [&](auto& r) { l.userInOtherGame(r); });
        break;
    case Msg::kLoginSuccess:
        deliver<LoginSuccess>(payload, [&](auto& r) {
            // The logic hears of the login before the flag is set. During a first login, a
            // sendLeftMsg called from inside loginSuccess would therefore still send nothing.
            l.loginSuccess(r);
            // Set inside the callback, so a login message that does not read leaves the flag
            // alone.
            setLoginFlag(true);
        });
        break;
    case Msg::kLoginFailed:
        deliver<LoginFailed>(payload, [&](auto& r) { l.loginFaild(r); });
        break;
    case Msg::kLoginFinished:
        deliver<LoginFinished>(payload, [&](auto& r) { l.loginFinished(r); });
        break;
    case Msg::kRoomConfig:
        deliver<RoomConfig>(payload, [&](auto& r) { l.gameRoomConfigData(r); });
        break;
    case Msg::kUserEnterDesk:
        deliver<MatchUserEnter>(payload, [&](auto& r) { l.userEnterDesk(r); });
        break;
    case Msg::kUserStatus:
        deliver<MatchUserStatus>(payload, [&](auto& r) { l.userStatusChange(r); });
        break;
    case Msg::kUserGold:
        deliver<MatchUserGold>(payload, [&](auto& r) { l.userGoldChange(r); });
        break;
    case Msg::kGoldPresent:
        deliver<GoldPresent>(payload, [&](auto& r) { l.userGoldPresent(r); });
        break;
    case Msg::kDeskInfo:
        deliver<DeskInfo>(payload, [&](auto& r) { l.gameDeskInfoMsg(r); });
        break;
    case Msg::kTrust:
        deliver<TrustResult>(payload, [&](auto& r) { l.gameTrustMsg(r); });
        break;
    case Msg::kQuickChat:
        deliver<QuickChat>(payload, [&](auto& r) { l.userCommonChatMsg(r); });
        break;
    case Msg::kTypedChat:
        deliver<TypedChat>(payload, [&](auto& r) { l.userInputChatMsg(r); });
        break;
    case Msg::kVoice:
        deliver<VoiceMessage>(payload, [&](auto& r) { l.gameVKMsg(r); });
        break;
    // The two pairing notices carry nothing that is used, whereas the failed join below is read as
    // a record because its handler takes the details.
    case Msg::kNextPairing:
        l.changeDeskSucess();
        break;
    case Msg::kPairingFinished:
        l.changeDeskFinish();
        break;
    case Msg::kJoinFailed:
        deliver<JoinFailed>(payload, [&](auto& r) { l.changeDeskFaild(r); });
        break;
    // Reached in normal running, since ids meant for the match and shop switches pass through here
    // too.
    default:
        break;
    }
}

// The ladder, the match, the prize draw and the re-entry.
void MatchGameMsg::onMatchMessage(std::uint32_t id, net::ByteSpan payload) {
    MatchGameLogic& l = logic_;
    switch (id) {
    // The configuration, the ladder and the prize items travel as text, so they skip the record
    // check and reach the logic unparsed.
    case Msg::kMatchConfig:
        l.matchConfig(mjtable::payloadText(payload));
        break;
    case Msg::kLadder:
        l.matchRoomConfig(mjtable::payloadText(payload));
        break;
    case Msg::kCurrentGrade:
        deliver<CurrentGrade>(payload, [&](auto& r) { l.matchRoomInfo(r); });
        break;
    // This failure, like those of the prize draw and the reset, is told by its id alone; the
    // failed revive also brings a record.
    case Msg::kMatchInfoFailed:
        l.matchRoomInfoFail();
        break;
    case Msg::kMatchResult:
        deliver<MatchResult>(payload, [&](auto& r) { l.matchResultMsg(r); });
        break;
    case Msg::kPrizeItems:
        l.matchCSDisplayMsg(mjtable::payloadText(payload));
        break;
    case Msg::kPrizeDrawFailed:
        l.matchCSFailMsg();
        break;
    case Msg::kPrizeDrawDone:
        deliver<PrizeDrawDone>(payload, [&](auto& r) { l.matchCSResultMsg(r); });
        break;
    case Msg::kReviveFailed:
        deliver<ReviveFailed>(payload, [&](auto& r) { l.matchFuHuoFail(r); });
        break;
    case Msg::kResetFailed:
        l.matchResetFail();
        break;
    case Msg::kStartChips:
        deliver<StartChips>(payload, [&](auto& r) { l.matchStartGold(r); });
        break;
    case Msg::kGamePlayingFailed:
        deliver<GamePlayingFailed>(payload, [&](auto& r) { l.gameSceneFailMsg(r); });
        break;
    case Msg::kGamePlayingFinished:
        l.gameSceneFinishMsg();
        break;
    default:
        break;
    }
}

// The props and the in-table shop.
void MatchGameMsg::onShopMessage(std::uint32_t id, net::ByteSpan payload) {
    MatchGameLogic& l = logic_;
    // Ids with a shared role are tried first with the code common to the tables. Only when that
    // reports the message as handled does the function end; an id without a role, or one it turns
    // down, goes on to the switch.
    if (std::optional<mjtable::Role> role = kMsgTable.roleOf(id); role && mjtable::deliverGoods(l, *role, payload))
        return;
    switch (id) {
    // Failed gold and failed pack purchases share the BuyFailed record, so the id alone decides
    // which handler hears of it. A failed single prop has a record type of its own.
    case Msg::kBuyGoldFailed:
        deliver<BuyFailed>(payload, [&](auto& r) { l.quickBuyGoldFail(r); });
        break;
    case Msg::kBuyPropPackDone:
        deliver<MatchPropPackBought>(payload, [&](auto& r) { l.quickBuyDJSuc(r); });
        break;
    case Msg::kBuyPropPackFailed:
        deliver<BuyFailed>(payload, [&](auto& r) { l.quickBuyDJFail(r); });
        break;
    case Msg::kBuySinglePropDone:
        deliver<SinglePropBought>(payload, [&](auto& r) { l.quickBuyDJSingleSuc(r); });
        break;
    case Msg::kBuySinglePropFailed:
        deliver<SinglePropFailed>(payload, [&](auto& r) { l.quickBuyDJSingleFail(r); });
        break;
    default:
        break;
    }
}

// The case labels are the records' own kId constants, so two records with the same kind would not
// compile. To add a kind, give its record a kId and add one case here.
void MatchGameMsg::onGameRecord(std::uint32_t kind, net::ByteSpan payload) {
    if (!bound()) return;
    MatchGameLogic& l = logic_;
    switch (kind) {
    case MSG_S_SendHandCard::kId:
        deliverMatch<MSG_S_SendHandCard>(payload, [&](auto& r) { l.gamePlayStartCard(r); });
        break;
    case MSG_S_UserBuHua::kId:
        deliverMatch<MSG_S_UserBuHua>(payload, [&](auto& r) { l.gamePlayBuhua(r); });
        break;
    case MSG_S_GameStart::kId:
        deliverMatch<MSG_S_GameStart>(payload, [&](auto& r) { l.gamePlayStart(r); });
        break;
    case MSG_S_SendCard::kId:
        deliverMatch<MSG_S_SendCard>(payload, [&](auto& r) { l.gamePlaySendCard(r); });
        break;
    case MSG_S_OperateResult::kId:
        deliverMatch<MSG_S_OperateResult>(payload, [&](auto& r) { l.gamePlayOperateResult(r); });
        break;
    case MSG_S_OutCardResult::kId:
        deliverMatch<MSG_S_OutCardResult>(payload, [&](auto& r) { l.gamePlayOutCardResult(r); });
        break;
    case MSG_S_TingCardResult::kId:
        deliverMatch<MSG_S_TingCardResult>(payload, [&](auto& r) { l.gamePlayTingCardResult(r); });
        break;
    case MSG_S_Double::kId:
        deliverMatch<MSG_S_Double>(payload, [&](auto& r) { l.gamePlayDoubleResult(r); });
        break;
    case MSG_S_SelCardResult::kId:
        deliverMatch<MSG_S_SelCardResult>(payload, [&](auto& r) { l.gamePlayerSelectCardMsg(r); });
        break;
    case MSG_S_MatchEnd::kId:
        // The end record goes through deliver and not deliverMatch, so it is not read by
        // readMatchRecord as its neighbours are. Keep the difference when copying a case.
        deliver<MSG_S_MatchEnd>(payload, [&](auto& r) { l.gamePlayEndMsg(r); });
        break;
    case MSG_S_DJ_TouShi::kId:
        deliverMatch<MSG_S_DJ_TouShi>(payload, [&](auto& r) { l.gamePlayDJTouShi(r); });
        break;
    case MSG_S_DJ_SuanPai::kId:
        deliverMatch<MSG_S_DJ_SuanPai>(payload, [&](auto& r) { l.gamePlayDJSuanPai(r); });
        break;
    case MSG_S_DJ_ZheDang::kId:
        deliverMatch<MSG_S_DJ_ZheDang>(payload, [&](auto& r) { l.gamePlayDJZheDang(r); });
        break;
    case MSG_GS_FREE::kId:
        deliverMatch<MSG_GS_FREE>(payload, [&](auto& r) { l.gameSceneFreeMsg(r); });
        break;
    case MSG_GS_PLAY::kId:
        deliverMatch<MSG_GS_PLAY>(payload, [&](auto& r) { l.gameScenePlayingMsg(r); });
        break;
    default:
        break; // the eavesdrop prop (1104) and every other kind change nothing
    }
}

// session() is called for each request, here and in the writers below, so a changed session text
// takes effect with the next send and needs no reset of this node.
void MatchGameMsg::sendLoginMsg(std::int32_t roomGameId) { sendToServer(MatchRequests::login(session(), roomGameId)); }
void MatchGameMsg::sendHeartMsg() { sendToServer(MatchRequests::heart(session())); }
void MatchGameMsg::sendLeftMsg() {
    // Before a login this returns without a word to the caller, and the left flag keeps its value;
    // getLeftGame tells whether a leave was recorded.
    if (!getLoginFlag()) return; // the leave request follows a successful login only
    sendToServer(MatchRequests::leave(session()));
    // Marks the leave as soon as the request is handed over, without waiting for an answer from
    // the server.
    setLeaveFlag(true);
}
void MatchGameMsg::sendJoinMatchMsg() { sendToServer(MatchRequests::joinMatch(session())); }
void MatchGameMsg::sendGetMatchInfoMsg() { sendToServer(MatchRequests::getMatchInfo(session())); }
void MatchGameMsg::sendMatchFuHuoMsg() { sendToServer(MatchRequests::revive(session())); }
void MatchGameMsg::sendMatchBaiCSMsg() { sendToServer(MatchRequests::prizeDraw(session())); }
void MatchGameMsg::sendGetGamePlayingMsg() { sendToServer(MatchRequests::getGamePlaying(session())); }
void MatchGameMsg::sendQuickBuyGoldMsg(std::int32_t offerId) {
    sendToServer(MatchRequests::buyGold(session(), offerId));
}
// Pack and single-prop purchases take the same kind of argument but build different requests, and
// their results come back under separate ids in onShopMessage.
void MatchGameMsg::sendQuickBuyDJMsg(std::int32_t offerId) {
    sendToServer(MatchRequests::buyPropPack(session(), offerId));
}
void MatchGameMsg::sendQuickBuyDJSingleMsg(std::int32_t offerId) {
    sendToServer(MatchRequests::buySingleProp(session(), offerId));
}
// The operation and tile go into the request as given; no range or turn is checked here, so the
// caller must pass a valid pair.
void MatchGameMsg::sendGameOperateMsg(std::int32_t operation, std::uint8_t tile) {
    sendToServer(MatchRequests::operate(session(), operation, tile));
}
void MatchGameMsg::sendGameOutCardMsg(std::uint8_t tile) { sendToServer(MatchRequests::outCard(session(), tile)); }
void MatchGameMsg::sendGameTingMsg(std::uint8_t tile) { sendToServer(MatchRequests::ting(session(), tile)); }
void MatchGameMsg::sendGameDoubleMsg() { sendToServer(MatchRequests::doubleUp(session())); }
void MatchGameMsg::sendGameSelectCardMsg(std::uint8_t index) {
    sendToServer(MatchRequests::selectCard(session(), index));
}
void MatchGameMsg::sendGameTrustMsg(bool on) { sendToServer(MatchRequests::trust(session(), on)); }
void MatchGameMsg::sendGameDJMsg(std::int32_t propId) { sendToServer(MatchRequests::useProp(session(), propId)); }
void MatchGameMsg::sendGameChatEmojAndMsgIndex(std::int32_t index) {
    sendToServer(MatchRequests::quickChat(session(), index));
}
void MatchGameMsg::sendVKVoiceMsg(std::string_view text) { sendToServer(MatchRequests::voice(session(), text)); }

} // namespace hall::tournament
