// The Sichuan table layer's share of the table for my hand, the claim panel, the deal, the swap of three and the
// missing suit: it builds those children under their tags and hands each of the logic's calls about a hand to my
// hand for view 0 and to the opponents' hands of the desk area for views 1 to 3.
#include <eng/scene/Scene.h>

#include "sichuan/logic/XLCHGameLogic.h"
#include "sichuan/view/XLCHGameLayer.h"
#include "sichuan/view/desk/XLCHGameThrowCard.h"
#include "sichuan/view/desk/XLCHPlayerCardLayer.h"
#include "sichuan/view/effects/XLCHDingQue.h"
#include "sichuan/view/effects/XLCHGameStartSendCard.h"
#include "sichuan/view/effects/XLCHSwapCardAnima.h"
#include "sichuan/view/hand/XLCHMyCardLayer.h"
#include "sichuan/view/hand/XLCHMyCardOprate.h"
#include "sichuan/view/seats/XLCHGameWait.h"

namespace hall::sichuan {

// Routes what happens to the hands to the children that show it, each looked up by tag at the
// moment of the call. The hand* methods split on the view: 0 goes to my hand, any other number to
// the opponent* methods. The hands* methods serve my hand first and then all opponents. Calls that
// need the hand model also check logic_ and do nothing without it, while the rest pass their
// arguments straight on. The claim panel belongs to my hand, so it is reached through that layer
// and not by a tag of its own.
void XLCHGameLayer::initHandViews() {
    eng::RefPtr<XLCHMyCardLayer> mine = XLCHMyCardLayer::create();
    if (mine) {
        mine->setParentLayer(this);
        mine->setGameLogic(logic_.get());
        // The waiting panel's swap confirm hands my three picks on, and is enabled while three of one suit are up.
        mine->setSwapButtonListener([this](bool enabled) {
            // The waiting panel is looked up on each call and not captured, so it may be built
            // later than my hand or be absent; then the change is dropped.
            if (XLCHGameWait* wait = getXLCHGameWait()) wait->changeSwapBtnStatus(enabled);
        });
        // The move gives up the local reference, so the wiring above has to come first; from here
        // on the hand is reached through the returned pointer.
        XLCHMyCardLayer* hand = addTableChild(std::move(mine), TableTag::MyCard, TableZ::MyCard);
        setSwapConfirm([hand] { return hand->confirmSwap(); });
    }
    if (eng::RefPtr<XLCHGameStartSendCard> deal = XLCHGameStartSendCard::create()) {
        // As with my hand, the parent is set before the move hands the reference over; the swap
        // and missing suit children below follow the same order.
        deal->setParentLayer(this);
        addTableChild(std::move(deal), TableTag::StartSendCard, TableZ::StartSendCard);
    }
    if (eng::RefPtr<XLCHSwapCardAnima> swap = XLCHSwapCardAnima::create()) {
        swap->setParentLayer(this);
        addTableChild(std::move(swap), TableTag::SwapCard, TableZ::SwapCard);
    }
    if (eng::RefPtr<XLCHDingQue> missing = XLCHDingQue::create()) {
        missing->setParentLayer(this);
        addTableChild(std::move(missing), TableTag::DingQue, TableZ::DingQue);
    }
}

// Only the contents go: the children stay under their tags, so the next hand uses them again
// without another initHandViews.
void XLCHGameLayer::clearHandViews() {
    if (XLCHMyCardLayer* mine = getMyCardLayer()) mine->clear();
    if (XLCHGameStartSendCard* deal = getXLCHGameStartSendCard()) deal->clear();
    if (XLCHSwapCardAnima* swap = getSwapCardAnima()) swap->clear();
    if (XLCHDingQue* missing = getDingQue()) missing->clean();
}

XLCHMyCardLayer* XLCHGameLayer::getMyCardLayer() const { return child<XLCHMyCardLayer>(TableTag::MyCard); }
XLCHMyCardOprate* XLCHGameLayer::getMyCardOperate() const {
    // Without my hand there is no claim panel either, so claimClear and claimOffer then do
    // nothing.
    XLCHMyCardLayer* mine = getMyCardLayer();
    return mine ? mine->getMyCardOperate() : nullptr;
}
XLCHGameStartSendCard* XLCHGameLayer::getXLCHGameStartSendCard() const {
    return child<XLCHGameStartSendCard>(TableTag::StartSendCard);
}
XLCHSwapCardAnima* XLCHGameLayer::getSwapCardAnima() const { return child<XLCHSwapCardAnima>(TableTag::SwapCard); }
XLCHDingQue* XLCHGameLayer::getDingQue() const { return child<XLCHDingQue>(TableTag::DingQue); }

// My rows, the three opponents' melds and won tiles, and the discards.
void XLCHGameLayer::changeAllDeskSameCard(std::uint8_t tile, bool on) {
    // The same flag goes to every area, so a call with on set to false has to name the same tile
    // as the call that set the marks.
    if (XLCHMyCardLayer* mine = getMyCardLayer()) mine->updateSelCardSameCard(tile, on);
    for (int view = 1; view < kViews; ++view)
        if (XLCHOpponentCardLayer* hand = getOpponentCardLayer(view)) hand->updateSelCardSameCard(tile, on);
    if (XLCHGameThrowCard* desk = getThrowCardOnDesk()) desk->updateSelCardSameCard(tile, on);
}

void XLCHGameLayer::myDiscardFlies(std::uint8_t tile, eng::Vec2 from) {
    if (XLCHGameThrowCard* desk = getThrowCardOnDesk()) desk->throwMyCardToDesk(tile, from);
}

// Without a discard area there is nothing to compare: the rebuild from the hand model brings my hand in line.
int XLCHGameLayer::myDiscardShown() const {
    const XLCHGameThrowCard* desk = getThrowCardOnDesk();
    return desk ? desk->checkPlayerOutCard(0) : 1;
}

void XLCHGameLayer::myDiscardsReload() {
    // Refills my view alone and leaves the opponents' discards as they are, while discardsSnapshot
    // empties the area and refills all four.
    if (XLCHGameThrowCard* desk = getThrowCardOnDesk()) desk->updatePlayerOutCard(0, true);
}

// --- my hand ---

void XLCHGameLayer::myHandDeal() {
    XLCHMyCardLayer* mine = getMyCardLayer();
    if (!mine || !logic_) return;
    const XLCHGameLogicData& d = logic_->getGameLogicData();
    // Only the first handCount[0] entries of the model's array are passed on: with a count of 13,
    // entries 0 to 12. The span copies nothing, and the count must not exceed the array's size.
    mine->getMyCardLogic().addSendCards(std::span<const std::uint8_t>(d.hand[0].data(), d.handCount[0]));
}

void XLCHGameLayer::mySetCanTouch(bool on) {
    if (XLCHMyCardLayer* mine = getMyCardLayer()) mine->setCanTouch(on);
}

void XLCHGameLayer::myOutCardResult() {
    XLCHMyCardLayer* mine = getMyCardLayer();
    if (!mine || !logic_) return;
    // The logic passes no record for my own discard, so one is put together from the model. The
    // current tile and the action mask must therefore already be those of this discard when the
    // call comes.
    XLCH_MSG_SC_OutCardResult record;
    record.chair = logic_->getMyChairID();
    record.tile = logic_->getGameLogicData().currentTile;
    record.mask = logic_->getGameLogicData().actionMask;
    mine->gameMyOutCardResult(record);
}

// For another seat's discard the record is passed on as it came, unlike myOutCardResult, which
// fills its own from the model.
void XLCHGameLayer::myOfferClaim(const XLCH_MSG_SC_OutCardResult& record) {
    if (XLCHMyCardLayer* mine = getMyCardLayer()) mine->gameOtherOutCardResult(record);
}

void XLCHGameLayer::myTrustResult(bool on, std::uint8_t flag) {
    if (XLCHMyCardLayer* mine = getMyCardLayer()) mine->gameTrustResult(on, flag);
}

void XLCHGameLayer::myShowDefaultSwap(const std::array<std::uint8_t, 3>& tiles) {
    // The count of 3 matches the fixed size of the array, so the two have to change together.
    if (XLCHMyCardLayer* mine = getMyCardLayer()) mine->showDefaultSwapCard(tiles, 3);
}

void XLCHGameLayer::mySortAndGreyMissing() {
    XLCHMyCardLayer* mine = getMyCardLayer();
    if (!mine || !logic_) return;
    // The sort comes first because the steps after it work on the row: greying before the sort
    // would mark tiles by places they are about to leave.
    mine->getMyCardLogic().sortCardData(logic_->getGameLogicData());
    mine->setCardSelectNone(false);
    mine->handCardGrayAllByQueSe();
}

void XLCHGameLayer::myHandGameEnd() {
    if (XLCHMyCardLayer* mine = getMyCardLayer()) mine->gameEnd();
}

// --- every hand: mine for view 0, the desk's for the others ---

void XLCHGameLayer::handDraw(int view, const XLCH_MSG_SC_SendCard& record) {
    // View 2, for example, goes through opponentDraw to the second opponent's layer, while a view
    // outside 0 to 3 finds no hand there and is dropped.
    if (view != 0) return opponentDraw(view, record);
    if (XLCHMyCardLayer* mine = getMyCardLayer()) mine->gameSendCard(record);
}

void XLCHGameLayer::handOperation(int view, const XLCH_MSG_SC_OperateResult& record) {
    if (view != 0) return opponentOperation(view, record);
    if (XLCHMyCardLayer* mine = getMyCardLayer()) mine->gameOpResult(record);
}

void XLCHGameLayer::handDelRobbedKong(int view, std::uint8_t tile) {
    if (view != 0) return opponentDelRobbedKong(view, tile);
    if (XLCHMyCardLayer* mine = getMyCardLayer()) mine->delJiaGangCard(tile);
}

void XLCHGameLayer::handsGameStart() {
    // There is no early return when my hand is missing, so the opponents' hands still start.
    if (XLCHMyCardLayer* mine = getMyCardLayer()) mine->gameStart();
    opponentsGameStart();
}

void XLCHGameLayer::handsEndDisplay() {
    if (XLCHMyCardLayer* mine = getMyCardLayer()) mine->gameEndDisplayCard();
    opponentsEndDisplay();
}

void XLCHGameLayer::handSnapshot(int view) {
    if (view != 0) return opponentSnapshot(view);
    // My hand gets no clear from here, whereas opponentSnapshot clears an opponent's hand before
    // rebuilding it.
    if (XLCHMyCardLayer* mine = getMyCardLayer()) mine->gameSecenPlayingData();
}

// --- the claim panel ---

void XLCHGameLayer::claimClear() {
    if (XLCHMyCardOprate* panel = getMyCardOperate()) panel->clear();
}

void XLCHGameLayer::claimOffer(std::uint32_t operation) {
    // The operation value is handed on whole; the panel works out what to offer from it.
    if (XLCHMyCardOprate* panel = getMyCardOperate()) panel->setOpAction(operation);
}

// --- the deal, the swap, the missing suit ---

void XLCHGameLayer::dealAnimaStart() {
    if (XLCHGameStartSendCard* deal = getXLCHGameStartSendCard()) deal->start();
}

void XLCHGameLayer::dealAnimaClear() {
    if (XLCHGameStartSendCard* deal = getXLCHGameStartSendCard()) deal->clear();
}

void XLCHGameLayer::swapChoosing(bool on) {
    if (XLCHSwapCardAnima* swap = getSwapCardAnima()) swap->changePlayerSelCardStatus(on);
}

void XLCHGameLayer::swapAnimaStart() {
    if (XLCHSwapCardAnima* swap = getSwapCardAnima()) swap->swapAnimaStart();
}

void XLCHGameLayer::dingQueStart() {
    if (XLCHDingQue* missing = getDingQue()) missing->showDQStart();
}

void XLCHGameLayer::dingQueResult() {
    if (XLCHDingQue* missing = getDingQue()) missing->showDQResult();
}

// The array is indexed by view, as its name says, although its type is named for chairs: entry 0
// is my suit. A caller holding values by chair has to convert them first.
void XLCHGameLayer::dingQueShowAll(const PerChair<std::int32_t>& suitsByView) {
    if (XLCHDingQue* missing = getDingQue()) missing->showAllPlayerDQResult(suitsByView);
}

void XLCHGameLayer::dingQueClean() {
    // The same step as in clearHandViews, on its own, so the missing suit display can go while the
    // hands stay on the table.
    if (XLCHDingQue* missing = getDingQue()) missing->clean();
}

} // namespace hall::sichuan
