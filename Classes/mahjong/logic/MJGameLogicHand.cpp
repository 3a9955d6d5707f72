// The two-player table's part of the hand around the shared driver: its state at a deal, the waiting panel, the
// room panel and the tasks it shows with a hand, and the steps of its sequencer.
#include "mahjong/logic/MJGameLogic.h"

#include "app/data/GameData.h"
#include "net/hub/MsgControl.h"

namespace hall::mahjong {

void MJGameLogic::dealTaken(const MSG_S_SendHandCard& /*record*/) {
    if (!isPrivateRoom()) trust_ = false;
    clearBankruptInfo();
}

void MJGameLogic::dealLaidOut(const MSG_S_SendHandCard& /*record*/) {
    view_->waitClear();
    view_->roomSetDissolveEnabled(false);
}

void MJGameLogic::snapshotLaidOut(const MSG_GS_PLAY& record) {
    // No ready buttons in a running hand; the room panel and the gold per fan aside.
    view_->waitClear();
    view_->infoChangePos();
    view_->infoSetFanGold(record.fanGold);
}

void MJGameLogic::snapshotSeat(int view) {
    if (data_.taskDone[view]) view_->taskSetFinished(view);
}

void MJGameLogic::snapshotShown(const MSG_GS_PLAY& record) {
    view_->roomSetWinLoss(record.roomWinLoss);
    view_->roomSetDissolveEnabled(false);
}

void MJGameLogic::freeShown(const MSG_GS_FREE& record) {
    view_->infoSetFanGold(record.fanGold);
    view_->roomSetWinLoss(record.roomWinLoss);
}

void MJGameLogic::endShown(const HandEnd& end) {
    if (offline_ && MsgControl::getInstance()) MsgControl::getInstance()->sendOfflineGame();
    view_->roomSetWinLoss(end.roomWinLoss[static_cast<std::size_t>(getMyChairID() & 1)]);
    view_->roomSetDissolveEnabled(true);
}

void MJGameLogic::queueDeal() { progress_->gameStartSendCard(); }

void MJGameLogic::queueFlowers(int view) {
    if (view == 0)
        progress_->gameBuHua_Me();
    else
        progress_->gameBuHua_Player();
}

void MJGameLogic::clearStepsAtStart() {
    progress_->clear();
    deal_->clear();
}

void MJGameLogic::queueWon(int winnerView, const HandEnd& /*end*/) { progress_->gameEndResult(winnerView); }

void MJGameLogic::queueDrawn() { progress_->gameLiuJu(); }

void MJGameLogic::gamePlayTaskMsg(const MSG_S_TempTask& record) {
    if (!isPrivateRoom()) view_->taskSetInfo(record);
}

void MJGameLogic::gamePlayTaskFinishMsg(const MSG_S_TempTaskFinish& record) {
    if (isPrivateRoom()) return;
    data_.gamePlayTaskFinish(record);
    view_->taskSetFinished(data_.getViewIdByChairId(record.chair));
}

// Step 9: a won hand has been shown.
void MJGameLogic::endWonHand() {
    status_ = kWaiting;
    view_->displayGameEnd();
    if (!isPrivateRoom()) {
        view_->waitInitStatus(offline_ ? WaitState::kReady : WaitState::kChangeReady, false);
        if (!offline_) view_->seatsGameEnd();
    }
    view_->infoChangePos();
    view_->clearGamePlayData();
    if (progress_) progress_->clear();
    if (!offline_) {
        view_->myEndDisplayCard();
        view_->oppEndDisplayCard();
    }
}

// Step 11: a drawn hand has been shown.
void MJGameLogic::endDrawnHand() {
    status_ = kWaiting;
    view_->clearGamePlayData();
    if (progress_) progress_->clear();
    view_->infoChangePos();
    if (isPrivateRoom()) {
        view_->waitInitStatus(WaitState::kNone, true);
        sendReady();
    } else {
        view_->waitInitStatus(WaitState::kChangeAgain, false);
    }
    if (!offline_) {
        view_->myEndDisplayCard();
        view_->oppEndDisplayCard();
    }
}

} // namespace hall::mahjong
