// The tagged games of the frame server, and the tables' clock.
#include "content/TaggedGame.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace practice {

namespace {
constexpr const char* kGameKey = "game";
} // namespace

// A login too short for all four bytes gives the reader an empty span, so the read fails and the
// result is 0: with 6 bytes and `at` 4, 6 >= 8 is false. A caller cannot tell this from a stored
// 0.
std::int32_t loginWord(hall::net::ByteSpan login, std::size_t at) {
    hall::net::ByteReader in(login.size() >= at + 4 ? login.subspan(at, 4) : hall::net::ByteSpan{});
    const std::int32_t value = in.i32();
    return in.ok() ? value : 0;
}

// The start is clamped to the login's size because subspan must not begin past the end. The dash
// closes the id and something must follow it: for user 7, "PS7-3" passes, while "PS71-3" and a
// bare "PS7-" do not.
bool isPlayerSession(hall::net::ByteSpan login, std::size_t at, std::size_t field, std::uint32_t userId) {
    hall::net::ByteReader in(login.subspan(std::min(at, login.size())));
    const std::string text = in.text(field);
    const std::string prefix = "PS" + std::to_string(userId) + "-";
    return in.ok() && text.size() > prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

// Takes the world's mutex on each call. Text that is not a number reads as 0 and, like a negative
// value, falls back to 1.
double TableClock::speed() const {
    std::lock_guard lock(world_.mutex);
    const double speed = std::atof(world_.scenario.get("game_clock", "1").c_str());
    return speed > 0 ? speed : 1;
}

// `last_` moves even when nothing is advanced, so no stretch of time counts twice. At speed 5,
// 0.01 real seconds advance the scheduler by 0.05.
void TableClock::tick() {
    const double now = world_.clock.seconds();
    const double seconds = now - last_;
    last_ = now;
    if (seconds > 0) scheduler_.advance(seconds * speed());
}

bool taggedAs(const FrameServer::FrameSession& session, const std::string& tag) {
    const auto found = session.state.find(kGameKey);
    return found != session.state.end() && found->second == tag;
}

// Overwrites an earlier tag, so a session belongs to one game at a time.
void tagSession(FrameServer::FrameSession& session, const std::string& tag) { session.state[kGameKey] = tag; }

void installTaggedGame(FrameServer& frames, TaggedGame game, std::span<const std::uint32_t> requests, int tickMs) {
    auto shared = std::make_shared<TaggedGame>(std::move(game));
    using Session = FrameServer::FrameSession;
    using Message = hall::net::GameMessage;
    // Fetched before the new handler is registered, so the wrapper holds the earlier handler and
    // not itself.
    FrameServer::Handler login = frames.handler(shared->loginId);
    // Chosen by the message's look, since the tag is only set during the login.
    frames.on(shared->loginId, [shared, login](Session& session, const Message& message) {
        if (shared->isLogin(message.message)) return shared->login(session, message);
        if (login) login(session, message);
    });
    for (const std::uint32_t id : requests) {
        FrameServer::Handler before = frames.handler(id);
        frames.on(id, [shared, before](Session& session, const Message& message) {
            if (taggedAs(session, shared->tag)) return shared->request(session, message);
            if (before) before(session, message);
        });
    }
    FrameServer::ConnectHandler gone = frames.disconnectHandler();
    frames.onDisconnect([shared, gone](Session& session) {
        if (taggedAs(session, shared->tag)) return shared->disconnected(session);
        if (gone) gone(session);
    });
    addTick(
        frames, [shared] { shared->tick(); }, tickMs);
}

void addTick(FrameServer& frames, std::function<void()> tick, int everyMs) {
    std::function<void()> before = frames.tickHandler();
    frames.onTick(
        [before, tick = std::move(tick)] {
            if (before) before();
            tick();
        },
        everyMs);
}

} // namespace practice
