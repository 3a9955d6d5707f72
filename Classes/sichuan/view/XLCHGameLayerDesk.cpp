// The Sichuan table layer's share of the table for the desk: the discard area of the four seats and the three
// opponents' hand views with their melds and won tiles, built under their tags and driven from the hand model.
#include "sichuan/view/XLCHGameLayer.h"

#include "sichuan/logic/XLCHGameLogic.h"
#include "sichuan/view/desk/XLCHGameThrowCard.h"
#include "sichuan/view/desk/XLCHPlayerCardLayer.h"

namespace hall::sichuan {

// Puts the discard area and the three opponents' hands on the table, then finds each one again by
// its tag whenever a call comes in. Calls name a seat by its view number: getOpponentCardLayer
// turns 1 to 3 into the matching child and answers null for any other number, so a call for such a
// view, or for a child that was not built, does nothing. View 0, my own seat, has its tiles in the
// discard area but no hand here; the hand* methods of this class send only the other views to the
// opponent* methods.
void XLCHGameLayer::initDeskViews() {
    if (XLCHGameThrowCard* desk = addTableChild(XLCHGameThrowCard::create(), TableTag::ThrowCard, TableZ::ThrowCard)) {
        desk->setParentLayer(this);
        desk->setGameLogic(getGameLogic());
    }
    // The three hands are different types, so each is held as a reference to their common base and
    // one loop can place and wire them all.
    const std::pair<eng::RefPtr<XLCHOpponentCardLayer>, std::pair<TableTag, TableZ>> hands[] = {
        {XLCHPlayerCardLayer::create(), {TableTag::PlayerCard1, TableZ::PlayerCard1}},
        {XLCHPlayerCardLayer2::create(), {TableTag::PlayerCard2, TableZ::PlayerCard2}},
        {XLCHPlayerCardLayer3::create(), {TableTag::PlayerCard3, TableZ::PlayerCard3}},
    };
    for (const auto& [hand, place] : hands)
        if (XLCHOpponentCardLayer* view = addTableChild(hand, place.first, place.second)) {
            view->setParentLayer(this);
            view->setGameLogic(getGameLogic());
        }
}

void XLCHGameLayer::clearDeskViews() {
    if (XLCHGameThrowCard* desk = getThrowCardOnDesk()) desk->clear();
    for (int view = 1; view <= 3; ++view)
        if (XLCHOpponentCardLayer* hand = getOpponentCardLayer(view)) hand->clear();
}

XLCHGameThrowCard* XLCHGameLayer::getThrowCardOnDesk() const { return child<XLCHGameThrowCard>(TableTag::ThrowCard); }
XLCHPlayerCardLayer* XLCHGameLayer::getPlayerCardLayer() const {
    return child<XLCHPlayerCardLayer>(TableTag::PlayerCard1);
}
XLCHPlayerCardLayer2* XLCHGameLayer::getPlayerCardLayer2() const {
    return child<XLCHPlayerCardLayer2>(TableTag::PlayerCard2);
}
XLCHPlayerCardLayer3* XLCHGameLayer::getPlayerCardLayer3() const {
    return child<XLCHPlayerCardLayer3>(TableTag::PlayerCard3);
}

// Callers rely on the null answer instead of checking the range: huAnimaStart passes 0 for a chair
// that did not act and skips it on the null it gets back.
XLCHOpponentCardLayer* XLCHGameLayer::getOpponentCardLayer(int view) const {
    switch (view) {
    case 1:
        return getPlayerCardLayer();
    case 2:
        return getPlayerCardLayer2();
    case 3:
        return getPlayerCardLayer3();
    default:
        return nullptr;
    }
}

void XLCHGameLayer::oppSetCount(int view, int count) {
    if (XLCHOpponentCardLayer* hand = getOpponentCardLayer(view)) hand->setDealtCount(count);
}

void XLCHGameLayer::oppThrowOutCard(int view, std::uint8_t tile) {
    if (XLCHOpponentCardLayer* hand = getOpponentCardLayer(view)) hand->throwOutCard(tile);
}

void XLCHGameLayer::oppSeeThrough(const XLCH_MSG_SC_LookCard& record) {
    for (int view = 1; view <= 3; ++view)
        if (XLCHOpponentCardLayer* hand = getOpponentCardLayer(view)) hand->gameDJToushiResult(record);
}

void XLCHGameLayer::oppRefreshWinningMarks() {
    for (int view = 1; view <= 3; ++view)
        if (XLCHOpponentCardLayer* hand = getOpponentCardLayer(view)) hand->changeTSTingCardInfo();
}

void XLCHGameLayer::discardsRemoveClaimed(int providerView, std::uint32_t operation) {
    // The operation is compared as a whole, not bit by bit: only a value equal to kWinOnDiscard
    // leaves the tile on the desk.
    XLCHGameThrowCard* desk = getThrowCardOnDesk();
    if (!desk) return;
    // A won discard stays for the win show to light, then take.
    if (operation != Op::kWinOnDiscard) desk->deleteOperateCard(providerView, operation);
}

void XLCHGameLayer::discardsClearArrow() {
    if (XLCHGameThrowCard* desk = getThrowCardOnDesk()) desk->clearCardArrow();
}

void XLCHGameLayer::discardsSnapshot() {
    XLCHGameThrowCard* desk = getThrowCardOnDesk();
    if (!desk) return;
    // The area is emptied first, so the four views, mine included, are filled from nothing and no
    // tile of the earlier state stays behind.
    desk->clear();
    for (int view = 0; view < kViews; ++view) desk->updatePlayerOutCard(view, true);
}

void XLCHGameLayer::opponentDraw(int view, const XLCH_MSG_SC_SendCard& record) {
    if (XLCHOpponentCardLayer* hand = getOpponentCardLayer(view)) hand->gameSendCard(record);
}

void XLCHGameLayer::opponentOperation(int view, const XLCH_MSG_SC_OperateResult& record) {
    if (XLCHOpponentCardLayer* hand = getOpponentCardLayer(view)) hand->gameOpResult(record);
}

void XLCHGameLayer::opponentDelRobbedKong(int view, std::uint8_t tile) {
    if (XLCHOpponentCardLayer* hand = getOpponentCardLayer(view)) hand->delJiaGangCard(tile);
}

void XLCHGameLayer::opponentsGameStart() {
    for (int view = 1; view <= 3; ++view)
        if (XLCHOpponentCardLayer* hand = getOpponentCardLayer(view)) hand->gameStart();
}

void XLCHGameLayer::opponentsEndDisplay() {
    for (int view = 1; view <= 3; ++view)
        if (XLCHOpponentCardLayer* hand = getOpponentCardLayer(view)) hand->gameEndDisplayCard();
}

void XLCHGameLayer::opponentSnapshot(int view) {
    if (XLCHOpponentCardLayer* hand = getOpponentCardLayer(view)) {
        // The clear must come before the rebuild, or what the hand showed before the snapshot
        // could mix with the restored state.
        hand->clear();
        hand->gameSecenPlayingData();
    }
}

} // namespace hall::sichuan
