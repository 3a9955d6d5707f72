// The payment result: the lobby server reports a purchase made through the partner SDK only with this push.
#pragma once

#include "net/records/Record.h"

namespace hall {

struct FeePush : Answer<FeePush> {
    static constexpr const char* kType = "FeeSyncPush";

    int status = 0;  // not sent
    std::string msg; // not sent
    int amount = 0;  // not sent
    int gem = 0;
    int gfGem = 0; // not sent
    std::string goldString;
    long long gold = 0;
    int firstCharge = 0;
    int dailypre = 0; // 0 makes the lobby ask for its daily discount again
    int fengCard = 0;
    int longCard = 0;
    int zzCard = 0;
    int curVip = 0;
    int curVcr = 0;

    static const Fields<FeePush>& fields() {
        static const Fields<FeePush> table{
            field("gem", &FeePush::gem),
            goldText("gold", &FeePush::goldString, &FeePush::gold),
            field("firstRecharge", &FeePush::firstCharge),
            field("dailypre", &FeePush::dailypre),
            field("fct", &FeePush::fengCard),
            field("lct", &FeePush::longCard),
            field("zct", &FeePush::zzCard),
            field("vcr", &FeePush::curVcr),
            field("nvip", &FeePush::curVip),
        };
        return table;
    }
};

} // namespace hall
