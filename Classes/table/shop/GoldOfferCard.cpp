// A gold offer's card.
#include "table/shop/GoldOfferCard.h"

#include <cstdio>

#include "utils/ui/Anchors.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::table {

namespace {
// Builds a gold offer's card as a menu button with its goods, amount and price laid on it.
// addGoldOfferCard makes the button first, because the pieces are placed from its size, then hands
// each piece to addOnCard, which leaves out a null one and keeps the rest.
enum Z : int { kGoods = 100, kAmount = 101, kPrice = 103 };
} // namespace

const GoldOfferArt kGoldOfferArt{
    .card = "pcbz_db.png",
    .goods = "com_icon_sc_0%d.png",
    .amount = {{"lobFont/game_shop_name_num.png", 18, 27, U'0'}, "game_shop_give_wan.png", "game_shop_gold_text.png"},
    .price = {"lobFont/buy_yb_price_num.png", 16, 22, U'0'},
    .gem = "com_icon_s_gem.png",
};

void addOnCard(eng::Node& card, const eng::RefPtr<eng::Node>& node, eng::Vec2 at, int z) {
    if (!node) return;
    node->setAnchorPoint(anchor::kMiddle);
    node->setPosition(at);
    card.addChild(node, z);
}

eng::MenuItem* addGoldOfferCard(eng::Node& list, const GoldOfferArt& art, const ShopOffer& offer, std::size_t place,
                                eng::Vec2 at, int tag, eng::MenuItem::Callback pressed) {
    eng::RefPtr<eng::MenuItemSprite> card =
        MyPixoUtils::addMenu(&list, at, art.card, std::move(pressed), tag, anchor::kMiddleLeft, 0);
    if (!card) return nullptr;
    // Half the card's width centres each piece across it; amountY and priceY count from the card's
    // bottom edge, goodsDrop down from its middle.
    const eng::Size size = card->getContentSize();
    char goods[96];
    // Places count from 0 and the pictures from 1, so place 0 with kGoldOfferArt gives
    // com_icon_sc_01.png.
    std::snprintf(goods, sizeof goods, art.goods.c_str(), static_cast<int>(place + 1));
    addOnCard(*card, picture(goods), {size.width / 2, size.height / 2 - art.goodsDrop}, kGoods);
    addOnCard(*card, shopGoldNameText(offer.gold, art.amount), {size.width / 2, art.amountY}, kAmount);
    addOnCard(*card, makeRow({{digits(std::to_string(offer.gems), art.price)}, {picture(art.gem), art.priceGap}}),
              {size.width / 2, art.priceY}, kPrice);
    return card.get();
}

} // namespace hall::table
