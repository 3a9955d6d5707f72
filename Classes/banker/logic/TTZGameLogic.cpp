// The banker logic: its making on the hall's services, the seats, my own state and the login.
#include "banker/logic/TTZGameLogic.h"

#include "app/data/GameData.h"
#include "app/nav/Seams.h"

namespace hall::banker {

std::unique_ptr<TTZGameLogic> TTZGameLogic::create(BankerTableView& view) {
    Setup setup = bets::hallRoomSetup();
    setup.transport = bankerSocketTransport();
    setup.loginSlot = &seams().gameLogins[kConnectBanker];
    // Read when the id is asked for, not when the logic is made.
    setup.roomId = [] { return GameData::getInstance()->getTTZRoomInfo().gameId; };
    return std::make_unique<TTZGameLogic>(view, std::move(setup));
}

TTZGameLogic::TTZGameLogic(BankerTableView& view, Setup setup)
    : RoomLogic(view, setup), view_(&view), data_(myUserId()) {
    msg_ = eng::RefPtr<TTZGameMsg>(
        new TTZGameMsg(*this, setup.hub, std::move(setup.transport), std::move(setup.session)), eng::adopt);
    // The message node must exist by now, because the heartbeat's callback dereferences it.
    progress_ = std::make_unique<TTZGameProgress>(*scheduler(), *this);
    heart_ = std::make_unique<TTZGameHeart>(*scheduler(), *this);
}

TTZGameLogic::~TTZGameLogic() {
    // The heartbeat and sequencer hold references to this logic, so they go first. The node is
    // reference-counted and may outlive the pointer here, hence the explicit close.
    heart_.reset();
    progress_.reset();
    msg_->close();
}

BankerTableView* TTZGameLogic::inTurn() const { return msg_->getLoginSucess() ? getParentLayer() : nullptr; }

// --- seats ---

TTZDeskPlayerInfo* TTZGameLogic::getUserInfoByUserId(std::int64_t userId) const {
    // Checked before narrowing: 4294967297 would otherwise be cast to 1 and find another user.
    if (userId <= 0 || userId > INT32_MAX) return nullptr;
    return desk_.byUser(static_cast<std::int32_t>(userId));
}

std::int32_t TTZGameLogic::getUserIdByViewId(int view) const {
    const TTZDeskPlayerInfo* player = getUserInfoByViewId(view);
    return player ? player->userId : 0;
}

int TTZGameLogic::getViewIdByUserId(std::int64_t userId) const {
    const TTZDeskPlayerInfo* player = getUserInfoByUserId(userId);
    return player ? player->viewId : bets::kNoView;
}

std::vector<SeatBets> TTZGameLogic::otherSeatBets() const {
    std::vector<SeatBets> seats;
    for (const auto& [id, player] : desk_.all()) {
        if (player->viewId == bets::kNoView || isMyUserID(id)) continue;
        seats.push_back(SeatBets{.view = player->viewId, .userId = id, .bets = player->bets});
    }
    return seats;
}

// --- my state ---

void TTZGameLogic::takeMyBalance(std::int64_t gold, std::int32_t gems) {
    myInfo_.gold = gold;
    myInfo_.gems = gems;
    // The betting limits read this copy, not myInfo_.
    data_.setMyGold(gold);
    writeHallBalance(gold, gems);
}

void TTZGameLogic::refreashMyTableGold() {
    data_.setMyTotalWLGold(0);
    if (BankerTableView* view = getParentLayer()) view->myTableChangeGoldEffect();
}

void TTZGameLogic::refreashMyInfo() {
    const auto [gold, gems] = hallBalance();
    myInfo_.gold = gold;
    myInfo_.gems = gems;
    data_.setMyGold(gold);
    if (BankerTableView* view = getParentLayer()) {
        view->myTableSetMyGem(gems);
        // A result still pending is held back from the panel: gold 1500 with a win of 200 shows
        // 1300, with a loss of 200 shows 1700. refreashMyTableGold zeroes the pending amount
        // before the count-up.
        view->myTableSetMyGold(gold - data_.getMyTotalWLGold());
    }
}

void TTZGameLogic::addHistory() { lists_.pushHistoryItem(HistoryItem::ofResults(data_.getAreaResult())); }

// --- login ---

void TTZGameLogic::loginGame() {
    if (getParentLayer()) msg_->sendLoginMsg(lobbyRoomId());
}

void TTZGameLogic::loginSuccess(const MSG_SC_TTZ_MyGameInfo& record) {
    myInfo_ = record;
    setMyUserId(record.userId);
    data_.setMyUserId(record.userId);
    takeMyBalance(record.gold, record.gems);
    msg_->setLoginSucess(true);
    if (BankerTableView* view = getParentLayer())
        view->myTableSetMyBaseInfo(record.nickname, record.vipLevel, record.gems, record.gold, record.tag);
}

void TTZGameLogic::loginFinished(const MSG_SC_TTZ_LoginFinish& record) {
    BankerTableView* view = inTurn();
    // Returning here also keeps the heartbeat from starting before an accepted login.
    if (!view) return;
    setCurRoomName(record.roomName);
    setCurRoomId(record.roomId);
    heart_->start();
    view->loadingDismiss();
    view->playMusic("ttz_bg.mp3");
    view->roomBoardEnterNewRoom(record.roomName);
    view->standInitCardStand();
    msg_->sendHistoryMsg();
    setLoginFinish(true);
}

} // namespace hall::banker
