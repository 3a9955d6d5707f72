// The in-table shop's purchase decision and its platform payment.
#include "table/shop/ShopPurchase.h"

#include "java/VelkUtils.h"

namespace hall::table {

bool ShopPurchase::choose(BuyType type, const ShopOffer& offer, std::int64_t myGems) {
    type_ = type;
    offer_ = offer;
    if (offer.gems >= 0 && myGems >= offer.gems) {
        if (seller_.buy) seller_.buy(type, offer.id);
        return true;
    }
    // The question may outlive the shop, so the payment takes its own copy of the offer.
    if (seller_.askToPay) seller_.askToPay(type, [gems = offer.gems, fee = offer.feeId] { pay(gems, fee); });
    return false;
}

void ShopPurchase::pay(std::int32_t gems, const std::string& feeId) {
    VelkUtils::getInstance()->velkPay(0, gems, 0, 0, feeId);
}

void ShopPurchase::payOnPlatform() const { pay(offer_.gems, offer_.feeId); }

} // namespace hall::table
