// The push of the day's lobby settings with its featured players, the recommended players, and the head pictures'
// bookkeeping: which cached pictures to drop when the featured players change.
//
// The record holds no settings itself: whoever keeps it passes the previous head data it stored to decode(), then
// stores headDataToStore when it is set, takes `festival` as the special-view preference, and refreshes the cached
// pictures from deleteImageItems and headImageItems.
#pragma once

#include <optional>

#include "net/records/Record.h"

namespace hall {

// A gold range and the head-frame level for it.
struct HeadConfigItem : JsonItem<HeadConfigItem> {
    int GoldMin = 0;
    int GoldMax = 0;
    int Level = 0;
    static const Fields<HeadConfigItem>& fields() {
        using R = HeadConfigItem;
        static const Fields<R> table{field("min", &R::GoldMin), field("max", &R::GoldMax), field("level", &R::Level)};
        return table;
    }
};

struct HeadImageItem : JsonItem<HeadImageItem> {
    long long Gold = 0;
    int Uid = 0;
    std::string Name;
    std::string GoldStr;
    int Gem = 0;
    int Gender = 0;
    int FaceId = 0;
    int Isfriend = 0;
    std::string Location;
    static const Fields<HeadImageItem>& fields() {
        using R = HeadImageItem;
        static const Fields<R> table{
            goldText("gold", &R::GoldStr, &R::Gold),
            field("uid", &R::Uid),
            field("name", &R::Name),
            field("gem", &R::Gem),
            field("ged", &R::Gender),
            field("faceID", &R::FaceId),
            field("isf", &R::Isfriend),
            field("lp", &R::Location),
        };
        return table;
    }
};

// Read whatever "succ" says.
struct OtherMessagePush : Answer<OtherMessagePush> {
    static constexpr bool kStopOnRefusal = false;
    int CurUserVip = 0;
    int CurActivity = 0;
    int Show3rdIcon = 0; // the partner payment icon
    int NoFee = 0;       // first-recharge state
    int FirstFeeGiftDays = 0;
    int FirstFeeGiftGold = 0;
    int SpkPrice = 0;
    int dailyRewardGold = -1;
    int PayMode = 0;
    int IosPayHot = 0; // the first pay value
    int onlineRewardDelay = -1;
    int onlineRewardGold = -1; // not sent
    int HasGiftingPush = 0;
    int continueLogin = 0; // login streak
    bool DailyRewardFlag = false;
    int freeLottery = 0;
    int freeBigwheelDelay = -1; // not sent
    std::string Services;       // customer-service text
    std::string QQNumber;
    std::string QQQunNumber; // QQ group
    std::string WeiXinNumber;
    int shield = 0;
    int festival = 0; // the special-view preference

    std::vector<HeadConfigItem> headConfigs;
    std::vector<int> payValues;
    std::vector<HeadImageItem> headImageItems;
    std::vector<HeadImageItem> previousHeadImageItems;
    std::vector<int> deleteImageItems; // ids whose cached pictures are to go
    // The whole message to store as the previous head data, when it carried "head".
    std::optional<std::string> headDataToStore;

    static const Fields<OtherMessagePush>& fields();
    // Decodes the push; previousHeadData is the text stored after the last push with "head".
    void decode(const cJSON* json, std::string_view previousHeadData = {});
    // The ids of the previous featured players who are no longer featured; none when the new list is empty.
    void setDeleteUserId(std::string_view previousHeadData);
};

struct GetRecomUserReq : Request<GetRecomUserReq, AAuthReqMsg> { // no paging members, unlike the other lists
    static constexpr const char* kType = "getRecomUserReq";
    static constexpr const char* kAnswer = "getRecomUserRsp";
};

struct GetRecomUserRsp : Answer<GetRecomUserRsp> {
    static constexpr bool kStopOnRefusal = false;
    std::vector<HeadImageItem> recomUserItems;
    static const Fields<GetRecomUserRsp>& fields() {
        static const Fields<GetRecomUserRsp> table{
            items("list", &GetRecomUserRsp::recomUserItems, {ListRule::ClearAlways, SIZE_MAX, true}),
        };
        return table;
    }
};

} // namespace hall
