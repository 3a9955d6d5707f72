// The draw lots: up to four stakes, each with its own table of gold prizes, a free draw after a waiting time; the
// prize tables with the player's assets, and one draw at a chosen stake.
#pragma once

#include <array>

#include "net/records/Record.h"

namespace hall {

struct GetDrawLotsListReq : Request<GetDrawLotsListReq, AListReqMsg> {
    static constexpr const char* kType = "getFlopAwardListReq";
    static constexpr const char* kAnswer = "getFlopAwardListRsp";
};

struct GetDrawLotsReq : Request<GetDrawLotsReq, AAuthReqMsg> {
    static constexpr const char* kType = "receiveFlopAwardReq";
    static constexpr const char* kAnswer = "receiveFlopAwardRsp";
    int gemLev = 0; // the stake
    explicit GetDrawLotsReq(int stake = 0) : gemLev(stake) {}
    static const Fields<GetDrawLotsReq>& fields() {
        static const Fields<GetDrawLotsReq> table{field("gem", &GetDrawLotsReq::gemLev)};
        return table;
    }
};

struct DrawLotsItem : JsonItem<DrawLotsItem> {
    long long gold = 0;
    int level = 0;
    std::string goldString;
    static const Fields<DrawLotsItem>& fields() {
        using R = DrawLotsItem;
        static const Fields<R> table{goldText("gold", &R::goldString, &R::gold), field("level", &R::level)};
        return table;
    }
};

struct GetDrawLotsListRsp : Answer<GetDrawLotsListRsp> {
    static constexpr std::size_t kStakes = 4;
    // The player's gold, kept in 64 bits like every other balance of gold.
    long long gold = 0;
    int gem = 0;
    int delay = 0; // not sent
    // Seconds until the next free draw; the lobby takes it as the kept session answer's countdown.
    int freeDrawDelay = 0;
    std::vector<std::string> stakeNames;
    std::array<std::vector<DrawLotsItem>, kStakes> prizes; // by stake, in the order of stakeNames
    static const Fields<GetDrawLotsListRsp>& fields();
    void decodeMore(const cJSON* json);
};

struct GetDrawLotsRsp : Answer<GetDrawLotsRsp> {
    std::string goldString;
    long long gold = 0;
    int gem = 0;
    long long addGold = 0;
    int level = 0;
    int flopGap = 0; // seconds until the next free draw
    int flopOK = 0;  // the draw was accepted
    static const Fields<GetDrawLotsRsp>& fields() {
        using R = GetDrawLotsRsp;
        static const Fields<R> table{
            goldText("gold", &R::goldString, &R::gold),
            field("gem", &R::gem),
            field("addGold", &R::addGold),
            field("level", &R::level),
            reader<R>("gap", [](R& r, const cJSON* json) { r.flopGap = DecodeJson::jsonGetInt(json, "gap") / 1000; }),
            field("flopOK", &R::flopOK),
        };
        return table;
    }
};

} // namespace hall
