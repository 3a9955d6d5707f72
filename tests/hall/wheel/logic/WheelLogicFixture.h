// The wheel logic on a recording wheel table, with builders for the wheel's records.
#pragma once

#include "hall/support/AreaLogicFixture.h"
#include "hall/wheel/logic/FakeWheelTable.h"
#include "wheel/logic/BenzLogic.h"

namespace hall::wheel::testing {

using hall::testing::kAreaBanker;
using hall::testing::kAreaLobbyRoom;
using hall::testing::kAreaMe;
using hall::testing::kAreaOther;

struct WheelLogicFixture : hall::testing::AreaLogicFixture<BenzLogic, FakeWheelTable> {
    // GoogleTest runs this before each test, so no bets, history or queue carry over from one to
    // the next.
    void SetUp() override { logic = std::make_unique<BenzLogic>(table, setup()); }

    static BZBMUserData user(std::int32_t id, std::int64_t gold = 100000) { return player<BZBMUserData>(id, gold); }

    void loginAs(std::int32_t userId = kAreaMe, std::int64_t gold = 50000, std::int32_t gems = 20) {
        send(Msg::kLoginSuccess,
             MSG_SC_BZBM_UserGameInfo{.userId = userId, .nickname = "我", .gems = gems, .gold = gold, .vipLevel = 3});
    }
    // Logged in and the table ready; the calls cleared.
    void atTable() {
        loginAs();
        send(Msg::kLoginFinish, MSG_SC_BZBM_LoginFinish{77});
        // Cleared last, so that a test can compare the whole list of calls with what its own
        // records cause.
        clearCalls();
    }

    static MSG_SC_BZBM_XZData betting(std::int32_t bankerId = kAreaBanker, std::int32_t left = 15) {
        return {.phase = 1, .totalSeconds = 15, .leftSeconds = left, .banker = user(bankerId, 10000000)};
    }
    static MSG_SC_BZBM_KPData reveal(std::int32_t winSlot = 5, std::int32_t bankerId = kAreaBanker) {
        return {
            .phase = 2, .totalSeconds = 20, .leftSeconds = 20, .winSlot = winSlot, .banker = user(bankerId, 10000000)};
    }
    // State 2 is the default because it is the one that brings the countdown.
    static MSG_SC_BZBM_WaitData waiting(std::int32_t state = 2, std::int32_t seconds = 5,
                                        std::int32_t bankerId = kAreaBanker) {
        return {.state = state, .seconds = seconds, .banker = user(bankerId, 10000000)};
    }
    // goldAfter is the bettor's gold once the bet is paid, not the change: a bet of 500 out of
    // 50000 carries 49500.
    static MSG_SC_BZBM_UserXZResult bet(std::int32_t userId, std::uint8_t area, std::uint32_t amount,
                                        std::int64_t goldAfter = 40000) {
        return {.area = area, .userId = userId, .amount = amount, .gold = goldAfter};
    }
};

} // namespace hall::wheel::testing
