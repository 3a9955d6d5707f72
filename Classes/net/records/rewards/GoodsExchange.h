// Tickets exchanged for goods (phone credit and delivered goods): the list of goods with recent exchanges of other
// players, and the order of one item.
#pragma once

#include "net/records/Record.h"

namespace hall {

struct GetGoodsReq : Request<GetGoodsReq, AListReqMsg> {
    static constexpr const char* kType = "getExchangePropsReq";
    static constexpr const char* kAnswer = "getExchangeRsp";
};

struct ExchangeGoodsReq : Request<ExchangeGoodsReq, AAuthReqMsg> {
    static constexpr const char* kType = "exchangeGoodsReq";
    static constexpr const char* kAnswer = "exchangeGoodsRsp";
    int goodsId = 0;
    std::string chargeNumber; // the phone number for phone credit
    static const Fields<ExchangeGoodsReq>& fields() {
        static const Fields<ExchangeGoodsReq> table{field("goodsId", &ExchangeGoodsReq::goodsId),
                                                    field("chargeNumber", &ExchangeGoodsReq::chargeNumber)};
        return table;
    }
};

struct GoodItem : JsonItem<GoodItem> {
    std::string name;
    int costTikt = 0; // price in tickets
    int ID = 0;
    int type = 0;
    int count = 0;
    static const Fields<GoodItem>& fields() {
        using R = GoodItem;
        static const Fields<R> table{field("name", &R::name), field("costTikt", &R::costTikt), field("id", &R::ID),
                                     field("type", &R::type), field("count", &R::count)};
        return table;
    }
};

// Another player's recent exchange, for display.
struct ExchangeInfoItem : JsonItem<ExchangeInfoItem> {
    std::string name;     // the player
    std::string goodName; // what was exchanged
    int ID = 0;           // the player's user id
    int sex = 0;
    int faceId = 0;
    static const Fields<ExchangeInfoItem>& fields() {
        using R = ExchangeInfoItem;
        static const Fields<R> table{field("un", &R::name), field("en", &R::goodName), field("uid", &R::ID),
                                     field("sex", &R::sex), field("fid", &R::faceId)};
        return table;
    }
};

// The recent exchanges are replaced by each answer that lists them, so decoding the next answer into the same record
// shows no duplicates.
struct GetGoodsRsp : Answer<GetGoodsRsp> {
    int unshipped = 0;
    int shipped = 0;
    int tikt = 0; // the player's tickets
    int mre = 0;
    int fre = 0;
    std::vector<GoodItem> goods;
    std::vector<ExchangeInfoItem> exchanges;
    static const Fields<GetGoodsRsp>& fields() {
        using R = GetGoodsRsp;
        static const Fields<R> table{
            field("unshipped", &R::unshipped),
            field("shipped", &R::shipped),
            field("tikt", &R::tikt),
            field("mre", &R::mre),
            field("fre", &R::fre),
            items("goods", &R::goods, {ListRule::ClearAlways}),
            items("el", &R::exchanges),
        };
        return table;
    }
};

struct ExchangeGoodsRsp : Answer<ExchangeGoodsRsp> {
    int shipped = 0;
    int unshipped = 0;
    int tikt = 0; // the player's tickets after the order
    static const Fields<ExchangeGoodsRsp>& fields() {
        using R = ExchangeGoodsRsp;
        static const Fields<R> table{field("shipped", &R::shipped), field("unshipped", &R::unshipped),
                                     field("tikt", &R::tikt)};
        return table;
    }
};

} // namespace hall
