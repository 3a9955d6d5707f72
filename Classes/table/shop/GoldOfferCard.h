// The card of one gold offer in the in-table shops: a button of the card picture holding the offer's goods (the
// n-th gold heap), the gold it gives and its gem price. Every table's shop lays its gold offers out as these.
#pragma once

#include <eng/ui/MenuItem.h>

#include "table/shop/ShopPurchase.h"
#include "table/shop/ShopRow.h"

namespace hall::table {

struct GoldOfferArt {
    std::string card;  // the button
    std::string goods; // "%d": the heap picture of the offer's place, from 1
    AmountArt amount;
    DigitFont price;
    std::string gem; // after the price
    float goodsDrop = 10, amountY = 192, priceY = 28, priceGap = 5;
};

// The mahjong and betting shops' look.
extern const GoldOfferArt kGoldOfferArt;

// Adds the card of `offer`, the `place`-th (from 0), to `list`: its left middle at `at`, under `tag`, calling
// `pressed` when tapped. The card answered, or null when its picture is missing.
eng::MenuItem* addGoldOfferCard(eng::Node& list, const GoldOfferArt& art, const ShopOffer& offer, std::size_t place,
                                eng::Vec2 at, int tag, eng::MenuItem::Callback pressed);

// A node centred at `at` on the card, over the card picture.
void addOnCard(eng::Node& card, const eng::RefPtr<eng::Node>& node, eng::Vec2 at, int z);

} // namespace hall::table
