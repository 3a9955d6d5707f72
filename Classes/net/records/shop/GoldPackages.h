// The shop's gold tab: the gold and prop-card packages bought with gems, with the player's gold, gems and cards.
#pragma once

#include "net/records/Assets.h"

namespace hall {

struct GetGoldPackageReq : Request<GetGoldPackageReq, AListReqMsg> {
    static constexpr const char* kType = "findMallBasicReq";
    static constexpr const char* kAnswer = "findMallBasicRsp";
};

struct GoldPackageItem : JsonItem<GoldPackageItem> {
    std::string cp; // payment code
    std::string name;
    int exGold = 0; // bonus gold on top of the package
    int gold = 0;   // gold, or cards, in the package
    int costGem = 0;
    int flags = 0;
    int propsType = 0; // 1 gold; 41 to 45 a prop card
    int propsID = 0;   // sent back when buying
    int buyType = 0;
    std::string img;
    PropCounts content;
    static const Fields<GoldPackageItem>& fields() {
        using R = GoldPackageItem;
        static const Fields<R> table{
            field("cp", &R::cp),
            field("name", &R::name),
            field("presentBeans", &R::exGold),
            field("count", &R::gold),
            field("price", &R::costGem),
            field("flags", &R::flags),
            field("propsType", &R::propsType),
            field("id", &R::propsID),
            field("type", &R::buyType),
            field("img", &R::img),
            propCounts("content", &R::content, false),
        };
        return table;
    }
};

struct GetGoldPackageRsp : Answer<GetGoldPackageRsp> {
    std::string goldString;
    long long gold = 0;
    int gem = 0;
    PropCounts props;                          // kept from the previous answer when "daoju" is absent
    std::vector<GoldPackageItem> goldPackages; // "list", then "list2"
    static const Fields<GetGoldPackageRsp>& fields() {
        using R = GetGoldPackageRsp;
        static const Fields<R> table{
            goldText("gold", &R::goldString, &R::gold),
            field("gem", &R::gem),
            propCounts("daoju", &R::props, true),
            items({"list", "list2"}, &R::goldPackages, {ListRule::ClearAlways}),
        };
        return table;
    }
};

} // namespace hall
