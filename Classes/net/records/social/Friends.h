// The social side of the lobby: the friend list with each friend's whereabouts, adding, removing and reporting
// players, private messages, gold gifts between friends, the SMS invitation text, and the binding of the account to
// a partner platform's.
#pragma once

#include "net/records/Record.h"

namespace hall {

struct GetFriendListReq : Request<GetFriendListReq, AListReqMsg> {
    static constexpr const char* kType = "getFriendListReq";
    static constexpr const char* kAnswer = "getFriendListRsp";
};

struct GetGiftGivingListReq : Request<GetGiftGivingListReq, AListReqMsg> {
    static constexpr const char* kType = "getGiftingListReq";
    static constexpr const char* kAnswer = "getGiftingListRsp";
};

// The requests about one other player, named by `Member`.
template <class R, const char* Member>
struct PlayerRequest : Request<R, AAuthReqMsg> {
    int friendUserId = 0;
    static const Fields<R>& fields() {
        static const Fields<R> table{field<R, int>(Member, &R::friendUserId)};
        return table;
    }
};

inline constexpr char kFriendUserId[] = "friendUserId";
inline constexpr char kTargetId[] = "targetId";
inline constexpr char kFriendId[] = "friendId";

struct AddFriendReq : PlayerRequest<AddFriendReq, kFriendUserId> {
    static constexpr const char* kType = "addFriendReq";
    static constexpr const char* kAnswer = "addFriendRsp";
};

struct RemoveFriendReq : PlayerRequest<RemoveFriendReq, kFriendUserId> {
    static constexpr const char* kType = "removeFriendReq";
    static constexpr const char* kAnswer = "removeFriendRsp";
};

struct ReportUserReq : PlayerRequest<ReportUserReq, kTargetId> {
    static constexpr const char* kType = "reportUserReq";
    static constexpr const char* kAnswer = "reportUserRsp";
};

// A gold gift sent to a friend, or one from a friend accepted.
struct SendOrAcceptReq : PlayerRequest<SendOrAcceptReq, kFriendId> {
    static constexpr const char* kType = "sendOrAcceptReq";
    static constexpr const char* kAnswer = "sendOrAcceptRsp";
};

// Answered as "sendUserMessageRsp", or "sendHelpMessageRsp" for a message to the help desk.
struct SendUserMessageReq : Request<SendUserMessageReq, AAuthReqMsg> {
    static constexpr const char* kType = "sendUserMessageReq";
    static constexpr const char* kAnswer = "sendUserMessageRsp";
    static constexpr const char* kHelpAnswer = "sendHelpMessageRsp";
    int friendUserId = 0;
    std::string content;
    static const Fields<SendUserMessageReq>& fields() {
        static const Fields<SendUserMessageReq> table{field("friendUserId", &SendUserMessageReq::friendUserId),
                                                      field("content", &SendUserMessageReq::content)};
        return table;
    }
};

struct SmsShareInitReq : Request<SmsShareInitReq, AAuthReqMsg> {
    static constexpr const char* kType = "smsShareInitReq";
    static constexpr const char* kAnswer = "smsShareInitRsp";
};

struct GetBindingVantuAccountReq : Request<GetBindingVantuAccountReq, AAuthReqMsg> {
    static constexpr const char* kType = "bindingAccountReq";
    static constexpr const char* kAnswer = "bindingAccountRsp";
    int pfID = 0; // the partner platform
    std::string account;
    static const Fields<GetBindingVantuAccountReq>& fields() {
        static const Fields<GetBindingVantuAccountReq> table{field("pfID", &GetBindingVantuAccountReq::pfID),
                                                             field("account", &GetBindingVantuAccountReq::account)};
        return table;
    }
};

struct CheckBindPopupReq : Request<CheckBindPopupReq, AAuthReqMsg> {
    static constexpr const char* kType = "checkBindPopupReq";
    static constexpr const char* kAnswer = "checkBindPopupRsp";
    int pfID = 0;
    int userID = 0;
    static const Fields<CheckBindPopupReq>& fields() {
        static const Fields<CheckBindPopupReq> table{field("pfID", &CheckBindPopupReq::pfID),
                                                     field("userID", &CheckBindPopupReq::userID)};
        return table;
    }
};

// Answers that carry the status alone.
using AddFriendRsp = StatusRspMsg;
using RemoveFriendRsp = StatusRspMsg;
using ReportUserRsp = StatusRspMsg;
using SendUserMessageRsp = StatusRspMsg;
using GetBindingVantuAccountRsp = StatusRspMsg;

struct FriendInfoItem : JsonItem<FriendInfoItem> {
    std::string nickname;
    std::string tipsNote; // the room the friend is in; empty when offline
    long long gold = 0;
    std::string goldString;
    int gender = 0;
    int userId = 0;
    bool hasNewMsg = false; // set by the friends dialog
    bool isStranger = false;
    int faceid = 0;
    int loginType = 0; // not sent
    int canInvite = 0;
    int chiarid = 0; // the friend's chair, desk, room, server, thread and game while online
    int deskid = 0;
    int roomid = 0;
    int serverid = 0;
    int threadid = 0;
    int gameid = 0;
    bool isOnline = false; // exactly when "whereis" is there
    // The first entry stands for the system messages; its texts are keys of the text table.
    std::string nicknameKey;
    std::string tipsNoteKey;

    static const Fields<FriendInfoItem>& fields();
    static FriendInfoItem systemEntry();
};

struct GetFriendListRsp : Answer<GetFriendListRsp> {
    std::vector<FriendInfoItem> friendInfoItems; // the system entry first
    static const Fields<GetFriendListRsp>& fields();
};

// A pending gift.
struct giftGivingInfoItem : JsonItem<giftGivingInfoItem> {
    std::string nickname;
    int gold = 0;
    int gender = 0;
    int userId = 0;
    int faceid = 0;
    int loginType = 0; // not sent
    int giftingStatus = 0;
    static const Fields<giftGivingInfoItem>& fields() {
        using R = giftGivingInfoItem;
        static const Fields<R> table{field("nickname", &R::nickname), field("gold", &R::gold),
                                     field("gender", &R::gender),     field("userId", &R::userId),
                                     field("faceid", &R::faceid),     field("giftingStatus", &R::giftingStatus)};
        return table;
    }
};

struct GetGiftGivingListRsp : Answer<GetGiftGivingListRsp> {
    std::vector<giftGivingInfoItem> giftGivingInfoItems;
    static const Fields<GetGiftGivingListRsp>& fields() {
        static const Fields<GetGiftGivingListRsp> table{
            items("list", &GetGiftGivingListRsp::giftGivingInfoItems, {ListRule::ClearAlways}),
        };
        return table;
    }
};

// A success may bring a message too.
struct SendOrAcceptRsp : Answer<SendOrAcceptRsp> {
    std::string goldString;
    long long gold = 0;
    static const Fields<SendOrAcceptRsp>& fields() {
        using R = SendOrAcceptRsp;
        static const Fields<R> table{goldText("gold", &R::goldString, &R::gold),
                                     field<R, std::string>("emsg", &R::emsg)};
        return table;
    }
};

struct SmsShareInitRsp : Answer<SmsShareInitRsp> {
    std::string smscontent;
    std::string downurl;
    static const Fields<SmsShareInitRsp>& fields() {
        static const Fields<SmsShareInitRsp> table{field("downurl", &SmsShareInitRsp::downurl),
                                                   field("smscontent", &SmsShareInitRsp::smscontent)};
        return table;
    }
};

// Whether to offer the binding; its message comes with a refusal too.
struct CheckBindPopupRsp : Answer<CheckBindPopupRsp> {
    static constexpr bool kStopOnRefusal = false;
    bool popFlag = false;
    std::string bindMsg;
    static const Fields<CheckBindPopupRsp>& fields() {
        using R = CheckBindPopupRsp;
        static const Fields<R> table{
            reader<R>("succ", [](R& r, const cJSON*) { r.popFlag = r.ok(); }),
            field("msg", &R::bindMsg),
        };
        return table;
    }
};

} // namespace hall
