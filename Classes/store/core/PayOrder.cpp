// The store's payment orders and the one call into the payment bridge.
#include "store/core/PayOrder.h"

#include "java/VelkUtils.h"
#include "net/records/lobby/Session.h"
#include "net/records/shop/DailyDiscount.h"
#include "net/records/shop/GoldPackages.h"
#include "net/records/shop/PropsShop.h"
#include "net/records/shop/VipCards.h"

namespace hall {

namespace {
constexpr int kMoneyPayment = 0; // the payment kind of every purchase with money
}

// The braces fill amount, kind, id and code by position. The first three are all int, so swapping
// two of them would still compile and send a wrong order.
PayOrder PayOrder::goldPackage(const GoldPackageItem& item) {
    return {item.costGem, item.buyType, item.propsID, item.cp};
}

PayOrder PayOrder::prop(const CommodityItem& item) { return {item.costGem, item.propsType, item.ID, kNoCode}; }

// Kind and id are both 0, so only the price and the record's code tell one gem package from
// another.
PayOrder PayOrder::gemPackage(const YBPackageItem& item) { return {item.price, 0, 0, item.Cp}; }

PayOrder PayOrder::extraGems() { return {kExtraAmount, 0, 0, kNoCode}; }

PayOrder PayOrder::firstRecharge(const InitSessionRsp& offer) {
    return {offer.FCAmount, offer.ChargeType, 0, offer.Cp};
}

PayOrder PayOrder::dailyDiscount(const GetDailyPreRsp& offer) {
    return {offer.price, offer.propType, offer.ID, offer.cp};
}

PayOrder PayOrder::cardPackage(const LFCardPackageItem& item) { return {item.price, item.type, item.ID, item.cp}; }

// Nothing is returned or awaited, so a caller must not treat the return of this call as a finished
// purchase.
void startPayment(const PayOrder& order) {
    VelkUtils::getInstance()->velkPay(kMoneyPayment, order.amount, order.kind, order.id, order.code);
}

} // namespace hall
