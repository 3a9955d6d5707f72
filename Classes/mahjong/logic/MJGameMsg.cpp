// The message node: registrations, the dispatch of each message to its handler, and the senders.
#include "mahjong/logic/MJGameMsg.h"

#include "app/nav/EventController.h"
#include "mahjong/logic/MJGameLogic.h"
#include "mahjong/protocol/MessageIds.h"
#include "mahjong/protocol/RedPackets.h"
#include "net/hub/MsgControl.h"
#include "net/hub/SocketWrapper.h"

namespace hall::mahjong {

namespace {

class SocketGameTransport : public MJGameTransport {
public:
    void connect() override { EventController::getInstance()->MJGameConnect(); }
    void close() override { SocketWrapper::getInstance()->gameClose(); }
    bool send(const GameRequest& request) override {
        return SocketWrapper::getInstance()->gameSendMsg(request.channel, request.id,
                                                         reinterpret_cast<const char*>(request.body.data()),
                                                         static_cast<unsigned>(request.body.size()));
    }
};

} // namespace

std::unique_ptr<MJGameTransport> socketGameTransport() { return std::make_unique<SocketGameTransport>(); }

MJGameMsg::MJGameMsg(MJGameLogic& logic, MsgControl* hub, std::unique_ptr<MJGameTransport> transport,
                     std::function<std::string()> session)
    : logic_(logic), hub_(hub), transport_(std::move(transport)), session_(std::move(session)) {
    if (!hub_) return;
    for (std::uint32_t id : kCommonGameMsg) hub_->regMsgCallback(id, this, &MJGameMsg::onGameMessage);
    for (std::uint32_t id : kSubGameMsg) hub_->regMsgCallback(id, this, &MJGameMsg::subMsgReceiver);
    registered_ = true;
}

MJGameMsg::~MJGameMsg() { close(); }

void MJGameMsg::connect() {
    if (transport_) transport_->connect();
}

void MJGameMsg::close() {
    if (registered_ && hub_) hub_->unregAllFor(this);
    registered_ = false;
    if (transport_) transport_->close();
    transport_.reset();
}

void MJGameMsg::onGameMessage(CCProtocol* envelope) {
    if (!envelope) return;
    auto bytes = reinterpret_cast<const std::uint8_t*>(envelope->data());
    dispatch(envelope->w1(), net::ByteSpan(bytes, bytes ? envelope->dataLen() : 0));
}

void MJGameMsg::subMsgReceiver(CCProtocol* envelope) {
    if (!envelope || !envelope->data()) return;
    auto bytes = reinterpret_cast<const std::uint8_t*>(envelope->data());
    dispatchSideChannel(envelope->w0(), envelope->w1(), net::ByteSpan(bytes, envelope->dataLen()));
}

void MJGameMsg::dispatchSideChannel(std::uint32_t channel, std::uint32_t id, net::ByteSpan payload) {
    std::optional<RedPacketMessage> kind = redPacketMessage(channel, id, payload);
    if (!kind) return;
    MJGameLogic& l = logic_;
    switch (*kind) {
    case RedPacketMessage::Begin:
        deliver<RedPacketBegin>(payload, [&](auto& r) { l.beginQHBMsg(r); });
        break;
    case RedPacketMessage::Counts:
        deliver<RedPacketCounts>(payload, [&](auto& r) { l.broadcastQHBMsg(r); });
        break;
    case RedPacketMessage::Grabbers:
        deliver<RedPacketGrabbers>(payload, [&](auto& r) { l.broadQHBPlayers(r); });
        break;
    case RedPacketMessage::GrabResult:
        deliver<RedPacketGrabResult>(payload, [&](auto& r) { l.userQHBResultMsg(r); });
        break;
    case RedPacketMessage::LastResult:
        deliver<RedPacketFinal>(payload, [&](auto& r) { l.userLastResultData(r); });
        break;
    }
}

// Reads the record and hands it on; a record that does not read is dropped.
template <class Record, class Handler>
void MJGameMsg::deliver(net::ByteSpan payload, Handler handler) {
    if (std::optional<Record> record = Record::read(net::ByteReader(payload))) handler(*record);
}

void MJGameMsg::dispatch(std::uint32_t id, net::ByteSpan payload) {
    MJGameLogic& l = logic_;
    switch (id) {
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
        deliver<LoginSuccess>(payload, [&](auto& r) { l.loginSuccess(r); });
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
    case Msg::kPatternValues:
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
    case Msg::kUserGold:
        deliver<UserGoldChange>(payload, [&](auto& r) { l.userGoldChange(r); });
        break;
    case Msg::kDeskInfo:
        deliver<DeskInfo>(payload, [&](auto& r) { l.gameDeskInfoMsg(r); });
        break;
    case Msg::kGame:
        dispatchGameRecord(payload);
        break;
    case Msg::kTrust:
        deliver<TrustResult>(payload, [&](auto& r) { l.gameTrustMsg(r); });
        break;
    case Msg::kPropUsed:
        deliver<PropUsed>(payload, [&](auto& r) { l.gameDJResult(r); });
        break;
    case Msg::kChangeDeskStarted:
        deliver<ChangeDeskStarted>(payload, [&](auto& r) { l.changeDeskSucess(r); });
        break;
    case Msg::kChangeDeskFinished:
        l.changeDeskFinish();
        break;
    case Msg::kChangeDeskFailed:
        l.changeDeskFaild();
        break;
    case Msg::kBankrupt:
        deliver<BankruptInfo>(payload, [&](auto& r) { l.bankruptMsg(r); });
        break;
    case Msg::kPartners:
        l.userProvideMsg(UserProvideInfo::readList(payload));
        break;
    case Msg::kRoomDissolved:
        deliver<RoomDissolved>(payload, [&](auto& r) { l.jieSanSiRenRoom(r); });
        break;
    case Msg::kRoomGoldShort:
        l.gameFdGoldNotEnough();
        break;
    default:
        dispatchShop(id, payload);
        break;
    }
}

// The messages of the shop, the props bar, the God-of-Wealth draw, chat, relief gold and invitations.
void MJGameMsg::dispatchShop(std::uint32_t id, net::ByteSpan payload) {
    MJGameLogic& l = logic_;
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
    case Msg::kNewPlayerFlag:
        deliver<NewPlayerFlag>(payload, [&](auto& r) { l.userNewFlag(r); });
        break;
    case Msg::kWealthList:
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
    case Msg::kGoldPresent:
        deliver<GoldPresent>(payload, [&](auto& r) { l.userGoldPresent(r); });
        break;
    case Msg::kInviteCost:
        deliver<InviteCost>(payload, [&](auto& r) { l.inviteFriendCostMsg(r); });
        break;
    default:
        break; // registered so the hub drops it here; the table needs nothing of it
    }
}

void MJGameMsg::dispatchGameRecord(net::ByteSpan payload) {
    std::optional<std::uint32_t> id = gameRecordId(payload);
    if (!id) return;
    MJGameLogic& l = logic_;
    switch (*id) {
    case MSG_S_SendHandCard::kId:
        deliver<MSG_S_SendHandCard>(payload, [&](auto& r) { l.gamePlayStartCard(r); });
        break;
    case MSG_S_UserBuHua::kId:
        deliver<MSG_S_UserBuHua>(payload, [&](auto& r) { l.gamePlayBuhua(r); });
        break;
    case MSG_S_GameStart::kId:
        deliver<MSG_S_GameStart>(payload, [&](auto& r) { l.gamePlayStart(r); });
        break;
    case MSG_S_SendCard::kId:
        deliver<MSG_S_SendCard>(payload, [&](auto& r) { l.gamePlaySendCard(r); });
        break;
    case MSG_S_OperateResult::kId:
        deliver<MSG_S_OperateResult>(payload, [&](auto& r) { l.gamePlayOperateResult(r); });
        break;
    case MSG_S_OutCardResult::kId:
        deliver<MSG_S_OutCardResult>(payload, [&](auto& r) { l.gamePlayOutCardResult(r); });
        break;
    case MSG_S_TingCardResult::kId:
        deliver<MSG_S_TingCardResult>(payload, [&](auto& r) { l.gamePlayTingCardResult(r); });
        break;
    case MSG_S_Double::kId:
        deliver<MSG_S_Double>(payload, [&](auto& r) { l.gamePlayDoubleResult(r); });
        break;
    case MSG_S_TempTask::kId:
        deliver<MSG_S_TempTask>(payload, [&](auto& r) { l.gamePlayTaskMsg(r); });
        break;
    case MSG_S_TempTaskFinish::kId:
        deliver<MSG_S_TempTaskFinish>(payload, [&](auto& r) { l.gamePlayTaskFinishMsg(r); });
        break;
    case MSG_S_GameEnd::kId:
        deliver<MSG_S_GameEnd>(payload, [&](auto& r) { l.gamePlayEndMsg(r); });
        break;
    case MSG_S_SelCardResult::kId:
        deliver<MSG_S_SelCardResult>(payload, [&](auto& r) { l.gamePlayerSelectCardMsg(r); });
        break;
    case MSG_S_DJ_TouShi::kId:
        deliver<MSG_S_DJ_TouShi>(payload, [&](auto& r) { l.gamePlayDJTouShi(r); });
        break;
    case MSG_S_DJ_SuanPai::kId:
        deliver<MSG_S_DJ_SuanPai>(payload, [&](auto& r) { l.gamePlayDJSuanPai(r); });
        break;
    case MSG_S_DJ_ZheDang::kId:
        deliver<MSG_S_DJ_ZheDang>(payload, [&](auto& r) { l.gamePlayDJZheDang(r); });
        break;
    case MSG_GS_FREE::kId:
        deliver<MSG_GS_FREE>(payload, [&](auto& r) { l.gameSceneFreeMsg(r); });
        break;
    case MSG_GS_PLAY::kId:
        deliver<MSG_GS_PLAY>(payload, [&](auto& r) { l.gameScenePlayingMsg(r); });
        break;
    case MSG_S_UserBoBingResult::kId:
        deliver<MSG_S_UserBoBingResult>(payload, [&](auto& r) { l.gameAddCSDMsg(r); });
        break;
    default:
        break; // the eavesdrop prop and anything new: the table does not act on them
    }
}

void MJGameMsg::send(const GameRequest& request) {
    if (offline_ && request.offlineId != 0) {
        offline_(request.offlineId, request.body);
        return;
    }
    if (transport_) transport_->send(request);
}

static std::string sessionOf(const std::function<std::string()>& session) {
    return session ? session() : std::string();
}

void MJGameMsg::sendLoginMsg(const LoginTarget& target) { send(MJRequests::login(sessionOf(session_), target)); }
void MJGameMsg::sendInviteLoginMsg(const LoginTarget& target) {
    LoginTarget invite = target;
    invite.kind = LoginTarget::Invitation;
    send(MJRequests::login(sessionOf(session_), invite));
}
void MJGameMsg::sendHeartMsg() { send(MJRequests::heart(sessionOf(session_))); }
void MJGameMsg::sendZhunBeiMsg() { send(MJRequests::ready(sessionOf(session_))); }
void MJGameMsg::sendLeftMsg() {
    leaveFlag_ = true;
    send(MJRequests::leave(sessionOf(session_)));
}
void MJGameMsg::sendTrustMsg(bool on) { send(MJRequests::trust(sessionOf(session_), on)); }
void MJGameMsg::sendProvideUserMsg() { send(MJRequests::askPartners(sessionOf(session_))); }
void MJGameMsg::sendChangeDeskMsg(bool selfStarted) {
    send(MJRequests::changeDesk(sessionOf(session_), selfStarted ? 1 : 0));
}
void MJGameMsg::sendDissolveRoomMsg() { send(MJRequests::dissolveRoom(sessionOf(session_))); }
void MJGameMsg::sendOperateMsg(std::int32_t operation, std::uint8_t tile) {
    send(MJRequests::operate(sessionOf(session_), operation, tile));
}
void MJGameMsg::sendOutCardMsg(std::uint8_t tile) { send(MJRequests::outCard(sessionOf(session_), tile)); }
void MJGameMsg::sendTingMsg(std::uint8_t tile) { send(MJRequests::ting(sessionOf(session_), tile)); }
void MJGameMsg::sendDoubleMsg() { send(MJRequests::doubleUp(sessionOf(session_))); }
void MJGameMsg::reqAddCSNumMsg() { send(MJRequests::addCSNum(sessionOf(session_))); }
void MJGameMsg::sendSelectCardMsg(std::uint8_t index) { send(MJRequests::selectCard(sessionOf(session_), index)); }
void MJGameMsg::sendUsePropMsg(std::int32_t propId) { send(MJRequests::useProp(sessionOf(session_), propId)); }
void MJGameMsg::sendQuickBuyGoldMsg(std::int32_t offerId) { send(MJRequests::buyGold(sessionOf(session_), offerId)); }
void MJGameMsg::sendQuickBuyDJMsg(std::int32_t offerId) { send(MJRequests::buyPropPack(sessionOf(session_), offerId)); }
void MJGameMsg::sendQuickBuyDJSingleMsg(std::int32_t offerId) {
    send(MJRequests::buySingleProp(sessionOf(session_), offerId));
}
void MJGameMsg::sendTakeReliefMsg() { send(MJRequests::takeRelief(sessionOf(session_))); }
void MJGameMsg::sendWealthDrawMsg(std::int32_t value) { send(MJRequests::wealthDraw(sessionOf(session_), value)); }

} // namespace hall::mahjong
