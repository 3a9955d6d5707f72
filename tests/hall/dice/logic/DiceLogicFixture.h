// The dice logic on a recording dice table and a fixed random source, with builders for the dice table's records.
#pragma once

#include <deque>

#include "dice/logic/YBaoLogic.h"
#include "hall/dice/logic/FakeDiceTable.h"
#include "hall/support/AreaLogicFixture.h"

namespace hall::dice::testing {

using hall::testing::kAreaBanker;
using hall::testing::kAreaLobbyRoom;
using hall::testing::kAreaMe;
using hall::testing::kAreaOther;

// Runs a YBaoLogic against a recording table, so a test sends it records and reads back the table
// calls, the requests and the getters. SetUp builds the logic without a hub and opens its start
// gate; atTable then logs in and wipes the recorded calls, leaving a test only what its own
// records cause. The builders fill in what the tests vary and leave other fields at their
// defaults.
struct DiceLogicFixture : hall::testing::AreaLogicFixture<YBaoLogic, FakeDiceTable> {
    std::deque<std::uint32_t> draws; // the random source's next numbers; 0 once they run out

    std::unique_ptr<YBaoLogic> make(MsgControl* hub = nullptr) {
        return std::make_unique<YBaoLogic>(table, setup(hub), [this](std::uint32_t below) {
            // An empty queue answers 0 before anything is divided. Otherwise the number is brought
            // below the limit, so 250 with a limit of 100 gives 50; the limit must not be 0 while
            // numbers are queued.
            if (draws.empty()) return 0u;
            const std::uint32_t next = draws.front() % below;
            draws.pop_front();
            return next;
        });
    }
    void SetUp() override {
        logic = make();
        logic->setIsInitYBaoFinish(true);
    }

    static BZWUserData user(std::int32_t id, std::int64_t gold = 100000) { return player<BZWUserData>(id, gold); }

    void loginAs(std::int32_t userId = kAreaMe, std::int64_t gold = 50000, std::int32_t gems = 20) {
        send(Msg::kLoginSuccess,
             MSG_SC_YBao_UserGameInfo{.userId = userId, .nickname = "我", .gems = gems, .gold = gold, .vipLevel = 3});
    }
    void atTable() {
        loginAs();
        top(Msg::kLoginFinish, bets::WordAt<0>{77}.write());
        // The login makes table calls of its own, which would spoil tests that compare the whole
        // list.
        clearCalls();
    }

    static MSG_SC_YBao_XZData betting(std::int32_t left = 20, std::int32_t stage = 1,
                                      std::int32_t bankerId = kAreaBanker, std::int64_t bankerGold = 10000000) {
        return {.stage = stage, .totalSeconds = 20, .leftSeconds = left, .banker = user(bankerId, bankerGold)};
    }
    static MSG_SC_YBao_KPData reveal(std::int32_t stage = 2, std::int32_t myTotal = 0) {
        return {.stage = stage,
                .totalSeconds = 15,
                .leftSeconds = 15,
                .banker = user(kAreaBanker, 10000000),
                .dice = {1, 2, 3},
                .myTotal = myTotal};
    }
    static MSG_SC_YBao_UserXZResult bet(std::int32_t userId, std::uint8_t area, std::uint32_t amount) {
        return {.area = area, .userId = userId, .amount = amount};
    }
};

} // namespace hall::dice::testing
