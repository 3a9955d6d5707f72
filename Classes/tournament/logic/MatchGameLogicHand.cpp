// The tournament logic's handlers of the hand: a record that comes out of turn is dropped before it changes
// anything; then the mirror takes it, and, when the table's views are built, the views are told and the sequencer
// is given what must wait for an animation.
#include "tournament/logic/MatchGameLogic.h"

namespace hall::tournament {

namespace {

namespace Op = mahjong::Op;

const char* const kMusicTing = "match_ting.mp3";
constexpr int kWallAtDeal = 72;
constexpr int kDoubleBanner = 144; // the banner of a double, beside the operation codes
constexpr int kBankerDeal = 14;
constexpr int kOtherDeal = 13;

// The end of the hand as the mirror keeps it.
mahjong::MSG_S_GameEnd mirrorEnd(const MSG_S_MatchEnd& record) {
    mahjong::MSG_S_GameEnd end;
    end.winner = record.drawn ? mahjong::MSG_S_GameEnd::kNoWinner : record.winner;
    end.winKind = record.winKind;
    end.winningTile = record.winningTile;
    end.drawn = record.drawn;
    end.winnerHand = record.winnerHand;
    end.otherHand = record.loserHand;
    end.patternCount = 1;
    end.patterns[0] = record.fanType;
    return end;
}

} // namespace

void MatchGameLogic::switchToTingMusic() {
    if (MatchTableView* t = table()) {
        t->stopMusic();
        t->playMusic(kMusicTing);
    }
}

void MatchGameLogic::gamePlayStartCard(const MSG_S_SendHandCard& record) {
    data_.gamePlayStartCard(record);
    status_ = MatchGameStatus::kPlaying;
    trust_ = false;
    prizeItems_.clear();
    MatchTableView* t = table();
    if (!t) return;
    if (progress_) progress_->clear();
    t->clearGamePlayData();
    t->clearMatchResultLayer();
    t->clearBCSLayer();
    t->infoChangePos();
    t->statusDisplayStreak();
    t->infoSetRemainCards(kWallAtDeal);
    t->seatSetBanker(record.banker);
    t->myAddDealtTiles(record.hand);
    t->oppSetDealtCount(data_.bankerView == 1 ? kBankerDeal : kOtherDeal);
    if (progress_) progress_->gameMatchStart();
}

void MatchGameLogic::gamePlayBuhua(const MSG_S_UserBuHua& record) {
    if (status_ != MatchGameStatus::kPlaying) return;
    data_.gamePlayBuhua(record);
    MatchTableView* t = table();
    if (!t) return;
    if (data_.getViewIdByChairId(record.chair) == 0) {
        t->myAddFlowers(record.flowers);
        if (progress_) progress_->gameBuHua_Me();
    } else {
        t->oppAddFlowers(record.flowers);
        if (progress_) progress_->gameBuHua_Player();
    }
    t->infoReduceCards(record.flowers.count);
}

void MatchGameLogic::gamePlayStart(const MSG_S_GameStart& record) {
    if (status_ != MatchGameStatus::kPlaying) return;
    data_.gamePlayStart(record);
    MatchTableView* t = table();
    if (!t) return;
    if (progress_) progress_->clear();
    if (deal_) deal_->clear();
    t->infoSetPlayerTime(data_.bankerView, record.turnSeconds);
    t->infoSetRemainCards(data_.wallCount);
    t->myGameStart();
    t->oppGameStart();
    t->propsDisplayMenu(true);
}

void MatchGameLogic::gamePlaySendCard(const MSG_S_SendCard& record) {
    if (status_ != MatchGameStatus::kPlaying) return;
    data_.gamePlaySendCard(record);
    MatchTableView* t = table();
    if (!t) return;
    const int v = data_.getViewIdByChairId(record.chair);
    t->infoSetPlayerTime(v, record.turnSeconds);
    if (v == 1)
        t->oppSendCard(record);
    else
        t->mySendCard(record);
    const int drawn = record.flowers.count + 1;
    t->infoReduceCards(drawn);
    t->propsCountingRefresh(drawn);
}

void MatchGameLogic::gamePlayOperateResult(const MSG_S_OperateResult& record) {
    if (status_ != MatchGameStatus::kPlaying) return;
    data_.gamePlayOperateResult(record);
    MatchTableView* t = table();
    if (!t) return;
    const int v = data_.getViewIdByChairId(record.chair);
    t->infoSetPlayerTime(v, record.turnSeconds);
    if (v == 1) {
        t->oppOpResult(record);
    } else {
        t->myOpAnimStart(record);
        t->myOpResult(record);
    }
    t->opTipStart(v, record.operation, 0);
    t->outTipClear();
    t->throwDeleteOperateCard(data_.getViewIdByChairId(record.provider), record.operation);
}

void MatchGameLogic::gamePlayOutCardResult(const MSG_S_OutCardResult& record) {
    if (status_ != MatchGameStatus::kPlaying) return;
    data_.gamePlayOutCardResult(record);
    MatchTableView* t = table();
    if (!t) return;
    const int v = data_.getViewIdByChairId(record.chair);
    const bool offered = record.mask != 0;
    if (offered) t->infoSetPlayerTime(data_.getViewIdByChairId(record.actingChair), record.turnSeconds);
    if (v == 0) {
        t->myOutCardResult(record);
        return;
    }
    t->oppThrowOutCard(record.tile);
    if (offered && data_.getViewIdByChairId(record.actingChair) == 0) t->myOtherOutCardResult(record);
    t->outTipDisplay(1, record.tile, offered);
}

void MatchGameLogic::gamePlayTingCardResult(const MSG_S_TingCardResult& record) {
    if (status_ != MatchGameStatus::kPlaying) return;
    data_.gamePlayTingCardResult(record);
    MatchTableView* t = table();
    if (!t) return;
    const int v = data_.getViewIdByChairId(record.chair);
    const int next = data_.getViewIdByChairId(record.actingChair);
    const bool offered = record.mask != 0;
    t->tingSetStatus(v);
    t->opTipStart(v, Op::kTing, 0);
    t->infoSetPlayerTime(next, record.turnSeconds);
    if (v == 1) {
        t->oppTingResult(record);
        if (offered && next == 0) t->myOtherTingResult(record);
        t->outTipDisplay(1, record.tile, offered);
    } else {
        t->myTingResult(record);
        const std::size_t shown = std::min<std::size_t>(record.otherCount, mahjong::kMaxHandTiles);
        t->oppDisplayCard(std::span(record.otherHand).first(shown));
        t->propsCheck(Prop::kXRay);
        t->hideSpeaker();
    }
    switchToTingMusic();
}

void MatchGameLogic::gamePlayDoubleResult(const MSG_S_Double& record) {
    if (status_ != MatchGameStatus::kPlaying) return;
    data_.gamePlayDoubleResult(record);
    MatchTableView* t = table();
    if (!t) return;
    const int v = data_.getViewIdByChairId(record.chair);
    const std::int32_t doubles = record.multiplier[static_cast<std::size_t>(record.chair)];
    t->infoSetPlayerTime(v, record.turnSeconds);
    t->opTipStart(v, kDoubleBanner, doubles);
    t->statusSetDouble(v, doubles);
    if (v == 0) t->myDoubleResult(record);
}

void MatchGameLogic::gamePlayerSelectCardMsg(const MSG_S_SelCardResult& record) {
    if (status_ != MatchGameStatus::kPlaying) return;
    if (MatchTableView* t = table()) t->oppSelectCard(record.index);
}

void MatchGameLogic::gamePlayEndMsg(const MSG_S_MatchEnd& record) {
    if (status_ != MatchGameStatus::kPlaying) return;
    data_.gamePlayEndMsg(mirrorEnd(record));
    endRecord_ = record;
    status_ = MatchGameStatus::kHandEnded;
    MatchTableView* t = table();
    if (!t) return;
    t->infoClearPlayerTime();
    t->myGameEnd();
    t->tingClear();
    t->propsClear();
    t->stopMusic();
    if (record.drawn) {
        if (progress_) progress_->gameLiuJu();
        return;
    }
    const int winner = data_.getViewIdByChairId(record.winner);
    if (progress_) progress_->gameEnd(winner, isHaveBigFanType(record.fanType));
    t->opTipStart(winner, record.winKind, 0);
    t->throwClearArrow();
}

void MatchGameLogic::gamePlayDJTouShi(const MSG_S_DJ_TouShi& record) {
    if (status_ != MatchGameStatus::kPlaying) return;
    data_.gamePlayDJTouShi(record);
    MatchTableView* t = table();
    if (!t) return;
    const int v = data_.getViewIdByChairId(record.chair);
    if (v == 0) {
        t->oppXRayResult(record);
        if (record.winningTiles.count > 0) t->propsShowOpponentWinning(record.winningTiles, record.seconds);
        t->hideSpeaker();
    }
    t->xRayEffectStart(v, record.seconds);
}

void MatchGameLogic::gamePlayDJSuanPai(const MSG_S_DJ_SuanPai& record) {
    if (status_ != MatchGameStatus::kPlaying) return;
    data_.gamePlayDJSuanPai(record);
    MatchTableView* t = table();
    if (t && data_.getViewIdByChairId(record.chair) == 0) t->propsCountingResult(record);
}

void MatchGameLogic::gamePlayDJZheDang(const MSG_S_DJ_ZheDang& record) {
    if (status_ != MatchGameStatus::kPlaying) return;
    MatchTableView* t = table();
    if (!t) return;
    const int v = data_.getViewIdByChairId(record.chair);
    TablePoint point;
    if (v == 1)
        t->myCoverTiles(record, record.covered);
    else
        point = t->oppBlockTarget(record);
    t->blockEffectStart(v, point);
}

void MatchGameLogic::gameSceneFreeMsg(const MSG_GS_FREE&) {
    data_.gameSceneFreeMsg();
    status_ = MatchGameStatus::kWaiting;
}

void MatchGameLogic::gameScenePlayingMsg(const MSG_GS_PLAY& record) {
    data_.gameScenePlayingMsg(record);
    status_ = MatchGameStatus::kPlaying;
    // The start chips of each view are those of the grade its player plays.
    for (int view = 0; view < mahjong::kSeats; ++view) {
        const MatchPlayerInfo* player = getUserInfoByViewId(view);
        const MatchGradeInfo* grade = player ? ladder_.getGradeInfo(player->grade) : nullptr;
        startChips_[static_cast<std::size_t>(view)] = grade ? grade->getStartChips() : 0;
    }
    MatchTableView* t = table();
    if (!t) return;
    t->seatsGamePlaying();
    t->deskGamePlaying();
    t->seatSetBanker(record.banker);
    t->infoSetPlayerTime(data_.currentView, record.turnSeconds);
    t->infoSetRemainCards(record.wallCount);
    for (int chair = 0; chair < mahjong::kSeats; ++chair) {
        const int v = data_.getViewIdByChairId(chair);
        t->statusSetDouble(v, data_.doubleMultiplier[static_cast<std::size_t>(v)]);
        if (data_.tingFlag[static_cast<std::size_t>(v)]) t->tingSetStatus(v);
        t->statusSetFlowers(v);
        if (v == 0)
            t->myScenePlaying(record);
        else
            t->oppScenePlaying();
    }
    t->throwScenePlaying(record);
    t->propsScenePlaying(record);
    if (data_.discardCount[1] > 0) t->outTipDisplay(data_.lastView, data_.currentTile, false);
}

} // namespace hall::tournament
