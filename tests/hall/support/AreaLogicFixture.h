// The logic of a many-area table on a recording table, a recording connection and a stepped scheduler, fed records
// through its message node as the hub hands them over. Each game's fixture makes its logic and adds its records.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "hall/support/RecordingRoom.h"

namespace hall::testing {

inline constexpr std::int32_t kAreaMe = 5001;
inline constexpr std::int32_t kAreaOther = 5002;
inline constexpr std::int32_t kAreaBanker = 6001;
inline constexpr std::int32_t kAreaLobbyRoom = 301;

template <class Logic, class Table>
struct AreaLogicFixture : ::testing::Test {
    eng::Scheduler scheduler;
    Table table;
    RecordingRoom room;
    CallLog& chat = room.chat;
    std::vector<mjtable::GameRequest>& requests = room.requests;
    std::function<void()>& loginSlot = room.loginSlot;
    std::int64_t& hallGold = room.hallGold;
    std::int32_t& hallGems = room.hallGems;
    std::unique_ptr<Logic> logic;

    bets::RoomSetup setup(MsgControl* hub = nullptr) { return room.roomSetup(scheduler, hub, kAreaMe, kAreaLobbyRoom); }

    void top(std::uint32_t id, const net::Bytes& payload) { logic->getGameMsg().receive(id, payload); }
    template <class Record>
    void send(std::uint32_t id, const Record& record) {
        top(id, record.write());
    }
    std::vector<std::uint32_t> sentIds() const { return room.sentIds(); }
    void advance(float seconds) {
        for (long i = 0; i < std::lround(seconds * 20); ++i) scheduler.update(0.05f);
    }
    void clearCalls() {
        table.calls.clear();
        chat.calls.clear();
        requests.clear();
    }
    template <class Player>
    static Player player(std::int32_t id, std::int64_t gold = 100000, std::string name = "玩家") {
        Player p;
        p.userId = id;
        p.nickname = std::move(name);
        p.gold = gold;
        return p;
    }
    template <class Player>
    static net::Bytes playerList(const std::vector<std::int32_t>& ids) {
        net::Bytes payload;
        for (std::int32_t id : ids) {
            net::Bytes one = player<Player>(id).write();
            payload.insert(payload.end(), one.begin(), one.end());
        }
        return payload;
    }
};

} // namespace hall::testing
