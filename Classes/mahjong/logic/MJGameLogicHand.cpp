// The two-player game logic's handlers of the hand: each updates the hand model, then tells the views and queues on
// the sequencer what must wait for an animation.
#include "mahjong/logic/MJGameLogic.h"

#include "app/data/GameData.h"
#include "mahjong/protocol/Configs.h"
#include "mahjong/rules/MJCard.h"
#include "net/hub/MsgControl.h"

namespace hall::mahjong {

namespace {
const char* const kMusicTable = "gamebg.mp3";
const char* const kMusicTing = "game_ting.mp3";
constexpr int kWallAtDeal = 72;
constexpr int kDoubleBanner = 144; // the banner of a double, beside the operation codes
} // namespace

void MJGameLogic::switchToTingMusic() { view_->playMusic(kMusicTing); }

void MJGameLogic::gameSceneFreeMsg(const MSG_GS_FREE& record) {
    data_.gameSceneFreeMsg();
    status_ = kWaiting;
    view_->infoSetFanGold(record.fanGold);
    view_->roomSetWinLoss(record.roomWinLoss);
}

void MJGameLogic::gameScenePlayingMsg(const MSG_GS_PLAY& record) {
    data_.gameScenePlayingMsg(record);
    status_ = kPlaying;
    // Entering a running hand lays the table out as a deal does: the seats in their corners, the room panel and
    // the gold per fan aside, no ready buttons.
    view_->seatsGameStart();
    view_->waitClear();
    view_->infoChangePos();
    view_->infoSetFanGold(record.fanGold);
    view_->seatSetBanker(record.banker);
    view_->infoSetPlayerTime(data_.currentView, record.turnSeconds);
    view_->infoSetRemainCards(record.wallCount);
    for (int chair = 0; chair < kSeats; ++chair) {
        int v = viewOf(chair);
        view_->statusSetDouble(v, data_.doubleMultiplier[v]);
        if (data_.tingFlag[v]) view_->tingSetStatus(v);
        view_->statusSetFlowers(v);
        if (data_.taskDone[v]) view_->taskSetFinished(v);
        if (v == 1)
            view_->oppScenePlaying();
        else
            view_->myScenePlaying(record);
    }
    view_->throwScenePlaying(record);
    view_->propsScenePlaying(record);
    if (data_.discardCount[1] > 0) view_->outTipDisplay(data_.lastView, data_.currentTile, false);
    view_->roomSetWinLoss(record.roomWinLoss);
    view_->roomSetDissolveEnabled(false);
}

void MJGameLogic::gamePlayStartCard(const MSG_S_SendHandCard& record) {
    data_.gamePlayStartCard(record);
    status_ = kPlaying;
    if (!isPrivateRoom()) trust_ = false;
    clearBankruptInfo();
    view_->clearGamePlayData();
    view_->clearGameEndLayer();
    view_->clearRankLayer();
    view_->seatsGameStart();
    view_->waitClear();
    view_->infoChangePos();
    view_->statusDisplayStreak();
    view_->infoSetRemainCards(kWallAtDeal);
    view_->seatSetBanker(record.banker);
    view_->myAddDealtTiles(record.hand);
    view_->oppSetDealtCount(data_.bankerView == 1 ? 14 : 13);
    progress_->gameStartSendCard();
    view_->roomSetDissolveEnabled(false);
}

void MJGameLogic::gamePlayBuhua(const MSG_S_UserBuHua& record) {
    data_.gamePlayBuhua(record);
    if (viewOf(record.chair) == 0) {
        view_->myAddFlowers(record.flowers);
        progress_->gameBuHua_Me();
    } else {
        view_->oppAddFlowers(record.flowers);
        progress_->gameBuHua_Player();
    }
    view_->infoReduceCards(record.flowers.count);
}

void MJGameLogic::gamePlayStart(const MSG_S_GameStart& record) {
    data_.gamePlayStart(record);
    progress_->clear();
    deal_->clear();
    view_->infoSetPlayerTime(data_.bankerView, record.turnSeconds);
    view_->infoSetRemainCards(data_.wallCount);
    view_->myGameStart();
    view_->oppGameStart();
    view_->propsDisplayMenu(true);
}

void MJGameLogic::gamePlaySendCard(const MSG_S_SendCard& record) {
    data_.gamePlaySendCard(record);
    int v = viewOf(record.chair);
    view_->infoSetPlayerTime(v, record.turnSeconds);
    if (v == 1) {
        view_->oppSendCard(record);
    } else {
        view_->mySendCard(record);
        view_->propsCheck(Prop::kSwap);
    }
    int drawn = record.flowers.count + 1;
    view_->infoReduceCards(drawn);
    view_->propsCountingRefresh(drawn);
}

void MJGameLogic::gamePlayOutCardResult(const MSG_S_OutCardResult& record) {
    data_.gamePlayOutCardResult(record);
    int v = viewOf(record.chair);
    bool offered = record.mask != 0;
    if (offered) view_->infoSetPlayerTime(data_.currentView, record.turnSeconds);
    if (v == 0) {
        view_->propsCheck(Prop::kSwap);
        view_->myOutCardResult(record);
        return;
    }
    view_->oppThrowOutCard(record.tile);
    if (offered && viewOf(record.actingChair) == 0) view_->myOtherOutCardResult(record);
    view_->outTipDisplay(v, record.tile, offered);
}

void MJGameLogic::gamePlayOperateResult(const MSG_S_OperateResult& record) {
    data_.gamePlayOperateResult(record);
    int v = viewOf(record.chair);
    view_->infoSetPlayerTime(v, record.turnSeconds);
    if (v == 1) {
        view_->oppOpResult(record);
    } else {
        view_->myOpAnimStart(record);
        view_->myOpResult(record);
    }
    view_->opTipStart(v, record.operation, 0);
    view_->outTipClear();
    view_->throwDeleteOperateCard(viewOf(record.provider), record.operation);
}

void MJGameLogic::gamePlayTingCardResult(const MSG_S_TingCardResult& record) {
    data_.gamePlayTingCardResult(record);
    int v = viewOf(record.chair);
    bool offered = record.mask != 0;
    view_->tingSetStatus(v);
    view_->opTipStart(v, Op::kTing, 0);
    view_->infoSetPlayerTime(viewOf(record.actingChair), record.turnSeconds);
    if (v == 1) {
        view_->oppTingResult(record);
        if (offered && viewOf(record.actingChair) == 0) view_->myOtherTingResult(record);
        view_->outTipDisplay(1, record.tile, offered);
    } else {
        view_->myTingResult(record);
        std::size_t shown = std::min<std::size_t>(record.otherCount, kMaxHandTiles);
        view_->oppDisplayCard(std::span(record.otherHand).first(shown));
        view_->propsCheck(Prop::kXRay);
        view_->propsCheck(Prop::kSwap);
    }
    switchToTingMusic();
}

void MJGameLogic::gamePlayDoubleResult(const MSG_S_Double& record) {
    data_.gamePlayDoubleResult(record);
    int v = viewOf(record.chair);
    std::int32_t multiplier = data_.doubleMultiplier[v];
    view_->infoSetPlayerTime(v, record.turnSeconds);
    view_->opTipStart(v, kDoubleBanner, multiplier);
    view_->statusSetDouble(v, multiplier);
    if (v == 0) view_->myDoubleResult(record);
}

void MJGameLogic::gamePlayTaskMsg(const MSG_S_TempTask& record) {
    if (!isPrivateRoom()) view_->taskSetInfo(record);
}

void MJGameLogic::gamePlayTaskFinishMsg(const MSG_S_TempTaskFinish& record) {
    if (isPrivateRoom()) return;
    data_.gamePlayTaskFinish(record);
    view_->taskSetFinished(viewOf(record.chair));
}

void MJGameLogic::gamePlayEndMsg(const MSG_S_GameEnd& record) {
    data_.gamePlayEndMsg(record);
    status_ = kHandEnded;
    view_->infoClearPlayerTime();
    view_->myGameEnd();
    view_->tingClear();
    view_->propsClear();
    view_->stopMusic();
    int winner = data_.winnerView;
    if (record.drawn) {
        progress_->gameLiuJu();
        view_->playMusic(kMusicTable);
    } else {
        progress_->gameEndResult(winner);
        view_->opTipStart(winner, record.winKind, 0);
        view_->throwClearArrow();
    }
    if (offline_ && MsgControl::getInstance()) MsgControl::getInstance()->sendOfflineGame();
    view_->roomSetWinLoss(record.roomWinLoss[static_cast<std::size_t>(getMyChairID() & 1)]);
    view_->roomSetDissolveEnabled(true);
}

void MJGameLogic::gamePlayDJTouShi(const MSG_S_DJ_TouShi& record) {
    data_.gamePlayDJTouShi(record);
    int v = viewOf(record.chair);
    if (v == 0) {
        view_->oppXRayResult(record);
        if (record.winningTiles.count > 0) view_->propsShowOpponentWinning(record.winningTiles, record.seconds);
        view_->hideSpeaker();
    }
    view_->xRayEffectStart(v, record.seconds);
}

void MJGameLogic::gamePlayDJSuanPai(const MSG_S_DJ_SuanPai& record) {
    if (viewOf(record.chair) != 0) return;
    data_.gamePlayDJSuanPai(record);
    view_->propsCountingResult(record);
}

void MJGameLogic::gamePlayDJZheDang(const MSG_S_DJ_ZheDang& record) {
    int v = viewOf(record.chair);
    TablePoint point;
    if (v == 0)
        point = view_->oppBlockTarget(record);
    else
        view_->myCoverTiles(record, record.covered);
    view_->blockEffectStart(v, point);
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
