// The banker table's quick-buy shop: the betting tables' shop with the offers of the banker's game server, bought
// with its quick-buy request; short of gems, the table asks whether to pay on the platform. Its title says why it
// opened: the shop's own, short of gold, or bankrupt.
#pragma once

#include "table/bets/widgets/BettingShop.h"

namespace hall::banker {

class TTZGameLayer;

class TTShopLayer : public bets::BettingShop {
public:
    static constexpr int kShortTitle = 2, kBankruptTitle = 1;
    static constexpr const char* kGemsShortText = "shop_buy_gold_tip1";
    static const Look kLook;

    static eng::RefPtr<TTShopLayer> create(TTZGameLayer& layer, int titleType);
    explicit TTShopLayer(TTZGameLayer& layer) : BettingShop(kLook), layer_(&layer) {}

    TTZGameLayer* getParentLayer() const { return layer_; }
    int getTitleType() const { return titleType_; }

protected:
    std::vector<table::ShopOffer> offers() const override;
    void buy(std::int32_t offerId) override;
    void askToPay(std::function<void()> pay) override;
    void closing() override;

private:
    TTZGameLayer* layer_;
    int titleType_ = 0;
};

} // namespace hall::banker
