// The tournament logic's hand: the shared hand driver plays each record on the mirror and the table's views, with the
// tournament's rules and its hooks (its steps, its state, its start chips). A record of the running hand that comes
// while no hand is dealt is out of turn and dropped before it changes anything.
#include "tournament/logic/MatchGameLogic.h"

namespace hall::tournament {

template <class Record>
void MatchGameLogic::drive(void (mahjong::HandDriver::*handler)(const Record&), const Record& record, bool needsHand) {
    if (needsHand && status_ != MatchGameStatus::kPlaying) return;
    driver_.setView(table());
    (driver_.*handler)(record);
}

void MatchGameLogic::gamePlayStartCard(const MSG_S_SendHandCard& r) {
    drive(&mahjong::HandDriver::gamePlayStartCard, r, false);
}
void MatchGameLogic::gamePlayBuhua(const MSG_S_UserBuHua& r) { drive(&mahjong::HandDriver::gamePlayBuhua, r); }
void MatchGameLogic::gamePlayStart(const MSG_S_GameStart& r) { drive(&mahjong::HandDriver::gamePlayStart, r); }
void MatchGameLogic::gamePlaySendCard(const MSG_S_SendCard& r) { drive(&mahjong::HandDriver::gamePlaySendCard, r); }
void MatchGameLogic::gamePlayOperateResult(const MSG_S_OperateResult& r) {
    drive(&mahjong::HandDriver::gamePlayOperateResult, r);
}
void MatchGameLogic::gamePlayOutCardResult(const MSG_S_OutCardResult& r) {
    drive(&mahjong::HandDriver::gamePlayOutCardResult, r);
}
void MatchGameLogic::gamePlayTingCardResult(const MSG_S_TingCardResult& r) {
    drive(&mahjong::HandDriver::gamePlayTingCardResult, r);
}
void MatchGameLogic::gamePlayDoubleResult(const MSG_S_Double& r) {
    drive(&mahjong::HandDriver::gamePlayDoubleResult, r);
}
void MatchGameLogic::gamePlayerSelectCardMsg(const MSG_S_SelCardResult& r) {
    drive(&mahjong::HandDriver::gamePlayerSelectCardMsg, r);
}
void MatchGameLogic::gamePlayDJTouShi(const MSG_S_DJ_TouShi& r) { drive(&mahjong::HandDriver::gamePlayDJTouShi, r); }
void MatchGameLogic::gamePlayDJSuanPai(const MSG_S_DJ_SuanPai& r) { drive(&mahjong::HandDriver::gamePlayDJSuanPai, r); }
void MatchGameLogic::gamePlayDJZheDang(const MSG_S_DJ_ZheDang& r) { drive(&mahjong::HandDriver::gamePlayDJZheDang, r); }
void MatchGameLogic::gameSceneFreeMsg(const MSG_GS_FREE& r) { drive(&mahjong::HandDriver::gameSceneFreeMsg, r, false); }
void MatchGameLogic::gameScenePlayingMsg(const MSG_GS_PLAY& r) {
    drive(&mahjong::HandDriver::gameScenePlayingMsg, r, false);
}

void MatchGameLogic::gamePlayEndMsg(const MSG_S_MatchEnd& record) {
    if (status_ != MatchGameStatus::kPlaying) return;
    endRecord_ = record;
    drive(&mahjong::HandDriver::gamePlayEndMsg, record.toHandEnd());
}

// --- the driver's hooks ---

void MatchGameLogic::dealTaken(const MSG_S_SendHandCard&) {
    trust_ = false;
    prizeItems_.clear();
}

void MatchGameLogic::dealClearing() {
    if (progress_) progress_->clear();
}

// A running hand entered again: each view's start chips are those of the grade its player plays.
void MatchGameLogic::snapshotTaken(const MSG_GS_PLAY&) {
    for (int view = 0; view < mahjong::kSeats; ++view) {
        const MatchPlayerInfo* player = getUserInfoByViewId(view);
        const MatchGradeInfo* grade = player ? ladder_.getGradeInfo(player->grade) : nullptr;
        startChips_[static_cast<std::size_t>(view)] = grade ? grade->getStartChips() : 0;
    }
}

void MatchGameLogic::queueDeal() {
    if (progress_) progress_->gameMatchStart();
}

void MatchGameLogic::queueFlowers(int view) {
    if (!progress_) return;
    if (view == 0)
        progress_->gameBuHua_Me();
    else
        progress_->gameBuHua_Player();
}

void MatchGameLogic::clearStepsAtStart() {
    if (progress_) progress_->clear();
    if (deal_) deal_->clear();
}

void MatchGameLogic::queueWon(int winnerView, const mahjong::HandEnd& end) {
    if (progress_) progress_->gameEnd(winnerView, isHaveBigFanType(end.fanType));
}

void MatchGameLogic::queueDrawn() {
    if (progress_) progress_->gameLiuJu();
}

} // namespace hall::tournament
