// The practice banker game server, on the frame server that also answers the hall's login. The banker table logs in
// with a 61-byte 1001 whose first word is the game kind 3 (the hall's own login is another 1001): it tags its session
// with the game, and every later message of a tagged session goes to the banker room, whatever the other games made
// of its number. One room (banker/BankerRoom.h) opens at the first table login and then plays its rounds on the table
// clock for as long as the servers run; the practice player comes and goes. Its rules: banker/BankerRules.h.
//
// The login: my game info (1003), the room configuration (1006), the quick-buy offers (1007), the seated players
// (1200, 1201), the finish (1005), then the round as it stands (1101, 1102, or 1104 while the hands are opened), my
// place in the banker queue when I have one, and the relief offer when my gold is below the room's floor. Refusals
// (1004): 100 when the session text is not one the login server gave the practice player, 111 for another room,
// 106 when my gold is below the room's entry.
//
// The scenario's choices:
//   banker_login=N    the login is refused with the code N (1004)
//   banker=none       nobody banks: each round only says so (1100) and none is played
//   banker=me         no regular queues: my application makes me the next banker
//   banker=me-now     I am the banker from my first round
//   banker_rounds=N   rounds a player banks before the next in the queue (5 by default; my application counts too)
//   banker_deal=LIST  the first rounds' deals, names joined by "+": win (area 0 wins, the others lose), takeall (the
//                     banker takes every area), payall (the banker pays every area); see banker/BankerDeals.h
//   banker_gold=N     my gold when I first sit down in the room (below 3,000 the relief is offered at once)
//   banker_seats=full the twelve seats are taken when I first come in; I sit down when one is free
//   banker_times=D+B+O the deal, betting and opening phases' seconds (12+15+26 by default)
//   banker_pause=S    seconds from the room's opening to its first deal (2 by default)
//   game=silent       answers the table login, then nothing at all (no heartbeat, no round)
//   game_clock=N      the tables' clock runs N times as fast
#include "FrameServer.h"
#include "PracticeServers.h"
#include "content/TaggedGame.h"
#include "content/World.h"
#include "content/banker/BankerRoom.h"

#include <cstdlib>
#include <memory>

#include "banker/protocol/MessageIds.h"
#include "banker/protocol/Records.h"
#include "banker/protocol/Requests.h"
#include "table/bets/protocol/Requests.h"

namespace practice {

namespace {

using hall::net::Bytes;
using practice::banker::BankerRoom;
using Session = FrameServer::FrameSession;
namespace Msg = hall::banker::Msg;

constexpr const char* kBankerTag = "banker";
constexpr int kTickMs = 10;
constexpr double kFirstPause = 2;

constexpr std::int32_t kUnknownAccount = 100;
constexpr std::int32_t kGoldTooLittle = 106;
constexpr std::int32_t kNoSuchRoom = 111;

bool isBankerLogin(const Bytes& message) {
    return message.size() == hall::banker::TTZRequests::kLoginLength &&
           loginWord(message, 0) == hall::banker::kLoginKind;
}

// "D+B+O" as the three phases' seconds; a part that is no positive number keeps its default.
banker::PhaseTimes phaseTimesOf(const std::string& text) {
    banker::PhaseTimes times;
    int* parts[] = {&times.deal, &times.betting, &times.opening};
    std::size_t at = 0;
    for (int* part : parts) {
        if (at > text.size()) break;
        const std::size_t plus = text.find('+', at);
        const int seconds = std::atoi(text.substr(at, plus - at).c_str());
        if (seconds > 0) *part = seconds;
        at = plus == std::string::npos ? text.size() + 1 : plus + 1;
    }
    return times;
}

banker::BankerMode bankerModeOf(const std::string& text) {
    if (text == "none") return banker::BankerMode::None;
    if (text == "me") return banker::BankerMode::Me;
    if (text == "me-now") return banker::BankerMode::MeAtOnce;
    return banker::BankerMode::Usual;
}

class BankerServer {
public:
    BankerServer(World& world, std::uint32_t seed) : world_(world), seed_(seed), clock_(world) {}

    void tick() { clock_.tick(); }

    void login(Session& session, const Bytes& message) {
        tagSession(session, kBankerTag);
        if (!isPlayerSession(message, hall::bets::kLoginSessionAt, hall::bets::kLoginSessionField, myId()))
            return refuse(session, kUnknownAccount);
        if (loginWord(message, 4) != banker::kBankerRoomId) return refuse(session, kNoSuchRoom);
        if (const int code = std::atoi(scenario("banker_login").c_str()); code != 0) return refuse(session, code);
        BankerRoom& room = this->room();
        if (room.goldOnEntry().value_or(myGold()) < banker::kBankerEntryGold) return refuse(session, kGoldTooLittle);
        if (player_ && player_ != &session) room.leave();
        player_ = &session;
        room.enter([&session](std::uint32_t id, const Bytes& payload) { session.send(0, id, payload); });
        if (!silent()) room.open(pause());
    }

    void request(Session& session, const hall::net::GameMessage& message) {
        if (silent() || &session != player_ || !room_) return;
        room_->request(message.w1, message.message);
        if (message.w1 == Msg::kLeave) player_ = nullptr;
    }

    void disconnected(Session& session) {
        if (&session != player_) return;
        player_ = nullptr;
        if (room_) room_->leave();
    }

private:
    std::string scenario(const char* name) {
        std::lock_guard lock(world_.mutex);
        return world_.scenario.get(name);
    }
    bool silent() { return scenario("game") == "silent"; }
    std::uint32_t myId() {
        std::lock_guard lock(world_.mutex);
        return world_.player.userId;
    }
    std::int64_t myGold() {
        std::lock_guard lock(world_.mutex);
        return world_.player.gold;
    }
    double pause() {
        const std::string given = scenario("banker_pause");
        return given.empty() ? kFirstPause : std::max(std::atof(given.c_str()), 0.0);
    }
    static void refuse(Session& session, std::int32_t code) {
        session.send(0, Msg::kLoginFailed, hall::banker::MSG_SC_TTZ_LoginFail{.value = code}.write());
    }

    // The room, made at the first login with the scenario's choices.
    BankerRoom& room() {
        if (room_) return *room_;
        banker::RoomRules rules;
        rules.times = phaseTimesOf(scenario("banker_times"));
        if (const int term = std::atoi(scenario("banker_rounds").c_str()); term > 0) rules.bankerTerm = term;
        banker::RoomOptions options{.banker = bankerModeOf(scenario("banker")),
                                    .seatsFull = scenario("banker_seats") == "full",
                                    .deals = banker::chosenDeals(scenario("banker_deal")),
                                    .myGold = std::nullopt};
        if (const std::string gold = scenario("banker_gold"); !gold.empty()) options.myGold = std::atoll(gold.c_str());
        room_ = std::make_unique<BankerRoom>(world_, clock_.scheduler(), seed_, std::move(rules), std::move(options));
        return *room_;
    }

    World& world_;
    std::uint32_t seed_;
    TableClock clock_;
    std::unique_ptr<BankerRoom> room_;
    Session* player_ = nullptr;
};

// The ids a banker session sends after its login.
constexpr std::uint32_t kTableRequests[] = {Msg::kHeart,      Msg::kLeave,     Msg::kXZ,          Msg::kXZGold,
                                            Msg::kApplySZ,    Msg::kSZPlayers, Msg::kRoomPlayers, Msg::kHistory,
                                            Msg::kRoomOnline, Msg::kFHB,       Msg::kQuickBuy,    Msg::kTakeRelief,
                                            Msg::kQuickChat,  Msg::kTypedChat, Msg::kVoiceText};

} // namespace

void installBankerGame(PracticeServers& servers, World& world) {
    auto server = std::make_shared<BankerServer>(world, seedOf(servers.settings().at("game_key") + "/banker"));
    installTaggedGame(servers.game(), kBankerTag, isBankerLogin, server, kTableRequests, kTickMs, Msg::kLogin);
}

} // namespace practice
