// What the practice game servers that share the frame server have in common: the reading of a table login (its
// int32 fields and its session text), a game whose table login tags its session, so that every later message of a
// tagged session reaches that game whatever other game registered its id before (the games reuse each other's ids with
// other meanings); and the tables' clock, a manual scheduler moved by the real time between the frame server's ticks,
// sped up by the scenario's game_clock.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "FrameServer.h"
#include "content/World.h"
#include "mahjong/offline/OfflineScheduler.h"
#include "mahjong/protocol/MessageIds.h"

namespace practice {

// The int32 at `at` of a table login; 0 past its end.
std::int32_t loginWord(hall::net::ByteSpan login, std::size_t at);
// Whether the session text of a table login (in its field of `field` bytes at `at`) is one the practice login server
// handed to this player: "PS<user id>-<connection>".
bool isPlayerSession(hall::net::ByteSpan login, std::size_t at, std::size_t field, std::uint32_t userId);

// The table login of the mahjong games and the tournament; the betting games log in with another id.
inline constexpr std::uint32_t kTableLogin = hall::mahjong::Msg::kLogin;

// The tables' clock.
class TableClock {
public:
    explicit TableClock(World& world) : world_(world), last_(world.clock.seconds()) {}
    hall::mahjong::ManualScheduler& scheduler() { return scheduler_; }
    // How many times as fast as real time the tables' clock runs ("game_clock=N", 1 by default).
    double speed() const;
    // Moves the clock by the world's time since the last tick, times the speed.
    void tick();

private:
    World& world_;
    hall::mahjong::ManualScheduler scheduler_;
    double last_; // the world's clock at the last tick
};

// A game that tags its sessions: the id and the look of its table login, and what it does with a login, with a later
// message of a tagged session, with a tagged session gone and with a tick.
struct TaggedGame {
    std::string tag;
    std::uint32_t loginId = kTableLogin;
    std::function<bool(const hall::net::Bytes& login)> isLogin;
    FrameServer::Handler login;
    FrameServer::Handler request;
    FrameServer::ConnectHandler disconnected;
    std::function<void()> tick;
};

// Whether the session's table login was the tagged game's.
bool taggedAs(const FrameServer::FrameSession& session, const std::string& tag);
// Tags the session; the game's login handler calls it first.
void tagSession(FrameServer::FrameSession& session, const std::string& tag);

// Wraps the frame server's login, the ids `requests`, the disconnect handler and the tick: the game takes what is
// its own and hands the rest on to what was there before. Ticks every `tickMs` milliseconds.
// Runs `tick` on the frame server's tick, after the tick that was set before; every `everyMs` milliseconds or sooner.
void addTick(FrameServer& frames, std::function<void()> tick, int everyMs);

void installTaggedGame(FrameServer& frames, TaggedGame game, std::span<const std::uint32_t> requests, int tickMs);

// The same for a game server object with login(session, login bytes), request(session, message),
// disconnected(session) and tick().
// The tag and the login test are moved into the game; the value-parameter check does not see moves into designated
// initialisers in a template.
// NOLINTBEGIN(performance-unnecessary-value-param)
template <class Server>
void installTaggedGame(FrameServer& frames, std::string tag, std::function<bool(const hall::net::Bytes&)> isLogin,
                       std::shared_ptr<Server> server, std::span<const std::uint32_t> requests, int tickMs,
                       std::uint32_t loginId = kTableLogin) {
    // NOLINTEND(performance-unnecessary-value-param)
    using Session = FrameServer::FrameSession;
    installTaggedGame(
        frames,
        TaggedGame{
            .tag = std::move(tag),
            .loginId = loginId,
            .isLogin = std::move(isLogin),
            .login = [server](Session& session,
                              const hall::net::GameMessage& message) { server->login(session, message.message); },
            .request = [server](Session& session,
                                const hall::net::GameMessage& message) { server->request(session, message); },
            .disconnected = [server](Session& session) { server->disconnected(session); },
            .tick = [server] { server->tick(); }},
        requests, tickMs);
}

} // namespace practice
