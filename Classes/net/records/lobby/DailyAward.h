// The daily login reward: the push that lists the streak's awards, and the collection of today's award.
#pragma once

#include "net/records/Assets.h"

namespace hall {

struct AwardsItem : JsonItem<AwardsItem> {
    int AwardType = 0; // goods code: 1 gold, 3 tickets, 41 to 45 a prop card
    int AwardNum = 0;
    int Continuous = 0; // the streak day it belongs to
    static const Fields<AwardsItem>& fields() {
        using R = AwardsItem;
        static const Fields<R> table{field("awardType", &R::AwardType), field("number", &R::AwardNum),
                                     field("continuous", &R::Continuous)};
        return table;
    }
};

// Read whatever "succ" says; the lobby opens the reward only for a success.
struct DailyAwardPush : Answer<DailyAwardPush> {
    static constexpr bool kStopOnRefusal = false;
    std::string NoticText;
    int DayNum = 0; // the day of the login streak
    int IsReceived = 0;
    std::vector<AwardsItem> dailyRewards;
    static const Fields<DailyAwardPush>& fields() {
        using R = DailyAwardPush;
        static const Fields<R> table{
            field("noticText", &R::NoticText),
            field("dayNum", &R::DayNum),
            field("isReceived", &R::IsReceived),
            items("list", &R::dailyRewards, {ListRule::ClearAlways, SIZE_MAX, true}),
        };
        return table;
    }
};

struct ReceiveDailyAwardReq : UserIdRequest<ReceiveDailyAwardReq> {
    static constexpr const char* kType = "receiveDailyAwardReq";
    static constexpr const char* kAnswer = "receiveDailyAwardRsp";
};

struct ReceiveDailyAwardRsp : Answer<ReceiveDailyAwardRsp> {
    int AwardType = 0;
    int AwardNum = 0; // the amount of AwardType just added
    long long Gold = 0;
    int Ticket = 0;
    PropCounts props; // the player's counts after collecting; all 0 when "daoju" is absent

    static const Fields<ReceiveDailyAwardRsp>& fields();
    void decodeMore(const cJSON* json);
};

} // namespace hall
