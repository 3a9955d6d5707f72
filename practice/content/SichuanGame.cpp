// The practice Sichuan game server, on the frame server that also plays the two-player game. The Sichuan table login
// is a 3001 whose first word is the Sichuan game kind, 6: it tags its session with the game, and every later message
// of a tagged session goes to the Sichuan table, since Sichuan reuses two-player ids with other meanings (its 4002 is
// ready, its 4061 the change of table). Messages of untagged sessions go on to the handlers that were there before.
// One table is kept for the one practice player; leaving it mid-hand leaves the hand running, played for the player,
// and logging in to the same level again comes back to it.
//
// Login failures: 100 when the session text is not one the login server gave the practice player, 106 when the
// player's gold is below the level's entry, 111 for a game id that is no Sichuan level.
#include "FrameServer.h"
#include "PracticeServers.h"
#include "content/World.h"
#include "content/sichuan/SichuanTable.h"

#include <chrono>
#include <cstdlib>
#include <memory>

#include "mahjong/offline/OfflineScheduler.h"
#include "sichuan/protocol/MessageIds.h"
#include "sichuan/protocol/Requests.h"
#include "sichuan/protocol/TableRecords.h"

namespace practice {

namespace {

using hall::net::ByteReader;
using hall::net::Bytes;
using hall::net::ByteSpan;
using practice::sichuan::kSichuanLevels;
using practice::sichuan::SichuanLevel;
using practice::sichuan::SichuanTable;
using Session = FrameServer::FrameSession;
namespace Msg = hall::sichuan::Msg;

constexpr const char* kGameKey = "game";
constexpr const char* kSichuanTag = "sichuan";
constexpr int kTickMs = 10;

constexpr std::int32_t kUnknownAccount = 100;
constexpr std::int32_t kGoldTooLittle = 106;
constexpr std::int32_t kNoSuchGame = 111;

// The offsets of the table login.
constexpr std::size_t kGameIdAt = 4;
constexpr std::size_t kSessionAt = 8;
constexpr std::size_t kSessionField = 37;
constexpr std::size_t kQuickGameAt = 45;
constexpr std::int32_t kQuickStart = 4; // the game id of a quick start

std::int32_t wordAt(ByteSpan message, std::size_t at) {
    ByteReader in(message.size() >= at + 4 ? message.subspan(at, 4) : ByteSpan{});
    const std::int32_t value = in.i32();
    return in.ok() ? value : 0;
}

bool isSichuanLogin(const Bytes& message) {
    return message.size() == hall::sichuan::XLCHRequests::kLoginLength &&
           wordAt(message, 0) == hall::sichuan::XLCHRequests::kGameKind;
}

bool tagged(const Session& session) {
    const auto found = session.state.find(kGameKey);
    return found != session.state.end() && found->second == kSichuanTag;
}

class SichuanServer {
public:
    SichuanServer(World& world, std::uint32_t seed) : world_(world), seed_(seed) {}

    void tick() {
        const auto now = std::chrono::steady_clock::now();
        const double seconds = std::chrono::duration<double>(now - last_).count();
        last_ = now;
        clock_.advance(seconds * speed());
    }

    void login(Session& session, const Bytes& message) {
        session.state[kGameKey] = kSichuanTag;
        ByteReader in(ByteSpan(message).subspan(kSessionAt));
        const std::string text = in.text(kSessionField);
        std::uint32_t userId = 0;
        std::int64_t gold = 0;
        {
            std::lock_guard lock(world_.mutex);
            userId = world_.player.userId;
            gold = world_.player.gold;
        }
        const std::string prefix = "PS" + std::to_string(userId) + "-";
        if (!in.ok() || text.compare(0, prefix.size(), prefix) != 0) return fail(session, kUnknownAccount);
        std::int32_t gameId = wordAt(message, kGameIdAt);
        if (gameId == kQuickStart) gameId = wordAt(message, kQuickGameAt);
        const SichuanLevel* level = levelOf(gameId, gold);
        if (!level) return fail(session, kNoSuchGame);
        const bool back = table_ && table_->handRunning() && table_->level().gameId == level->gameId;
        if (!back && gold < level->entryGold) return fail(session, kGoldTooLittle);
        if (!back) table_ = std::make_unique<SichuanTable>(world_, goods_, clock_, seed_ + tables_++, *level);
        if (player_ && player_ != &session) table_->disconnect();
        player_ = &session;
        table_->login([&session](std::uint32_t id, const Bytes& payload) { session.send(0, id, payload); });
    }

    void request(Session& session, const hall::net::GameMessage& message) {
        if (message.w1 == Msg::kHeart) return session.send(0, Msg::kHeart, Bytes(4, 0));
        if (&session != player_ || !table_) return;
        if (message.w1 == Msg::kLeave) return leave();
        table_->request(message.w1, message.message);
    }

    void disconnected(Session& session) {
        if (&session != player_) return;
        leave();
    }

private:
    double speed() {
        std::lock_guard lock(world_.mutex);
        const double speed = std::atof(world_.scenario.get("game_clock", "1").c_str());
        return speed > 0 ? speed : 1;
    }

    // A level by its game id; a quick start without one takes the richest level the gold affords.
    static const SichuanLevel* levelOf(std::int32_t gameId, std::int64_t gold) {
        for (const SichuanLevel& level : kSichuanLevels)
            if (level.gameId == gameId) return &level;
        if (gameId != 0) return nullptr;
        const SichuanLevel* best = &kSichuanLevels[0];
        for (const SichuanLevel& level : kSichuanLevels)
            if (gold >= level.entryGold) best = &level;
        return best;
    }

    void leave() {
        player_ = nullptr;
        if (!table_) return;
        table_->disconnect();
        if (!table_->handRunning()) table_.reset();
    }

    static void fail(Session& session, std::int32_t reason) {
        session.send(0, Msg::kLoginFailed, hall::sichuan::LoginFailed{.value = reason}.write());
    }

    World& world_;
    std::uint32_t seed_;
    std::uint32_t tables_ = 0;
    hall::mahjong::ManualScheduler clock_;
    std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
    std::unique_ptr<SichuanTable> table_;
    Session* player_ = nullptr;
    practice::mahjong::TableGoods goods_;
};

// The ids a Sichuan session sends after its login.
constexpr std::uint32_t kTableRequests[] = {Msg::kHeart,      Msg::kReady,       Msg::kLeave,         Msg::kTrust,
                                            Msg::kGame,       Msg::kQuickChat,   Msg::kUseProp,       Msg::kVoice,
                                            Msg::kBuyGold,    Msg::kBuyPropPack, Msg::kBuySingleProp, Msg::kChangeDesk,
                                            Msg::kTakeRelief, Msg::kWealthDraw,  Msg::kWaitReady};

} // namespace

void installSichuanGame(PracticeServers& servers, World& world) {
    // Its own shuffles, apart from the two-player tables' but fixed by the same key.
    auto server = std::make_shared<SichuanServer>(world, seedOf(servers.settings().at("game_key") + "/sichuan"));
    FrameServer& frames = servers.game();
    FrameServer::Handler login = frames.handler(Msg::kLogin);
    frames.on(Msg::kLogin, [server, login](Session& session, const hall::net::GameMessage& message) {
        if (isSichuanLogin(message.message)) return server->login(session, message.message);
        if (login) login(session, message);
    });
    for (const std::uint32_t id : kTableRequests) {
        FrameServer::Handler before = frames.handler(id);
        frames.on(id, [server, before](Session& session, const hall::net::GameMessage& message) {
            if (tagged(session)) return server->request(session, message);
            if (before) before(session, message);
        });
    }
    FrameServer::ConnectHandler gone = frames.disconnectHandler();
    frames.onDisconnect([server, gone](Session& session) {
        if (tagged(session)) return server->disconnected(session);
        if (gone) gone(session);
    });
    std::function<void()> tick = frames.tickHandler();
    frames.onTick(
        [server, tick] {
            if (tick) tick();
            server->tick();
        },
        kTickMs);
}

} // namespace practice
