// The banker logic's round: the room's limits, the deal, betting and opening records, the bets and pushes, my gold.
#include "banker/logic/TTZGameLogic.h"

namespace hall::banker {

namespace {
constexpr int kNoBankerToastSize = 22;
constexpr int kFullToastSize = 20;

// Cuts a bet record down to the form both stack calls in gameXZResult() take, for my own bet and
// for a seated player's.
BetShown betShown(const MSG_SC_UserXZResult& record) {
    return BetShown{.area = record.area, .amount = record.amount, .totals = record.areaTotals};
}
} // namespace

// Shared by the full configuration and the update, so both set the same limits. It needs a
// complete configuration, which is why an update is merged before it comes here. The selected chip
// is left alone.
void TTZGameLogic::takeRoomLimits(const MSG_SC_TTZ_RoomConfig& config) {
    data_.setRoomLimits(config.betCap, config.betMinGold, config.multiplier);
    data_.setSelectChipGoldList(config.chips);
}

void TTZGameLogic::gameRoomConfigData(const MSG_SC_TTZ_RoomConfig& record) {
    BankerTableView* view = inTurn();
    if (!view) return;
    // Kept whole because later updates are merged onto it and userSZResult() reads bankerMinGold
    // from it.
    roomConfig_ = record;
    takeRoomLimits(record);
    // The index counts from 0, so 2 selects the third chip and 0 the first.
    data_.setSelectChipIndx(record.startOnThirdChip ? 2 : 0);
    view->chipSelectRefreashChipGold(record.chips);
}

// Unlike gameRoomConfigData(), this keeps the chip the player has selected while the limits and
// the chip list change around it.
void TTZGameLogic::gameRoomConfigUpdate(const MSG_SC_TTZ_RoomConfigUpdate& record) {
    BankerTableView* view = inTurn();
    if (!view) return;
    // The merge must come first: everything below reads roomConfig_, and would otherwise install
    // the old limits and chips again.
    record.applyTo(roomConfig_);
    takeRoomLimits(roomConfig_);
    setCurRoomName(record.roomName);
    view->roomBoardEnterNewRoom(record.roomName);
    view->chipSelectRefreashChipGold(roomConfig_.chips);
}

void TTZGameLogic::gameNoSZMsg() {
    BankerTableView* view = inTurn();
    if (!view) return;
    data_.gameNoSZMsg();
    view->toast(text("ttz_no_zj"), kNoBankerToastSize);
}

// Clears the old round, stores the new one, then either queues the animated deal or lays the table
// out at once, depending on whether the phase has just started.
void TTZGameLogic::gameStartFaPai(const MSG_SC_TTZ_FaPai& record) {
    BankerTableView* view = inTurn();
    if (!view) return;
    clearBankruptInfo();
    // A new round cuts whatever the last one still plays.
    progress_->clear();
    view->clearGamePlayData();
    // Has to precede isStatusStart() and gameStart(), which choose the path and the shuffle step
    // from the stored record.
    data_.gameStartFaPai(record);
    view->deskInfoSetGameStatusTime(record.phase, record.leftSeconds, false);
    if (data_.isStatusStart()) {
        progress_->gameStart();
    } else {
        // Joined mid-phase: the round as it lies, without its animations.
        view->deskInfoSetEntryMiddleTip();
        view->zjRefreash(false);
        view->cardsDisplayAllCard();
    }
    if (!isMeBanker()) view->myTableXZSelectStart();
    view->deskMenuRefreashSZMenuStatus();
}

void TTZGameLogic::gameStartXZ(const MSG_SC_TTZ_StartXZ& record) {
    BankerTableView* view = inTurn();
    if (!view) return;
    // Read before data_ takes the betting record, because afterwards the status no longer tells
    // whether this table went through the deal.
    const bool sawDeal = data_.getStatus() == Phase::Deal;
    data_.gameStartXZ(record, otherSeatBets());
    view->deskInfoSetGameStatusTime(record.phase, record.leftSeconds, false);
    view->xzStackGameXZStart();
    view->xzRectGameXZInfoInit();
    const bool player = !isMeBanker();
    const bool justBegun = data_.isStatusXZStart();
    if (player) view->myTableXZStart();
    // Without the deal, banker and cards are put down unanimated. A player arriving just as
    // betting begins also gets the tip; one arriving later gets the areas enabled directly and no
    // tip. A banker who missed the deal gets only the layout, while after a seen deal the tip
    // plays for everyone.
    if (!sawDeal) {
        view->zjRefreash(false);
        view->cardsDisplayAllCard();
        if (player && !justBegun) view->xzRectGameXZMenuEnable(true);
    }
    // The tip opens the areas when it ends.
    if (sawDeal || (player && justBegun)) view->statusTipXzStartTip();
}

// The result is stored before gameEnd(), which picks its steps from it. Betting is closed here at
// once rather than when the BetsStop step comes up.
void TTZGameLogic::gameKaiPai(const MSG_SC_TTZ_KaiPai& record) {
    BankerTableView* view = inTurn();
    if (!view) return;
    data_.gameKaiPai(record);
    view->deskInfoSetGameStatusTime(record.phase, record.leftSeconds, false);
    if (!isMeBanker()) view->myTableXZStop();
    view->xzRectGameXZStop();
    progress_->gameEnd();
}

// For entering during the opening: the state is set without touching progress_, so no opening
// steps are queued.
void TTZGameLogic::gameEntryKaiPai(const MSG_SC_TTZ_EntryKaiPai& record) {
    BankerTableView* view = inTurn();
    if (!view) return;
    data_.gameEntryKaiPai(record);
    view->deskInfoSetGameStatusTime(record.phase, record.leftSeconds, true);
    view->deskInfoSetEntryMiddleTip();
    view->zjRefreash(false);
}

void TTZGameLogic::gamePushData(const MSG_SC_PushDataMsg& record) {
    BankerTableView* view = inTurn();
    if (!view || !isGameXZStatus()) return; // the totals of another phase come with its own record
    // Stored before the refreshes, the chip check and isXZFullMoment(), so that they all judge the
    // new totals.
    data_.gamePushData(record);
    view->xzRectRefreashXZInfo();
    view->xzStackGamePushData(record.areaTotals);
    if (!isMeBanker()) view->chipSelectCheckCanSelectChip();
    if (data_.isXZFullMoment()) {
        view->toast(text("ttz_gold_xz_full_tip"), kFullToastSize);
        view->playEffect("ttz_player_voice");
    }
}

void TTZGameLogic::gameXZResult(const MSG_SC_UserXZResult& record) {
    BankerTableView* view = inTurn();
    if (!view || !isGameXZStatus()) return; // a bet is accepted only while betting
    if (isMyUserID(record.userId)) {
        data_.gameXZResultMe(record);
        // The record carries gold but no gems, so the known gem count is passed back unchanged.
        takeMyBalance(record.gold, myInfo_.gems);
        view->myTableSetMyGold(record.gold);
        view->xzStackMyXZResult(betShown(record));
    } else if (TTZDeskPlayerInfo* seated = getUserInfoByUserId(record.userId); seated && desk_.isView(seated->viewId)) {
        // Reached only by a seated player whose viewId is a displayed seat. One found in the list
        // but without such a seat falls to the last branch, like an unknown bettor.
        data_.gameXZResultPlayer(record, seated->viewId);
        seated->bets = record.bets;
        seated->gold = record.gold;
        view->seatSetUserGold(seated->viewId, record.gold);
        view->seatThrowChipMove(seated->viewId, record.area);
        view->xzStackPlayerXZResult(betShown(record), view->seatHeadPoint(seated->viewId));
    } else {
        // A bettor without a seat: the totals only; the push brings the chips.
        data_.gameXZResultPlayer(record, bets::kNoView);
    }
    if (!isMeBanker()) view->chipSelectCheckCanSelectChip();
    view->xzRectRefreashXZInfo();
}

void TTZGameLogic::userGoldChange(const MSG_SC_TTZ_GoldChange& record) {
    BankerTableView* view = inTurn();
    if (!view || !isMyUserID(record.userId)) return;
    takeMyBalance(record.gold, record.gems);
    view->myTableSetMyGem(record.gems);
    // The balance takes the full gold, but the label leaves out my win or loss for the round. With
    // 1500 gold after winning 300 it shows 1200; with 800 after losing 200 it shows 1000.
    view->myTableSetMyGold(record.gold - data_.getMyTotalWLGold());
}

void TTZGameLogic::bankruptMsg(const MSG_SC_TTZ_Bankrupt& record) {
    if (!inTurn()) return;
    // Must be stored first, since gameBankrupt() reads it back to decide whether to queue its
    // step.
    bankrupt_ = record;
    progress_->gameBankrupt();
}

} // namespace hall::banker
