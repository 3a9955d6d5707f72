// The props page of the shop: the list of prop packages with the player's assets, and the purchase of one package.
#pragma once

#include "net/records/Assets.h"

namespace hall {

struct GetCommodityReq : Request<GetCommodityReq, AListReqMsg> {
    static constexpr const char* kType = "findMallPacketReq";
    static constexpr const char* kAnswer = "findMallPacketRsp";
};

struct BuyCommodityReq : Request<BuyCommodityReq, AAuthReqMsg> {
    static constexpr const char* kType = "buyPropsReq";
    static constexpr const char* kAnswer = "buyPropsRsp";
    int packId = 0; // the CommodityItem's id
    explicit BuyCommodityReq(int pack = 0) : packId(pack) {}
    static const Fields<BuyCommodityReq>& fields() {
        static const Fields<BuyCommodityReq> table{field("pid", &BuyCommodityReq::packId)};
        return table;
    }
};

struct CommodityItem : JsonItem<CommodityItem> {
    std::string name;
    int ID = 0; // sent back as "pid" by BuyCommodityReq
    int costGem = 0;
    int propsType = 0;
    int type = 0;
    int flags = 0;
    std::string img;
    PropCounts props; // the package's content
    static const Fields<CommodityItem>& fields() {
        using R = CommodityItem;
        static const Fields<R> table{
            field("name", &R::name),     field("id", &R::ID),
            field("price", &R::costGem), field("propsType", &R::propsType),
            field("type", &R::type),     field("flags", &R::flags),
            field("img", &R::img),       propCounts("content", &R::props, false),
        };
        return table;
    }
};

struct GetCommodityRsp : Answer<GetCommodityRsp> {
    // The player's gold, kept in 64 bits like every other balance of gold: a large one arrives whole.
    long long gold = 0;
    int gem = 0;
    std::string title; // not sent
    PropCounts props;
    int isFirstRecharge = 0; // inside "daoju", not at the top level
    std::vector<CommodityItem> commoditys;
    static const Fields<GetCommodityRsp>& fields() {
        using R = GetCommodityRsp;
        static const Fields<R> table{
            field("gold", &R::gold),
            field("gem", &R::gem),
            propCounts("daoju", &R::props, false),
            field("daoju.isFirstRecharge", &R::isFirstRecharge),
            items("list", &R::commoditys, {ListRule::ClearAlways}),
        };
        return table;
    }
};

struct BuyCommodityRsp : Answer<BuyCommodityRsp> {
    std::string goldString;
    long long gold = 0;
    int gem = 0;
    PropCounts props; // the player's new totals
    static const Fields<BuyCommodityRsp>& fields() {
        using R = BuyCommodityRsp;
        static const Fields<R> table{
            goldText("gold", &R::goldString, &R::gold),
            field("gem", &R::gem),
            propCounts("daoju", &R::props, false),
        };
        return table;
    }
};

} // namespace hall
