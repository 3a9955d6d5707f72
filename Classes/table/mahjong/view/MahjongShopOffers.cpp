// The shops' offers and prop pictures.
#include "table/mahjong/view/MahjongShopOffers.h"

namespace hall::mjtable {

// Copies the offers of a table's logic into the shop dialog's own records, keeping their order and
// leaving out null entries, and maps a prop id to its pair of pictures.
std::vector<table::ShopOffer> shopOffersOf(const std::vector<const QuickBuyInfo*>& offers) {
    std::vector<table::ShopOffer> shown;
    for (const QuickBuyInfo* offer : offers)
        if (offer)
            shown.push_back({.id = offer->id,
                             .gold = offer->gold,
                             .gems = offer->gem,
                             .feeId = offer->feeId,
                             .propId = offer->DJID,
                             .propCount = offer->DJNum});
    return shown;
}

// Ids 1 and 4 have pictures; any other id gives an empty result, which the caller must check
// before use.
std::optional<table::TableShopLayer::PropArt> shopPropArt(int propId) {
    if (propId == kShopSeeThroughProp) return table::TableShopLayer::PropArt{kSeeThroughGoods, kSeeThroughName};
    if (propId == kShopBlockProp) return table::TableShopLayer::PropArt{kBlockGoods, kBlockName};
    return std::nullopt;
}

} // namespace hall::mjtable
