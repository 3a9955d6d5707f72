// The VIP and card catalogue with the player's card states, and the collection of the daily VIP reward (both types
// spelled "reveived" on the wire).
#pragma once

#include "net/records/Assets.h"

namespace hall {

struct GetVIPCardReq : UserIdRequest<GetVIPCardReq> {
    static constexpr const char* kType = "getVipCardReq";
    static constexpr const char* kAnswer = "getVipCardRsp";
};

struct ReveivedVipAwardReq : UserIdRequest<ReveivedVipAwardReq> {
    static constexpr const char* kType = "reveivedVipAwardReq";
    static constexpr const char* kAnswer = "reveivedVipAwardRsp";
};

struct VipCardPackageItem : JsonItem<VipCardPackageItem> {
    int price = 0;
    int flags = 0;
    int ID = 0;
    std::string img;
    int FirstGold = 0;  // gold on the day of purchase
    int OtherGold = 0;  // gold on each later day
    int OtherTimes = 0; // number of later days
    int EveryDayGold = 0;
    int DayNum = 0; // number of days
    int Type = 0;
    static const Fields<VipCardPackageItem>& fields() {
        using R = VipCardPackageItem;
        static const Fields<R> table{
            field("price", &R::price),
            field("flags", &R::flags),
            field("id", &R::ID),
            field("img", &R::img),
            field("config.first", &R::FirstGold),
            field("config.other", &R::OtherGold),
            field("config.otherTimes", &R::OtherTimes),
            field("config.everyDay", &R::EveryDayGold),
            field("config.nod", &R::DayNum),
            field("type", &R::Type),
        };
        return table;
    }
};

struct LFCardPackageItem : JsonItem<LFCardPackageItem> {
    std::string img;
    int price = 0;
    int flags = 0;
    std::string name; // the server sends no name: this is the picture name again
    int ID = 0;
    int type = 0;
    std::string cp; // payment code
    int gold = 0;
    int time = 0;
    int day = 0;
    int value = 0;
    int gem = 0;
    int fun = 0;
    int propsType = 0; // 62 is the card package the lobby offers
    static const Fields<LFCardPackageItem>& fields() {
        using R = LFCardPackageItem;
        static const Fields<R> table{
            field("img", &R::img),
            field("price", &R::price),
            field("flags", &R::flags),
            field("img", &R::name),
            field("id", &R::ID),
            field("type", &R::type),
            field("cp", &R::cp),
            field("config.gold", &R::gold),
            field("config.time", &R::time),
            field("config.day", &R::day),
            field("config.value", &R::value),
            field("config.gem", &R::gem),
            field("config.fun", &R::fun),
            field("propsType", &R::propsType),
        };
        return table;
    }
};

struct VipAwardItem : JsonItem<VipAwardItem> {
    int type = 0; // goods code: 1 gold, 41 to 45 a prop card
    int num = 0;
    static const Fields<VipAwardItem>& fields() {
        static const Fields<VipAwardItem> table{field("type", &VipAwardItem::type), field("num", &VipAwardItem::num)};
        return table;
    }
};

struct BuyVipItem : JsonItem<BuyVipItem> {
    int need = 0; // payment needed for the level
    int vip = 0;
    std::vector<VipAwardItem> awardItems;
    static const Fields<BuyVipItem>& fields() {
        using R = BuyVipItem;
        static const Fields<R> table{
            items("award", &R::awardItems, {.skipNull = true}),
            field("need", &R::need),
            field("vip", &R::vip),
        };
        return table;
    }
};

// Read whatever "succ" says: a refused catalogue still empties its lists, so nothing stale is shown; callers look at
// ok() first.
struct GetVIPCardRsp : Answer<GetVIPCardRsp> {
    static constexpr bool kStopOnRefusal = false;
    int WCardTime = 0;
    int MCardTime = 0;
    int FCardTime = 0;
    int LCardTime = 0;
    int ZCardTime = 0;
    PropCounts props; // kept from the previous answer when "daoju" is absent
    int CurUserVip = 0;
    int CurMonFee = 0;   // the player's payments this month
    int VipReceived = 0; // today's VIP reward collected
    int VipMaxFee = 0;
    std::vector<VipCardPackageItem> vipCardPackages;
    std::vector<LFCardPackageItem> lfCardPackages; // "lf", then "lf2"
    std::vector<BuyVipItem> buyVipItems;
    static const Fields<GetVIPCardRsp>& fields() {
        using R = GetVIPCardRsp;
        constexpr ListRule fresh{ListRule::ClearAlways, SIZE_MAX, true};
        static const Fields<R> table{
            field("wcard", &R::WCardTime),
            field("mcard", &R::MCardTime),
            field("fcard", &R::FCardTime),
            field("lcard", &R::LCardTime),
            field("zcard", &R::ZCardTime),
            field("nuv", &R::CurUserVip),
            field("mf", &R::CurMonFee),
            field("received", &R::VipReceived),
            field("nmax", &R::VipMaxFee),
            items({"lf", "lf2"}, &R::lfCardPackages, fresh),
            items("list", &R::vipCardPackages, fresh),
            items("nvip", &R::buyVipItems, fresh),
            propCounts("daoju", &R::props, true),
        };
        return table;
    }
};

// Also read whatever "succ" says; callers look at ok() first.
struct ReveivedVipAwardRsp : Answer<ReveivedVipAwardRsp> {
    static constexpr bool kStopOnRefusal = false;
    std::string goldString;
    long long gold = 0;
    PropCounts props; // kept when "daoju" is absent
    static const Fields<ReveivedVipAwardRsp>& fields() {
        using R = ReveivedVipAwardRsp;
        static const Fields<R> table{
            goldText("gold", &R::goldString, &R::gold),
            propCounts("daoju", &R::props, true),
        };
        return table;
    }
};

} // namespace hall
