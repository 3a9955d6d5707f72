// The wheel logic: its making on the hall's services, the ring and multipliers, the three phases and the history.
#include "wheel/logic/BenzLogic.h"

#include "app/data/GameData.h"
#include "app/data/UserData.h"
#include "app/nav/EventController.h"
#include "app/nav/Seams.h"
#include "table/bets/logic/AreaRoomLogicImpl.h"

namespace hall::bets {
// The member bodies come from AreaRoomLogicImpl.h; instantiating them explicitly here gives the
// program the wheel's versions. The instantiations have to stand in a namespace enclosing the
// templates, hence the separate block.
template class AreaMsgNode<wheel::WheelGame>;
template class AreaRoomLogic<wheel::WheelGame>;
} // namespace hall::bets

namespace hall::wheel {

std::string BenzCommon::getFormatDisplayByWanOrYi(std::int64_t amount) {
    return UserData::getStringDisplayByWanOrYi(amount);
}

std::unique_ptr<bets::GameTransport> wheelSocketTransport() {
    return mjtable::socketGameTransport([] { EventController::getInstance()->BenzGameConnect(); });
}

// Starts from the setup shared by the hall's rooms and replaces the transport, the login slot and
// the room id. The id is a function, so it is read from GameData when asked for, not when the
// logic is made.
std::unique_ptr<BenzLogic> BenzLogic::create(WheelTableView& view) {
    Setup setup = bets::hallRoomSetup();
    setup.transport = wheelSocketTransport();
    setup.loginSlot = &seams().gameLogins[kConnectWheel];
    setup.roomId = [] { return GameData::getInstance()->getBenzRoomInfo().gameId; };
    return std::make_unique<BenzLogic>(view, std::move(setup));
}

BenzLogic::BenzLogic(WheelTableView& view, Setup setup) : AreaRoomLogic(view, setup) {}

BenzLogic::~BenzLogic() = default;

// --- the ring, multipliers, the limits ---

void BenzLogic::afterChipConfig(const MSG_SC_BZBM_CarConfig& record) {
    // Stored before the view is told, because the ring builds its slots from getCars.
    cars_ = record.slots; // empty unless the record held a whole ring
    if (WheelTableView* view = getParentLayer()) view->showCars();
}

void BenzLogic::setBeiLv(std::string_view json) {
    std::optional<std::vector<std::int64_t>> values = bets::parseIntegerList(json);
    if (!values) return;
    std::vector<std::int32_t> multipliers;
    // Values beyond the last area are dropped: of 13 numbers the first 11 are used. A shorter list
    // is handed on as short as it came.
    for (std::size_t i = 0; i < values->size() && i < kAreas; ++i)
        multipliers.push_back(static_cast<std::int32_t>((*values)[i]));
    takeMultipliers(multipliers);
}

void BenzLogic::afterLimits() {
    if (WheelTableView* view = getParentLayer()) view->showSZItem();
}

void BenzLogic::afterLoginFinished() { sendHistoryMsg(); }

// --- the phases: each acts at once ---

void BenzLogic::waitingMsg(const MSG_SC_BZBM_WaitData& record) {
    // Without a view from inTurn the whole record is dropped, its banker and bets included; the
    // other phase handlers do the same.
    WheelTableView* view = inTurn();
    if (!view) return;
    takeBanker(record.banker);
    clearMyBets();
    view->showSZIngItem();
    view->showZJPlayer(true);
    if (record.state == MSG_SC_BZBM_WaitData::kCountdown) view->showWaitTip(record.seconds);
}

void BenzLogic::bettingMsg(const MSG_SC_BZBM_XZData& record) {
    WheelTableView* view = inTurn();
    if (!view) return;
    takeBetting(record);
    // The record's data is taken before any view call, as the banker button and the isMeZJ test
    // below depend on the banker of this round.
    takeBanker(record.banker);
    takeTotals(record.areaTotals);
    clearMyBets();
    view->ownRoundStarts();
    view->removeWaitTip();
    view->showXZTip();
    // The banker gets neither the repeat-bets button nor the chips.
    if (!isMeZJ()) {
        view->setXYState();
        view->chipsEnable(true);
    }
    view->showSZIngItem();
    view->showZJPlayer(false);
}

// Settles the round's figures at once but does not start the ring. The banner from showKPTip does
// that when it hides, and carRunFinished adds the history entry after the run.
void BenzLogic::revealMsg(const MSG_SC_BZBM_KPData& record) {
    WheelTableView* view = inTurn();
    if (!view) return;
    takeReveal(record);
    takeBanker(record.banker);
    takeBigWinner(record.bigWinner);
    takeTotals(record.areaTotals);
    clearMyBets();
    view->ownRoundSettles(record.mySettlement);
    view->setAreaTotalGold();
    view->chipsEnable(false);
    view->showSZIngItem();
    view->showKPTip();
}

void BenzLogic::afterBet(const MSG_SC_BZBM_UserXZResult& record) {
    if (WheelTableView* view = getParentLayer()) view->showOwnXZSYGold(record.userId, record.gold);
}

// --- history ---

void BenzLogic::historyMsg(const std::vector<std::uint8_t>& record) {
    if (inTurn()) setHistoryList(record);
}

void BenzLogic::setHistoryList(const std::vector<std::uint8_t>& oldestFirst) {
    history_.clear();
    for (std::uint8_t kind : oldestFirst) {
        if (kind == 0) continue;
        // Pushing to the front turns the record's order round: 3, 0, 5, 7 becomes 7, 5, 3. With
        // more than ten kinds the oldest fall off the back.
        history_.push_front(kind);
        if (history_.size() > kHistoryItems) history_.pop_back();
    }
}

void BenzLogic::addHistoryData() {
    const std::int32_t kind = getZJCardType();
    if (kind == 0) return; // no ring stands on a slot: nothing was won
    if (history_.size() >= kHistoryItems) history_.pop_back();
    history_.push_front(kind);
}

// Both steps read the slot the ring stands on, so this has to run after the light has stopped and
// before another run moves it.
void BenzLogic::carRunFinished() {
    WheelTableView* view = getParentLayer();
    if (!view) return;
    view->showResultEffect(view->getZJCardType());
    addHistoryData();
}

// --- relays ---

void BenzLogic::runLightCars(int winSlot) {
    // Valid slots are 0 to 27; -1 or 28 never reaches the ring.
    if (winSlot < 0 || static_cast<std::size_t>(winSlot) >= kSlots) return;
    if (WheelTableView* view = getParentLayer()) view->runLightCars(winSlot);
}

std::int32_t BenzLogic::getZJCardType() const {
    const WheelTableView* view = getParentLayer();
    // No view gives the same 0 as no ring, which addHistoryData takes as nothing to record.
    return view ? view->getZJCardType() : 0;
}

void BenzLogic::showSZLayer() {
    if (WheelTableView* view = getParentLayer()) view->showSZLayer();
}

} // namespace hall::wheel
