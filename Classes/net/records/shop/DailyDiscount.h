// The day's discounted package with its countdown. The record counts its remaining seconds down itself; whoever keeps
// it calls dailyDiscoutUpdate() once a second while countsDown() said so after the last decode.
#pragma once

#include "net/records/Record.h"

namespace hall {

struct GetDailyPreReq : UserIdRequest<GetDailyPreReq> {
    static constexpr const char* kType = "getDailyPreReq";
    static constexpr const char* kAnswer = "getDailyPreRsp";
};

struct GetDailyPreRsp : Answer<GetDailyPreRsp> {
    std::string name;
    int giftNum = 0;
    int giftType = 0;
    int goodsNum = 0;
    int goodsType = 0;
    std::string cp; // payment code
    int ID = 0;
    int propType = 0;
    int isBuy = 0;
    int oprice = 0; // full price
    int price = 0;
    int discount = 0;
    std::string surplus; // remaining time in milliseconds, as text
    int hasTime = 0;     // remaining seconds
    int leftNumber = 0;
    int buyNumber = 0;
    int dailyMode = 0;

    static const Fields<GetDailyPreRsp>& fields();
    // The remaining seconds from "surplus": its low 32 bits, in whole seconds.
    void decodeMore(const cJSON*) { hasTime = static_cast<std::int32_t>(DecodeJson::toNumber(surplus)) / 1000; }
    // Whether the countdown runs after this decode.
    bool countsDown() const { return hasTime > 0; }
    // One second passed; the count stops at 0.
    void dailyDiscoutUpdate() {
        if (hasTime >= 1) --hasTime;
    }
};

inline const Fields<GetDailyPreRsp>& GetDailyPreRsp::fields() {
    using R = GetDailyPreRsp;
    static const Fields<R> table{
        field("name", &R::name),
        field("giftNum", &R::giftNum),
        field("giftType", &R::giftType),
        field("goodsNum", &R::goodsNum),
        field("goodsType", &R::goodsType),
        field("cp", &R::cp),
        field("id", &R::ID),
        field("propType", &R::propType),
        field("isBuy", &R::isBuy),
        field("oprice", &R::oprice),
        field("price", &R::price),
        field("discount", &R::discount),
        field("surplus", &R::surplus),
        field("leftNumber", &R::leftNumber),
        field("buyNumber", &R::buyNumber),
        field("mode", &R::dailyMode),
    };
    return table;
}

} // namespace hall
