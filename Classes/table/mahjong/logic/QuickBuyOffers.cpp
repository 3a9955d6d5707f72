// The offer lists.
#include "table/mahjong/logic/QuickBuyOffers.h"

namespace hall::mjtable {

// Keeps the offers that pass the check in lists that own them, and lends out raw pointers in list
// order, which dangle once take or a clear call empties that list.
bool QuickBuyOffers::sellable(const QuickBuyInfo& offer) {
    return offer.gem >= 0 && offer.gold >= 0 && offer.DJ_TS >= 0 && offer.DJ_ZD >= 0 && offer.DJ_HP >= 0 &&
           offer.DJNum >= 0;
}

std::vector<const QuickBuyInfo*> QuickBuyOffers::pointers(const List& list) {
    std::vector<const QuickBuyInfo*> shown;
    shown.reserve(list.size());
    for (const auto& offer : list) shown.push_back(offer.get());
    return shown;
}

void QuickBuyOffers::take(List& list, std::optional<std::vector<QuickBuyInfo>> read) {
    list.clear();
    if (!read) return;
    // An offer with gold 0 stays; one with DJNum -1 is dropped.
    for (QuickBuyInfo& offer : *read)
        if (sellable(offer)) list.push_back(std::make_unique<QuickBuyInfo>(std::move(offer)));
}

} // namespace hall::mjtable
