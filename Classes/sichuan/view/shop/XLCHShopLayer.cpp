// The Sichuan shop's offers, requests, question and closing.
#include "sichuan/view/shop/XLCHShopLayer.h"

#include "sichuan/logic/XLCHGameLogic.h"
#include "sichuan/view/XLCHGameLayer.h"
#include "table/mahjong/view/MahjongShopOffers.h"

namespace hall::sichuan {

// Feeds the shared shop dialog with the lists the logic holds and passes purchases back to it,
// reaching it through the parent layer, which must be set for offers to appear.
XLCHGameLogic* XLCHShopLayer::logic() const { return parent_ ? parent_->getGameLogic() : nullptr; }

// Converted anew from the logic's list at each call; without a parent or a logic the list is
// empty.
std::vector<table::ShopOffer> XLCHShopLayer::goldOffers() const {
    XLCHGameLogic* game = logic();
    return game ? mjtable::shopOffersOf(game->getQuickBuyGoldInfo()) : std::vector<table::ShopOffer>{};
}

std::vector<table::ShopOffer> XLCHShopLayer::propOffers() const {
    XLCHGameLogic* game = logic();
    return game ? mjtable::shopOffersOf(game->getQuickBuySingleDJInfo()) : std::vector<table::ShopOffer>{};
}

std::optional<XLCHShopLayer::PropArt> XLCHShopLayer::propArt(std::int32_t propId) const {
    return mjtable::shopPropArt(propId);
}

// The type decides which request the offer id belongs to, since gold and props are bought by
// different calls.
void XLCHShopLayer::buy(table::BuyType type, std::int32_t offerId) {
    XLCHGameLogic* game = logic();
    if (!game) return;
    if (type == table::BuyType::Gold) game->buyGold(offerId);
    if (type == table::BuyType::Prop) game->buySingleProp(offerId);
}

void XLCHShopLayer::askToPay(table::BuyType type, std::function<void()> pay) {
    askToPayOn(parent_, type, std::move(pay));
}

// Without a parent there is neither a relief check nor a layer to clean.
void XLCHShopLayer::closing() {
    if (!parent_) return;
    parent_->checkBankrupt();
    parent_->cleanGameLayer(static_cast<int>(TableTag::Shop));
}

} // namespace hall::sichuan
