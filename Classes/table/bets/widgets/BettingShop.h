// The betting tables' in-table shop: a framed dialog without tabs showing the first gold offers the game server
// sent, each a gold offer card. A tap keeps the offer and buys it with gems, or asks to pay for it on the platform
// when the gems do not suffice; once that payment comes through the table buys the kept offer. The title says why
// the shop opened. A table's shop says where its offers, requests and questions go.
#pragma once

#include <optional>
#include <vector>

#include "dialogs/base/comSubLayer.h"
#include "table/shop/GoldOfferCard.h"
#include "table/shop/ShopPurchase.h"

namespace hall::bets {

class BettingShop : public comSubLayer {
public:
    enum Tag : int { kList = 6, kFirstOffer = 7 };
    static constexpr eng::Size kFrameSize{450, 294};
    static constexpr float kFirstCardX = 10, kCardStep = 144, kCardDrop = 5;
    static constexpr int kListOffers = 0; // the list flag of the gold offers

    // A title type's picture, on the fixed title ground or on one stretched to `ground`.
    struct Title {
        int type;
        std::string picture;
        std::optional<eng::Size> ground;
    };
    struct Look {
        std::string firstTitle;
        std::vector<Title> titles; // a type not listed leaves the title as it is
        std::size_t shown = 3;     // the offers laid out
        std::size_t sold = 3;      // the offers a tap may buy, from the first
    };

    explicit BettingShop(Look look);
    // The first title and the gold offers.
    bool init() override;

    // A new list in place of the old; the flag kListOffers fills it with the gold offers.
    void initTopMenu(int listFlag);
    void changeTitleType(int type);
    void menuCallback(eng::MenuItem* button);
    void exitCallback(eng::Ref* sender) override;
    void dismiss();

    table::BuyType getBuyType() const { return purchase_.getBuyType(); }
    std::int32_t getShopPropID() const { return purchase_.getShopPropID(); }
    std::int32_t getPrice() const { return purchase_.getPrice(); }
    const std::string& getFeeId() const { return purchase_.getFeeId(); }
    eng::Node* list() const;

protected:
    virtual std::vector<table::ShopOffer> offers() const = 0;
    virtual std::int64_t myGems() const;
    // The table's request for the offer, and its question when the gems are short (`pay` starts the payment).
    virtual void buy(std::int32_t offerId) = 0;
    virtual void askToPay(std::function<void()> pay) = 0;
    // The table's part of closing, before the shop goes.
    virtual void closing() {}

private:
    void disShopListForGold(eng::Node& list);

    Look look_;
    table::ShopPurchase purchase_;
};

} // namespace hall::bets
