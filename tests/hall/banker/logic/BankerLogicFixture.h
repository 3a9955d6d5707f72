// The banker logic on a recording table, a recording connection and a stepped scheduler, fed records through its
// message node as the hub hands them over, with builders for the round's records.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "banker/protocol/MessageIds.h"
#include "banker/protocol/Requests.h"
#include "hall/banker/logic/FakeBankerTable.h"

namespace hall::banker::testing {

// Lets a test play the server to the banker logic. A builder fills a record, send() turns it into
// bytes, and top() passes these to the logic's message node; the logic answers with calls on the
// recording table and chat and with requests kept by the room. Time moves only through advance(),
// so timed steps happen when the test says. A typical test calls atTable(), sends records and
// compares the recorded calls.
inline constexpr std::int32_t kMe = 5001;
inline constexpr std::int32_t kOther = 5002;
inline constexpr std::int32_t kLobbyRoom = 301;

using RecordingChat = hall::testing::RecordingRoomChat;

inline UserTTZData user(std::int32_t id, std::int64_t gold = 100000, std::string name = "玩家") {
    UserTTZData u;
    u.userId = id;
    u.nickname = std::move(name);
    u.gold = gold;
    return u;
}

// Scheduler, table and room are declared before the logic that uses them, so the logic is
// destroyed first.
struct BankerLogicFixture : ::testing::Test {
    eng::Scheduler scheduler;
    FakeBankerTable table;
    hall::testing::RecordingRoom room;
    // This and the next four are short names bound to members of room, not copies: setting
    // hallGold changes what the room holds. They need room to be declared above them.
    CallLog& chat = room.chat;
    std::vector<bets::GameRequest>& requests = room.requests;
    std::function<void()>& loginSlot = room.loginSlot;
    std::int64_t& hallGold = room.hallGold;
    std::int32_t& hallGems = room.hallGems;
    std::unique_ptr<TTZGameLogic> logic;

    // Without a hub, records come in through top(). A test that needs other texts changes the
    // returned setup and builds a new logic from it.
    TTZGameLogic::Setup setup(MsgControl* hub = nullptr) { return room.roomSetup(scheduler, hub, kMe, kLobbyRoom); }
    void SetUp() override { logic = std::make_unique<TTZGameLogic>(table, setup()); }

    TTZGameLogicData& data() { return logic->getGameLogicData(); }
    void top(std::uint32_t id, const net::Bytes& payload) { logic->getGameMsg().receive(id, payload); }
    // Id and record type are not checked against each other, so the caller must pair them
    // correctly.
    template <class Record>
    void send(std::uint32_t id, const Record& record) {
        top(id, record.write());
    }
    // Runs the scheduler in steps of 0.05 seconds: advance(1.5f) makes 30 updates. Rounding keeps
    // an inexact product such as 2.9999 from losing a step; less than half a step, say 0.02
    // seconds, makes none.
    void advance(float seconds) {
        for (long i = 0; i < std::lround(seconds * 20); ++i) scheduler.update(0.05f);
    }
    std::vector<std::uint32_t> sentIds() const { return room.sentIds(); }
    // Empties the records only. The logic keeps its login, seats and round, so a test can look at
    // the effects of its next record alone.
    void clearCalls() {
        table.calls.clear();
        chat.calls.clear();
        requests.clear();
    }

    // --- the login ---
    void loginAs(std::int32_t userId = kMe, std::int64_t gold = 50000, std::int32_t gems = 20) {
        MSG_SC_TTZ_MyGameInfo info;
        info.userId = userId;
        info.nickname = "我";
        info.gems = gems;
        info.gold = gold;
        info.vipLevel = 3;
        info.tag = 2;
        send(Msg::kLoginSuccess, info);
    }
    void loginFinished() {
        MSG_SC_TTZ_LoginFinish finish;
        // Room 77 is the one the tests compare against when a record names a room.
        finish.roomId = 77;
        finish.roomName = "娱乐场一";
        send(Msg::kLoginFinish, finish);
    }
    // Chips 100, 500, 1000, 5000, 10000; bet cap 5,000, least gold 1,000, multiplier 3, banker minimum 200,000.
    void roomConfig(std::uint32_t multiplier = 3) {
        MSG_SC_TTZ_RoomConfig config;
        config.bankerMinGold = 200000;
        config.betCap = 5000;
        config.betMinGold = 1000;
        config.multiplier = multiplier;
        config.chips = {100, 500, 1000, 5000, 10000};
        send(Msg::kRoomConfig, config);
    }
    // Logged in and the table ready; the calls cleared.
    void atTable() {
        loginAs();
        loginFinished();
        roomConfig();
        clearCalls();
    }

    // --- the round's records ---
    static MSG_SC_TTZ_FaPai deal(std::int32_t left = 10, std::int32_t total = 10, bool newWall = false,
                                 std::int32_t round = 2, std::int32_t bankerId = 7) {
        MSG_SC_TTZ_FaPai r;
        // The phase numbers of the three round builders: 1 for the deal, 2 for betting, 3 for the
        // opening. Passing less left than total describes a phase that is already under way.
        r.phase = 1;
        r.totalSeconds = total;
        r.leftSeconds = left;
        r.newWall = newWall;
        r.round = round;
        // The default banker, 7, is neither kMe nor kOther; pass kMe to put the player of the
        // tests on the banker's side.
        r.banker = user(bankerId, 10000000);
        r.dice = {3, 4};
        r.diceHand = 1;
        r.tiles = {1, 2, 3, 4, 5, 6, 7, 8};
        return r;
    }
    static MSG_SC_TTZ_StartXZ betting(std::int32_t left = 20, std::int32_t total = 20, std::int32_t bankerId = 7) {
        MSG_SC_TTZ_StartXZ r;
        r.phase = 2;
        r.totalSeconds = total;
        r.leftSeconds = left;
        r.round = 2;
        r.banker = user(bankerId, 10000000);
        return r;
    }
    static MSG_SC_TTZ_KaiPai opening(PerArea<std::int32_t> results, PerArea<std::int64_t> totals,
                                     std::int64_t bankerWinLoss, std::int32_t myWinLoss = 0,
                                     std::int32_t bigWinner = 0) {
        MSG_SC_TTZ_KaiPai r;
        r.phase = 3;
        r.totalSeconds = 15;
        r.leftSeconds = 15;
        r.round = 2;
        r.banker = user(7, 10000000);
        r.bigWinner = user(bigWinner);
        r.areaResults = results;
        r.areaTotals = totals;
        r.bankerWinLoss = bankerWinLoss;
        r.myTotalWinLoss = myWinLoss;
        return r;
    }
    static MSG_SC_UserXZResult bet(std::int32_t userId, std::uint8_t area, std::int32_t amount, std::int64_t goldAfter,
                                   PerArea<std::int64_t> totals = {}) {
        MSG_SC_UserXZResult r;
        r.userId = userId;
        r.area = area;
        r.amount = amount;
        r.gold = goldAfter;
        // Taken as given: the amount is not added to the totals, and goldAfter is not worked out
        // from it. A test that checks them must pass matching numbers.
        r.areaTotals = totals;
        // The area serves as an index, so it must be one of the table's areas; the other entries
        // keep their initial values.
        r.bets[area] = amount;
        return r;
    }
    static MSG_SC_TTZ_DeskPlayer deskPlayer(std::int32_t userId, std::int64_t gold = 20000) {
        MSG_SC_TTZ_DeskPlayer p;
        p.player = user(userId, gold);
        return p;
    }
    // The records are joined end to end with no count in front, in the order of the ids. An empty
    // list sends an empty payload.
    void seat(const std::vector<std::int32_t>& userIds) {
        net::Bytes payload;
        for (std::int32_t id : userIds) {
            net::Bytes one = deskPlayer(id).write();
            payload.insert(payload.end(), one.begin(), one.end());
        }
        top(Msg::kDeskPlayers, payload);
    }
};

} // namespace hall::banker::testing
