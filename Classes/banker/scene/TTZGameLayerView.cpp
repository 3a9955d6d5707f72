// What the banker logic asks of the table, handed to the widget that shows it; a widget not built yet is passed by.
#include <eng/scene/Scene.h>

#include "banker/scene/TTZGameLayer.h"
#include "banker/view/bets/TTPlayXZRectMange.h"
#include "banker/view/bets/TTPlayXZStackMange.h"
#include "banker/view/cards/TTPlayMJCardMange.h"
#include "banker/view/desk/TTDeskInfo.h"
#include "banker/view/desk/TTDeskMenu.h"
#include "banker/view/desk/TTPlayBigWinner.h"
#include "banker/view/desk/TTPlayStatisticTip.h"
#include "banker/view/desk/TTPlayStatusTip.h"
#include "banker/view/desk/TTRoomBoard.h"
#include "banker/view/dialogs/TTSZLayer.h"
#include "banker/view/mine/TTMyTable.h"
#include "banker/view/seats/TTPlayerManage.h"
#include "banker/view/stand/TTPlayMJStand.h"
#include "banker/view/stand/TTPlayShaizi.h"
#include "lobby/extras/GoldFallLayer.h"
#include "table/bets/widgets/GoldRain.h"
#include "utils/audio/Audio.h"

namespace hall::banker {

// --- sounds, rain and falling gold ---

void TTZGameLayer::playMusic(const std::string& name) { Audio::getInstance()->playMusic(name, true); }
// Music passes true as the second argument and effects pass false; that flag is the only
// difference in how the two forward a name.
void TTZGameLayer::playEffect(const std::string& name) { Audio::getInstance()->playEffect(name, false); }

void TTZGameLayer::goldRainStart() {
    // The widget is looked up at the moment of the call and the pointer lives only for this
    // statement. Keep that pattern: a pointer stored across calls could outlast a widget that the
    // layer has dropped.
    if (bets::GoldRain* rain = getGoldHB()) rain->start();
}

// The falling gold is reached through its own shared instance and not through a getter of this
// layer, so there is no null test here and the call does not depend on which widgets are built.
void TTZGameLayer::displayGoldFall(std::int64_t gold) { GoldFallLayer::getInstance()->display(gold); }

// --- my panel and chip selector ---

void TTZGameLayer::myTableSetMyBaseInfo(const std::string& name, std::int32_t vipLevel, std::int32_t gems,
                                        std::int64_t gold, std::uint8_t userTag) {
    // Values that arrive before the panel exists are dropped, not kept for later, so the caller
    // has to send them again once the panel is built. The same holds for the gold and gem setters
    // below.
    if (TTMyTable* mine = getMyTable()) mine->setMyBaseInfo(name, vipLevel, gems, gold, userTag);
}

void TTZGameLayer::myTableSetMyGold(std::int64_t gold) {
    if (TTMyTable* mine = getMyTable()) mine->setMyGold(gold);
}

void TTZGameLayer::myTableSetMyGem(std::int32_t gems) {
    if (TTMyTable* mine = getMyTable()) mine->setMyGem(gems);
}

void TTZGameLayer::myTableChangeGoldEffect() {
    if (TTMyTable* mine = getMyTable()) mine->changeGoldEffect();
}

void TTZGameLayer::myTableXZSelectStart() {
    if (TTMyTable* mine = getMyTable()) mine->XZSelectStart();
}

void TTZGameLayer::myTableXZStart() {
    if (TTMyTable* mine = getMyTable()) mine->XZStart();
}

void TTZGameLayer::myTableXZStop() {
    if (TTMyTable* mine = getMyTable()) mine->XZStop();
}

void TTZGameLayer::chipSelectRefreashChipGold(const std::array<std::uint32_t, 5>& values) {
    // Two things can be absent, my panel and the selector inside it. The conditional turns a
    // missing panel into null, so the single test covers both cases and the values are dropped in
    // either.
    if (TTMyChipSelect* select = getMyTable() ? getMyTable()->getChipSelect() : nullptr)
        select->refreashChipGold(values);
}

void TTZGameLayer::chipSelectCheckCanSelectChip() {
    if (TTMyChipSelect* select = getMyTable() ? getMyTable()->getChipSelect() : nullptr) select->checkCanSelectChip();
}

// --- room board, wall and dice ---

void TTZGameLayer::roomBoardEnterNewRoom(const std::string& name) {
    if (TTRoomBoard* board = getRoomBorad()) board->enterNewRoom(name);
}

void TTZGameLayer::standInitCardStand() {
    if (TTPlayMJStand* stand = getPlayMJStand()) stand->initCardStand();
}

void TTZGameLayer::standShuffleCardStart() {
    if (TTPlayMJStand* stand = getPlayMJStand()) stand->shuffleCardStart();
}

void TTZGameLayer::shaiziStartRock() {
    if (TTPlayShaizi* dice = getPlayShaizi()) dice->startRock();
}

// --- desk clock, menu, tips and banners ---

void TTZGameLayer::deskInfoSetGameStatusTime(std::int32_t phase, std::int32_t seconds, bool waiting) {
    // The three values go through as they come, with no range check on the phase or the seconds,
    // so the caller has to pass values the clock can show.
    if (TTDeskInfo* desk = getDeskInfo()) desk->setGameStatusTime(phase, seconds, waiting);
}

void TTZGameLayer::deskInfoSetEntryMiddleTip() {
    if (TTDeskInfo* desk = getDeskInfo()) desk->setEntryMiddleTip();
}

void TTZGameLayer::deskMenuRefreashSZMenuStatus() {
    if (TTDeskMenu* menu = getDeskMenu()) menu->refreashSZMenuStatus();
}

void TTZGameLayer::statusTipXzStartTip() {
    if (TTPlayStatusTip* tip = getPlayStatusTip()) tip->xzStartTip();
}

void TTZGameLayer::statusTipXzStopTip() {
    if (TTPlayStatusTip* tip = getPlayStatusTip()) tip->xzStopTip();
}

void TTZGameLayer::statisticTipZJTP() {
    // This and statisticTipZJTS() go to the same widget with the same signature and differ only in
    // the method called, so swapping them would still compile.
    if (TTPlayStatisticTip* banner = getPlayStatisticTip()) banner->ZJTP_Tip();
}

void TTZGameLayer::statisticTipZJTS() {
    if (TTPlayStatisticTip* banner = getPlayStatisticTip()) banner->ZJTS_Tip();
}

void TTZGameLayer::bigWinnerDisplay() {
    if (TTPlayBigWinner* winner = getPlayBigWinner()) winner->display();
}

// --- seats ---

void TTZGameLayer::playerRefreash() {
    if (TTPlayerManage* seats = getPlayerManage()) seats->playerRefreash();
}

void TTZGameLayer::zjRefreash(bool withEntryEffect) {
    if (TTPlayerManage* seats = getPlayerManage()) seats->zjRefreash(withEntryEffect);
}

bool TTZGameLayer::isNextNewZJ() const {
    // Without a seat list the answer is false, which a caller cannot tell from a real "no". The
    // list has to be tested first, since && then skips the call on a null pointer.
    TTPlayerManage* seats = getPlayerManage();
    return seats && seats->isNextNewZJ();
}

void TTZGameLayer::seatSetUserGold(int view, std::int64_t gold) {
    // The lookup fails in two ways, no seat list or no seat for this view, and both end as null
    // and drop the update. Callers of this method cannot choose the second argument of
    // setUserGold(), which is fixed to false.
    if (bets::BetSeat* seat = getPlayerManage() ? getPlayerManage()->seatByView(view) : nullptr)
        seat->setUserGold(gold, false);
}

void TTZGameLayer::seatThrowChipMove(int view, std::size_t area) {
    // The area comes as an unsigned index and the seat takes an int; area indexes are tiny, so the
    // cast loses nothing.
    if (bets::BetSeat* seat = getPlayerManage() ? getPlayerManage()->seatByView(view) : nullptr)
        seat->throwChipMove(static_cast<int>(area));
}

// The head's middle on the screen: the seats stand in the seat list, which stands at the layer's origin.
eng::Vec2 TTZGameLayer::seatHeadPoint(int view) const {
    TTPlayerManage* seats = getPlayerManage();
    bets::BetSeat* seat = seats ? seats->seatByView(view) : nullptr;
    // The caller gets a point in every case: with no seat list or no seat for the view it is the
    // middle of the visible area, (400, 225) for a size of 800 by 450.
    if (!seat) return {visible_.width / 2, visible_.height / 2};
    // The conversion goes through the seat list because the head's point is given in the list's
    // space. Converting it with the seat itself would add the seat's position a second time.
    return seats->convertToWorldSpace(seat->getHeadMiddlePos());
}

// --- the hands ---

void TTZGameLayer::cardsDisplayAllCard() {
    if (TTPlayMJCardMange* cards = getPlayMJCardManage()) cards->displayAllCard();
}

void TTZGameLayer::cardsSendCardStart() {
    if (TTPlayMJCardMange* cards = getPlayMJCardManage()) cards->sendCardStart();
}

void TTZGameLayer::cardsOpenCardStart() {
    if (TTPlayMJCardMange* cards = getPlayMJCardManage()) cards->openCardStart();
}

float TTZGameLayer::cardsGetOpenAllCardTime() const {
    TTPlayMJCardMange* cards = getPlayMJCardManage();
    // Zero stands for "no hands to open", so a delay built on this value becomes no delay when the
    // widget is missing.
    return cards ? cards->getOpenAllCardTime() : 0;
}

void TTZGameLayer::cardsCollectMyWLGold() {
    if (TTPlayMJCardMange* cards = getPlayMJCardManage()) cards->collectMyWLGold();
}

// --- betting areas and chip piles ---

void TTZGameLayer::xzRectGameXZInfoInit() {
    // The amounts are read from the logic's data, so that data must be up to date before this
    // call. It also starts the tick that later count-ups run on.
    if (TTPlayXZRectMange* areas = getXZRectManage()) areas->gameXZInfoInit();
}

void TTZGameLayer::xzRectGameXZMenuEnable(bool enable) {
    // This is the switch for betting by touch: while the menu is hidden the area manager ignores
    // touches, and a held press ends at its next repeat.
    if (TTPlayXZRectMange* areas = getXZRectManage()) areas->gameXZMenuEnable(enable);
}

void TTZGameLayer::xzRectRefreashXZInfo() {
    // No amounts are passed; the areas read them from the logic's data, which therefore has to be
    // updated first. A total not above the one already aimed at changes nothing.
    if (TTPlayXZRectMange* areas = getXZRectManage()) areas->refreashXZInfo();
}

void TTZGameLayer::xzRectGameXZStop() {
    if (TTPlayXZRectMange* areas = getXZRectManage()) areas->gameXZStop();
}

void TTZGameLayer::xzRectGameEndWinLight() {
    // The area results must already be in the logic's data, since the areas with a result above 0
    // are picked from there.
    if (TTPlayXZRectMange* areas = getXZRectManage()) areas->gameEndWinLight();
}

void TTZGameLayer::xzStackGameXZStart() {
    if (TTPlayXZStackMange* piles = getXZStackManage()) piles->gameXZStart();
}

void TTZGameLayer::xzStackMyXZResult(const BetShown& bet) {
    if (TTPlayXZStackMange* piles = getXZStackManage()) piles->myXZResult(bet);
}

void TTZGameLayer::xzStackPlayerXZResult(const BetShown& bet, eng::Vec2 from) {
    // Another player's bet has to bring its starting point in `from`, while my own bet in
    // xzStackMyXZResult() is handed over without one.
    if (TTPlayXZStackMange* piles = getXZStackManage()) piles->playerXZResult(bet, from);
}

void TTZGameLayer::xzStackGamePushData(const std::array<std::int64_t, kAreas>& totals) {
    if (TTPlayXZStackMange* piles = getXZStackManage()) piles->gamePushData(totals);
}

void TTZGameLayer::xzStackZjCollectChip() {
    if (TTPlayXZStackMange* piles = getXZStackManage()) piles->zjCollectChip();
}

void TTZGameLayer::xzStackPlayerCollectChip() {
    if (TTPlayXZStackMange* piles = getXZStackManage()) piles->playerCollectChip();
}

// --- the banker queue dialog, when open ---

void TTZGameLayer::szLayerRefreashButton() {
    // A closed dialog is an ordinary case here. The refresh is not remembered, so a dialog opened
    // later has to read the current state by itself.
    if (TTSZLayer* queue = getSZLayer()) queue->changeSZStatus();
}

void TTZGameLayer::szLayerReloadList() {
    if (TTSZLayer* queue = getSZLayer()) queue->initTableView();
}

} // namespace hall::banker
