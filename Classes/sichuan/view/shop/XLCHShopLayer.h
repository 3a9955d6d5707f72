// The Sichuan table's in-table shop: the shared shop dialog with the offers the Sichuan server sent (gold offers,
// message 3009; single props, 3010), bought with gems by 4031 (gold) and 4051 (a single prop), or, when the gems do
// not suffice, paid on the platform after the table's question; the table buys the kept offer when the payment's
// push comes while the shop is open. Closing the shop lets the table offer the bankruptcy relief.
#pragma once

#include "table/shop/TableShopLayer.h"

namespace hall::sichuan {

class XLCHGameLayer;
class XLCHGameLogic;

class XLCHShopLayer : public table::TableShopLayer {
public:
    static eng::RefPtr<XLCHShopLayer> create() { return eng::make<XLCHShopLayer>(); }

    XLCHGameLayer* getParentLayer() const { return parent_; }
    void setParentLayer(XLCHGameLayer* parent) { parent_ = parent; }

protected:
    std::vector<table::ShopOffer> goldOffers() const override;
    std::vector<table::ShopOffer> propOffers() const override;
    std::optional<PropArt> propArt(std::int32_t propId) const override;
    void buy(table::BuyType type, std::int32_t offerId) override;
    void askToPay(table::BuyType type, std::function<void()> pay) override;
    void closing() override;

private:
    XLCHGameLogic* logic() const;

    XLCHGameLayer* parent_ = nullptr;
};

} // namespace hall::sichuan
