// The message node: registrations, the dispatch of each message to its handler, and the senders.
#include "mahjong/logic/MJGameMsg.h"

#include "app/data/GameData.h"
#include "app/data/UserData.h"
#include "app/nav/EventController.h"
#include "mahjong/logic/MJGameLogic.h"
#include "mahjong/protocol/MessageIds.h"
#include "mahjong/protocol/RedPackets.h"

namespace hall::mahjong {

// The lambda looks up the EventController when the transport calls it, not when the transport is
// built.
std::unique_ptr<MJGameTransport> socketGameTransport() {
    return mjtable::socketGameTransport([] { EventController::getInstance()->MJGameConnect(); });
}

// The transport and the session function are moved on to the base node, so the caller gives up the
// transport here. The kMsgTable handed to the base is the same one onTopMessage asks for roles,
// which keeps both working from one list of messages.
MJGameMsg::MJGameMsg(MJGameLogic& logic, MsgControl* hub, std::unique_ptr<MJGameTransport> transport,
                     std::function<std::string()> session)
    : GameMsgNode(kMsgTable, hub, std::move(transport), std::move(session)), logic_(logic) {}

void MJGameMsg::onRedPacket(RedPacketMessage kind, net::ByteSpan payload) {
    mjtable::deliverRedPacket(logic_, kind, payload);
}

// A message passes up to three stages: the handlers shared between tables, this switch, and
// dispatchShop for every id the switch does not name. Each message stops at the first stage that
// takes it.
void MJGameMsg::onTopMessage(std::uint32_t id, net::ByteSpan payload) {
    MJGameLogic& l = logic_;
    // Returning needs both a role for the id and a true result from deliverShared. An id with a
    // role that deliverShared does not take still falls through to the switch. A case added below
    // for an id that deliverShared does take would never run.
    if (std::optional<mjtable::Role> role = kMsgTable.roleOf(id); role && mjtable::deliverShared(l, *role, payload))
        return;
    switch (id) {
    case Msg::kPatternValues:
        // The lambdas take auto&, so the type given to deliver alone decides how the payload is
        // read. When adding a message, choose that type by the id; the handler's parameter then
        // lets the compiler catch most mismatches.
        deliver<PatternValues>(payload, [&](auto& r) { l.gamePatternValues(r); });
        break;
    case Msg::kPrivateRoom:
        deliver<PrivateRoomData>(payload, [&](auto& r) { l.setPrivateGameData(r); });
        break;
    case Msg::kUserEnterDesk:
        deliver<MSG_GC_UserBaseInfo>(payload, [&](auto& r) { l.userEnterDesk(r); });
        break;
    case Msg::kUserStatus:
        deliver<UserStatusChange>(payload, [&](auto& r) { l.userStatusChange(r); });
        break;
    case Msg::kDeskInfo:
        deliver<DeskInfo>(payload, [&](auto& r) { l.gameDeskInfoMsg(r); });
        break;
    case Msg::kPropUsed:
        deliver<PropUsed>(payload, [&](auto& r) { l.gameDJResult(r); });
        break;
    case Msg::kChangeDeskStarted:
        deliver<ChangeDeskStarted>(payload, [&](auto& r) { l.changeDeskSucess(r); });
        break;
    // The message id says everything here: the payload is not read, as with kChangeDeskFailed and
    // kRoomGoldShort.
    case Msg::kChangeDeskFinished:
        l.changeDeskFinish();
        break;
    case Msg::kChangeDeskFailed:
        l.changeDeskFaild();
        break;
    case Msg::kPartners:
        // The payload is a list rather than one record, so readList takes it whole instead of
        // deliver.
        l.userProvideMsg(UserProvideInfo::readList(payload));
        break;
    case Msg::kRoomDissolved:
        deliver<RoomDissolved>(payload, [&](auto& r) { l.jieSanSiRenRoom(r); });
        break;
    case Msg::kRoomGoldShort:
        l.gameFdGoldNotEnough();
        break;
    default:
        // Ids unknown to this switch are not dropped yet; dispatchShop has its own default that
        // ends the search.
        dispatchShop(id, payload);
        break;
    }
}

// The messages of the shop, the props bar, the God-of-Wealth draw, chat, relief gold and invitations.
void MJGameMsg::dispatchShop(std::uint32_t id, net::ByteSpan payload) {
    MJGameLogic& l = logic_;
    // Two kinds of payload arrive here. Fixed records go through deliver, while configurations,
    // offers and lists are text, taken out by payloadText and parsed by the logic or its helpers.
    switch (id) {
    case Msg::kGiftConfig:
        deliver<GiftConfig>(payload, [&](auto& r) { l.gameGiftConfig(r); });
        break;
    case Msg::kPropConfig:
        l.gameDJConfigData(payloadText(payload));
        break;
    case Msg::kPropPackOffers:
        l.gameQuickBuyDJConfig(payloadText(payload));
        break;
    case Msg::kGoldOffers:
        l.gameQuickBuyGoldConfig(payloadText(payload));
        break;
    case Msg::kSinglePropOffers:
        l.gameQuickBuySingleDJConfig(payloadText(payload));
        break;
    case Msg::kOwnedProps:
        l.gameDJListData(payloadText(payload));
        break;
    case Msg::kPropFailed:
        deliver<PropFailed>(payload, [&](auto& r) { l.gameDJFail(r); });
        break;
    case Msg::kBuyGoldDone:
        deliver<BuyGoldDone>(payload, [&](auto& r) { l.buyGoldSuccess(r); });
        break;
    case Msg::kBuyGoldFailed:
        // Gold and prop packs share the BuyFailed record, so only the message id tells the two
        // refusals apart. The compiler would not notice if their handlers were swapped.
        deliver<BuyFailed>(payload, [&](auto& r) { l.buyGoldFail(r); });
        break;
    case Msg::kBuyPropPackDone:
        deliver<PropPackBought>(payload, [&](auto& r) { l.buyDJSuccess(r); });
        break;
    case Msg::kBuyPropPackFailed:
        deliver<BuyFailed>(payload, [&](auto& r) { l.buyDJFail(r); });
        break;
    case Msg::kBuySinglePropDone:
        deliver<SinglePropBought>(payload, [&](auto& r) { l.buySingleDJSuccess(r); });
        break;
    case Msg::kBuySinglePropFailed:
        deliver<SinglePropFailed>(payload, [&](auto& r) { l.buySingleDJFail(r); });
        break;
    case Msg::kWealthList:
        // This list passes its own length limit, while the other text messages rely on payloadText
        // without one.
        l.BCSListMsg(payloadText(payload, kWealthListLimit));
        break;
    case Msg::kWealthDrawDone:
        deliver<WealthDrawDone>(payload, [&](auto& r) { l.BCSSuccessMsg(r); });
        break;
    case Msg::kWealthDrawFailed:
        deliver<WealthDrawFailed>(payload, [&](auto& r) { l.BCSFailMsg(r); });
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
    case Msg::kInviteCost:
        deliver<InviteCost>(payload, [&](auto& r) { l.inviteFriendCostMsg(r); });
        break;
    default:
        break; // registered so the hub drops it here; the table needs nothing of it
    }
}

void MJGameMsg::onGameRecord(std::uint32_t kind, net::ByteSpan payload) {
    MJGameLogic& l = logic_;
    // Records that drive the hand go to the driver; those that only touch tasks or the
    // God-of-Wealth draw go straight to the logic.
    HandDriver& hand = logic_.getHandDriver();
    // Each case label is the kId of the record type it decodes. Label and deliver type must name
    // the same record, or the payload would be read with the wrong layout.
    switch (kind) {
    case MSG_S_SendHandCard::kId:
        deliver<MSG_S_SendHandCard>(payload, [&](auto& r) { hand.gamePlayStartCard(r); });
        break;
    case MSG_S_UserBuHua::kId:
        deliver<MSG_S_UserBuHua>(payload, [&](auto& r) { hand.gamePlayBuhua(r); });
        break;
    case MSG_S_GameStart::kId:
        deliver<MSG_S_GameStart>(payload, [&](auto& r) { hand.gamePlayStart(r); });
        break;
    case MSG_S_SendCard::kId:
        deliver<MSG_S_SendCard>(payload, [&](auto& r) { hand.gamePlaySendCard(r); });
        break;
    case MSG_S_OperateResult::kId:
        deliver<MSG_S_OperateResult>(payload, [&](auto& r) { hand.gamePlayOperateResult(r); });
        break;
    case MSG_S_OutCardResult::kId:
        deliver<MSG_S_OutCardResult>(payload, [&](auto& r) { hand.gamePlayOutCardResult(r); });
        break;
    case MSG_S_TingCardResult::kId:
        deliver<MSG_S_TingCardResult>(payload, [&](auto& r) { hand.gamePlayTingCardResult(r); });
        break;
    case MSG_S_Double::kId:
        deliver<MSG_S_Double>(payload, [&](auto& r) { hand.gamePlayDoubleResult(r); });
        break;
    case MSG_S_TempTask::kId:
        // Both task records bypass the driver. The logic ignores them in a private room, and on a
        // finished task it updates the hand model itself before it tells the view.
        deliver<MSG_S_TempTask>(payload, [&](auto& r) { l.gamePlayTaskMsg(r); });
        break;
    case MSG_S_TempTaskFinish::kId:
        deliver<MSG_S_TempTaskFinish>(payload, [&](auto& r) { l.gamePlayTaskFinishMsg(r); });
        break;
    case MSG_S_GameEnd::kId:
        deliver<MSG_S_GameEnd>(payload, [&](auto& r) { hand.gamePlayEndMsg(r); });
        break;
    case MSG_S_SelCardResult::kId:
        deliver<MSG_S_SelCardResult>(payload, [&](auto& r) { hand.gamePlayerSelectCardMsg(r); });
        break;
    case MSG_S_DJ_TouShi::kId:
        deliver<MSG_S_DJ_TouShi>(payload, [&](auto& r) { hand.gamePlayDJTouShi(r); });
        break;
    case MSG_S_DJ_SuanPai::kId:
        deliver<MSG_S_DJ_SuanPai>(payload, [&](auto& r) { hand.gamePlayDJSuanPai(r); });
        break;
    case MSG_S_DJ_ZheDang::kId:
        deliver<MSG_S_DJ_ZheDang>(payload, [&](auto& r) { hand.gamePlayDJZheDang(r); });
        break;
    case MSG_GS_FREE::kId:
        // The two scene records show the table as it stands: this one without a running hand, for
        // which the model only resets handState, and MSG_GS_PLAY with the hand in progress.
        deliver<MSG_GS_FREE>(payload, [&](auto& r) { hand.gameSceneFreeMsg(r); });
        break;
    case MSG_GS_PLAY::kId:
        deliver<MSG_GS_PLAY>(payload, [&](auto& r) { hand.gameScenePlayingMsg(r); });
        break;
    case MSG_S_UserBoBingResult::kId:
        // This moves the God-of-Wealth progress and leaves the hand alone, although it arrives
        // among the game records.
        deliver<MSG_S_UserBoBingResult>(payload, [&](auto& r) { l.gameAddCSDMsg(r); });
        break;
    default:
        break; // the eavesdrop prop and anything new: the table does not act on them
    }
}

// Every sender below goes through here, so the choice between offline play and the server is made
// in one place. A request is answered offline only if an offline handler is set and the request
// has a nonzero offlineId. With a handler set and an offlineId of 0, it still goes on to
// sendToServer.
void MJGameMsg::send(const GameRequest& request) {
    if (offline_ && request.offlineId != 0) {
        offline_(request.offlineId, request.body);
        // Without this return, a request handled offline would be passed to the server as well.
        return;
    }
    sendToServer(request);
}

// The senders call session() afresh for each request, so a session that changes between two
// requests is picked up by the second.
void MJGameMsg::sendLoginMsg(const LoginTarget& target) { send(MJRequests::login(session(), target)); }
void MJGameMsg::sendInviteLoginMsg(const LoginTarget& target) {
    // The target is const and belongs to the caller, so the invitation kind is set on a copy; all
    // its other fields stay as given.
    LoginTarget invite = target;
    invite.kind = LoginTarget::Invitation;
    send(MJRequests::login(session(), invite));
}
void MJGameMsg::sendHeartMsg() { send(MJRequests::heart(session())); }
void MJGameMsg::sendZhunBeiMsg() { send(MJRequests::ready(session())); }
void MJGameMsg::sendLeftMsg() {
    setLeaveFlag(true);
    send(MJRequests::leave(session()));
}
void MJGameMsg::sendTrustMsg(bool on) { send(MJRequests::trust(session(), on)); }
void MJGameMsg::sendProvideUserMsg() { send(MJRequests::askPartners(session())); }
// The request carries 1 for a change the game started itself and 0 for one asked for by button,
// matching changeDeskBySelf and changeDeskByButton in the logic.
void MJGameMsg::sendChangeDeskMsg(bool selfStarted) { send(MJRequests::changeDesk(session(), selfStarted ? 1 : 0)); }
void MJGameMsg::sendDissolveRoomMsg() { send(MJRequests::dissolveRoom(session())); }
void MJGameMsg::sendOperateMsg(std::int32_t operation, std::uint8_t tile) {
    send(MJRequests::operate(session(), operation, tile));
}
void MJGameMsg::sendOutCardMsg(std::uint8_t tile) { send(MJRequests::outCard(session(), tile)); }
void MJGameMsg::sendTingMsg(std::uint8_t tile) { send(MJRequests::ting(session(), tile)); }
void MJGameMsg::sendDoubleMsg() { send(MJRequests::doubleUp(session())); }
void MJGameMsg::reqAddCSNumMsg() { send(MJRequests::addCSNum(session())); }
// Unlike sendOutCardMsg and sendTingMsg, which name a tile, this sends an index; a tile value must
// not be passed here.
void MJGameMsg::sendSelectCardMsg(std::uint8_t index) { send(MJRequests::selectCard(session(), index)); }
void MJGameMsg::sendUsePropMsg(std::int32_t propId) { send(MJRequests::useProp(session(), propId)); }
// Gold, prop packs and single props each have their own request. The offerId does not say which
// kind it belongs to, so the caller has to choose the matching sender, as purchaseAfterPayment
// does by buyType.
void MJGameMsg::sendQuickBuyGoldMsg(std::int32_t offerId) { send(MJRequests::buyGold(session(), offerId)); }
void MJGameMsg::sendQuickBuyDJMsg(std::int32_t offerId) { send(MJRequests::buyPropPack(session(), offerId)); }
void MJGameMsg::sendQuickBuyDJSingleMsg(std::int32_t offerId) { send(MJRequests::buySingleProp(session(), offerId)); }
void MJGameMsg::sendTakeReliefMsg() { send(MJRequests::takeRelief(session())); }
void MJGameMsg::sendWealthDrawMsg(std::int32_t value) { send(MJRequests::wealthDraw(session(), value)); }
void MJGameMsg::sendGameChatEmojAndMsgIndex(std::int32_t index) { send(MJRequests::quickChat(session(), index)); }
void MJGameMsg::sendVKVoiceMsg(std::string_view text) { send(MJRequests::voice(session(), text)); }
void MJGameMsg::reqQHBMsg() {
    // Grabbing a packet needs more than the session: the current room's game id, my nickname and
    // the user's ticket. All are read at the moment of the request, so the room and user data must
    // be filled in by then.
    send(MJRequests::grabRedPacket(session(), GameData::getInstance()->getCurRoomGameId(),
                                   logic_.getMyGameInfo().nickname, UserData::getInstance()->getTicket()));
}

} // namespace hall::mahjong
