// The four hands of the banker table.
#include "banker/view/cards/TTPlayMJCardMange.h"

#include <eng/action/Actions.h>

#include "banker/logic/TTZGameLogic.h"
#include "banker/logic/TTZGameLogicData.h"
#include "banker/view/BankerTable.h"
#include "banker/view/stand/TTPlayMJStand.h"

namespace hall::banker {

namespace {
// The round's tiles and kinds list the banker's hand first, then the areas': hand i's two bytes start here.
std::size_t firstByteOf(int hand) {
    // The banker's pair leads, so hand 3 starts at byte 0, hand 0 at byte 2, hand 1 at byte 4 and
    // hand 2 at byte 6. Tiles and kinds are both read through this one mapping.
    return hand == TTPlayMJCardMange::kBankerHand ? 0 : static_cast<std::size_t>(2 * (hand + 1));
}
} // namespace

bool TTPlayMJCardMange::init(BankerTable& table) {
    if (!eng::Node::init()) return false;
    table_ = &table;
    for (int index = 0; index < kHands; ++index) {
        eng::RefPtr<TTPlayMJCard> hand = TTPlayMJCard::create(table);
        if (!hand) return false;
        const HandPoints& points = kHandPoints[static_cast<std::size_t>(index)];
        const float y = table.midY(points.dy);
        hand->setBasePoint({points.x0, y}, {points.x1, y});
        hand->setZJCard(index == kBankerHand);
        hand->setMJCardIndx(index);
        // The array keeps plain pointers; addChild below makes the hand a child of this node,
        // which keeps it alive. The other methods use the entries without a null check, so they
        // need an init that returned true.
        hands_[static_cast<std::size_t>(index)] = hand.get();
        addChild(hand, kHandZ, eng::toNumber(Tag::Hand) + index);
    }
    return true;
}

TTPlayMJCard* TTPlayMJCardMange::getMJCard(int index) const {
    return index >= 0 && index < kHands ? hands_[static_cast<std::size_t>(index)] : nullptr;
}

void TTPlayMJCardMange::giveTiles() {
    const auto& tiles = table_->data().getHandTiles();
    for (int index = 0; index < kHands; ++index) {
        const std::size_t first = firstByteOf(index);
        getMJCard(index)->setCardData(tiles[first], tiles[first + 1]);
    }
}

void TTPlayMJCardMange::displayAllCard() {
    giveTiles();
    for (TTPlayMJCard* hand : hands_) hand->displayAllCard();
}

void TTPlayMJCardMange::sendCardStart() {
    // The chained steps wait on this node, so a step still pending from an earlier deal or opening
    // is dropped before the counters restart.
    stopAllActions();
    giveTiles();
    dealt_ = 0;
    // The round data drops a deal whose dice hand is past the banker's; the modulo only keeps the index a hand.
    nextDeal_ = table_->data().getDiceHand() % kHands;
    sendCardNext();
}

// Deals one hand and then schedules itself, until the call that finds four hands dealt. With dice
// hand 2 the order is 2, 3, 0, 1, and the last hand starts 3 × 0.35 = 1.05 s after the first.
void TTPlayMJCardMange::sendCardNext() {
    if (dealt_ >= kHands) return;
    TTPlayMJCard* hand = getMJCard(nextDeal_);
    if (table_->stand) {
        hand->sendCardStart(table_->stand->getCurSendCardPoint());
        table_->stand->sendDoubleCard();
    } else {
        // With no stand to deal from, the tiles start at the hand's own first point and the round
        // of four goes on as usual.
        hand->sendCardStart(hand->getFirstPoint());
    }
    ++dealt_;
    nextDeal_ = (nextDeal_ + 1) % kHands;
    runLater(*this, kDealPause, [this] { sendCardNext(); });
}

void TTPlayMJCardMange::openCardStart() {
    stopAllActions();
    const TTZGameLogicData& data = table_->data();
    giveTiles();
    const auto& kinds = data.getHandKinds();
    for (int index = 0; index < kHands; ++index) {
        const std::size_t first = firstByteOf(index);
        // The area results are indexed only with 0 to 2; index 3 takes the banker multiple
        // instead.
        const std::int32_t result =
            index == kBankerHand ? data.getZJBeiLv() : data.getAreaResult()[static_cast<std::size_t>(index)];
        getMJCard(index)->setCardType(kinds[first], kinds[first + 1], result);
    }
    nextOpen_ = kBankerHand;
    opened_ = 0;
    openTime_ = 0;
    openCardNext();
}

void TTPlayMJCardMange::openCardNext() {
    if (opened_ >= kHands) return;
    TTPlayMJCard* hand = getMJCard(nextOpen_);
    // Read before openAllCard starts the flips, since the pause depends on how many tiles already
    // lie open.
    const float pause = hand->getOpenedCardNum() > 0 ? kOpenPauseOneUp : kOpenPauseNoneUp;
    hand->openAllCard();
    // Reckoned as if all four hands took this hand's pause: 4 × 2.2 = 8.8 s with no tile up, 4 ×
    // 1.8 = 7.2 s otherwise. The first step runs inside openCardStart, so the time can be read as
    // soon as that returns.
    openTime_ = kHands * pause;
    ++opened_;
    nextOpen_ = (nextOpen_ + 1) % kHands;
    runLater(*this, pause, [this] { openCardNext(); });
}

void TTPlayMJCardMange::collectMyWLGold() {
    // The banker's hand is left out, because its result is a multiple and not an amount of gold.
    for (int index = 0; index < kBankerHand; ++index) getMJCard(index)->wlGoldRun();
    // The wait matches a hand's collect times, 0.3 s up, 0.2 s of pause and 0.6 s across, so my
    // gold is refreshed when the numbers have arrived.
    runLater(*this, kCollectEnd, [this] { collectMyWLEnd(); });
}

void TTPlayMJCardMange::collectMyWLEnd() { table_->logic.refreashMyTableGold(); }

void TTPlayMJCardMange::clear() {
    stopAllActions();
    nextDeal_ = dealt_ = 0;
    nextOpen_ = kBankerHand;
    opened_ = 0;
    openTime_ = 0;
    for (TTPlayMJCard* hand : hands_) hand->clear();
}

} // namespace hall::banker
