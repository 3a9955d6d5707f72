// The two-player table's in-table shop: the shared shop dialog with the offers the game server sent (gold offers,
// message 3015; single-prop offers, 3016), bought with the table's requests (4040 gold, 4048 a single prop), and the
// table's dialog when the gems are short.
#pragma once

#include "mahjong/protocol/Configs.h"
#include "table/shop/TableShopLayer.h"

namespace hall::mahjong {

class MJGameLayer;
class MJGameLogic;

class MJShopLayer : public table::TableShopLayer {
public:
    static eng::RefPtr<MJShopLayer> create() { return eng::make<MJShopLayer>(); }

    MJGameLayer* getParentLayer() const { return parent_; }
    void setParentLayer(MJGameLayer* parent) { parent_ = parent; }
    // The logic whose offers and requests the shop uses; the table layer's when not set.
    void setGameLogic(MJGameLogic* logic) { logic_ = logic; }

protected:
    std::vector<table::ShopOffer> goldOffers() const override;
    std::vector<table::ShopOffer> propOffers() const override;
    std::optional<PropArt> propArt(std::int32_t propId) const override;
    void buy(table::BuyType type, std::int32_t offerId) override;
    void askToPay(table::BuyType type, std::function<void()> pay) override;
    void closing() override;

private:
    MJGameLogic* logic() const;

    MJGameLayer* parent_ = nullptr;
    MJGameLogic* logic_ = nullptr;
};

} // namespace hall::mahjong
