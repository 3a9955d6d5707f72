// What a buy-with-money button of the store hands to the payment bridge: the amount, the goods kind, the goods id and
// the payment code, taken from the record the button shows. One builder for each kind of button, so that every
// dialog that sells the same goods sends the same four values, and one call that starts the payment.
#pragma once

#include <string>

namespace hall {

struct GoldPackageItem;
struct CommodityItem;
struct YBPackageItem;
struct InitSessionRsp;
struct GetDailyPreRsp;
struct LFCardPackageItem;

struct PayOrder {
    int amount = 0;
    int kind = 0;
    int id = 0;
    std::string code = kNoCode;

    // The code of goods whose record carries none.
    static constexpr const char* kNoCode = "0";
    // The gem list's extra button: a fixed amount with no goods.
    static constexpr int kExtraAmount = 6;

    bool operator==(const PayOrder&) const = default;

    // A gold package paid with money when the gems fall short: its gem price, type, id and code.
    static PayOrder goldPackage(const GoldPackageItem& item);
    // A prop paid with money: prop records carry no code, so the order carries the starting "0", never the code of
    // a gold package chosen before.
    static PayOrder prop(const CommodityItem& item);
    static PayOrder gemPackage(const YBPackageItem& item);
    static PayOrder extraGems();
    static PayOrder firstRecharge(const InitSessionRsp& offer);
    static PayOrder dailyDiscount(const GetDailyPreRsp& offer);
    static PayOrder cardPackage(const LFCardPackageItem& item);
};

// Starts a money payment of kind 0 for the order (a visitor is asked to bind an account instead). The result comes
// back only as the lobby's payment push.
void startPayment(const PayOrder& order);

} // namespace hall
