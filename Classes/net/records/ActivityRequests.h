// The requests of the activities: the list, one activity's details, the claim of its reward and the exchange of a
// code. Their answers are in Activity.h.
#pragma once

#include "net/records/Record.h"

namespace hall {

struct GetActivityInfoReq : Request<GetActivityInfoReq, AListReqMsg> {
    static constexpr const char* kType = "getActivityInfoReq";
    static constexpr const char* kAnswer = "getActivityInfoRsp";
    static const Fields<GetActivityInfoReq>& fields() {
        static const Fields<GetActivityInfoReq> table{};
        return table;
    }
};

struct GetActivityDetailReq : Request<GetActivityDetailReq, AAuthReqMsg> {
    static constexpr const char* kType = "getActivityDetailReq";
    static constexpr const char* kAnswer = "getActivityDetailRsp";
    int activityId = 0;
    static const Fields<GetActivityDetailReq>& fields() {
        static const Fields<GetActivityDetailReq> table{field("activityId", &GetActivityDetailReq::activityId)};
        return table;
    }
};

// Sent with the id alone, with a phone number entered twice (phone credit), or with a delivery address (goods);
// every member always goes out, unset texts empty.
struct ReceiveActivityAwardReq : Request<ReceiveActivityAwardReq, AAuthReqMsg> {
    static constexpr const char* kType = "receiveActivityAwardReq";
    static constexpr const char* kAnswer = "receiveActivityAwardRsp";
    int activityId = 0;
    std::string chargeNumber;
    std::string chargeNumberRepeat;
    std::string callNumber;
    std::string consignee;
    std::string address;
    static const Fields<ReceiveActivityAwardReq>& fields() {
        using R = ReceiveActivityAwardReq;
        static const Fields<R> table{
            field("activityId", &R::activityId),
            field("chargeNumber", &R::chargeNumber),
            field("chargeNumberRepeat", &R::chargeNumberRepeat),
            field("callNumber", &R::callNumber),
            field("consignee", &R::consignee),
            field("address", &R::address),
        };
        return table;
    }
};

struct ExchangeActivityCodeReq : Request<ExchangeActivityCodeReq, AAuthReqMsg> {
    static constexpr const char* kType = "exchangeActivityCodeReq";
    static constexpr const char* kAnswer = "exchangeActivityCodeRsp";
    std::string code;
    static const Fields<ExchangeActivityCodeReq>& fields() {
        static const Fields<ExchangeActivityCodeReq> table{field("code", &ExchangeActivityCodeReq::code)};
        return table;
    }
};

} // namespace hall
