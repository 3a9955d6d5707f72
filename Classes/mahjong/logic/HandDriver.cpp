// The hand driver's handlers: each updates the hand model, tells the game its state, then tells the views and asks
// the game to queue what must wait for an animation.
#include "mahjong/logic/HandDriver.h"

#include <algorithm>

#include "mahjong/protocol/Configs.h"
#include "mahjong/rules/MJCard.h"
#include "table/props/PropRules.h"

namespace hall::mahjong {

// Turns each record of a hand into calls on the table's views. A handler normally lets `data_`
// absorb the record first, because the view calls and hooks after it read values the model has
// just worked out, such as `currentView` or `bankerView`. Without views it stops there, so model
// and game status still follow the hand. Chairs from records pass through `viewOf`, where 0 is my
// seat and 1 the opponent's. Anything that waits for an animation goes through a queue hook
// instead of being shown directly.
void HandDriver::switchToTingMusic() {
    if (rules_.stopMusicBeforeTing) view_->stopMusic();
    view_->playMusic(rules_.tingMusic);
}

void HandDriver::gameSceneFreeMsg(const MSG_GS_FREE& record) {
    data_.gameSceneFreeMsg();
    hooks_.setGameStatus(kWaiting);
    if (view_) hooks_.freeShown(record);
}

void HandDriver::gameScenePlayingMsg(const MSG_GS_PLAY& record) {
    data_.gameScenePlayingMsg(record);
    hooks_.setGameStatus(kPlaying);
    // Runs before the view test, so a game's own state takes the snapshot even while no table is
    // built.
    hooks_.snapshotTaken(record);
    if (!view_) return;
    // Entering a running hand lays the table out as a deal does: the seats in their corners, the clock, the wall.
    view_->seatsGameStart();
    hooks_.snapshotLaidOut(record);
    view_->seatSetBanker(record.banker);
    view_->infoSetPlayerTime(data_.currentView, record.turnSeconds);
    view_->infoSetRemainCards(record.wallCount);
    for (int chair = 0; chair < kSeats; ++chair) {
        const int v = viewOf(chair);
        // The model's per-seat arrays are indexed by view, not by chair, so the chair is converted
        // before any lookup.
        view_->statusSetDouble(v, data_.doubleMultiplier[v]);
        if (data_.tingFlag[v]) view_->tingSetStatus(v);
        view_->statusSetFlowers(v);
        hooks_.snapshotSeat(v);
        if (v == 1)
            view_->oppScenePlaying();
        else
            view_->myScenePlaying(record);
    }
    view_->throwScenePlaying(record);
    view_->propsScenePlaying(record);
    if (data_.discardCount[1] > 0) view_->outTipDisplay(data_.lastView, data_.currentTile, false);
    hooks_.snapshotShown(record);
}

void HandDriver::gamePlayStartCard(const MSG_S_SendHandCard& record) {
    data_.gamePlayStartCard(record);
    hooks_.setGameStatus(kPlaying);
    hooks_.dealTaken(record);
    if (!view_) return;
    // Must come before the clearing calls below: it is a game's last chance to act on what the
    // previous hand left on the table.
    hooks_.dealClearing();
    view_->clearGamePlayData();
    view_->clearGameEndLayer();
    view_->clearRankLayer();
    if (rules_.seatsToPlayAtDeal) view_->seatsGameStart();
    hooks_.dealLaidOut(record);
    view_->infoChangePos();
    view_->statusDisplayStreak();
    // The count shown before any tile is dealt. Where the deal runs in `HandDeal` passes, each
    // pass takes off what it showed: with the default 72, 14 and 13 tiles leave 45.
    view_->infoSetRemainCards(rules_.wallAtDeal);
    view_->seatSetBanker(record.banker);
    view_->myAddDealtTiles(record.hand);
    // The banker starts with one tile more. Both hands are handed over before `queueDeal`, since
    // the deal's passes draw on them.
    view_->oppSetDealtCount(data_.bankerView == 1 ? 14 : 13);
    hooks_.queueDeal();
}

void HandDriver::gamePlayBuhua(const MSG_S_UserBuHua& record) {
    data_.gamePlayBuhua(record);
    if (!view_) return;
    const int v = viewOf(record.chair);
    if (v == 0)
        view_->myAddFlowers(record.flowers);
    else
        view_->oppAddFlowers(record.flowers);
    hooks_.queueFlowers(v);
    // Every flower is replaced from the wall, so the wall drops by as many tiles as there were
    // flowers.
    view_->infoReduceCards(record.flowers.count);
}

void HandDriver::gamePlayStart(const MSG_S_GameStart& record) {
    data_.gamePlayStart(record);
    if (!view_) return;
    // Cut the deal short before the wall is set from the model below; a pass still running would
    // take its tiles off the new count as well.
    hooks_.clearStepsAtStart();
    view_->infoSetPlayerTime(data_.bankerView, record.turnSeconds);
    view_->infoSetRemainCards(data_.wallCount);
    view_->myGameStart();
    view_->oppGameStart();
    view_->propsDisplayMenu(true);
}

void HandDriver::gamePlaySendCard(const MSG_S_SendCard& record) {
    data_.gamePlaySendCard(record);
    if (!view_) return;
    const int v = viewOf(record.chair);
    view_->infoSetPlayerTime(v, record.turnSeconds);
    if (v == 1) {
        view_->oppSendCard(record);
    } else {
        view_->mySendCard(record);
        if (rules_.swapProp) view_->propsCheck(Prop::kSwap);
    }
    // The tile kept plus one for each flower drawn on the way: a draw with two flowers takes 3
    // tiles off the wall and counts as 3 for the counting prop.
    const int drawn = record.flowers.count + 1;
    view_->infoReduceCards(drawn);
    view_->propsCountingRefresh(drawn);
}

void HandDriver::gamePlayOutCardResult(const MSG_S_OutCardResult& record) {
    data_.gamePlayOutCardResult(record);
    if (!view_) return;
    const int v = viewOf(record.chair);
    // A nonzero mask means that some seat may claim the discard. Only then does the clock move
    // here, to the view the model now holds as current; otherwise it stays until a later record
    // sets it.
    const bool offered = record.mask != 0;
    if (offered) view_->infoSetPlayerTime(data_.currentView, record.turnSeconds);
    // My own discard ends here: the claim offer and the discard tip below serve only the
    // opponent's tile.
    if (v == 0) {
        if (rules_.swapProp) view_->propsCheck(Prop::kSwap);
        view_->myOutCardResult(record);
        return;
    }
    view_->oppThrowOutCard(record.tile);
    if (offered && viewOf(record.actingChair) == 0) view_->myOtherOutCardResult(record);
    view_->outTipDisplay(v, record.tile, offered);
}

void HandDriver::gamePlayOperateResult(const MSG_S_OperateResult& record) {
    data_.gamePlayOperateResult(record);
    if (!view_) return;
    const int v = viewOf(record.chair);
    view_->infoSetPlayerTime(v, record.turnSeconds);
    if (v == 1) {
        view_->oppOpResult(record);
    } else {
        view_->myOpAnimStart(record);
        view_->myOpResult(record);
    }
    view_->opTipStart(v, record.operation, 0);
    view_->outTipClear();
    // Takes the provider's view, not the claimer's, because the claimed tile came from that seat.
    view_->throwDeleteOperateCard(viewOf(record.provider), record.operation);
}

void HandDriver::gamePlayTingCardResult(const MSG_S_TingCardResult& record) {
    data_.gamePlayTingCardResult(record);
    if (!view_) return;
    const int v = viewOf(record.chair);
    const bool offered = record.mask != 0;
    view_->tingSetStatus(v);
    view_->opTipStart(v, Op::kTing, 0);
    // Unlike after a plain discard, the clock moves whether or not a claim is offered.
    view_->infoSetPlayerTime(viewOf(record.actingChair), record.turnSeconds);
    if (v == 1) {
        view_->oppTingResult(record);
        if (offered && viewOf(record.actingChair) == 0) view_->myOtherTingResult(record);
        view_->outTipDisplay(1, record.tile, offered);
    } else {
        view_->myTingResult(record);
        // The count comes from the record, so it is capped at `kMaxHandTiles`: asking `first` for
        // more elements than the span holds is undefined behaviour.
        const std::size_t shown = std::min<std::size_t>(record.otherCount, kMaxHandTiles);
        view_->oppDisplayCard(std::span(record.otherHand).first(shown));
        view_->propsCheck(Prop::kXRay);
        if (rules_.swapProp) view_->propsCheck(Prop::kSwap);
        if (rules_.hideSpeakerOnMyTing) view_->hideSpeaker();
    }
    // Either seat's ting switches the music, so this stands after both branches.
    switchToTingMusic();
}

void HandDriver::gamePlayDoubleResult(const MSG_S_Double& record) {
    data_.gamePlayDoubleResult(record);
    if (!view_) return;
    const int v = viewOf(record.chair);
    // Read after the model has taken the record, so the banner and the badge show the same stored
    // value.
    const std::int32_t multiplier = data_.doubleMultiplier[v];
    view_->infoSetPlayerTime(v, record.turnSeconds);
    view_->opTipStart(v, rules_.doubleBanner, multiplier);
    view_->statusSetDouble(v, multiplier);
    if (v == 0) view_->myDoubleResult(record);
}

void HandDriver::gamePlayerSelectCardMsg(const MSG_S_SelCardResult& record) {
    // Passes straight to the view: the tile held up is display only and the model keeps nothing of
    // it.
    if (view_) view_->oppSelectCard(record.index);
}

void HandDriver::gamePlayEndMsg(const HandEnd& end) {
    data_.gamePlayEndMsg(end);
    hooks_.setGameStatus(kHandEnded);
    // The hooks get the model's `lastEnd` rather than `end`, so this must follow the model's
    // update.
    hooks_.endTaken(data_.lastEnd);
    if (!view_) return;
    view_->infoClearPlayerTime();
    view_->myGameEnd();
    view_->tingClear();
    view_->propsClear();
    // Stops the music for every ending. Only a drawn hand may start it again below, so the stop
    // has to come first.
    view_->stopMusic();
    const int winner = data_.winnerView;
    if (end.drawn) {
        hooks_.queueDrawn();
        if (rules_.drawnMusic) view_->playMusic(rules_.drawnMusic);
    } else {
        hooks_.queueWon(winner, data_.lastEnd);
        view_->opTipStart(winner, end.winKind, 0);
        view_->throwClearArrow();
    }
    hooks_.endShown(data_.lastEnd);
}

void HandDriver::gamePlayDJTouShi(const MSG_S_DJ_TouShi& record) {
    data_.gamePlayDJTouShi(record);
    if (!view_) return;
    const int v = viewOf(record.chair);
    // My use opens the opponent's hand to me. When the opponent uses the prop, my table shows just
    // the effect, with no tiles or winning panel.
    if (v == 0) {
        view_->oppXRayResult(record);
        if (record.winningTiles.count > 0) view_->propsShowOpponentWinning(record.winningTiles, record.seconds);
        view_->hideSpeaker();
    }
    view_->xRayEffectStart(v, record.seconds);
}

// Only my own count is mine to keep: the opponent's use of the counting card says nothing of my winning tiles.
void HandDriver::gamePlayDJSuanPai(const MSG_S_DJ_SuanPai& record) {
    if (viewOf(record.chair) != 0) return;
    data_.gamePlayDJSuanPai(record);
    if (view_) view_->propsCountingResult(record);
}

void HandDriver::gamePlayDJZheDang(const MSG_S_DJ_ZheDang& record) {
    if (!view_) return;
    const int v = viewOf(record.chair);
    TablePoint point;
    // For my use the opponent's view works out where the effect lands. For the opponent's use my
    // tiles are covered and the point stays at its default of 0, 0.
    if (v == 0)
        point = view_->oppBlockTarget(record);
    else
        view_->myCoverTiles(record, record.covered);
    view_->blockEffectStart(v, point);
}

// Only my own user id is mine: a user the desk does not hold changes nothing of my hand or my auto-play.
void HandDriver::gameTrustMsg(const TrustResult& record) {
    if (!view_) return;
    const int view = hooks_.getViewIdByUserId(record.userId);
    // With `trustSoundForAnyUser` set, a view of -1 passes on, but it fails the `view == 0` test
    // below and so reaches nothing except the sound.
    if (view < 0 && !rules_.trustSoundForAnyUser) return;
    if (view == 0) {
        view_->myTrustResult(record.on, record.handFlag);
        if (record.on) hooks_.setTrustStatus(true);
    }
    if (record.on) view_->playEffect("game_effect_23");
}

void HandDriver::gameDJListData(std::string_view json) {
    if (!view_) return;
    // Cleared before parsing, so a list that can't be read leaves no counts from an earlier one on
    // the bar.
    view_->propsClearCounts();
    const std::optional<OwnedProps> owned = readOwnedProps(json);
    if (!owned) return;
    view_->propsSetCount(Prop::kXRay, owned->xRay);
    view_->propsSetCount(Prop::kBlock, owned->block);
}

void HandDriver::gameDJFail(const PropFailed& record) {
    if (!view_) return;
    view_->propsCheck(record.second);
    // In this record `first` is the reason and `second` the prop; in `PropUsed` below, `first` is
    // the user id.
    const int reason = record.first;
    const std::string key = table::propFailureKey(reason);
    view_->toastSized(key.empty() ? std::string() : hooks_.text(key), rules_.propToastFont);
}

// Only my own use counts on my bar; an unseated user's or the opponent's changes nothing.
void HandDriver::gameDJResult(const PropUsed& record) {
    if (!view_ || hooks_.getViewIdByUserId(record.first) != 0) return;
    const int prop = record.second;
    view_->propsAddUsed(prop);
    view_->propsCheck(prop);
    // Depends on the order above: the use is counted, `propsCheck` re-evaluates the prop, and this
    // reads its result. A prop that is no longer usable starts no cool-down.
    if (!view_->propsUsable(prop)) return;
    if (prop == Prop::kXRay) view_->propsXRayCooldownStart();
    if (prop == Prop::kBlock) view_->propsBlockCooldownCheck();
}

} // namespace hall::mahjong
