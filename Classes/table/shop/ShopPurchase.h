// The in-table shop's purchase, the same at every game table: a tap on an offer keeps that offer (its kind, id, gem
// price and payment code) until the next tap or the shop's end, buys it at once when the player's gems reach its
// price, and otherwise asks the player whether to pay for it on the platform. When a platform payment completes,
// the table buys the kept offer (getBuyType, getShopPropID).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace hall::table {

// What the kept offer sells; Nothing until the first tap.
enum class BuyType : int { Gold = 0, Prop = 1, Nothing = 2 };

// One offer as the shops show it: gold offers have `gold`, prop offers a prop id and a card count.
struct ShopOffer {
    std::int32_t id = -1;
    std::int64_t gold = 0;
    std::int32_t gems = -1;  // the price in gems
    std::string feeId = "0"; // the platform's payment code
    std::int32_t propId = 0;
    std::int32_t propCount = 0;
};

class ShopPurchase {
public:
    struct Seller {
        // The table's purchase request for the kind and offer id.
        std::function<void(BuyType type, std::int32_t offerId)> buy;
        // Too few gems: the table's question; `pay` dismisses it and starts the platform payment.
        std::function<void(BuyType type, std::function<void()> pay)> askToPay;
    };

    explicit ShopPurchase(Seller seller) : seller_(std::move(seller)) {}

    // Keeps the offer; true when it was bought with gems at once, false when the payment was asked for.
    bool choose(BuyType type, const ShopOffer& offer, std::int64_t myGems);
    // The platform payment of the kept offer, at its gem price and with its payment code.
    void payOnPlatform() const;

    BuyType getBuyType() const { return type_; }
    std::int32_t getShopPropID() const { return offer_.id; }
    std::int32_t getPrice() const { return offer_.gems; }
    const std::string& getFeeId() const { return offer_.feeId; }

private:
    static void pay(std::int32_t gems, const std::string& feeId);

    Seller seller_;
    BuyType type_ = BuyType::Nothing;
    ShopOffer offer_;
};

} // namespace hall::table
