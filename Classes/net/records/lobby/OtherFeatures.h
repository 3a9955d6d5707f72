// Records of server features that no screen of the hall offers: a gold-package purchase of its own, VIP and high-VIP
// award pages, the end of the new-player teaching, online rewards, a slot machine, an online-gold room, the win-gold
// announcement, a second private-message request, the full top lists and the back-in-the-lobby notice. They complete
// the lobby's vocabulary, so that a server of the same protocol meets no unknown record.
#pragma once

#include "net/records/lobby/DailyAward.h"
#include "net/records/lobby/LobbyStatus.h"

namespace hall {

// Encodes as "sid", "type", then "pid": package 7 gives "pid":7 at the end. The wire type speaks
// of props although the record is named for gold.
struct BuyGoldPackageReq : Request<BuyGoldPackageReq, AAuthReqMsg> {
    static constexpr const char* kType = "buyPropsReq";
    static constexpr const char* kAnswer = "buyPropsRsp";
    int pid = 0;
    explicit BuyGoldPackageReq(int package = 0) : pid(package) {}
    static const Fields<BuyGoldPackageReq>& fields() {
        // Built on the first call and shared by all records of this type. It holds member
        // pointers, not values, so one table serves any instance; its order is the order of the
        // JSON members.
        static const Fields<BuyGoldPackageReq> table{field("pid", &BuyGoldPackageReq::pid)};
        return table;
    }
};

// Has no fields(), so Request::encode() skips the table step. The list base puts its page members
// before the type: "sid", "pageSize":20, "pageNo":1, "type".
struct GetHVIPAwardInfoReq : Request<GetHVIPAwardInfoReq, AListReqMsg> {
    static constexpr const char* kType = "getHVIPAwardInfoReq";
    static constexpr const char* kAnswer = "getHVIPAwardInfoRsp";
};
struct GetHVIPAwardReq : Request<GetHVIPAwardReq, AAuthReqMsg> {
    static constexpr const char* kType = "getHVIPAwardReq";
    static constexpr const char* kAnswer = "getHVIPAwardRsp";
};
struct GetVIPAwardInfoReq : Request<GetVIPAwardInfoReq, AListReqMsg> {
    static constexpr const char* kType = "getVIPAwardInfoReq";
    static constexpr const char* kAnswer = "getVIPAwardInfoRsp";
};
struct GetVIPAwardReq : Request<GetVIPAwardReq, AAuthReqMsg> {
    static constexpr const char* kType = "getVIPAwardReq";
    static constexpr const char* kAnswer = "getVIPAwardRsp";
};
struct NewHandTeachOverReq : Request<NewHandTeachOverReq, AAuthReqMsg> {
    static constexpr const char* kType = "updateNewTagReq";
};
struct GetOnlineRewardReq : Request<GetOnlineRewardReq, AListReqMsg> {
    static constexpr const char* kType = "getOnlineRewardReq";
    static constexpr const char* kAnswer = "getOnlineRewardRsp";
};
// The base's page members precede "type" and "what" follows it. The answer is the bare
// StatusRspMsg, whose decode() returns nothing, so the outcome has to be read from ok().
struct HasOnlineRewardReq : Request<HasOnlineRewardReq, AListReqMsg> {
    static constexpr const char* kType = "hasOnlineRewardReq";
    static constexpr const char* kAnswer = "hasOnlineRewardRsp";
    int what = 0;
    static const Fields<HasOnlineRewardReq>& fields() {
        static const Fields<HasOnlineRewardReq> table{field("what", &HasOnlineRewardReq::what)};
        return table;
    }
};

// Carries only "sid" and "type", so nothing but the session text tells the server whose game it
// is. The end and grade requests below have the same form.
struct SlotsInitReq : Request<SlotsInitReq, AAuthReqMsg> {
    static constexpr const char* kType = "SlotsInitReq";
    static constexpr const char* kAnswer = "SlotsInitRsp";
};
struct SlotsStartReq : Request<SlotsStartReq, AAuthReqMsg> {
    static constexpr const char* kType = "SlotsStartReq";
    static constexpr const char* kAnswer = "SlotsStartRsp";
    int wager = 0;
    // Explicit, so that a plain int does not turn into a request unnoticed; the default of 0 still
    // allows one to be made first and filled in later.
    explicit SlotsStartReq(int stake = 0) : wager(stake) {}
    static const Fields<SlotsStartReq>& fields() {
        static const Fields<SlotsStartReq> table{field("wager", &SlotsStartReq::wager)};
        return table;
    }
};
struct SlotsChangeReq : Request<SlotsChangeReq, AAuthReqMsg> {
    static constexpr const char* kType = "SlotsChangeReq";
    static constexpr const char* kAnswer = "SlotsChangeRsp";
    int index = 0;
    explicit SlotsChangeReq(int which = 0) : index(which) {}
    static const Fields<SlotsChangeReq>& fields() {
        static const Fields<SlotsChangeReq> table{field("index", &SlotsChangeReq::index)};
        return table;
    }
};
struct SlotsEndReq : Request<SlotsEndReq, AAuthReqMsg> {
    static constexpr const char* kType = "SlotsEndReq";
    static constexpr const char* kAnswer = "SlotsEndRsp";
};
struct SlotsGradeReq : Request<SlotsGradeReq, AAuthReqMsg> {
    static constexpr const char* kType = "SlotsGradeReq";
    static constexpr const char* kAnswer = "SlotsGradeRsp";
};
struct JoinOnlineGoldReq : Request<JoinOnlineGoldReq, AAuthReqMsg> {
    static constexpr const char* kType = "joinOnlineGoldReq";
    static constexpr const char* kAnswer = "joinOnlineGoldRsp";
};
struct LeaveOnlineGoldReq : Request<LeaveOnlineGoldReq, AAuthReqMsg> {
    static constexpr const char* kType = "leaveOnlineGoldReq";
    static constexpr const char* kAnswer = "leaveOnlineGoldRsp";
};

// Asks the server to announce a large win on the loudspeakers.
struct SendPublicChatReq : Request<SendPublicChatReq, AListReqMsg> {
    static constexpr const char* kType = "WinGoldReq";
    int where = 0;
    // Being 64-bit, it is written through wholeNumber(): up to 15 digits go out as a JSON number,
    // and 1000000000000000, with 16, as text.
    long long gold = 0;
    static const Fields<SendPublicChatReq>& fields() {
        static const Fields<SendPublicChatReq> table{field("where", &SendPublicChatReq::where),
                                                     field("gold", &SendPublicChatReq::gold)};
        return table;
    }
};

// All three members are written even when unset, as 0 or an empty text. Both texts pass through
// c_str(), so anything after an embedded zero character is not sent.
struct SendUserMsgReq : Request<SendUserMsgReq, AAuthReqMsg> {
    static constexpr const char* kType = "SendUserMessageReq";
    int friendUserID = 0;
    std::string content;
    std::string data;
    static const Fields<SendUserMsgReq>& fields() {
        using R = SendUserMsgReq;
        static const Fields<R> table{field("friendUserID", &R::friendUserID), field("content", &R::content),
                                     field("data", &R::data)};
        return table;
    }
};

struct GetAllTopListReq : Request<GetAllTopListReq, AAuthReqMsg> {
    static constexpr const char* kType = "getAllTopListReq";
    static constexpr const char* kAnswer = "getAllTopListRsp";
};

// The member and its table come from UidRequest. Set uid before encoding, since an unset one is
// sent as 0.
struct ReturnToTheLobbyReq : UidRequest<ReturnToTheLobbyReq> {
    static constexpr const char* kType = "returnToTheLobbyReq";
    static constexpr const char* kAnswer = "returnToTheLobbyRsp";
};

// A refused answer leaves these members as they were, while an accepted one that lacks "gem" or
// "gold" sets them to 0 and the empty text.
struct BuyGoldPackageRsp : Answer<BuyGoldPackageRsp> {
    int gem = 0;
    // Filled together with gold from the one member "gold": a JSON number 1500 gives "1500" and
    // 1500. Encoding writes this text and ignores the number, so a record built by hand must set
    // the text.
    std::string goldString;
    long long gold = 0;
    static const Fields<BuyGoldPackageRsp>& fields() {
        using R = BuyGoldPackageRsp;
        static const Fields<R> table{field("gem", &R::gem), goldText("gold", &R::goldString, &R::gold)};
        return table;
    }
};

// One row of the high-VIP table, covering the amounts from minAmount to maxAmount, both included.
// With 100 and 500 from the server the row holds 100 to 499, so a next row starting at 500 does
// not overlap it.
struct HVipInfoItem : JsonItem<HVipInfoItem> {
    int gold = 0;
    int gem = 0;
    std::string name;
    int minAmount = 0;
    int maxAmount = 0; // one below the server's figure, so that the range is closed
    static const Fields<HVipInfoItem>& fields() {
        using R = HVipInfoItem;
        // "maxAmount" needs a reader of its own for the subtraction, and an absent or zero figure
        // reads as -1. A reader has no write side, so encoding an item leaves "maxAmount" out. R
        // is named explicitly because it cannot be deduced from a lambda.
        static const Fields<R> table{
            field("gold", &R::gold),
            field("gem", &R::gem),
            field("name", &R::name),
            field("minAmount", &R::minAmount),
            reader<R>("maxAmount",
                      [](R& r, const cJSON* json) { r.maxAmount = DecodeJson::jsonGetInt(json, "maxAmount") - 1; }),
        };
        return table;
    }
};

struct GetHVIPAwardInfoRsp : Answer<GetHVIPAwardInfoRsp> {
    int gemAward = 0;
    int goldAward = 0;
    std::string tips;
    int isGemVIP = 0;
    // Replaced when the answer has the array, even an empty one; without the array the earlier
    // rows stay. A null element still makes a row, as skipNull is off.
    std::vector<HVipInfoItem> hvipInfo;
    static const Fields<GetHVIPAwardInfoRsp>& fields() {
        using R = GetHVIPAwardInfoRsp;
        // The list's name is all lower case here. Lookups ignore case, so "hvipInfo" is read as
        // well, but encoding writes "hvipinfo".
        static const Fields<R> table{field("gemAward", &R::gemAward), field("goldAward", &R::goldAward),
                                     field("tips", &R::tips), field("isGemVIP", &R::isGemVIP),
                                     items("hvipinfo", &R::hvipInfo)};
        return table;
    }
};

// The VIP and high-VIP awards are answered alike.
struct VipAwardRsp : Answer<VipAwardRsp> {
    std::string goldString;
    long long gold = 0;
    int gem = 0;
    // The added amounts are read as plain ints, unlike the 64-bit gold above, and have no text
    // form.
    int addGold = 0;
    int addGem = 0;
    static const Fields<VipAwardRsp>& fields() {
        using R = VipAwardRsp;
        static const Fields<R> table{goldText("gold", &R::goldString, &R::gold), field("gem", &R::gem),
                                     field("addGold", &R::addGold), field("addGem", &R::addGem)};
        return table;
    }
};
using GetHVIPAwardRsp = VipAwardRsp;
using GetVIPAwardRsp = VipAwardRsp;

// Unlike the high-VIP row, this one has a single monthly amount instead of a range, and its whole
// table can be written as well as read.
struct VipInfoItem : JsonItem<VipInfoItem> {
    int gold = 0;
    int gem = 0;
    std::string name;
    int monthAmount = 0;
    int uvg = 0;
    static const Fields<VipInfoItem>& fields() {
        using R = VipInfoItem;
        static const Fields<R> table{field("gold", &R::gold), field("gem", &R::gem), field("name", &R::name),
                                     field("monthAmount", &R::monthAmount), field("uvg", &R::uvg)};
        return table;
    }
};

struct GetVIPAwardInfoRsp : Answer<GetVIPAwardInfoRsp> {
    int gemAward = 0;
    int goldAward = 0;
    std::string tips;
    int currVIP = 0;
    int nextVIP = 0;
    int moreAmount = 0; // still to pay for the next level
    std::vector<VipInfoItem> vipInfo;
    static const Fields<GetVIPAwardInfoRsp>& fields() {
        using R = GetVIPAwardInfoRsp;
        // The three dotted names share one object, as in
        // "title":{"currVIP":2,"nextVIP":3,"moreAmount":50}. If "title" is absent from an accepted
        // answer all three become 0, where inObject() would have kept the old values. Encoding
        // puts them back into a single "title".
        static const Fields<R> table{
            field("gemAward", &R::gemAward),
            field("goldAward", &R::goldAward),
            field("tips", &R::tips),
            field("title.currVIP", &R::currVIP),
            field("title.nextVIP", &R::nextVIP),
            field("title.moreAmount", &R::moreAmount),
            items("vipInfo", &R::vipInfo),
        };
        return table;
    }
};

struct NewHandTeachOverRsp : Answer<NewHandTeachOverRsp> {
    long long gold = 0;
    static const Fields<NewHandTeachOverRsp>& fields() {
        // A plain 64-bit field takes the amount as a number or as text, but does not keep the text
        // as goldText() does.
        static const Fields<NewHandTeachOverRsp> table{field("gold", &NewHandTeachOverRsp::gold)};
        return table;
    }
};

// The reward item is emptied by every answer, a refused one too.
struct GetOnlineRewardRsp : Answer<GetOnlineRewardRsp> {
    std::string goldString;
    long long gold = 0;
    AwardsItem rewardGot;
    std::string rewardType;
    static const Fields<GetOnlineRewardRsp>& fields() {
        using R = GetOnlineRewardRsp;
        // "rewardGot" is embedded without keepWhenAbsent, so an accepted answer lacking that
        // object also leaves an empty item rather than the previous reward.
        static const Fields<R> table{goldText("gold", &R::goldString, &R::gold), embedded("rewardGot", &R::rewardGot),
                                     field("rewardType", &R::rewardType)};
        return table;
    }
    // Hides the decode() of Answer, which is not virtual, so the reset happens only when the call
    // is made on this type. Calling decodeAnswer() directly goes past it.
    bool decode(const cJSON* json) {
        // Has to come before decodeAnswer(), which returns early on a refusal and never reaches
        // the table. After a "succ" of 3 the reward is empty, while gold and rewardType still hold
        // their earlier values.
        rewardGot = AwardsItem{};
        return decodeAnswer(*this, json);
    }
};

using HasOnlineRewardRsp = StatusRspMsg;

struct ReturnToTheLobbyRsp : Answer<ReturnToTheLobbyRsp> {
    int popUp = 0; // 1 would ask for a rating
    static const Fields<ReturnToTheLobbyRsp>& fields() {
        static const Fields<ReturnToTheLobbyRsp> table{field("pop-up", &ReturnToTheLobbyRsp::popUp)};
        return table;
    }
};

// The server spells its lists "goldist" and "feeist".
struct GetAllTopListRsp : Answer<GetAllTopListRsp> {
    // The two lists are independent: an answer with only one of the arrays replaces that list and
    // keeps the other.
    std::vector<RankItem> goldList;
    std::vector<RankItem> huList;
    static const Fields<GetAllTopListRsp>& fields() {
        // Keep these spellings: under a corrected name the array would not be found, and the list
        // would silently keep its old content.
        static const Fields<GetAllTopListRsp> table{items("goldist", &GetAllTopListRsp::goldList),
                                                    items("feeist", &GetAllTopListRsp::huList)};
        return table;
    }
};

} // namespace hall
