// Small lobby exchanges: the reward badges, the player's assets, the offline game report, the exit dialog's figures
// and the top list.
#pragma once

#include "net/records/Record.h"

namespace hall {

// The requests that name the player by "uid".
template <class R>
struct UidRequest : Request<R, AAuthReqMsg> {
    int uid = 0; // the player's user id
    static const Fields<R>& fields() {
        static const Fields<R> table{field<R, int>("uid", &R::uid)};
        return table;
    }
};

struct GetEventNotifyReq : UidRequest<GetEventNotifyReq> {
    static constexpr const char* kType = "getEventNotifyReq";
    static constexpr const char* kAnswer = "getEventNotifyRsp";
};

struct GetUserAssetsReq : UidRequest<GetUserAssetsReq> {
    static constexpr const char* kType = "getUserAssetsReq";
    static constexpr const char* kAnswer = "getUserAssetsRsp";
};

struct SendOfflineGameInfoReq : UidRequest<SendOfflineGameInfoReq> {
    static constexpr const char* kType = "sendOfflineGameInfoReq";
};

// The exit dialog's figures, although the server calls it the end of the session.
struct GetQuitMsgReq : UidRequest<GetQuitMsgReq> {
    static constexpr const char* kType = "desSessionReq";
    static constexpr const char* kAnswer = "desSessionRsp";
};

struct GetTopListReq : Request<GetTopListReq, AAuthReqMsg> {
    static constexpr const char* kType = "getTopListReq";
    static constexpr const char* kAnswer = "getTopListRsp";
};

// Which lobby entries get a mark; the player data takes each as a flag (non-zero is true).
struct GetEventNotifyRsp : Answer<GetEventNotifyRsp> {
    int HasActReward = 0;
    int HasGiftReward = 0;
    int HasExchangableItem = 0;
    int HasTaskReward = 0;
    int HasVipReward = 0;
    static const Fields<GetEventNotifyRsp>& fields() {
        using R = GetEventNotifyRsp;
        static const Fields<R> table{
            field("activity", &R::HasActReward),
            field("gift", &R::HasGiftReward),
            field("hasExchangableItem", &R::HasExchangableItem),
            field("task", &R::HasTaskReward),
            field("vip", &R::HasVipReward),
        };
        return table;
    }
};

struct GetUserAssetsRsp : Answer<GetUserAssetsRsp> {
    std::string GoldStr;
    long long Gold = 0;
    int Gem = 0;
    int Ticket = 0;
    static const Fields<GetUserAssetsRsp>& fields() {
        using R = GetUserAssetsRsp;
        static const Fields<R> table{goldText("gold", &R::GoldStr, &R::Gold), field("gem", &R::Gem),
                                     field("ticket", &R::Ticket)};
        return table;
    }
};

struct GetQuitMsgRsp : Answer<GetQuitMsgRsp> {
    int dailyGold = 0;
    int Percent = 0;
    int nextFlop = 0;
    int PopUp = 0;
    static const Fields<GetQuitMsgRsp>& fields() {
        using R = GetQuitMsgRsp;
        static const Fields<R> table{field("dailyGold", &R::dailyGold), field("percent", &R::Percent),
                                     field("nextFlop", &R::nextFlop), field("pop-up", &R::PopUp)};
        return table;
    }
};

struct RankItem : JsonItem<RankItem> {
    int UserID = 0;
    std::string NickName;
    int Num = 0; // the ranked value, fraction dropped
    int Index = 0;
    std::string GoldStr; // "gold" as sent
    long long Gold = 0;
    int FaceID = 0;
    int VipType = 0;
    int VipLv = 0;
    int Gender = 0;
    static const Fields<RankItem>& fields() {
        using R = RankItem;
        static const Fields<R> table{
            field("userID", &R::UserID),
            field("nickName", &R::NickName),
            field("num", &R::Num),
            field("index", &R::Index),
            goldText("gold", &R::GoldStr, &R::Gold),
            field("faceID", &R::FaceID),
            field("vipType", &R::VipType),
            field("nvip", &R::VipLv),
            field("ged", &R::Gender),
        };
        return table;
    }
};

// Kept by the player data. An answer without "myData" keeps the own entry, one without "list" the ranking.
struct GetTopListRsp : Answer<GetTopListRsp> {
    int TopId = 0;
    RankItem myInfo;
    std::vector<RankItem> rankList;
    static const Fields<GetTopListRsp>& fields() {
        using R = GetTopListRsp;
        static const Fields<R> table{field("topId", &R::TopId), embedded("myData", &R::myInfo, true),
                                     items("list", &R::rankList)};
        return table;
    }
};

} // namespace hall
