// The in-table shop's three offer lists as a mahjong table's logic keeps them: the gold offers, the prop packs and
// the single props the server sends once per table. A new list replaces the old one whole: it is emptied first, so a
// text that is not JSON leaves it empty; an offer whose numbers cannot be sold (a negative price, amount or count) is
// left out. The lists own their offers; the shop and the gold-short panel read them through pointers.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "table/mahjong/protocol/Configs.h"

namespace hall::mjtable {

class QuickBuyOffers {
public:
    void takeGold(std::string_view text, FeeRule fee) { take(gold_, readGoldOffers(text, fee)); }
    void takePropPacks(std::string_view text, FeeRule fee) { take(packs_, readPropPackOffers(text, fee)); }
    void takeSingleProps(std::string_view text, FeeRule fee) { take(singles_, readSinglePropOffers(text, fee)); }

    std::vector<const QuickBuyInfo*> gold() const { return pointers(gold_); }
    std::vector<const QuickBuyInfo*> propPacks() const { return pointers(packs_); }
    std::vector<const QuickBuyInfo*> singleProps() const { return pointers(singles_); }
    void clearGold() { gold_.clear(); }
    void clearPropPacks() { packs_.clear(); }
    void clearSingleProps() { singles_.clear(); }

    // Whether an offer can be shown and sold.
    static bool sellable(const QuickBuyInfo& offer);

private:
    using List = std::vector<std::unique_ptr<QuickBuyInfo>>;
    static std::vector<const QuickBuyInfo*> pointers(const List& list);
    static void take(List& list, std::optional<std::vector<QuickBuyInfo>> read);

    List gold_, packs_, singles_;
};

} // namespace hall::mjtable
