// The activities: the list, one activity's details, the claim of an activity's reward (with the player's contact data
// for goods and phone credit) and the exchange of a code.
#pragma once

#include "net/records/Assets.h"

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

struct ActivityInfoItem : JsonItem<ActivityInfoItem> {
    std::string title;
    std::string startTime;
    std::string endTime;
    std::string icon; // the picture name after the picture base URL
    std::string info;
    int ID = 0;
    int state = 0;
    static const Fields<ActivityInfoItem>& fields() {
        using R = ActivityInfoItem;
        static const Fields<R> table{
            field("title", &R::title), field("startTime", &R::startTime), field("endTime", &R::endTime),
            field("icon", &R::icon),   field("info", &R::info),           field("id", &R::ID),
            field("state", &R::state),
        };
        return table;
    }
};

struct GetActivityInfoRsp : Answer<GetActivityInfoRsp> {
    std::vector<ActivityInfoItem> actInfoItems;
    static const Fields<GetActivityInfoRsp>& fields() {
        static const Fields<GetActivityInfoRsp> table{
            items("list", &GetActivityInfoRsp::actInfoItems, {ListRule::ClearAlways}),
        };
        return table;
    }
};

// A progress box of an activity: its reward and what it needs, as display texts.
struct ActBoxItem : JsonItem<ActBoxItem> {
    std::string award;
    std::string need;
    static const Fields<ActBoxItem>& fields() {
        static const Fields<ActBoxItem> table{field("award", &ActBoxItem::award), field("need", &ActBoxItem::need)};
        return table;
    }
};

// One activity. Without "extInfo" the progress and the boxes stay as they were, without "info" its texts.
struct GetActivityDetailRsp : Answer<GetActivityDetailRsp> {
    std::vector<ActBoxItem> actBoxItems;
    std::string title;
    std::string activityTime; // "start--end", set only when both are given
    std::string info;
    std::string details;
    int actType = 0;
    int actionParam = 0;
    int actionId = 0; // the screen to open
    int progress = 0;
    int totle = 0;
    int value = 0;
    int state = 0;
    int actId = 0;
    std::string actIcon;
    static const Fields<GetActivityDetailRsp>& fields();
};

// The reward just received, and the player's assets after it. Claiming an activity's reward and exchanging a code
// are answered alike.
struct ActivityAwardRsp : Answer<ActivityAwardRsp> {
    // Reward types beyond the goods codes.
    static constexpr int kSeveralRewards = 46;
    static constexpr int kNoReward = 47;

    std::string goldString;
    long long gold = 0;
    int gem = 0;
    int tikt = 0;
    PropCounts props; // kept when "daoju" is absent
    int addNum = 0;
    int rewardType = 0;
    // The message to show: a key of the text table (empty for none), formatted with msgAmount.
    std::string msgKey;
    int msgAmount = 0;

    static const Fields<ActivityAwardRsp>& fields();
    void decodeMore(const cJSON* json);
};
using ReceiveActivityAwardRsp = ActivityAwardRsp;
using ExchangeActivityCodeRsp = ActivityAwardRsp;

} // namespace hall
