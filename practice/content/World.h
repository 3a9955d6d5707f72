// What the practice servers know between messages: the one practice player (account, profile and the one store of
// its balances: gold, gems, tickets and prop cards), which the login, lobby, store, reward and game handlers all read
// and change; the roster of everybody else; the invitation last made; and the scenario a test picked to make them
// misbehave. Handlers run on the servers' threads, so they take the world's lock around every read and change.
#pragma once

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>

#include "content/Roster.h"

struct cJSON;

namespace practice {

class PracticeServers;

// The practice account the README names. A visitor login gets the same player.
struct PracticePlayer {
    std::uint32_t userId = 80001;
    std::string account = "practice";
    std::string password = "mahjong8";
    std::string nickname = "雀友八零零一";
    int gender = kFemale;
    int faceId = 1;
    std::int64_t gold = 128000;
    std::int32_t gems = 36;
    std::int32_t tickets = 950;
    Props props{6, 0, 2, 4, 1};
    std::string sign;
    std::string city = "深圳";
    GameRecord record{.games = 27, .wins = 11, .maxFans = 24, .cleared = 3};
    int xlchGamesPlayed = 5;
    int privateRoomId = 0;
};

// name=value choices that make a server answer otherwise, e.g. "login=stopped update=forced". Unknown names are
// ignored; an empty scenario is the ordinary, friendly server.
class Scenario {
public:
    // Pairs separated by spaces or commas.
    static Scenario parse(const std::string& text);
    std::string get(const std::string& name, const std::string& fallback = {}) const;
    bool is(const std::string& name, const std::string& value) const { return get(name) == value; }
    void set(const std::string& name, const std::string& value) { values_[name] = value; }

private:
    std::map<std::string, std::string> values_;
};

// The time the tables' timers and the loudspeaker follow. It is the steady clock, until the hall steps its frames at
// a fixed rate (headless, under a script or the shaker): from then on it is the hall's own game time, moved frame by
// frame, and the hall waits each frame for the tables to play what is due, so that they keep pace with the hall
// however slowly the machine runs either of them.
class WorldClock {
public:
    double seconds() const;
    // From now on the clock moves only by advance(), on from where it stands.
    void followGameTime();
    // What wakes the tables' thread to catch up with the clock; set before the servers start.
    void setWaker(std::function<void()> wake) { wake_ = std::move(wake); }
    // One frame of the hall's game time, from the hall's thread; wakes the tables.
    void advance(double seconds);
    // From the tables' thread: everything due up to `seconds` has been played.
    void caughtUp(double seconds);
    // From the hall's thread: waits until the tables are no more than `slack` game seconds behind the clock, or
    // `longest` real seconds have gone by (a thread that is stopped or starved must not hang the hall). True when
    // they caught up.
    bool waitForTables(double longest, double slack = 0);
    // One frame of the hall under a followed clock: advances it, then waits up to a second for the tables to come
    // within a few frames of it, so that the hall and the tables need not hand over every frame.
    void frame(double seconds) {
        advance(seconds);
        waitForTables(kLongestFrameWait, kFrameSlack);
    }
    static constexpr double kLongestFrameWait = 1.0; // real seconds
    static constexpr double kFrameSlack = 0.05;      // game seconds

private:
    double realSeconds() const;

    const std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    std::function<void()> wake_;
    mutable std::mutex mutex_;
    std::condition_variable caught_;
    bool followsGame_ = false;
    double gameSeconds_ = 0;
    double tablesAt_ = 0;
};

// The game-entry reward: what the hidden task's offer shows and what collecting it pays.
inline constexpr int kHiddenTaskGold = 2000;

// What the rewards share remembers: collected tasks, activities and codes, today's login reward, the orders, the
// draws and the God-of-Wealth tiers' counters. The prop cards it pays are the player's.
struct PracticeRewards {
    std::set<int> collectedTasks;
    std::set<int> collectedActivities;
    std::set<std::string> redeemedCodes;
    bool dailyCollected = false; // today's reward, when "daily=new" offers it
    int ordered = 0;
    int wealthDraws = 0;
    int stickDraws = 0;
    bool freeDrawUsed = false;
    std::array<int, 3> tierCounters{30, 12, 100}; // tiers 1 and 3 are full
};

// What the store remembers: the month's top-up that sets the VIP level, today's VIP award, the cards' time left (F,
// L, Z), and whether the one-time offers were bought. The prop cards it sells are the player's.
struct PracticeStore {
    int monthFee = 36;
    bool vipAwardCollected = false;
    std::array<int, 3> cardTimes{0, 12, 0};
    bool firstRechargeOpen = true;
    bool dailyBought = false;
};

// A money payment as the phone's partner SDK would report it: the amount, the goods kind and id, and the payment
// code (as text; the desktop stand-in passes codes as text).
struct PracticePayment {
    int amount = 0;
    int kind = 0;
    int id = 0;
    std::string code;
};

// An invitation to a friend's table, either way: the id the table login names and the friend who sits there.
struct PracticeInvitation {
    std::int32_t id = 0;
    std::int32_t friendId = 0;
};

struct World {
    std::mutex mutex;
    PracticePlayer player;
    Roster roster = Roster::practice();
    Scenario scenario;
    PracticeStore store;
    PracticeRewards rewards;
    std::optional<PracticeInvitation> invitation;
    // Where the picture server offers its files (the computer players' voice clips among them), once it listens.
    std::string voiceClips;
    // How often the player has sat down at a table (mahjong or betting); the lobby's loudspeaker broadcasts follow
    // each.
    int tableSeatings = 0;
    WorldClock clock;
};

// Anybody of the world as the others see them, the practice player included; nothing for an id nobody has.
std::optional<Person> personOf(const World& world, std::int32_t id);

// Each area of the practice servers teaches them its messages; PracticeServers calls these once, before starting.
void installLogin(PracticeServers& servers, World& world);
void installLobby(PracticeServers& servers, World& world);
void installLobbyMenu(PracticeServers& servers, World& world);
void installLobbyExtras(PracticeServers& servers, World& world);
void installAccount(PracticeServers& servers, World& world);
void installStore(PracticeServers& servers, World& world);
// The store's part of the session's start-up answer: the gem packages and the first-recharge offer.
void addStoreSession(cJSON* json);
// The practice player's VIP level, from the month's top-up (under the world's lock).
int playerVipLevel(const World& world);
// The fee id of the gems a table's quick buy costs (at the betting tables and in the mahjong tables' shops), for
// paying for them with money when the gems are short: such a payment brings exactly those gems.
std::string tableGemsFee(int gems);
// Settles a money payment (taking the world's lock) and gives the payment push that reports it.
std::string settlePayment(World& world, const PracticePayment& payment);
// The same, pushed to every connected hall.
void payAtPracticeServers(PracticeServers& servers, const PracticePayment& payment);
void installSocial(PracticeServers& servers, World& world);
// After installLobbyExtras: the table login shares its number with the private-room creation, which it wraps.
// A table seed from the run's game key, which --seed fixes: the same key gives the same shuffles.
std::uint32_t seedOf(const std::string& key);

void installMahjongGame(PracticeServers& servers, World& world);
void installSichuanGame(PracticeServers& servers, World& world); // after the two-player game, whose ids it shares
void installTournamentGame(PracticeServers& servers,
                           World& world); // after the two-player game: the login and heartbeat
// After the login server: the banker table's login shares its number with the hall's own login.
void installBankerGame(PracticeServers& servers, World& world);
// The wheel and dice tables log in with ids of their own, which other games' requests reuse; their sessions are tagged.
void installWheelGame(PracticeServers& servers, World& world);
void installDiceGame(PracticeServers& servers, World& world);
void installRewards(PracticeServers& servers, World& world);
// After the games, whose tick it wraps: the loudspeaker broadcasts while the player sits at a table.
void installLoudspeaker(PracticeServers& servers, World& world);
// The player sat down at a table (takes the world's lock).
void countSeating(World& world);
// The daily login reward's push, as the session's start sends it (under the world's lock).
std::string dailyAwardPush(const World& world);

} // namespace practice
