// The practice two-player mahjong game server, on the frame server that answers the login: the table login (3001 in
// its three forms, 3020 for an invitation) seats the practice player at a table of the named level, or in a private
// room by its number, against one of the tables' opponents of the roster, played by the computer; an invitation
// seats the player at the level of the friend it was made with, with that friend as the opponent. The table's
// requests play whole hands (see mahjong/MahjongTable.h). The heartbeat (100) is answered. One table is kept for the
// one practice player: leaving or losing the connection in the middle of a hand leaves it running under auto-play, and
// the next table login comes back into it with the snapshot of the hand. The private-room creation shares 3001 with the
// table login: a request that carries a stake, or that reads as no login at all, is a creation, handed to the handler
// that makes rooms, and the room it made is remembered here with its stake and multiplier. Props, purchases, relief,
// the hand task, the God-of-Wealth draw and the change of table are the table's (mahjong/MahjongTable.h); what the
// player owns of them outlives a table and is kept here.
//
// Login failures: 100 when the session text is not one the login server gave the practice player, 106 when the player's
// gold is below the room's entry, 114 for a private-room number nobody made, 111 for a game id that is no two-player
// room or an invitation nobody made; a login into another room while a hand runs is answered with the unfinished game
// (110).
//
// The scenario's choices:
//   game=silent        answers the table login, then nothing at all (no heartbeat, no hand)
//   game=short         the login-success record cut short, so that the table drops it
//   game_clock=N       the tables' clock runs N times as fast (for tests)
//   turn_grace=S       seconds past the turn time before auto-play takes over (3 by default); a test that speeds the
//                      clock but answers at its own pace raises it, so a slow machine is never taken for a silent one
//   wealth_hands=N     won hands offered to the God of Wealth before its draw opens (3 by default)
//   partner=late       the first table's opponent sits down 6 s after I get ready and gets ready 5 s later
//   partner=never      the first table stays without an opponent (a change of table finds one)
//   red_packet=on      a red-packet event begins 3 s into the first hand at each table; my grabs (channel 2, under
//                      the level's game id) are answered, and the final list closes it 8 s after its start;
//                      red_packet_grabs=N brings the final list at once after my N-th grab, and not before, so
//                      that a test that grabs N times on a slow machine never races the event's clock (the
//                      two-player tables only: the Sichuan rain keeps its clock)
//   computer_chat=..., chat_delay=S, chat_after_deal=S   the computer players' talk (talk/TableTalk.h); speaker=S
//                   the lobby's loudspeaker broadcasts after each sitting down (Loudspeaker.cpp)
#include "FrameServer.h"
#include "PracticeServers.h"
#include "content/TaggedGame.h"
#include "content/World.h"
#include "content/mahjong/Levels.h"
#include "content/mahjong/MahjongTable.h"
#include "content/mahjong/RedPacketRain.h"

#include <map>
#include <memory>
#include <optional>

#include "mahjong/protocol/MessageIds.h"
#include "mahjong/protocol/TableRecords.h"
#include "net/wire/ByteIo.h"

namespace practice {

namespace {

using namespace hall::mahjong;
using hall::net::Bytes;
using practice::mahjong::kTwoPlayerLevels;
using practice::mahjong::MahjongTable;
using practice::mahjong::TableRoom;
using practice::mahjong::TableTimes;
using practice::mahjong::TwoPlayerLevel;
using Session = FrameServer::FrameSession;

constexpr int kTickMs = 10;
constexpr const char* kSeatedKey = "seated";   // the session logged in to a table
constexpr std::size_t kShortLoginSuccess = 40; // the "short" scenario's cut record

// Login failure reasons the table knows.
constexpr std::int32_t kUnknownAccount = 100;
constexpr std::int32_t kGoldTooLittle = 106;
constexpr std::int32_t kNoSuchGame = 111;
constexpr std::int32_t kNoSuchPrivateRoom = 114;

// Kinds of the unfinished-game record, as the login's room list counts them.
constexpr std::int32_t kTwoPlayerKind = 0;
constexpr std::int32_t kPrivateRoomKind = 8;
constexpr const char* kTwoPlayerName = "二人麻将";
constexpr const char* kPrivateRoomName = "私人房";

constexpr std::int32_t kPrivateGameId = 801;

// The table of a level of the login's room list.
TableRoom tableOf(const TwoPlayerLevel& level) {
    return TableRoom{.gameId = level.gameId,
                     .level = level.level,
                     .entryGold = level.entryGold,
                     .fanGold = level.fanGold,
                     .doubleBase = level.doubleBase};
}

// Offsets of the login requests: the leading word (8 for a private room), the game id, the head from 8.
constexpr std::size_t kLoginLength = 61;
constexpr std::size_t kPrivateLoginLength = 73;
constexpr std::int32_t kPrivateWord = 8;
constexpr std::size_t kQuickGameAt = 45;
constexpr std::size_t kPrivateNumberAt = 53;
constexpr std::size_t kCreateStakeAt = 57; // where only the creation carries a stake
constexpr std::size_t kCreateMultipleAt = 61;

struct Login {
    enum Kind { Level, QuickStart, PrivateRoom, Invitation } kind = Level;
    std::int32_t gameId = 0;
    std::int32_t roomNumber = 0;
    std::int32_t inviteId = 0;
};

constexpr std::size_t kLoginHeadAt = 8;
constexpr std::size_t kSessionField = 33;

bool isCreation(const Bytes& message) {
    return message.size() == kPrivateLoginLength && loginWord(message, 0) == kPrivateWord &&
           loginWord(message, kCreateStakeAt) != 0;
}

std::optional<Login> readLogin(std::uint32_t id, const Bytes& message) {
    if (id == Msg::kInviteLogin) {
        if (message.size() != kLoginLength) return std::nullopt;
        return Login{.kind = Login::Invitation, .inviteId = loginWord(message, kQuickGameAt)};
    }
    if (message.size() == kPrivateLoginLength && loginWord(message, 0) == kPrivateWord)
        return Login{.kind = Login::PrivateRoom,
                     .gameId = loginWord(message, 4),
                     .roomNumber = loginWord(message, kPrivateNumberAt)};
    if (message.size() != kLoginLength || loginWord(message, 0) != 0) return std::nullopt;
    const std::int32_t gameId = loginWord(message, 4);
    if (gameId == 0) return Login{.kind = Login::QuickStart, .gameId = loginWord(message, kQuickGameAt)};
    return Login{.kind = Login::Level, .gameId = gameId};
}

std::optional<TableRoom> levelOf(std::int32_t gameId) {
    for (const TwoPlayerLevel& level : kTwoPlayerLevels)
        if (level.gameId == gameId) return tableOf(level);
    return std::nullopt;
}

// Quick start: the level named when there is one, else the richest level the gold affords.
TableRoom quickLevel(std::int32_t gameId, std::int64_t gold) {
    if (std::optional<TableRoom> named = levelOf(gameId)) return *named;
    const TwoPlayerLevel* best = &kTwoPlayerLevels[0];
    for (const TwoPlayerLevel& level : kTwoPlayerLevels)
        if (gold >= level.entryGold) best = &level;
    return tableOf(*best);
}

class GameServer {
public:
    GameServer(World& world, std::uint32_t seed) : world_(world), seed_(seed), clock_(world) {}

    void tick() {
        clock_.tick();
        redPackets_.watch(table_ && player_ && table_->handRunning());
    }

    // A grab at the red packets: on channel 2, from the player at the table.
    void grab(Session& session, const hall::net::GameMessage& message) {
        if (message.w0 == hall::mjtable::Channel::kRedPacket && &session == player_ && table_) redPackets_.grab();
    }

    // A 3001 that is no creation, or a 3020.
    void login(Session& session, std::uint32_t id, const Bytes& message) {
        const std::optional<Login> login = readLogin(id, message);
        if (!login) return;
        if (!isPlayerSession(message, kLoginHeadAt, kSessionField, playerId())) return fail(session, kUnknownAccount);
        std::optional<TableRoom> room = roomOf(*login);
        if (!room) return fail(session, login->kind == Login::PrivateRoom ? kNoSuchPrivateRoom : kNoSuchGame);
        const bool running = table_ && table_->handRunning();
        if (running && !sameRoom(table_->room(), *room)) return otherGame(session);
        if (playerGold() < room->entryGold && !running) return fail(session, kGoldTooLittle);
        // The invited friend sits down; any other login keeps the opponent of the table it comes back to.
        std::optional<std::int32_t> invited;
        if (login->kind == Login::Invitation)
            if (const std::optional<PracticeInvitation> made = invitation(login->inviteId)) invited = made->friendId;
        const bool sameTable =
            table_ && sameRoom(table_->room(), *room) && (running || !invited || table_->opponentId() == *invited);
        if (!sameTable) openTable(*room, invited.value_or(opponentIds().front()));
        if (player_ && player_ != &session) table_->disconnect();
        player_ = &session;
        session.state.try_emplace(kSeatedKey, std::size_t{1}, '1');
        table_->login(
            [this, &session](std::uint32_t messageId, const Bytes& payload) { send(session, messageId, payload); });
        countSeating(world_);
    }

    // A table request of the session that sat down.
    void request(Session& session, const hall::net::GameMessage& message) {
        if (silent() || !session.state.count(kSeatedKey)) return;
        if (message.w1 == Msg::kHeart) return session.send(0, Msg::kHeart, Bytes(4, 0));
        if (&session != player_ || !table_) return;
        if (message.w1 == Msg::kLeave) return leave();
        table_->request(message.w1, message.message);
    }

    void disconnected(Session& session) {
        if (&session != player_) return;
        player_ = nullptr;
        if (table_) table_->disconnect();
        if (table_ && !table_->handRunning()) table_.reset();
    }

    // A private room the creation handler made.
    void roomMade(std::int32_t roomId, std::int32_t stake, std::int32_t multiple) {
        rooms_[roomId] = PrivateRoom{stake, multiple};
    }

private:
    struct PrivateRoom {
        std::int32_t stake = 0;
        std::int32_t multiple = 1;
    };

    TableTimes tableTimes() {
        std::lock_guard lock(world_.mutex);
        TableTimes times;
        const double grace = std::atof(world_.scenario.get("turn_grace", "0").c_str());
        if (grace > 0) times.grace = grace;
        return times;
    }
    bool silent() {
        std::lock_guard lock(world_.mutex);
        return world_.scenario.is("game", "silent");
    }
    std::uint32_t playerId() {
        std::lock_guard lock(world_.mutex);
        return world_.player.userId;
    }
    std::int64_t playerGold() {
        std::lock_guard lock(world_.mutex);
        return world_.player.gold;
    }

    std::optional<TableRoom> roomOf(const Login& login) {
        switch (login.kind) {
        case Login::Level:
            return levelOf(login.gameId);
        case Login::QuickStart:
            return quickLevel(login.gameId, playerGold());
        case Login::Invitation:
            return invitationRoom(login.inviteId);
        case Login::PrivateRoom:
            return privateRoom(login.roomNumber);
        }
        return std::nullopt;
    }

    // The level of the friend an invitation of this id was made with, and who that friend is.
    std::optional<PracticeInvitation> invitation(std::int32_t id) {
        std::lock_guard lock(world_.mutex);
        if (!world_.invitation || world_.invitation->id != id) return std::nullopt;
        return world_.invitation;
    }
    std::optional<TableRoom> invitationRoom(std::int32_t id) {
        const std::optional<PracticeInvitation> made = invitation(id);
        if (!made) return std::nullopt;
        std::int32_t level = 0;
        {
            std::lock_guard lock(world_.mutex);
            if (const Person* with = world_.roster.find(made->friendId)) level = with->seatedAt;
        }
        return levelOf(level);
    }

    std::optional<TableRoom> privateRoom(std::int32_t number) {
        const auto found = rooms_.find(number);
        if (found == rooms_.end()) return std::nullopt;
        std::lock_guard lock(world_.mutex);
        const std::int32_t multiple = std::max(found->second.multiple, 1);
        return TableRoom{.gameId = kPrivateGameId,
                         .level = 1,
                         .entryGold = std::int64_t{multiple} * TableRoom{}.minFans,
                         .fanGold = multiple,
                         .doubleBase = multiple,
                         .roomId = number,
                         .ownerId = static_cast<std::int32_t>(world_.player.userId),
                         .winLossCap = found->second.stake};
    }

    static bool sameRoom(const TableRoom& a, const TableRoom& b) {
        return a.gameId == b.gameId && a.roomId == b.roomId;
    }

    void openTable(const TableRoom& room, std::int32_t opponent) {
        if (player_ && table_) table_->disconnect();
        table_ = std::make_unique<MahjongTable>(world_, goods_, clock_.scheduler(), seed_ + tables_++, room, opponent,
                                                tableTimes());
        table_->onDissolved([this](std::int32_t roomId) { forget(roomId); });
        redPackets_.newTable();
    }

    // A dissolved room: nobody enters it again, and the player has no room of its own any more.
    void forget(std::int32_t roomId) {
        rooms_.erase(roomId);
        std::lock_guard lock(world_.mutex);
        if (world_.player.privateRoomId == roomId) world_.player.privateRoomId = 0;
    }

    void leave() {
        // A hand that runs is played out by auto-play; a table without one is given up.
        player_ = nullptr;
        table_->disconnect();
        if (!table_->handRunning()) table_.reset();
    }

    void fail(Session& session, std::int32_t reason) {
        session.send(0, Msg::kLoginFailed, LoginFailed{.value = reason}.write());
    }

    void otherGame(Session& session) {
        const TableRoom& room = table_->room();
        UserInOtherGame record{.kind = room.isPrivate() ? kPrivateRoomKind : kTwoPlayerKind,
                               .gameId = room.isPrivate() ? room.roomId : room.gameId,
                               .name = room.isPrivate() ? kPrivateRoomName : kTwoPlayerName};
        session.send(0, Msg::kUserInOtherGame, record.write());
    }

    void send(Session& session, std::uint32_t id, const Bytes& payload) {
        bool cut = false;
        {
            std::lock_guard lock(world_.mutex);
            cut = id == Msg::kLoginSuccess && world_.scenario.is("game", "short");
        }
        if (!cut) return session.send(0, id, payload);
        session.send(0, id, Bytes(payload.begin(), payload.begin() + kShortLoginSuccess));
    }

    World& world_;
    std::uint32_t seed_;
    std::uint32_t tables_ = 0;
    TableClock clock_;
    std::unique_ptr<MahjongTable> table_;
    Session* player_ = nullptr; // the connection that sat down last, while it is open
    std::map<std::int32_t, PrivateRoom> rooms_;
    practice::mahjong::TableGoods goods_; // props, reliefs and God-of-Wealth counts, kept from table to table
    practice::mahjong::RedPacketScenario redPackets_{world_, clock_.scheduler(),
                                                     [this](std::uint32_t w0, std::uint32_t w1, const Bytes& payload) {
                                                         if (player_) player_->send(w0, w1, payload);
                                                     }};
};

} // namespace

void installMahjongGame(PracticeServers& servers, World& world) {
    auto server = std::make_shared<GameServer>(world, seedOf(servers.settings().at("game_key")));
    FrameServer& frames = servers.game();
    FrameServer::Handler create = frames.handler(Msg::kLogin);
    frames.on(Msg::kLogin, [server, create, &world](Session& session, const hall::net::GameMessage& message) {
        if (!isCreation(message.message) && readLogin(message.w1, message.message))
            return server->login(session, message.w1, message.message);
        // A creation, or a request too broken to be a login: the creation handler answers it.
        if (!create) return;
        std::int32_t before = 0;
        {
            std::lock_guard lock(world.mutex);
            before = world.player.privateRoomId;
        }
        create(session, message);
        std::lock_guard lock(world.mutex);
        if (world.player.privateRoomId != before && world.player.privateRoomId != 0)
            server->roomMade(world.player.privateRoomId, loginWord(message.message, kCreateStakeAt),
                             loginWord(message.message, kCreateMultipleAt));
    });
    frames.on(Msg::kInviteLogin, [server](Session& session, const hall::net::GameMessage& message) {
        server->login(session, message.w1, message.message);
    });
    constexpr std::uint32_t kTableRequests[] = {
        Msg::kHeart,         Msg::kReady,        Msg::kLeave,      Msg::kTrust,     Msg::kGame,
        Msg::kAskPartners,   Msg::kDissolveRoom, Msg::kUseProp,    Msg::kBuyGold,   Msg::kBuyPropPack,
        Msg::kBuySingleProp, Msg::kChangeDesk,   Msg::kWealthDraw, Msg::kTakeRelief};
    for (std::uint32_t id : kTableRequests)
        frames.on(id, [server](Session& session, const hall::net::GameMessage& message) {
            server->request(session, message);
        });
    // The red-packet grab comes under the game id of the player's level.
    for (const TwoPlayerLevel& level : kTwoPlayerLevels)
        frames.on(
            static_cast<std::uint32_t>(level.gameId),
            [server](Session& session, const hall::net::GameMessage& message) { server->grab(session, message); });
    // The table's talk, relayed to the seats (talk/TableTalk.h).
    for (std::uint32_t id : {Msg::kQuickChat, Msg::kTypedChat, Msg::kVoice})
        frames.on(id, [server](Session& session, const hall::net::GameMessage& message) {
            server->request(session, message);
        });
    frames.onDisconnect([server](Session& session) { server->disconnected(session); });
    addTick(
        frames, [server] { server->tick(); }, kTickMs);
}

} // namespace practice
