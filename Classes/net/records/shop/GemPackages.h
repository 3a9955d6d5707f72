// The gem catalogue: gem packages bought with money, the day's special offer and the ticket-for-gems exchange.
#pragma once

#include "net/records/Record.h"

namespace hall {

struct GetGemPackageReq : Request<GetGemPackageReq, AListReqMsg> {
    static constexpr const char* kType = "getGemPackageReq";
    static constexpr const char* kAnswer = "getGemPackageRsp";
    // The one edition whose catalogue is asked for with a channel of its own.
    static constexpr int kChannelProject = 34233;
    int projectId = 0; // the edition's project id; not sent itself
    static const Fields<GetGemPackageReq>& fields() {
        static const Fields<GetGemPackageReq> table{
            writer<GetGemPackageReq>("channel",
                                     [](const GetGemPackageReq& request, cJSON* json) {
                                         if (request.projectId == kChannelProject)
                                             cJSON_AddStringToObject(json, "channel", "orvi");
                                     }),
        };
        return table;
    }
};

struct GemPackageItem : JsonItem<GemPackageItem> {
    std::string Name;
    int ID = 0;
    std::string price; // the money price as the server writes it
    int gem = 0;
    int gemNow = 0;
    // Payment identifiers passed on to the payment call.
    std::string pkgid;
    std::string svcid;
    std::string inapps;
    static const Fields<GemPackageItem>& fields() {
        using R = GemPackageItem;
        static const Fields<R> table{
            field("Name", &R::Name),   field("ID", &R::ID),         field("price", &R::price),
            field("gem", &R::gem),     field("gemNow", &R::gemNow), field("pkgid", &R::pkgid),
            field("svcid", &R::svcid), field("inapps", &R::inapps),
        };
        return table;
    }
};

// What the exchange gives. The server sends it as JSON inside a text member, not as an object.
struct ExchangeGoods {
    int gem = 0;
};

struct ExchangeItem : JsonItem<ExchangeItem> {
    std::string Name;
    int ID = 0;
    int costTikt = 0; // tickets it costs
    int type = 0;
    ExchangeGoods goods;
    static const Fields<ExchangeItem>& fields() {
        using R = ExchangeItem;
        static const Fields<R> table{
            field("Name", &R::Name),
            field("ID", &R::ID),
            field("costTikt", &R::costTikt),
            field("type", &R::type),
            reader<R>("pack",
                      [](R& item, const cJSON* json) {
                          json::Owned inner = json::parse(DecodeJson::jsonGetString(json, "pack"));
                          item.goods.gem = DecodeJson::jsonGetInt(inner.get(), "gem");
                      }),
        };
        return table;
    }
};

// Kept by the player data for the whole run. A refused answer changes only the status members, so the catalogue
// already shown survives it.
struct GetGemPackageRsp : Answer<GetGemPackageRsp> {
    int Gem = 0;
    std::string Title;
    int saleID = 0;
    float saleNowPrice = 0;
    float salePrice = 0; // the discount value
    int saleGem = 0;
    int saleStatus = 0;
    std::string salePkgid;
    std::string saleSvcid;
    std::string saleInapps;
    std::vector<GemPackageItem> gemPackages;
    ExchangeItem exchange;
    static const Fields<GetGemPackageRsp>& fields() {
        using R = GetGemPackageRsp;
        static const Fields<R> table{
            field("gem", &R::Gem),
            field("title", &R::Title),
            field("todaySpecial.ID", &R::saleID),
            field("todaySpecial.price", &R::saleNowPrice),
            field("todaySpecial.discount", &R::salePrice),
            field("todaySpecial.gem", &R::saleGem),
            field("todaySpecial.status", &R::saleStatus),
            field("todaySpecial.pkgid", &R::salePkgid),
            field("todaySpecial.svcid", &R::saleSvcid),
            field("todaySpecial.inapps", &R::saleInapps),
            items("pack", &R::gemPackages, {ListRule::ClearAlways}),
            embedded("xGem", &R::exchange),
        };
        return table;
    }
};

} // namespace hall
