// The two-player table's shop: its offers, requests and questions.
#include "mahjong/view/shop/MJShopLayer.h"

#include "app/Texts.h"
#include "mahjong/logic/MJGameLogic.h"
#include "mahjong/view/MJGameLayer.h"
#include "table/mahjong/view/MahjongShopOffers.h"

namespace hall::mahjong {

// Connects the shared shop dialog to this table: offers are converted from the logic's records
// each time they are asked for, purchases go out through the logic's message sender, and payment
// questions and closing go to the table layer. The logic is looked up on each use, the directly
// set one first.
MJGameLogic* MJShopLayer::logic() const {
    if (logic_) return logic_;
    return parent_ ? parent_->getGameLogic() : nullptr;
}

std::vector<table::ShopOffer> MJShopLayer::goldOffers() const {
    MJGameLogic* game = logic();
    // Without a logic the shop gets an empty list instead of an error.
    return game ? mjtable::shopOffersOf(game->getQuickBuyGoldInfo()) : std::vector<table::ShopOffer>{};
}

std::vector<table::ShopOffer> MJShopLayer::propOffers() const {
    MJGameLogic* game = logic();
    return game ? mjtable::shopOffersOf(game->getQuickBuySingleDJInfo()) : std::vector<table::ShopOffer>{};
}

std::optional<MJShopLayer::PropArt> MJShopLayer::propArt(std::int32_t propId) const {
    return mjtable::shopPropArt(propId);
}

void MJShopLayer::buy(table::BuyType type, std::int32_t offerId) {
    MJGameLogic* game = logic();
    if (!game) return;
    if (type == table::BuyType::Gold) game->getGameMsg()->sendQuickBuyGoldMsg(offerId);
    if (type == table::BuyType::Prop) game->getGameMsg()->sendQuickBuyDJSingleMsg(offerId);
}

void MJShopLayer::askToPay(table::BuyType type, std::function<void()> pay) {
    askToPayOn(parent_, type, std::move(pay));
}

void MJShopLayer::closing() {
    if (!parent_) return;
    parent_->checkBankrupt();
    // Kept last: the table may release this shop here, so no member may be used afterwards.
    parent_->cleanGameLayer(static_cast<int>(TableTag::Shop));
}

} // namespace hall::mahjong
