// The practice Sichuan game server, on the frame server that also plays the two-player game. The Sichuan table login
// is a 3001 whose first word is the Sichuan game kind, 6: it tags its session with the game, and every later message
// of a tagged session goes to the Sichuan table, since Sichuan reuses two-player ids with other meanings (its 4002 is
// ready, its 4061 the change of table). Messages of untagged sessions go on to the handlers that were there before.
// One table is kept for the one practice player; leaving it mid-hand, or losing the connection, leaves the hand
// running, played for the player, and logging in to the same level again, or by a quick start, comes back to it with
// the snapshot of the hand.
//
// Login failures: 100 when the session text is not one the login server gave the practice player, 106 when the
// player's gold is below the level's entry, 111 for a game id that is no Sichuan level.
//
// The scenario's choices (the first hand at each table only; the hands after it are shuffled):
//   deal=A+B+...       the first table sat at deals the preset A, the next (a change of table included) B, and so on;
//                      the last one named deals at every table after
//   deal=melds         after my discards I peng, then kong, then win, and play goes on after my win
//   deal=win           I win early on a self-drawn tile, and play goes on after the win
//   deal=winners       my first discard is won by the players on my right and across at once
//   deal=transfer      I kong on my first turn and the player across wins on my next discard, taking the kong's gold
//   deal=shows         one whole hand of every show: a peng and a kong in the rain by others, two winners on my
//                      discard, my own win that ends the hand, and a flower pig not ready at the end
//   game_clock=N       the table's clock runs N times as fast
//   turn_grace=S       seconds past a shown countdown before the table plays for me (3 by default)
//   cut_after=N        the connection is cut once, just after my N-th move of a hand (a discard or an operation)
//   away_moves=N       the first time I am away the table plays N moves for me and then waits, later it plays the
//                      hand out; back sooner, I find them played
//   gold=short         the first hand begins with my gold just above what going on needs (the level's goOnGold and half
//                      a multiple), so that my first payment in it leaves me short mid-hand
//   table=freed        after the first hand the other three players leave and the table is freed
//   desk=refuse        every change of table is refused
//   wait=refuse        waiting on for players is refused
//   prop=refuse        every use of the see-through prop is refused
//   shop=refuse        every purchase is refused as a failed payment; shop=silent: no purchase is answered
//   relief=always      I count as bankrupt after every hand while reliefs are left; relief=none: bankrupt with no
//                      relief left today
//   wealth_hands=N     won hands offered to the God of Wealth before its draw opens (3 by default)
//   wealth=refuse      every God-of-Wealth draw is refused
//   red_packet=on      a red-packet event begins 3 s into the first hand at each table; my grabs (channel 2, under
//                      the level's game id) are answered, and the final list closes it 8 s after its start
//   computer_chat=..., chat_delay=S, chat_after_deal=S   the computer players' talk (talk/TableTalk.h); speaker=S
//                   the lobby's loudspeaker broadcasts after each sitting down (Loudspeaker.cpp)
// In every preset I am the banker and the swap goes across.
#include "FrameServer.h"
#include "PracticeServers.h"
#include "content/TaggedGame.h"
#include "content/World.h"
#include "content/mahjong/RedPacketRain.h"
#include "content/sichuan/SichuanTable.h"

#include <array>
#include <cstdlib>
#include <memory>

#include "sichuan/protocol/MessageIds.h"
#include "sichuan/protocol/Requests.h"
#include "sichuan/protocol/TableRecords.h"

namespace practice {

namespace {

using hall::net::Bytes;
using practice::sichuan::kSichuanLevels;
using practice::sichuan::SichuanLevel;
using practice::sichuan::SichuanTable;
using Session = FrameServer::FrameSession;
namespace Msg = hall::sichuan::Msg;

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

bool isSichuanLogin(const Bytes& message) {
    return message.size() == hall::sichuan::XLCHRequests::kLoginLength &&
           loginWord(message, 0) == hall::sichuan::XLCHRequests::kGameKind;
}

class SichuanServer {
public:
    SichuanServer(World& world, std::uint32_t seed) : world_(world), seed_(seed), clock_(world) {}

    void tick() {
        clock_.tick();
        redPackets_.watch(table_ && player_ && table_->handRunning());
    }

    void login(Session& session, const Bytes& message) {
        tagSession(session, kSichuanTag);
        std::uint32_t userId = 0;
        std::int64_t gold = 0;
        {
            std::lock_guard lock(world_.mutex);
            userId = world_.player.userId;
            gold = world_.player.gold;
        }
        if (!isPlayerSession(message, kSessionAt, kSessionField, userId)) return fail(session, kUnknownAccount);
        std::int32_t gameId = loginWord(message, kGameIdAt);
        if (gameId == kQuickStart) gameId = loginWord(message, kQuickGameAt);
        // Back sooner than the moves asked to be played while away: they are played now, on the table's clock.
        while (table_ && table_->owesAwayMoves() && clock_.scheduler().runNext()) {}
        const SichuanLevel* level = levelOf(gameId, gold);
        if (!level) return fail(session, kNoSuchGame);
        // A quick start that names no level, or the level of the hand still running, comes back into that hand.
        const bool back = table_ && table_->handRunning() && (gameId == 0 || table_->level().gameId == level->gameId);
        if (!back && gold < level->entryGold) return fail(session, kGoldTooLittle);
        if (!back) {
            if (table_) sat_ = table_->tablesSat();
            table_ =
                std::make_unique<SichuanTable>(world_, goods_, clock_.scheduler(), seed_ + tables_++, *level, sat_);
            redPackets_.newTable();
        }
        if (player_ && player_ != &session) table_->disconnect();
        player_ = &session;
        table_->login([&session](std::uint32_t id, const Bytes& payload) { session.send(0, id, payload); });
        countSeating(world_);
    }

    void request(Session& session, const hall::net::GameMessage& message) {
        if (message.w1 == Msg::kHeart) return session.send(0, Msg::kHeart, Bytes(4, 0));
        if (&session != player_ || !table_) return;
        // The red-packet grab, on its own channel under the level's game id.
        if (message.w0 == hall::mjtable::Channel::kRedPacket) return redPackets_.grab();
        if (message.w1 == Msg::kLeave) return leave();
        table_->request(message.w1, message.message);
        cutOnce(session, message);
    }

    void disconnected(Session& session) {
        if (&session != player_) return;
        leave();
    }

private:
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
        if (table_->handRunning()) return;
        sat_ = table_->tablesSat();
        table_.reset();
    }

    // "cut_after=N": the connection goes, once, after my N-th discard or operation that a running hand has received.
    void cutOnce(Session& session, const hall::net::GameMessage& message) {
        if (cut_ || message.w1 != Msg::kGame || !table_ || !table_->handRunning() || message.message.size() < 53)
            return;
        hall::net::ByteReader kindAt(hall::net::ByteSpan(message.message).subspan(49, 4));
        const std::uint32_t kind = kindAt.u32();
        namespace Req = hall::sichuan::GameRequestId;
        if (kind != Req::kOutCard && kind != Req::kOperate && kind != Req::kRobKong) return;
        int after = 0;
        {
            std::lock_guard lock(world_.mutex);
            after = std::atoi(world_.scenario.get("cut_after", "0").c_str());
        }
        if (after <= 0 || ++moves_ < after) return;
        cut_ = true;
        session.close();
    }

    static void fail(Session& session, std::int32_t reason) {
        session.send(0, Msg::kLoginFailed, hall::sichuan::LoginFailed{.value = reason}.write());
    }

    World& world_;
    std::uint32_t seed_;
    std::uint32_t tables_ = 0;
    int sat_ = 0; // the tables sat at, changes of table included, when the last one went
    TableClock clock_;
    std::unique_ptr<SichuanTable> table_;
    Session* player_ = nullptr;
    practice::mahjong::TableGoods goods_;
    int moves_ = 0;    // my moves counted for "cut_after"
    bool cut_ = false; // the connection was cut once
    practice::mahjong::RedPacketScenario redPackets_{world_, clock_.scheduler(),
                                                     [this](std::uint32_t w0, std::uint32_t w1, const Bytes& payload) {
                                                         if (player_) player_->send(w0, w1, payload);
                                                     },
                                                     false};
};

// The ids a Sichuan session sends after its login.
constexpr std::uint32_t kTableRequests[] = {Msg::kHeart,      Msg::kReady,       Msg::kLeave,         Msg::kTrust,
                                            Msg::kGame,       Msg::kQuickChat,   Msg::kUseProp,       Msg::kVoice,
                                            Msg::kBuyGold,    Msg::kBuyPropPack, Msg::kBuySingleProp, Msg::kChangeDesk,
                                            Msg::kTakeRelief, Msg::kWealthDraw,  Msg::kWaitReady};
// And the red-packet grab, which comes under the game id of the player's level.
constexpr auto kRequestsAndGrabs = [] {
    std::array<std::uint32_t, std::size(kTableRequests) + std::size(kSichuanLevels)> ids{};
    std::size_t n = 0;
    for (std::uint32_t id : kTableRequests) ids[n++] = id;
    for (const SichuanLevel& level : kSichuanLevels) ids[n++] = static_cast<std::uint32_t>(level.gameId);
    return ids;
}();

} // namespace

void installSichuanGame(PracticeServers& servers, World& world) {
    // Its own shuffles, apart from the two-player tables' but fixed by the same key.
    auto server = std::make_shared<SichuanServer>(world, seedOf(servers.settings().at("game_key") + "/sichuan"));
    installTaggedGame(servers.game(), kSichuanTag, isSichuanLogin, server, kRequestsAndGrabs, kTickMs);
}

} // namespace practice
