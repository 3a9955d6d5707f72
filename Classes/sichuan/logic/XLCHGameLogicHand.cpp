// The Sichuan game logic's handlers of a hand, from the deal to the end and the reconnect snapshot. Each checks that
// the record fits the hand as the model holds it (the phase, whose turn it is, the tiles a hand must hold), so a
// record out of turn is dropped before it changes anything; then the model takes it and the views are told.
#include <algorithm>

#include "sichuan/logic/XLCHGameLogic.h"

namespace hall::sichuan {

namespace {

// Copies are counted by value over the whole hand, so a tile held twice gives 2 wherever the two
// lie.
int copiesIn(const HandTiles& hand, std::uint8_t tile) {
    return static_cast<int>(std::count(hand.begin(), hand.end(), tile));
}

// Entries past weaveCount are not looked at, so leftovers in the array cannot match. Operation and
// tile must both be equal: a peng of a tile does not pass for an added kong of it.
bool hasWeave(const XLCHGameLogicData& d, int view, std::uint32_t operation, std::uint8_t tile) {
    for (std::size_t i = 0; i < d.weaveCount[view]; ++i)
        if (d.weaves[view][i].operation == operation && d.weaves[view][i].tile == tile) return true;
    return false;
}

} // namespace

// Decides whether an operation can be applied to the hand as it stands, and changes nothing
// itself. gamePlayOperateResult drops the whole record on false, so one seat that does not fit
// also stops the other seats named in it.
bool XLCHGameLogic::operationFits(const XLCH_MSG_SC_OperateResult& record) const {
    const XLCHGameLogicData& d = data_;
    const std::uint32_t op = record.operation;
    if (op == Op::kPass || op == Op::kTing || op == Op::kChow) return false;
    const int provider = viewOf(record.provider);
    int acting = 0;
    for (int chair = 0; chair < kSeats; ++chair) {
        if (!record.acting[chair]) continue;
        ++acting;
        const int view = viewOf(chair);
        // Each acting seat must hold enough tiles, but only view 0 is checked for copies of the
        // tile itself. If tilesTaken gives 2, my hand with one copy is refused, while another seat
        // passes on its count alone.
        if (d.handCount[view] < Op::tilesTaken(op)) return false;
        if (view == 0 && copiesIn(d.hand[0], record.tile) < Op::tilesTaken(op)) return false;
        // An added kong grows out of a peng that already lies on the table, so the same seat must
        // have that peng of the same tile.
        if (op == Op::kAddedKong && !hasWeave(d, view, Op::kPeng, record.tile)) return false;
    }
    // One discard or one robbed kong can let several seats win at once; any other operation
    // belongs to a single seat. Two acting seats therefore pass with kWinOnDiscard and fail with
    // kPeng.
    if (acting == 0 || (op != Op::kWinOnDiscard && op != Op::kRobKong && acting > 1)) return false;
    // The tile can only be robbed from a kong the model already knows, so the added kong must have
    // been applied to the provider before this record comes.
    if (op == Op::kRobKong) return hasWeave(d, provider, Op::kAddedKong, record.tile);
    return true;
}

void XLCHGameLogic::gamePlayStartCard(const XLCH_MSG_SC_CardInfo& record) {
    if (!seats_.myChair()) return; // a hand for a table I do not sit at
    data_.gamePlayStartCard(record);
    // Steps left over from the last hand must go before this handler queues its own at the end, or
    // they would play ahead of the new deal.
    progress_->clear();
    status_ = XLCHGameStatus::kPlaying;
    trust_ = false;
    clearBankruptInfo();
    flows_.clear(); // before the table clears, so that an open gold-flow panel reloads the new hand's empty list
    view_->clearGamePlayData();
    view_->clearGameEndLayer();
    view_->waitClear();
    view_->infoSetRemainCards(Tile::kCount); // the deal animation takes off each tile it deals
    view_->myHandDeal();
    // The other seats hold nothing yet: the deal's passes stand their backs up as they reach them.
    for (int v = 1; v < kViews; ++v) view_->oppSetCount(v, 0);
    view_->directionTurnTo(data_.bankerView);
    std::array<bool, kSeats> female{};
    // This array is indexed by view, not by chair. A view with no player keeps the false it was
    // initialised with.
    for (int v = 0; v < kViews; ++v)
        if (const XLCHPlayerInfo* player = getUserInfoByViewId(v)) female[v] = player->female;
    view_->tipsSetGenders(female);
    view_->mySetCanTouch(true);
    // These calls only queue the shows, which then run one after another: 2.5 s for the start, 2.0
    // s for the dice and at most 2.6 s for the deal, about 7.1 s together. The model already holds
    // the new hand during that time.
    progress_->gameStartMatchingOK();
    progress_->gameStartDice();
    progress_->gameStartSendCard();
}

// The model takes the record at once, while the choosing of tiles waits in the queue until the
// deal has been shown.
void XLCHGameLogic::gameStartSwapCard(const XLCH_MSG_SC_SwapCard& record) {
    if (data_.phase != HandPhase::kDealt) return;
    data_.gamePlayStartSwapCard(record);
    progress_->showDefaultSwapCard();
}

void XLCHGameLogic::gameSwapResult(const XLCH_MSG_SC_UserCallCard& record) {
    if (data_.phase != HandPhase::kSwap) return;
    // The check strikes tiles from a copy, so a refusal leaves the real hand as it was. Blanking
    // each match makes repeats count: a tile given twice needs two copies, since the second search
    // no longer finds the first.
    HandTiles mine = data_.hand[0];
    for (std::uint8_t tile : record.given) {
        auto found = std::find(mine.begin(), mine.end(), tile);
        // kNone has to be refused by name, because slots blanked earlier in this loop hold it and
        // the search would find them.
        if (tile == Tile::kNone || found == mine.end()) return; // I cannot give what I do not hold
        *found = Tile::kNone;
    }
    view_->waitInitStatus(WaitState::kHidden, 0);
    data_.gamePlayStartDQ(record);
    // One record brings two shows. The swap animation holds the queue for 1.5 s before the choice
    // of the missing suit opens.
    progress_->gameSwapCardResult();
    progress_->gameStartDQ();
}

void XLCHGameLogic::gameDingQueResult(const XLCH_MSG_SC_ReturnCallCard& record) {
    if (data_.phase != HandPhase::kMissingSuit) return;
    // One bad suit drops the record for all the seats, so the model never takes a partly valid
    // set.
    if (!std::all_of(record.suits.begin(), record.suits.end(), isSuit)) return;
    data_.gameDingQueResult(record);
    progress_->gameStartDQResult();
}

void XLCHGameLogic::gamePlayStart(const XLCH_MSG_SC_GameStart& record) {
    if (data_.phase != HandPhase::kMissingSuit) return;
    // The model starts play now, but the timer, the turn and the wall count reach the views only
    // when the kPlayBegins step runs; it reads the model at that moment.
    data_.gamePlayStart(record);
    progress_->showDefaultGameStart();
}

void XLCHGameLogic::gamePlaySendCard(const XLCH_MSG_SC_SendCard& record) {
    const int view = viewOf(record.chair);
    // The drawn tile needs a free slot in the hand and a tile left in the wall. Both are checked
    // before the model changes either number.
    if (!inPlay() || data_.handCount[view] >= kHandSlots || data_.wallCount == 0) return;
    if (view == 0 && !isTile(record.tile)) return; // my own draw names its tile
    data_.gamePlaySendCard(record);
    view_->infoSetPlayerTime(view, data_.turnTime);
    view_->seatStartTurn(view);
    view_->handDraw(view, record);
    view_->infoReduceCards(1);
    // A new draw means the hand goes on, so the topping-up badge that gameGoldNotEnough may have
    // set ends at every seat, not just at the one drawing.
    for (int v = 0; v < kViews; ++v) view_->statusBadge(v, Badge::kToppingUpEnds);
}

void XLCHGameLogic::gamePlayOutCardResult(const XLCH_MSG_SC_OutCardResult& record) {
    const int view = viewOf(record.chair);
    if (!inPlay() || !data_.isViewIdCanOutCard(view) || !isTile(record.tile)) return;
    // Only my own hand can be checked by value, so another seat's discard passes with any valid
    // tile.
    if (view == 0 && !data_.holds(0, record.tile)) return;
    data_.gamePlayOutCardResult(record);
    if (view == 0) {
        view_->infoSetPlayAudio(false);
        view_->myOutCardResult();
        view_->oppRefreshWinningMarks();
    } else {
        view_->oppThrowOutCard(view, record.tile);
        // The mask tells which claims this discard allows me; zero means none, and no offer is
        // opened. My own discard never gets here.
        if (record.mask != 0) view_->myOfferClaim(record);
    }
}

void XLCHGameLogic::gamePlayOperateResult(const XLCH_MSG_SC_OperateResult& record) {
    if (!inPlay() || !operationFits(record)) return;
    data_.gamePlayOperateResult(record);
    // Read after the model has taken the operation, so v is the seat whose turn it is now, not the
    // one that had it before.
    const int v = data_.currentView;
    const std::uint32_t op = record.operation;
    const bool win = (op & Op::kWins) != 0;
    // After a peng the seat discards without drawing, so no gamePlaySendCard comes to restart its
    // time. That is why it is done here.
    if (op == Op::kPeng) view_->infoSetPlayerTime(v, data_.turnTime);
    view_->claimClear();
    // Several seats may act when one tile wins for more than one, so hand and tips are updated per
    // acting seat. The claim animation is left out for wins, which have their own below.
    for (int chair = 0; chair < kSeats; ++chair) {
        if (!record.acting[chair]) continue;
        const int w = viewOf(chair);
        view_->handOperation(w, record);
        if (!win) view_->claimAnima(record, w);
        view_->tipsStart(w, op);
    }
    view_->seatStartTurn(v);
    view_->outCardTipClear();
    view_->discardsRemoveClaimed(data_.providerView, op);
    if (op == Op::kAddedKong || op == Op::kDirectKong || op == Op::kConcealedKong)
        view_->kongEffect(v, op, record.goldKinds);
    // The animation starts before its step is queued, because kWin starts nothing itself: it only
    // holds the queue for as long as the running animation reports.
    if (win) {
        view_->huAnimaStart(record);
        progress_->gameHuAnima();
    }
    if (op == Op::kRobKong) view_->handDelRobbedKong(data_.providerView, record.tile);
}

void XLCHGameLogic::gameOpQiangGang(const XLCH_MSG_SCS_QiangGang& record) {
    // The offer concerns the seat named in the record; at any other table seat nothing opens.
    if (!inPlay() || record.chair != getMyChairID()) return;
    data_.gameQiangGang(record);
    view_->claimOffer(Op::kRobKong);
}

void XLCHGameLogic::gameFlowMsg(const XLCH_MSG_SC_GameRecord& record) {
    // The status is tested, not the phase: it is set at the deal and left at the hand's end, so
    // gold flows are taken at any point in between.
    if (status_ != XLCHGameStatus::kPlaying) return;
    flows_.push_back(record.record);
}

void XLCHGameLogic::gameGoldChange(const XLCH_MSG_SC_ChangeGold& record) {
    if (status_ != XLCHGameStatus::kPlaying) return;
    data_.gameChangeGold(record);
}

void XLCHGameLogic::gameGoldNotEnough(const XLCH_MSG_SC_MinGold& record) {
    if (status_ != XLCHGameStatus::kPlaying) return;
    const int view = viewOf(record.chair);
    if (view != 0)
        view_->statusBadge(view, Badge::kToppingUp);
    else
        view_->displayGoldNotEnoughLayer(data_.won[0] != 0);
}

void XLCHGameLogic::gamePlayerGiveUp(const XLCH_MSG_SC_GiveUp& record) {
    if (status_ != XLCHGameStatus::kPlaying) return;
    const int view = viewOf(record.chair);
    view_->statusBadge(view, Badge::kGaveUp);
    // The rest closes my own controls; another player's giving up leaves them alone.
    if (view != 0) return;
    view_->propsShow(false);
    view_->chatButton(false);
    view_->reliefClose();
}

// The effect plays at the user's seat whoever used the prop; my own use also shows the three hands, hides the
// loudspeaker and lets its cost rise from my bar (another's cost is not mine to show).
void XLCHGameLogic::gamePlayDJTouShi(const XLCH_MSG_SC_LookCard& record) {
    if (!inPlay()) return;
    data_.gamePlayDJTouShi(record);
    const bool mine = record.chair == data_.getMyChairID();
    if (mine) {
        view_->oppSeeThrough(record);
        view_->hideSpeaker();
    }
    view_->propsSeeThroughEffect(viewOf(record.chair), record.seconds);
    if (mine) view_->propsCostRise();
}

void XLCHGameLogic::gameAddCSDMsg(const XLCH_MSG_SC_BCS& record) { wealth_.added(record.raised); }

void XLCHGameLogic::gamePlayEndMsg(const XLCH_MSG_SC_GameEnd& record) {
    if (status_ != XLCHGameStatus::kPlaying) return;
    data_.gamePlayEndMsg(record);
    XLCH_MSG_SC_GameEnd byView = record;
    // Results arrive by chair and are kept by view: if chair 2 sits at view 0, net[2] goes to
    // net[0]. Reading from the untouched record matters, since reordering within one array would
    // overwrite values not yet moved. Only net is reordered.
    for (int chair = 0; chair < kSeats; ++chair) byView.net[viewOf(chair)] = record.net[chair];
    endRecord_ = byView;
    // From here on, handlers that require kPlaying drop their records. The kEndPanel step later
    // moves the status on to kWaiting.
    status_ = XLCHGameStatus::kHandEnded;
    view_->infoClearPlayerTime();
    view_->myHandGameEnd();
    view_->propsClear();
    view_->stopMusic();
    // The sequencer gets the record as sent, since it goes through the seats by chair.
    progress_->gameEndResult(record);
    view_->discardsClearArrow();
}

void XLCHGameLogic::gameDeskFree() {
    // The flag is set at once though the clearing is queued, so an end panel still waiting in the
    // queue sees it and does not offer the ready state.
    data_.tableFreed = true;
    progress_->gameDeskFreeClear();
}

void XLCHGameLogic::gameScenePlayingMsg(const XLCH_MSG_GS_PLAY& record) {
    if (!seats_.myChair()) return;
    // The model is rebuilt first, because nearly everything below reads the current view, wall,
    // hands and suits from it.
    data_.gameScenePlayingMsg(record);
    status_ = XLCHGameStatus::kPlaying;
    std::array<bool, kSeats> female{};
    for (int v = 0; v < kViews; ++v)
        if (const XLCHPlayerInfo* player = getUserInfoByViewId(v)) female[v] = player->female;
    view_->tipsSetGenders(female);
    view_->infoSetPlayerTime(data_.currentView, record.phaseSeconds);
    if (record.phase <= 4) view_->infoSetPlayAudio(false);
    view_->directionTurnTo(data_.bankerView);
    view_->seatStartTurn(data_.currentView);
    view_->infoSetRemainCards(data_.wallCount);
    showAllPlayerEnter();
    for (int chair = 0; chair < kSeats; ++chair) {
        const int view = viewOf(chair);
        view_->handSnapshot(view);
        if (!record.gaveUp[chair]) continue;
        view_->statusBadge(view, Badge::kGaveUp);
        if (view == 0) {
            view_->propsShow(false);
            view_->chatButton(false);
        }
    }
    view_->discardsSnapshot();
    view_->propsSnapshot();
    // The snapshot's flows replace the list, so a reconnect does not count them twice. Empty
    // entries are skipped, and the badge total is taken after the list is filled.
    flows_.clear();
    for (const XLCH_StuGameRecord& flow : record.flows)
        if (!flow.empty()) flows_.push_back(flow);
    view_->goldBadge(getGameFlowAllGolds(), true);
    // The two choosing phases reopen their step through the queue, and nothing is shown before
    // them. Any later phase has its suits settled, so these are drawn directly with no animation.
    switch (record.phase) {
    case HandPhase::kSwap:
        progress_->showDefaultSwapCard();
        break;
    case HandPhase::kMissingSuit:
        progress_->gameStartDQ();
        break;
    case HandPhase::kNone:
    case HandPhase::kDealt:
        break;
    default: {
        PerChair<std::int32_t> suits{};
        // Despite its type, the array is filled by view here, as the model keeps the suits.
        for (int v = 0; v < kViews; ++v) suits[v] = data_.missingSuit[v];
        view_->dingQueShowAll(suits);
        view_->infoDimRoomInfo();
        break;
    }
    }
}

} // namespace hall::sichuan
