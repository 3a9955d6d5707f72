// The banker queue and the shop of the many-area tables (the wheel's and the dice table's), the same for both: the
// betting tables' queue dialog on the rule that lets the server decide, and the betting tables' shop with four
// offers a tap may buy, its gold title and its quick-buy title, bought through the table's logic. Each game names
// them as its own.
#pragma once

#include "app/Texts.h"
#include "table/bets/room/AreaRoomLayer.h"
#include "table/bets/widgets/BettingShop.h"

namespace hall::bets {

template <class Logic>
class AreaQueueDialog : public BankerQueueDialog {
public:
    static eng::RefPtr<AreaQueueDialog> create(AreaRoomLayer<Logic>& layer) {
        eng::RefPtr<AreaQueueDialog> dialog(
            new AreaQueueDialog(std::make_unique<AnsweredQueueRule<Logic>>([&layer] { return layer.getLogic(); })),
            eng::adopt);
        return dialog->init() ? dialog : nullptr;
    }
    // The backing takes every touch: only the close button closes it.
    explicit AreaQueueDialog(std::unique_ptr<QueueRule> rule) : BankerQueueDialog(std::move(rule), TapAway::Never) {}
};

// The shop's looks: its gold title when opened from the gold button (type 0) and its quick-buy title (type 1).
inline const BettingShop::Look kAreaShopLook{
    .firstTitle = "pcbz_db_4.png",
    .titles = {{0, "pcbz_db_4.png", std::nullopt}, {1, "pcbz_db_3.png", std::nullopt}},
    .shown = 3,
    .sold = 4,
};
inline constexpr const char* kGemsShortText = "shop_buy_gold_tip1";

template <class Logic>
class AreaShop : public BettingShop {
public:
    static eng::RefPtr<AreaShop> create(AreaRoomLayer<Logic>& layer, int titleType) {
        eng::RefPtr<AreaShop> shop(new AreaShop(layer), eng::adopt);
        if (!shop->init()) return nullptr;
        shop->changeTitleType(titleType);
        return shop;
    }
    explicit AreaShop(AreaRoomLayer<Logic>& layer) : BettingShop(kAreaShopLook), layer_(&layer) {}

protected:
    std::vector<table::ShopOffer> offers() const override {
        std::vector<table::ShopOffer> shown;
        if (const Logic* logic = layer_->getLogic())
            for (const auto& offer : logic->getQuickBuyGoldInfo())
                if (offer)
                    shown.push_back({.id = offer->getID(),
                                     .gold = offer->getGold(),
                                     .gems = offer->getGem(),
                                     .feeId = offer->getFeedId()});
        return shown;
    }
    void buy(std::int32_t offerId) override {
        Logic* logic = layer_->getLogic();
        // The request carries the offer's id in one byte.
        if (logic && offerId >= 0 && offerId <= 0xFF) logic->sendQuickBuyMsg(static_cast<std::uint8_t>(offerId));
    }
    void askToPay(std::function<void()> pay) override {
        AreaRoomLayer<Logic>* table = layer_;
        table->displayDialog(
            textFor(kGemsShortText), nullptr,
            [table, pay = std::move(pay)](eng::MenuItem*) {
                // The box goes with this callback, so what it runs is taken first.
                const std::function<void()> payment = pay;
                table->dialogDismiss();
                payment();
            },
            false);
    }

private:
    AreaRoomLayer<Logic>* layer_;
};

} // namespace hall::bets
