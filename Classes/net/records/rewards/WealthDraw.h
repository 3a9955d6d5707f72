// The God-of-Wealth draw: its configuration per tier (prizes, daily limit and how much of it is used), which comes
// from the lobby and also inside the mahjong tables' game messages, and the draw itself.
#pragma once

#include <array>
#include <map>

#include "net/records/Record.h"

namespace hall {

struct GetBCSListInfoReq : Request<GetBCSListInfoReq, AListReqMsg> {
    static constexpr const char* kType = "getBCSInfoReq";
    static constexpr const char* kAnswer = "getBCSInfoRsp";
};

struct GetBCSInfoReq : Request<GetBCSInfoReq, AAuthReqMsg> {
    static constexpr const char* kType = "submitBCSReq";
    static constexpr const char* kAnswer = "submitBCSRsp";
    int roomId = 0;
    static const Fields<GetBCSInfoReq>& fields() {
        static const Fields<GetBCSInfoReq> table{field("roomId", &GetBCSInfoReq::roomId)};
        return table;
    }
    using Request::encode;
    std::string encode(const std::string& session, int room) {
        roomId = room;
        return encode(session);
    }
};

// One prize of a tier.
struct BCSInfoItem : JsonItem<BCSInfoItem> {
    int ID = 0;
    int Type = 0;
    int Reward = 0;
    static const Fields<BCSInfoItem>& fields() {
        using R = BCSInfoItem;
        static const Fields<R> table{field("id", &R::ID), field("t", &R::Type), field("r", &R::Reward)};
        return table;
    }
};

struct BCSconfig {
    int Maxlimit = 0; // the tier's daily limit
    int Curlimit = 0; // how much of it is used
    std::vector<BCSInfoItem> items;
};

struct GetBCSListInfoRsp : StatusRspMsg {
    static constexpr std::size_t kMaxTiers = 10;
    // The tier numbers in the order sent, 0 after the last; tiers past the tenth are ignored.
    std::array<std::int8_t, kMaxTiers> tiers{};
    std::map<int, BCSconfig> configs; // by tier number

    // Reads a configuration object ("type", "item", "limit", "value"), as the mahjong tables get it whole.
    void decode(const cJSON* configuration);
    // Reads the lobby's answer: its status, then the configuration under "bcs" when it is there.
    void decode_list(const cJSON* json);
};

// The draw's result.
struct GetBCSInfoRsp : Answer<GetBCSInfoRsp> {
    std::string goldString;
    long long gold = 0;
    int rewardID = 0;
    static const Fields<GetBCSInfoRsp>& fields() {
        using R = GetBCSInfoRsp;
        static const Fields<R> table{goldText("gold", &R::goldString, &R::gold), field("rewardID", &R::rewardID)};
        return table;
    }
};

} // namespace hall
