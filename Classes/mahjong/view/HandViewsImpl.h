// The members of HandViews: each hands its call to the sibling view the host names, when there is one. A table
// includes this once, in the source file that instantiates HandViews over its interface.
#pragma once

#include <algorithm>

#include "mahjong/view/HandViews.h"
#include "mahjong/view/MJCardStand.h"
#include "mahjong/view/MJGameThrowCard.h"
#include "mahjong/view/MJMyCard.h"
#include "mahjong/view/MJMyCardLayer.h"
#include "mahjong/view/MJPlayerCardLayer.h"
#include "mahjong/view/anims/MJHuAnima.h"
#include "mahjong/view/anims/MJMyOpAnima.h"
#include "mahjong/view/info/MJGamePlayInfo.h"
#include "mahjong/view/info/MJGamePlayOpTipManage.h"
#include "mahjong/view/info/MJGamePlayOutCardTip.h"
#include "mahjong/view/info/MJGamePlayStatus.h"
#include "mahjong/view/info/MJGamePlayTingStatus.h"
#include "mahjong/view/info/MJGamePlayTip.h"
#include "mahjong/view/props/MJGamePlayDJEffects.h"
#include "mahjong/view/props/MJGamePlayDJManage.h"

namespace hall::mahjong {

// The span may have any length, but the hand logic takes a whole HandTiles array and no count. The
// tiles are therefore copied into a local array whose unused tail stays zero: five tiles fill the
// first five entries and leave the rest 0. The copy is made before the view is looked up, so
// without a hand layer it is simply dropped.
template <class TableView>
void HandViews<TableView>::myAddDealtTiles(std::span<const std::uint8_t> tiles) {
    HandTiles dealt{};
    // The smaller of the two sizes bounds the copy on both sides: a short span is not read past
    // its end, and a long one is cut at the array's size instead of writing beyond it.
    std::copy_n(tiles.begin(), std::min(tiles.size(), dealt.size()), dealt.begin());
    if (MJMyCardLayer* mine = handHost().getMyCardLayer()) mine->getMyCardLogic().addSendCards(dealt);
}

// The draw is unpacked here because the logic object takes the two tile lists and their count
// separately; oppAddFlowers passes the struct whole to the layer. This call reaches only the
// hand's logic, while myLayOutFlowers is the one that addresses the layer.
template <class TableView>
void HandViews<TableView>::myAddFlowers(const FlowerDraw& flowers) {
    if (MJMyCardLayer* mine = handHost().getMyCardLayer())
        mine->getMyCardLogic().addBuHuaData(flowers.laidOut, flowers.replacements, flowers.count);
}

// The host is asked for the view again on every call and the pointer is not kept, so a view built
// or removed between two calls is noticed by the next one.
template <class TableView>
void HandViews<TableView>::myLayOutFlowers() {
    if (MJMyCardLayer* mine = handHost().getMyCardLayer()) mine->gameStartBuHua();
}

// The number returned is the layer's own. Without a layer it is 0, which a caller cannot tell from
// a layer that itself returned 0.
template <class TableView>
int HandViews<TableView>::myDealTiles(int count, float seconds) {
    MJMyCardLayer* mine = handHost().getMyCardLayer();
    return mine ? mine->sendCard(count, seconds) : 0;
}

template <class TableView>
void HandViews<TableView>::myScenePlaying(const MSG_GS_PLAY& record) {
    if (MJMyCardLayer* mine = handHost().getMyCardLayer()) mine->gameSecenPlayingData(record);
}

template <class TableView>
void HandViews<TableView>::myGameStart() {
    if (MJMyCardLayer* mine = handHost().getMyCardLayer()) mine->gameStart();
}

template <class TableView>
void HandViews<TableView>::mySendCard(const MSG_S_SendCard& record) {
    if (MJMyCardLayer* mine = handHost().getMyCardLayer()) mine->gameSendCard(record);
}

template <class TableView>
void HandViews<TableView>::myOutCardResult(const MSG_S_OutCardResult& record) {
    if (MJMyCardLayer* mine = handHost().getMyCardLayer()) mine->gameMyOutCardResult(record);
}

// Only the record's mask goes on to my hand; the tile and the other fields stop here. A caller
// that wants the discard itself shown has to reach the opponent's hand through oppThrowOutCard.
template <class TableView>
void HandViews<TableView>::myOtherOutCardResult(const MSG_S_OutCardResult& record) {
    if (MJMyCardLayer* mine = handHost().getMyCardLayer()) mine->gameOtherOutCardResult(record.mask);
}

// The order matters: the layer takes in the result first, and only then may the stand be
// displayed, so that the display works on the hand as it is after the operation. The host is asked
// for two views here, and a missing claim show is no reason to skip the hand.
template <class TableView>
void HandViews<TableView>::myOpResult(const MSG_S_OperateResult& record) {
    // My new meld shows at once unless the claim show reveals it when it ends.
    MJMyCardLayer* mine = handHost().getMyCardLayer();
    // Both later steps need the layer, so nothing is left to do without it, not even the question
    // to the claim show.
    if (!mine) return;
    mine->gameOpResult(record);
    const MJMyOpAnima* show = handHost().getMyOpAnima();
    // No show at all, or a show that is not presenting a claim, means the stand is displayed now;
    // only a claim in progress holds it back. The state is read at this moment, so a show started
    // after this call comes too late to delay the display.
    if (!show || !show->isClaimShowing()) mine->getMyStandCard()->displayAllStand();
}

template <class TableView>
void HandViews<TableView>::myTingResult(const MSG_S_TingCardResult& record) {
    if (MJMyCardLayer* mine = handHost().getMyCardLayer()) mine->gameTingCardMyResult(record);
}

// A ting declaration by the other player takes the same path into my hand as an ordinary discard
// in myOtherOutCardResult: just the mask is passed. A change to gameOtherOutCardResult therefore
// affects both events.
template <class TableView>
void HandViews<TableView>::myOtherTingResult(const MSG_S_TingCardResult& record) {
    if (MJMyCardLayer* mine = handHost().getMyCardLayer()) mine->gameOtherOutCardResult(record.mask);
}

template <class TableView>
void HandViews<TableView>::myDoubleResult(const MSG_S_Double& record) {
    if (MJMyCardLayer* mine = handHost().getMyCardLayer()) mine->gameDoubleResult(record);
}

template <class TableView>
void HandViews<TableView>::myGameEnd() {
    if (MJMyCardLayer* mine = handHost().getMyCardLayer()) mine->gameEnd();
}

template <class TableView>
void HandViews<TableView>::myEndDisplayCard() {
    if (MJMyCardLayer* mine = handHost().getMyCardLayer()) mine->gameEndDisplayCard();
}

template <class TableView>
void HandViews<TableView>::myTrustResult(bool on, std::uint8_t flag) {
    if (MJMyCardLayer* mine = handHost().getMyCardLayer()) mine->gameTrustResult(on, flag);
}

// The covered value is part of the interface but is not used by this view, so its name is
// commented out. The layer's second argument is passed as null on every call from here.
template <class TableView>
void HandViews<TableView>::myCoverTiles(const MSG_S_DJ_ZheDang& record, std::uint8_t /*covered*/) {
    if (MJMyCardLayer* mine = handHost().getMyCardLayer()) mine->gameDJZheDangResult(record, nullptr);
}

// For the opponent only a number goes in, where myAddDealtTiles hands over the tiles themselves.
template <class TableView>
void HandViews<TableView>::oppSetDealtCount(int count) {
    if (MJPlayerCardLayer* other = handHost().getPlayerCardLayer()) other->getPlayerCardLogic().setSendCardNum(count);
}

template <class TableView>
void HandViews<TableView>::oppAddFlowers(const FlowerDraw& flowers) {
    if (MJPlayerCardLayer* other = handHost().getPlayerCardLayer()) other->addBuHuaData(flowers);
}

template <class TableView>
void HandViews<TableView>::oppLayOutFlowers() {
    if (MJPlayerCardLayer* other = handHost().getPlayerCardLayer()) other->addBuHuaFlower();
}

// Mirrors myDealTiles, including the 0 returned when the opponent's layer is absent.
template <class TableView>
int HandViews<TableView>::oppDealTiles(int count, float seconds) {
    MJPlayerCardLayer* other = handHost().getPlayerCardLayer();
    return other ? other->sendCard(count, seconds) : 0;
}

// Unlike myScenePlaying, this carries no record, so whatever the layer needs for the restored
// scene must already be within its reach when the call is made.
template <class TableView>
void HandViews<TableView>::oppScenePlaying() {
    if (MJPlayerCardLayer* other = handHost().getPlayerCardLayer()) other->gameSecenPlayingData();
}

template <class TableView>
void HandViews<TableView>::oppGameStart() {
    if (MJPlayerCardLayer* other = handHost().getPlayerCardLayer()) other->gameStart();
}

template <class TableView>
void HandViews<TableView>::oppSendCard(const MSG_S_SendCard& record) {
    if (MJPlayerCardLayer* other = handHost().getPlayerCardLayer()) other->gameSendCard(record);
}

template <class TableView>
void HandViews<TableView>::oppThrowOutCard(std::uint8_t tile) {
    if (MJPlayerCardLayer* other = handHost().getPlayerCardLayer()) other->throwOutCard(tile);
}

template <class TableView>
void HandViews<TableView>::oppOpResult(const MSG_S_OperateResult& record) {
    if (MJPlayerCardLayer* other = handHost().getPlayerCardLayer()) other->gameOpResult(record);
}

// The declaration is passed on as a plain throw of the record's tile, the same layer call that
// oppThrowOutCard makes. Calling both for one record would send the tile to the layer twice.
template <class TableView>
void HandViews<TableView>::oppTingResult(const MSG_S_TingCardResult& record) {
    if (MJPlayerCardLayer* other = handHost().getPlayerCardLayer()) other->throwOutCard(record.tile);
}

// The span only borrows the caller's tiles. They must stay alive for the whole call, and a layer
// that wants them later has to keep its own copy.
template <class TableView>
void HandViews<TableView>::oppDisplayCard(std::span<const std::uint8_t> tiles) {
    if (MJPlayerCardLayer* other = handHost().getPlayerCardLayer()) other->gamePlayDisplayCard(tiles);
}

template <class TableView>
void HandViews<TableView>::oppXRayResult(const MSG_S_DJ_TouShi& record) {
    if (MJPlayerCardLayer* other = handHost().getPlayerCardLayer()) other->gameDJToushiResult(record);
}

// The point comes from the opponent's layer in the form blockEffectStart accepts. With no layer
// the result is a default TablePoint, and nothing in it marks that the view was missing.
template <class TableView>
TablePoint HandViews<TableView>::oppBlockTarget(const MSG_S_DJ_ZheDang& record) {
    MJPlayerCardLayer* other = handHost().getPlayerCardLayer();
    return other ? other->gameDJZheDangResult(record) : TablePoint{};
}

template <class TableView>
void HandViews<TableView>::oppSelectCard(std::uint8_t index) {
    if (MJPlayerCardLayer* other = handHost().getPlayerCardLayer()) other->gameSelectCard(index);
}

template <class TableView>
void HandViews<TableView>::oppClear() {
    if (MJPlayerCardLayer* other = handHost().getPlayerCardLayer()) other->clear();
}

template <class TableView>
void HandViews<TableView>::oppEndDisplayCard() {
    if (MJPlayerCardLayer* other = handHost().getPlayerCardLayer()) other->gameEndDisplayCard();
}

template <class TableView>
void HandViews<TableView>::infoSetPlayerTime(int view, int seconds) {
    if (MJGamePlayInfo* info = handHost().getMJGamePlayInfo()) info->setPlayerTime(view, seconds);
}

template <class TableView>
void HandViews<TableView>::infoClearPlayerTime() {
    if (MJGamePlayInfo* info = handHost().getMJGamePlayInfo()) info->clearPlayerTime();
}

// The count is passed on as it comes, with no range check here; the same holds for
// infoReduceCards.
template <class TableView>
void HandViews<TableView>::infoSetRemainCards(int count) {
    if (MJGamePlayInfo* info = handHost().getMJGamePlayInfo()) info->setRemainCardsNum(count);
}

template <class TableView>
void HandViews<TableView>::infoReduceCards(int count) {
    if (MJGamePlayInfo* info = handHost().getMJGamePlayInfo()) info->reduceCardsNum(count);
}

template <class TableView>
void HandViews<TableView>::infoChangePos() {
    if (MJGamePlayInfo* info = handHost().getMJGamePlayInfo()) info->changePlayInfoPos();
}

template <class TableView>
void HandViews<TableView>::statusSetDouble(int view, std::int32_t multiplier) {
    if (MJGamePlayStatus* status = handHost().getMJGamePlayStatus()) status->setJiaBeiNum(view, multiplier);
}

template <class TableView>
void HandViews<TableView>::statusSetFlowers(int view) {
    if (MJGamePlayStatus* status = handHost().getMJGamePlayStatus()) status->setBuHuaFlower(view);
}

// The values shown are not parameters: they are read from the host at the time of the call, so the
// seats' streaks must be up to date before it. The pair is ordered seat 0 then seat 1; streaks of
// 3 and 0 arrive as {3, 0}. The host is kept in a local reference because it is asked three times.
template <class TableView>
void HandViews<TableView>::statusDisplayStreak() {
    const HandHost& host = handHost();
    if (MJGamePlayStatus* status = host.getMJGamePlayStatus())
        status->displayLianHu({host.seatWinStreak(0), host.seatWinStreak(1)});
}

template <class TableView>
void HandViews<TableView>::tingSetStatus(int view) {
    if (MJGamePlayTingStatus* ting = handHost().getGameTingStatus()) ting->setTingStatus(view);
}

template <class TableView>
void HandViews<TableView>::tingClear() {
    if (MJGamePlayTingStatus* ting = handHost().getGameTingStatus()) ting->clear();
}

// The same kind of record also goes to myScenePlaying and propsScenePlaying. Each of the three
// reaches one view only, so restoring the desk does not restore the hand or the props bar.
template <class TableView>
void HandViews<TableView>::throwScenePlaying(const MSG_GS_PLAY& record) {
    if (MJGameThrowCard* desk = handHost().getThrowCardOnDesk()) desk->gameSecenPlayingData(record);
}

template <class TableView>
void HandViews<TableView>::throwDeleteOperateCard(int providerView, int operation) {
    if (MJGameThrowCard* desk = handHost().getThrowCardOnDesk()) desk->deleteOperateCard(providerView, operation);
}

template <class TableView>
void HandViews<TableView>::throwClearArrow() {
    if (MJGameThrowCard* desk = handHost().getThrowCardOnDesk()) desk->clearCardArrow();
}

template <class TableView>
void HandViews<TableView>::outTipDisplay(int view, std::uint8_t tile, bool offered) {
    if (MJGamePlayOutCardTip* tip = handHost().getMJGamePlayOutCardTip()) tip->displayOutCard(view, tile, offered);
}

template <class TableView>
void HandViews<TableView>::outTipClear() {
    if (MJGamePlayOutCardTip* tip = handHost().getMJGamePlayOutCardTip()) tip->clear();
}

template <class TableView>
void HandViews<TableView>::opTipStart(int view, int operation, std::int32_t value) {
    if (MJGamePlayOpTipManage* banners = handHost().getMJGamePlayOpTipManage())
        banners->startTip(view, operation, value);
}

// This starts the object that myOpResult asks about a claim in progress. Started before
// myOpResult, the show can hold back the display of my stand; started after it, the stand has
// already been displayed.
template <class TableView>
void HandViews<TableView>::myOpAnimStart(const MSG_S_OperateResult& record) {
    if (MJMyOpAnima* show = handHost().getMyOpAnima()) show->start(record);
}

template <class TableView>
void HandViews<TableView>::myOpAnimWin() {
    if (MJMyOpAnima* show = handHost().getMyOpAnima()) show->opHuStart();
}

template <class TableView>
void HandViews<TableView>::myOpAnimClear() {
    if (MJMyOpAnima* show = handHost().getMyOpAnima()) show->clear();
}

template <class TableView>
void HandViews<TableView>::huAnimStart(int view) {
    if (MJHuAnima* win = handHost().getHuAnima()) win->start(view);
}

template <class TableView>
void HandViews<TableView>::playTipDrawnHand() {
    if (MJGamePlayTip* tip = handHost().getMJGamePlayTip()) tip->gameEndLiuJuTip();
}

template <class TableView>
void HandViews<TableView>::propsScenePlaying(const MSG_GS_PLAY& record) {
    if (MJGamePlayDJManage* bar = handHost().getMJGamePlayDJManage()) bar->gameSecenPlayingData(record);
}

template <class TableView>
void HandViews<TableView>::propsDisplayMenu(bool shown) {
    if (MJGamePlayDJManage* bar = handHost().getMJGamePlayDJManage()) bar->displayDJMenu(shown);
}

template <class TableView>
void HandViews<TableView>::propsCheck(int propId) {
    if (MJGamePlayDJManage* bar = handHost().getMJGamePlayDJManage()) bar->checkDJMenu(propId);
}

template <class TableView>
void HandViews<TableView>::propsAddUsed(int propId) {
    if (MJGamePlayDJManage* bar = handHost().getMJGamePlayDJManage()) bar->addDJUsedTime(propId);
}

// The number of draws is ignored: the bar is only told to refresh and gets no count from here.
template <class TableView>
void HandViews<TableView>::propsCountingRefresh(int /*draws*/) {
    if (MJGamePlayDJManage* bar = handHost().getMJGamePlayDJManage()) bar->djSuanPaiRefreash();
}

template <class TableView>
void HandViews<TableView>::propsCountingResult(const MSG_S_DJ_SuanPai& record) {
    if (MJGamePlayDJManage* bar = handHost().getMJGamePlayDJManage()) bar->djSuanPaiResult(record);
}

template <class TableView>
void HandViews<TableView>::propsShowOpponentWinning(const tagTingHuCard& winning, int seconds) {
    if (MJGamePlayDJManage* bar = handHost().getMJGamePlayDJManage()) bar->displayOtherHuCard(winning, seconds);
}

template <class TableView>
void HandViews<TableView>::propsClear() {
    if (MJGamePlayDJManage* bar = handHost().getMJGamePlayDJManage()) bar->clear();
}

// The effect is a view of its own, separate from the props bar, so it can run on a table without a
// bar, and a missing effect leaves the bar's calls untouched.
template <class TableView>
void HandViews<TableView>::xRayEffectStart(int view, int seconds) {
    if (MJGamePlayDJTS* xRay = handHost().getMJGamePlayDJTSEffect()) xRay->playerTSStart(view, seconds);
}

// The braces rebuild the point from its x and y in the type the effect view takes, which keeps
// that type out of the interface, where only TablePoint appears.
template <class TableView>
void HandViews<TableView>::blockEffectStart(int view, TablePoint point) {
    if (MJGamePlayDJZD* block = handHost().getMJGamePlayDJZDEffect()) block->playerZDStart(view, {point.x, point.y});
}

template <class TableView>
void HandViews<TableView>::propsAddConfig(const GameDJConfig& prop) {
    if (MJGamePlayDJManage* bar = handHost().getMJGamePlayDJManage()) bar->addDJInfo(prop);
}

template <class TableView>
void HandViews<TableView>::propsClearCounts() {
    if (MJGamePlayDJManage* bar = handHost().getMJGamePlayDJManage()) bar->clearDJNum();
}

template <class TableView>
void HandViews<TableView>::propsSetCount(int propId, int count) {
    if (MJGamePlayDJManage* bar = handHost().getMJGamePlayDJManage()) bar->setDJNum(propId, count);
}

// This only reads the button and recalculates nothing. After a change that affects the props,
// propsCheck has to run first or the answer may be the earlier one. False covers four cases alike:
// no bar, an unknown prop, no button, or a button that cannot be touched.
template <class TableView>
bool HandViews<TableView>::propsUsable(int propId) const {
    // As the last check left the button.
    MJGamePlayDJManage* bar = handHost().getMJGamePlayDJManage();
    // The id is tested before it is turned into an index, so the lookup below runs only for a prop
    // the bar says it has.
    if (!bar || !bar->isDJExist(propId)) return false;
    // A prop's id and its position in the bar are separate numbers: the id is first mapped to an
    // index, and the index then gives the button. Passing the id straight to getDJMenuByIndx would
    // mix the two up.
    MJGamePlayDJ* button = bar->getDJMenuByIndx(bar->getDJIndxById(propId));
    return button && button->isCanTounch();
}

// This speaks to the bar, while xRayEffectStart speaks to the effect view. Neither member calls
// the other, so a caller that wants both has to make both calls.
template <class TableView>
void HandViews<TableView>::propsXRayCooldownStart() {
    if (MJGamePlayDJManage* bar = handHost().getMJGamePlayDJManage()) bar->tsMenuSpaceStart();
}

// Nothing is returned, and without a bar the check is skipped silently; a caller that needs to
// know whether a prop can be used asks propsUsable.
template <class TableView>
void HandViews<TableView>::propsBlockCooldownCheck() {
    if (MJGamePlayDJManage* bar = handHost().getMJGamePlayDJManage()) bar->zdMenuSpaceCheck();
}

} // namespace hall::mahjong
