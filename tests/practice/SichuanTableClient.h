// The table's side of a practice Sichuan connection and the fixture of the Sichuan game server's tests: a client that
// reads up to an in-game record of a kind, keeping everything on the way, and a table sat at and played for.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include "MahjongTableClient.h"
#include "sichuan/protocol/MessageIds.h"
#include "sichuan/protocol/Requests.h"

namespace practice::testing {

namespace sc = hall::sichuan;
using hall::net::GameMessage;

constexpr std::int32_t kFirstLevel = 10;

// The table's side of a Sichuan connection.
class SichuanClient : public GameConnection {
public:
    using GameConnection::GameConnection;
    // Reads up to the in-game record of this kind; every message on the way is kept in `seen`.
    std::optional<GameMessage> untilRecord(std::uint32_t kind, int waitMs = 20000) {
        return until([kind](const GameMessage& m) { return m.w1 == sc::Msg::kGame && recordKind(m) == kind; }, waitMs);
    }
    // Reads up to the message of this id, the same way.
    std::optional<GameMessage> until(std::uint32_t id, int waitMs = 5000) {
        return until([id](const GameMessage& m) { return m.w1 == id; }, waitMs);
    }
    static std::uint32_t recordKind(const GameMessage& message) {
        return message.message.size() >= 8 ? static_cast<std::uint32_t>(intAt(message.message, 4)) : 0;
    }
    std::vector<GameMessage> seen;

private:
    template <class Match>
    std::optional<GameMessage> until(Match match, int waitMs) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
        while (std::chrono::steady_clock::now() < deadline) {
            auto message = next(100);
            if (!message) continue;
            seen.push_back(*message);
            if (match(*message)) return message;
        }
        return std::nullopt;
    }
};

class SichuanGameServer : public PracticeServersTest {
public:
    SichuanGameServer() : PracticeServersTest(12) {}
    void SetUp() override {
        choose("game_clock=20");
        PracticeServersTest::SetUp();
    }
    std::unique_ptr<SichuanClient> client() {
        return std::make_unique<SichuanClient>(servers.game().port(), keys.game);
    }
    // Sits down at the first level, up to the login's end.
    std::unique_ptr<SichuanClient> seated() {
        auto t = client();
        t->send(sc::XLCHRequests::login(kSession, kFirstLevel, false));
        t->until(sc::Msg::kLoginFinished, 3000);
        return t;
    }
    // Sits down at a table dealing the preset hand, gets ready and lets the table play for me.
    std::unique_ptr<SichuanClient> playedFor(const char* deal) {
        choose("deal", deal);
        auto t = seated();
        t->send(sc::XLCHRequests::ready(kSession));
        t->send(sc::XLCHRequests::trust(kSession, true));
        return t;
    }
    std::int64_t gold() {
        std::lock_guard lock(servers.world().mutex);
        return servers.world().player.gold;
    }
};

} // namespace practice::testing
