// The many-area tables' shared logic and node, defined once for every game: a game's logic source includes this and
// instantiates both for its `Game`.
#pragma once

#include <algorithm>

#include "table/bets/logic/AreaRoomLogic.h"

namespace hall::bets {

namespace area {

// Sums of amounts that a broken record could push past 64 bits stop at the limit instead of wrapping.
inline std::int64_t addSat(std::int64_t a, std::int64_t b) {
    // Overflow needs both operands to have the same sign, so the sign of b alone tells which limit
    // was passed. INT64_MAX plus 1 gives INT64_MAX, and INT64_MIN plus -1 gives INT64_MIN.
    std::int64_t r = 0;
    if (__builtin_add_overflow(a, b, &r)) return b > 0 ? INT64_MAX : INT64_MIN;
    return r;
}

inline constexpr int kNoBankerToastSize = 22;
inline constexpr int kRedPacketToastSize = 20;

} // namespace area

// ---------------------------------------------------------------------------------------------------------------
// The node.

template <class Game>
AreaMsgNode<Game>::AreaMsgNode(AreaRoomLogic<Game>& logic, MsgControl* hub, std::unique_ptr<GameTransport> transport,
                               std::function<std::string()> session)
    : RoomMsgNode(logic, Options{.ids = Game::ids(), .dropEmpty = false}, hub, std::move(transport),
                  std::move(session)),
      logic_(logic) {}

// Turns one server message into one call on the logic. Fixed-layout records go through deliver
// with the record type the game's logic names, JSON messages through readJsonText, and player
// lists through Player::readList. The logic's handlers decide for themselves whether a record is
// taken, so nothing about the table's state is checked here.
template <class Game>
void AreaMsgNode<Game>::onMessage(BetRole role, net::ByteSpan payload) {
    using Logic = AreaRoomLogic<Game>;
    Logic& l = logic_;
    switch (role) {
    case BetRole::LoginSuccess:
        deliver<typename Logic::MyInfo>(payload, [&](const auto& r) { l.loginSuccess(r); });
        break;
    case BetRole::LoginFinished:
        deliver<WordAt<0>>(payload, [&](const auto& r) { l.loginFinished(r.value); });
        break;
    case BetRole::RoomConfig:
        deliver<typename Logic::RoomConfig>(payload, [&](const auto& r) { l.gameConfigMsg(r); });
        break;
    case BetRole::Limits:
        deliver<AreaLimits>(payload, [&](const auto& r) { l.setGameCf1(r); });
        break;
    case BetRole::ChipConfig:
        deliver<typename Logic::ChipConfig>(payload, [&](const auto& r) { l.chipConfigMsg(r); });
        break;
    case BetRole::QuickBuyOffers:
        l.gameQuickBuyConfig(readJsonText(payload));
        break;
    case BetRole::ChipSets:
        l.showTableChips(readJsonText(payload));
        break;
    case BetRole::NoBanker:
        // The payload is not read: the arrival of this message is all it says.
        l.noBankerMsg();
        break;
    case BetRole::Betting:
        deliver<typename Logic::Betting>(payload, [&](const auto& r) { l.bettingMsg(r); });
        break;
    case BetRole::SeatBets:
        deliver<typename Logic::Seats>(payload, [&](const auto& r) { l.setChairXZGold(r); });
        break;
    case BetRole::Opening:
        deliver<typename Logic::Reveal>(payload, [&](const auto& r) { l.revealMsg(r); });
        break;
    case BetRole::Waiting:
        deliver<typename Logic::Waiting>(payload, [&](const auto& r) { l.waitingMsg(r); });
        break;
    case BetRole::PushData:
        deliver<AreaTotals<kAreas>>(payload, [&](const auto& r) { l.setPushDataMsg(r); });
        break;
    case BetRole::BetResult:
        deliver<typename Logic::BetResult>(payload, [&](const auto& r) { l.betResultMsg(r); });
        break;
    case BetRole::GoldChange:
        deliver<GemGoldChange>(payload, [&](const auto& r) { l.goldGemChangeMsg(r); });
        break;
    case BetRole::DeskPlayers:
        l.deskPlayersMsg(Logic::Player::readList(payload));
        break;
    case BetRole::RoomPlayers:
        l.setRoomPlayersData(Logic::Player::readList(payload));
        break;
    case BetRole::QueueAnswer:
        deliver<QueueResult>(payload, [&](const auto& r) { l.setSZResult(r); });
        break;
    case BetRole::BankerQueue:
        l.setSZUserList(Logic::Player::readList(payload));
        break;
    case BetRole::History:
        // The game brings its own history reader. When it gives nothing back, the message is
        // dropped and the logic keeps the history it has.
        if (auto history = Game::HistoryReader::read(payload)) l.historyMsg(*history);
        break;
    case BetRole::VoiceText:
        deliver<VoiceMessage>(payload, [&](const auto& r) { l.gameVKMsg(r); });
        break;
    case BetRole::RedPacketDone:
        deliver<RedPacketHanded>(payload, [&](const auto& r) { l.userFHBSucc(r); });
        break;
    case BetRole::OnlineCount:
        deliver<WordAt<0>>(payload, [&](const auto& r) { l.roomOnlineNumMsg(r.value); });
        break;
    default:
        break;
    }
}

// Like the other requests below, this asks session() at the moment of sending rather than keeping
// a copy, so a request carries the session valid then.
template <class Game>
void AreaMsgNode<Game>::sendLoginMsg(std::int32_t roomId) {
    sendToServer(Requests::login(session(), roomId));
}
template <class Game>
void AreaMsgNode<Game>::sendHeartMsg() {
    sendToServer(Requests::heart(session()));
}
// The one request that goes out through sendLeave; the others use sendToServer.
template <class Game>
void AreaMsgNode<Game>::sendLeftMsg() {
    sendLeave(Requests::leave(session()));
}
template <class Game>
void AreaMsgNode<Game>::sendXZMsg(std::uint8_t chipIndex, std::uint8_t area) {
    sendToServer(Requests::bet(session(), chipIndex, area));
}
// Sends one amount per area in a single request, where sendXZMsg names one chip and one area.
template <class Game>
void AreaMsgNode<Game>::sendXYMsg(const std::array<std::uint32_t, kAreas>& amounts) {
    sendToServer(Requests::repeatBets(session(), amounts));
}
template <class Game>
void AreaMsgNode<Game>::sendSZMsg(bool apply) {
    sendToServer(Requests::applyBanker(session(), apply));
}
template <class Game>
void AreaMsgNode<Game>::sendSZUserListMsg() {
    sendToServer(Requests::bankerQueue(session()));
}
template <class Game>
void AreaMsgNode<Game>::sendHistoryMsg() {
    sendToServer(Requests::history(session()));
}
template <class Game>
void AreaMsgNode<Game>::sendRoomUserListMsg() {
    sendToServer(Requests::roomPlayers(session()));
}
template <class Game>
void AreaMsgNode<Game>::sendRoomOnlineMsg() {
    sendToServer(Requests::roomOnline(session()));
}
template <class Game>
void AreaMsgNode<Game>::sendFHBMsg() {
    sendToServer(Requests::redPacket(session()));
}
template <class Game>
void AreaMsgNode<Game>::sendQuickBuyMsg(std::uint8_t offerId) {
    sendToServer(Requests::quickBuy(session(), offerId));
}
template <class Game>
void AreaMsgNode<Game>::sendVKVoiceMsg(std::string_view text) {
    sendToServer(Requests::voiceText(session(), text));
}

// ---------------------------------------------------------------------------------------------------------------
// The logic: making and ending.

template <class Game>
AreaRoomLogic<Game>::AreaRoomLogic(View& view, Setup& setup) : RoomLogic(view, setup), view_(&view) {
    // The base constructor has already moved its own parts out of setup. The transport and the
    // session are moved out here, so setup cannot be used to build a second logic. The node keeps
    // a reference to this logic and adopts the first reference count.
    msg_ =
        eng::RefPtr<Node>(new Node(*this, setup.hub, std::move(setup.transport), std::move(setup.session)), eng::adopt);
    // Built after msg_ because its first callback sends through it. It does not start here:
    // loginFinished starts it.
    heart_ = std::make_unique<table::Heartbeat>(
        *scheduler(), [this] { msg_->sendHeartMsg(); }, [this] { connectionLost(); });
}

template <class Game>
AreaRoomLogic<Game>::~AreaRoomLogic() {
    // The heartbeat goes first, since its callbacks use msg_ and this logic. Only then is the node
    // closed.
    heart_.reset();
    msg_->close();
}

// ---------------------------------------------------------------------------------------------------------------
// Reading.

template <class Game>
int AreaRoomLogic<Game>::getChairOf(std::int32_t userId) const {
    // Ids of 0 and below never name a player, so they have no chair.
    if (userId <= 0) return -1;
    for (std::size_t chair = 0; chair < kChairs; ++chair) {
        if (chairs_[chair] && chairs_[chair]->userId == userId) return static_cast<int>(chair);
    }
    return -1;
}

// Searches the last queue the server sent. setSZUserList keeps that queue current even while the
// dialog is closed, so the answer does not depend on the dialog.
template <class Game>
bool AreaRoomLogic<Game>::isMeInSZList() const {
    return std::any_of(queue_.begin(), queue_.end(), [this](const Player& p) { return isMyUserID(p.userId); });
}

template <class Game>
std::int64_t AreaRoomLogic<Game>::getXZTotalGold() const {
    std::int64_t total = 0;
    // Totals come from server records, so the sum saturates rather than wrapping to a negative
    // number.
    for (std::int64_t amount : totals_) total = area::addSat(total, amount);
    return total;
}

// ---------------------------------------------------------------------------------------------------------------
// My state and the round's shared steps.

template <class Game>
void AreaRoomLogic<Game>::takeMyBalance(std::int64_t gold, std::int32_t gems) {
    myInfo_.gold = gold;
    myInfo_.gems = gems;
    writeHallBalance(gold, gems);
}

// steppedDown_ belongs to one banker's turn. A record that repeats the same banker keeps it, and a
// different user id clears it.
template <class Game>
void AreaRoomLogic<Game>::takeBanker(const Player& banker) {
    if (banker.userId != banker_.userId) steppedDown_ = false;
    banker_ = banker;
}

// myBetsTotal_ is a running sum that betResultMsg raises along with myBets_, so both must be
// cleared together. The areas' totals of all players are left alone.
template <class Game>
void AreaRoomLogic<Game>::clearMyBets() {
    myBets_ = {};
    myBetsTotal_ = 0;
}

template <class Game>
void AreaRoomLogic<Game>::takeMultipliers(const std::vector<std::int32_t>& values) {
    if (values.empty()) return; // a text that does not parse changes nothing
    // Copies as many values as both sides have. With three values for eight areas, areas 0 to 2
    // change and the other five keep their multipliers; surplus values are ignored.
    for (std::size_t area = 0; area < kAreas && area < values.size(); ++area) multipliers_[area] = values[area];
}

// ---------------------------------------------------------------------------------------------------------------
// The login and the room.

template <class Game>
void AreaRoomLogic<Game>::loginGame() {
    // Without a main layer no login is sent.
    if (getParentLayer()) msg_->sendLoginMsg(lobbyRoomId());
}

template <class Game>
void AreaRoomLogic<Game>::loginSuccess(const MyInfo& record) {
    // The record is taken before the view is looked up, so my id and balance are set even when
    // there is no layer to show them. The id has to be known early because the bet, gold and queue
    // handlers compare against it with isMyUserID.
    myInfo_ = record;
    setMyUserId(record.userId);
    // myInfo_ already holds these two values; the call is needed to write them to the hall.
    takeMyBalance(record.gold, record.gems);
    msg_->setLoginSucess(true);
    View* view = getParentLayer();
    if (!view) return;
    view->showOwnPlayer();
    afterLoginSuccess();
}

template <class Game>
void AreaRoomLogic<Game>::loginFinished(std::int32_t roomId) {
    View* view = inTurn();
    if (!view) return;
    setCurRoomId(roomId);
    view->loadingDismiss();
    // Heartbeats begin only once the login has finished, so connectionLost cannot come from the
    // heartbeat before that.
    heart_->start();
    view->playMusic(music());
    setLoginFinish(true);
    afterLoginFinished();
}

template <class Game>
void AreaRoomLogic<Game>::gameConfigMsg(const RoomConfig& record) {
    roomConfig_ = record;
}

template <class Game>
void AreaRoomLogic<Game>::setGameCf1(const AreaLimits& record) {
    // The limits are kept even when it is not the table's turn to act on them; only the game's
    // follow-up step waits for inTurn(). setSZResult later reads the banker's minimum gold from
    // here.
    limits_ = record;
    if (inTurn()) afterLimits();
}

template <class Game>
void AreaRoomLogic<Game>::chipConfigMsg(const ChipConfig& record) {
    View* view = inTurn();
    if (!view) return;
    chips_ = record.chips;
    takeMultipliers(record.multipliers);
    // The game's own step runs after the shared values are in place and before the view rebuilds,
    // so the chip buttons and area labels can show what it changed.
    afterChipConfig(record);
    view->setChipGoldVec();
    view->showTableAreaBL();
}

template <class Game>
void AreaRoomLogic<Game>::showTableChips(std::string_view json) {
    View* view = inTurn();
    if (!view) return;
    chipSets_ = parseChipSets(json);
    view->showTableChips();
}

template <class Game>
void AreaRoomLogic<Game>::noBankerMsg() {
    if (View* view = inTurn()) view->toast(text("ttz_no_zj"), area::kNoBankerToastSize);
}

// ---------------------------------------------------------------------------------------------------------------
// Bets.

template <class Game>
void AreaRoomLogic<Game>::setChairXZGold(const Seats& record) {
    View* view = inTurn();
    if (!view) return;
    // Both view calls draw from the logic's data, so the record is stored first. The seated
    // players' chips come before those standing for the rest of each area's total.
    seatBets_ = record;
    view->showOtherPlayersXZChips();
    view->showOutPlayerXZChips();
}

template <class Game>
void AreaRoomLogic<Game>::setPushDataMsg(const AreaTotals<kAreas>& record) {
    View* view = inTurn();
    if (!view) return;
    // What the totals grew by beyond the bets already counted is the chips of players without a seat.
    Totals increase{};
    // Must run before totals_ is replaced. With 500 counted in an area and 800 in the record, 300
    // fly in as chips. If the record says 450, the growth is 0 rather than -50, and the total
    // still becomes 450.
    for (std::size_t a = 0; a < kAreas; ++a) increase[a] = std::max<std::int64_t>(0, record.totals[a] - totals_[a]);
    totals_ = record.totals;
    view->outPlayersXZChipRun(increase);
}

template <class Game>
void AreaRoomLogic<Game>::betResultMsg(const BetResult& record) {
    View* view = inTurn();
    if (!view) return;
    const std::size_t a = record.area; // below kAreas: a record naming another area does not read
    const std::int64_t amount = record.amount;
    // The whole accepted amount counts in the area's total, whatever chips picture it.
    totals_[a] = area::addSat(totals_[a], amount);
    if (isMyUserID(record.userId)) {
        myBets_[a] = area::addSat(myBets_[a], amount);
        myBetsTotal_ = area::addSat(myBetsTotal_, amount);
        view->xzChipRun(amount, static_cast<int>(a));
    } else {
        view->otherPlayersXZChipRun(record.userId, amount, static_cast<int>(a));
    }
    // A table whose bet record carries the bettor's gold after the bet keeps mine current with it.
    if constexpr (requires { record.gold; }) {
        if (isMyUserID(record.userId)) takeMyBalance(record.gold, myInfo_.gems);
    }
    afterBet(record);
}

template <class Game>
void AreaRoomLogic<Game>::goldGemChangeMsg(const GemGoldChange& record) {
    View* view = inTurn();
    // Changes of other players' gold are ignored. For mine, the balance is stored before the
    // labels are told.
    if (!view || !isMyUserID(record.userId)) return;
    goldGemChange_ = record;
    takeMyBalance(record.gold, record.gems);
    view->changePlayerGemLabel(record.userId, record.gems);
    view->changePlayerGoldLabel(record.userId, record.gold);
}

// ---------------------------------------------------------------------------------------------------------------
// Seats, the room's players and the banker queue.

template <class Game>
void AreaRoomLogic<Game>::deskPlayersMsg(const std::vector<Player>& players) {
    View* view = inTurn();
    if (!view) return;
    // Chair c is the list's entry c, on every list: the seat-bet record's rows follow the same chairs. A player the
    // list names twice keeps the first chair.
    chairs_ = {};
    for (std::size_t chair = 0; chair < kChairs && chair < players.size(); ++chair) {
        // Skipped entries leave their chair empty instead of moving the next player up. The ids 5,
        // 0, 5, 7 give chair 0 to player 5 and chair 3 to player 7, with chairs 1 and 2 empty.
        if (players[chair].userId > 0 && getChairOf(players[chair].userId) < 0) chairs_[chair] = players[chair];
    }
    view->showOtherPlayers();
}

template <class Game>
void AreaRoomLogic<Game>::setRoomPlayersData(const std::vector<Player>& players) {
    View* view = inTurn();
    if (!view) return;
    lists_.setPlayers({players.begin(), players.end()});
    view->chatRefreshPlayers();
}

template <class Game>
void AreaRoomLogic<Game>::setSZResult(const QueueResult& record) {
    View* view = inTurn();
    if (!view || !isMyUserID(record.userId)) return;
    queueResult_ = record;
    // Noted before the dialog is checked, because stepping down counts whether or not the dialog
    // is open. takeBanker clears it when the banker changes.
    if (record.kind == static_cast<std::uint8_t>(QueueAnswerKind::Cancelled)) steppedDown_ = true;
    if (!view->isSZLayerOpen()) return;
    const QueueAnswer answer = queueAnswer(record.kind, record.detail);
    // Some answers call for a fresh queue. The request goes out first, and its reply comes back
    // through setSZUserList.
    if (answer.askQueue) msg_->sendSZUserListMsg();
    showQueueAnswer(answer, record, limits_.bankerMinGold);
}

template <class Game>
void AreaRoomLogic<Game>::setSZUserList(const std::vector<Player>& players) {
    View* view = inTurn();
    if (!view) return;
    // The queue is replaced even while the dialog is closed, since isMeInSZList reads it. Entries
    // that isPlayerUser rejects are left out, so positions here may differ from those in the
    // server's list.
    queue_.clear();
    for (const Player& player : players) {
        if (isPlayerUser(player.userId)) queue_.push_back(player);
    }
    if (view->isSZLayerOpen()) view->showSZUserListTableView();
}

// ---------------------------------------------------------------------------------------------------------------
// Chat and red packets.

template <class Game>
void AreaRoomLogic<Game>::gameVKMsg(const VoiceMessage& record) {
    // Only the sender is filled in here; voiceText adds the three clip parts from the text. The
    // room name stays empty, which marks a message from my own room.
    voiceText(record.text, RoomVoiceChat{.userId = record.userId,
                                         .nickname = record.nickname,
                                         .gender = record.gender,
                                         .faceId = record.faceId,
                                         .vipLevel = record.vipLevel});
}

template <class Game>
void AreaRoomLogic<Game>::userFHBSucc(const RedPacketHanded& record) {
    // The shared rain, chat notice and toast come first, then the game's own step.
    redPacketHandedOut(record.userId, record.gold, record.notice, record.nickname);
    afterRedPacket(record);
}

} // namespace hall::bets
