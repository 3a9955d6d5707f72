// The practice server of a betting table, on the frame server that also answers the hall's login: whatever the game,
// the table logs in with its own table login (its length and the game kind in its first word tell it from the hall's
// own login and from the other games'), which tags its session with the game, so that every later message of a tagged
// session goes to the game's room whatever the other games made of its number. One room opens at the first table
// login and then plays its rounds on the tables' clock for as long as the servers run; the practice player comes and
// goes.
//
// Refusals of the login: 100 when the session text is not one the login server gave the practice player, 111 for
// another room, 106 when my gold is below the room's entry, and the scenario's "<game>_login=N" code. The scenario's
// "game=silent" answers the login with nothing at all (no heartbeat, no round).
#pragma once

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "FrameServer.h"
#include "content/TaggedGame.h"
#include "content/World.h"
#include "content/bets/RoomDesk.h"
#include "mahjong/offline/OfflineScheduler.h"
#include "table/bets/protocol/CommonRecords.h"
#include "table/bets/protocol/Requests.h"

namespace practice::bets {

// What tells one betting table's server from another's.
struct TableSpec {
    std::string tag;             // the session tag, and the scenario options' prefix ("<tag>_login", ...)
    std::size_t loginLength = 0; // the table login's length
    std::int32_t loginKind = 0;  // its first word
    std::int32_t roomId = 0;     // its second word names the room
    std::int64_t entryGold = 0;  // the least gold that gets in
    std::uint32_t loginFailed = 0;
    std::uint32_t leave = 0;
    double firstPause = 2; // seconds from the room's opening to its first round, unless "<tag>_pause" says
};

// Reads the scenario's options, as the rooms' makers need them.
class ScenarioReader {
public:
    explicit ScenarioReader(World& world) : world_(world) {}
    std::string get(const std::string& name) const {
        std::lock_guard lock(world_.mutex);
        return world_.scenario.get(name);
    }
    // A whole number above 0, or nothing.
    std::optional<std::int64_t> positive(const std::string& name) const {
        const std::int64_t value = std::atoll(get(name).c_str());
        return value > 0 ? std::optional{value} : std::nullopt;
    }

private:
    World& world_;
};

// "A+B+C" as `count` phases' seconds; a part that is no positive number keeps its default.
template <std::size_t N>
std::array<int, N> phaseSecondsOf(const std::string& text, std::array<int, N> seconds) {
    std::size_t at = 0;
    for (int& part : seconds) {
        if (at > text.size()) break;
        const std::size_t plus = text.find('+', at);
        const int given = std::atoi(text.substr(at, plus - at).c_str());
        if (given > 0) part = given;
        at = plus == std::string::npos ? text.size() + 1 : plus + 1;
    }
    return seconds;
}

// "none", "me", "me-now", or the usual rotation.
inline BankerMode bankerModeOf(const std::string& text) {
    if (text == "none") return BankerMode::None;
    if (text == "me") return BankerMode::Me;
    if (text == "me-now") return BankerMode::MeAtOnce;
    return BankerMode::Usual;
}

// The room a table server runs: open(pause), goldOnEntry(), enter(send), leave(), request(id, message).
template <class Room>
class TableServer {
public:
    using Session = FrameServer::FrameSession;
    using MakeRoom = std::function<std::unique_ptr<Room>(World&, hall::mahjong::ManualScheduler&, std::uint32_t seed)>;

    TableServer(World& world, std::uint32_t seed, TableSpec spec, MakeRoom make)
        : world_(world), seed_(seed), spec_(std::move(spec)), make_(std::move(make)), clock_(world) {}

    bool isLogin(const hall::net::Bytes& message) const {
        return message.size() == spec_.loginLength && loginWord(message, 0) == spec_.loginKind;
    }

    void tick() { clock_.tick(); }

    void login(Session& session, const hall::net::Bytes& message) {
        tagSession(session, spec_.tag);
        if (!isPlayerSession(message, hall::bets::kLoginSessionAt, hall::bets::kLoginSessionField, myId()))
            return refuse(session, kUnknownAccount);
        if (loginWord(message, 4) != spec_.roomId) return refuse(session, kNoSuchRoom);
        if (const auto code = std::atoi(scenario().get(spec_.tag + "_login").c_str()); code != 0)
            return refuse(session, code);
        Room& room = this->room();
        if (room.goldOnEntry().value_or(myGold()) < spec_.entryGold) return refuse(session, kGoldTooLittle);
        if (player_ && player_ != &session) room.leave();
        player_ = &session;
        room.enter([&session](std::uint32_t id, const hall::net::Bytes& payload) { session.send(0, id, payload); });
        countSeating(world_); // the lobby's loudspeaker follows
        if (!silent()) room.open(pause());
    }

    void request(Session& session, const hall::net::GameMessage& message) {
        if (silent() || &session != player_ || !room_) return;
        room_->request(message.w1, message.message);
        if (message.w1 == spec_.leave) player_ = nullptr;
    }

    void disconnected(Session& session) {
        if (&session != player_) return;
        player_ = nullptr;
        if (room_) room_->leave();
    }

    const TableSpec& spec() const { return spec_; }

private:
    static constexpr std::int32_t kUnknownAccount = 100;
    static constexpr std::int32_t kGoldTooLittle = 106;
    static constexpr std::int32_t kNoSuchRoom = 111;

    ScenarioReader scenario() const { return ScenarioReader(world_); }
    bool silent() const { return scenario().get("game") == "silent"; }
    std::uint32_t myId() const {
        std::lock_guard lock(world_.mutex);
        return world_.player.userId;
    }
    std::int64_t myGold() const {
        std::lock_guard lock(world_.mutex);
        return world_.player.gold;
    }
    double pause() const {
        const std::string given = scenario().get(spec_.tag + "_pause");
        return given.empty() ? spec_.firstPause : std::max(std::atof(given.c_str()), 0.0);
    }
    void refuse(Session& session, std::int32_t code) const {
        session.send(0, spec_.loginFailed, hall::bets::LoginRefused{.value = code}.write());
    }
    Room& room() {
        if (!room_) room_ = make_(world_, clock_.scheduler(), seed_);
        return *room_;
    }

    World& world_;
    std::uint32_t seed_;
    TableSpec spec_;
    MakeRoom make_;
    TableClock clock_;
    std::unique_ptr<Room> room_;
    Session* player_ = nullptr;
};

// Installs a table server for its tag, taking the ids `requests` of its tagged sessions.
template <class Room>
void installTable(FrameServer& frames, std::shared_ptr<TableServer<Room>> server, std::uint32_t loginId,
                  std::span<const std::uint32_t> requests, int tickMs = 10) {
    installTaggedGame(
        frames, server->spec().tag, [server](const hall::net::Bytes& login) { return server->isLogin(login); }, server,
        requests, tickMs, loginId);
}

} // namespace practice::bets
