// One four-seat Sichuan table of the practice game server: the practice player in chair 0 and three computer players
// in chairs 1 to 3. The rules of a hand are SichuanHand's; the table adds what a game server does around them: the
// table login and its records, the seats and their gold (the world's player gold follows every hand), the records of
// every step of the hand as chair 0 sees it, the snapshot of a running hand for a player who comes back to it, the
// clocks of the swap, the missing suit and the turns, playing for a player who stays silent or has left, and a hand
// held while a player short of gold tops up or gives up. Around the hands (SichuanTableGoods.cpp) it carries out the
// see-through prop, the shop's purchases, the bankruptcy relief, the God-of-Wealth counter and its draw, the change of
// table and a table its other players leave. Everything runs on the server thread; times run on the table clock.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "content/World.h"
#include "content/mahjong/MahjongTalk.h"
#include "content/mahjong/TableGoods.h"
#include "content/sichuan/SichuanHand.h"
#include "mahjong/offline/OfflineScheduler.h"
#include "mahjong/rules/RandomSource.h"
#include "net/wire/ByteIo.h"
#include "sichuan/protocol/Shapes.h"
#include "table/mahjong/protocol/TaskRecord.h"

namespace practice::sichuan {

// A Sichuan room of the login's room list.
struct SichuanLevel {
    std::int32_t gameId = 0;
    int level = 1;
    std::int64_t entryGold = 0; // the least gold that may sit down and get ready
    std::int64_t goOnGold = 0;  // the least gold a player in a hand must hold to go on playing it
    std::int32_t base = 100;    // the gold of one multiple
    int turnSeconds = 15;
};

inline constexpr SichuanLevel kSichuanLevels[] = {
    {.gameId = 10, .level = 1, .entryGold = 2000, .goOnGold = 1000, .base = 100, .turnSeconds = 15},
    {.gameId = 11, .level = 2, .entryGold = 20000, .goOnGold = 5000, .base = 500, .turnSeconds = 15},
    {.gameId = 12, .level = 3, .entryGold = 100000, .goOnGold = 20000, .base = 2000, .turnSeconds = 12},
};

// Tiles from text: a suit letter (w characters, t bamboo, d dots) and its ranks, e.g. "w123 t55 d9"; nullopt for
// anything else.
std::optional<std::vector<Tile>> tilesFromText(std::string_view text);

// The practice player's choice of a preset first hand (`deal=` of the scenario); nullopt for none or an unknown name.
std::optional<Layout> sichuanPreset(std::string_view name);

class SichuanTable {
public:
    using Send = std::function<void(std::uint32_t id, const hall::net::Bytes& payload)>;

    // `goods` are the props and offers the player's tables share; `sat` counts the tables the player sat at before,
    // changes of table included, and picks this one's preset deal.
    SichuanTable(World& world, practice::mahjong::TableGoods& goods, hall::mahjong::OfflineScheduler& clock,
                 std::uint32_t seed, SichuanLevel level, int sat = 0);
    // The tables sat at so far, this one and those it changed to included.
    int tablesSat() const { return sat_ + 1; }
    ~SichuanTable();

    const SichuanLevel& level() const { return level_; }
    bool handRunning() const { return hand_ && hand_->phase() != Phase::Ended; }

    // The player logged in: the whole login answer.
    void login(Send send);
    // The player's connection is gone; a running hand goes on, played for it.
    void disconnect();
    // "away_moves=N": the first time the player is away the table plays N of its moves and then waits for it. Whether
    // some of them are still to play, so that a player back sooner finds them played (the server runs the clock on).
    // Away again later, the table plays the hand out for it.
    bool owesAwayMoves() const { return !send_ && handRunning() && choices_.awayMoves > 0 && !awayMovesPlayed(); }
    // A request of the player on the table channel: ready, an in-game request, auto-play, a prop, a purchase,
    // relief, the God-of-Wealth draw, a change of table or waiting on for players.
    void request(std::uint32_t id, hall::net::ByteSpan message);

private:
    static constexpr int kMe = 0;

    // Scenario choices read once, when the table is made.
    struct Choices {
        bool goldShort = false;   // "gold=short"
        bool tableFreed = false;  // "table=freed"
        bool deskRefused = false; // "desk=refuse"
        bool waitRefused = false; // "wait=refuse"
        int awayMoves = 0;        // "away_moves=N"
        double grace = 3;         // "turn_grace=S": past a shown countdown, before the table plays for a silent player
    };

    void send(std::uint32_t id, const hall::net::Bytes& payload);
    void sendGame(const hall::net::Bytes& record);
    void sendSeats();
    // Every chair's gold (and my gems), as the seats show them.
    void sendGold(const PracticePlayer& me);
    void sendStatus(int chair, int status);
    void ready();
    void startHand();
    void gameRequest(hall::net::ByteSpan message);
    // Sends the records of what the hand did, then sets the clocks of whoever must answer next.
    void flush();
    void report(const HandEvent& event);
    void handEnded(const Event::Ended& ended);
    void armClocks();
    void playFor(int chair);
    bool playedForMe() const { return !send_ || autoPlay_; }
    PracticePlayer player() const;
    std::int32_t userIdOf(int chair) const;
    // Every seat as the chat names it, mine first.
    std::vector<practice::mahjong::Talker> talkers() const;
    // A chair's gold as it stands now: its gold at the hand's start, purchases since, and what the hand moved.
    std::int64_t goldNow(int chair) const;
    // My gold as a running hand counts it; none between hands, where the world's gold counts.
    std::optional<std::int64_t> heldGold() const { return handRunning() ? std::optional(goldNow(kMe)) : std::nullopt; }
    // Away for the first time, with the moves "away_moves" asks for played: the table waits for me.
    bool awayMovesPlayed() const {
        return choices_.awayMoves > 0 && absences_ == 1 && awayMoves_ >= choices_.awayMoves;
    }
    // The running hand as chair 0 sees it.
    hall::net::Bytes snapshot() const;

    // A player short of gold: the hand is held, its later events kept, until the player tops up or gives up.
    bool holdsHand() const { return shortChair_ >= 0; }
    // After a gold change: whether a player still in the hand fell short, told once a hand.
    bool checkShort();
    void shortResolved();
    void giveUp(int chair);

    // Around the hands (SichuanTableGoods.cpp).
    void sendGoods();
    void useProp(hall::net::ByteSpan message);
    bool shop(std::uint32_t id, hall::net::ByteSpan message);
    void sendMyGold();
    void checkBankrupt();
    void takeRelief();
    void offerToWealth();
    void wealthDraw();
    void changeDesk();
    void freeTable();
    // The hand task: one set with each deal, completed by a win that meets it (SichuanTableGoods.cpp).
    void setTask();
    void checkTask(const Event::Operated& win);
    // The preset first hand of the table the player sits at now: the `sat_`-th name of "deal=A+B+...".
    void choosePreset();

    World& world_;
    practice::mahjong::TableGoods& goods_;
    hall::mahjong::OfflineScheduler& clock_;
    SichuanLevel level_;
    hall::mahjong::RandomSource random_;
    hall::mahjong::RandomSource taskRandom_; // apart, so that the tasks leave the deals and the computers as they were
    std::optional<SichuanHand> hand_;
    std::optional<Layout> firstDeal_;
    int banker_ = 0;
    std::array<std::int64_t, kChairs> gold_{};
    Choices choices_;
    int sat_ = 0;                 // tables sat at before this one
    int hands_ = 0;               // hands dealt at this table
    std::size_t opponentsAt_ = 0; // where in the roster's opponents chair 1's sits; a change of table moves it on
    Send send_;
    std::vector<hall::sichuan::XLCH_StuGameRecord> flows_; // my gold-flow rows of the hand, for the snapshot
    int seeThroughUses_ = 0;
    bool wonLastHand_ = false; // may be offered to the God of Wealth
    std::optional<hall::mjtable::MSG_S_TempTask> task_;
    std::array<bool, kChairs> taskDone_{};
    bool freed_ = false; // everyone else left after the last hand
    int shortChair_ = -1;
    std::array<bool, kChairs> shortTold_{};
    std::vector<HandEvent> held_;
    bool autoPlay_ = false;
    int awayMoves_ = 0; // my moves the table played since I went away
    int absences_ = 0;  // the times I went away from a running hand
    bool meReady_ = false;
    hall::mahjong::OfflineTimer startTimer_;
    hall::mahjong::OfflineTimer myClock_;
    hall::mahjong::OfflineTimer shortTimer_;
    std::array<std::unique_ptr<hall::mahjong::OfflineTimer>, kChairs> moves_;
    practice::mahjong::TableTalk talk_; // phrases and voice messages: the Sichuan table has no emoji and no typing
};

} // namespace practice::sichuan
