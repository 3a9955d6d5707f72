// A practice room of a table that bets on many areas (the wheel and the dice): its rounds on the tables' clock, its
// bets and their checks, the settling, the history, the banker queue, the shop and the red packets, the voice
// messages (RoomTalk.h), and the answers to the table's small requests. The people and purses are the room's desk
// (RoomDesk.h). What differs between the games is a `Game`: its count of areas, its records' writers, how a result is
// drawn and which areas it pays.
//
// A round: the wait (the countdown to the round, with the banker), the betting, in which the regulars and the practice
// player bet on the areas, and the reveal, which settles every bet. Without a banker the room only says so and waits
// again.
//
// Gold: a bet leaves the bettor's purse when it is placed and is held by the room until the reveal returns it times
// its area's multiplier when the area wins, or gives it to the banker when it loses; the banker pays the winners.
// A bet stands only when the banker's gold covers the table's worst result with it, so nobody's gold goes below zero.
//
// The practice player is the one connected player; every record the room sends goes to that player's connection.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "content/World.h"
#include "content/bets/RequestFields.h"
#include "content/bets/RoomDesk.h"
#include "content/bets/RoomTalk.h"
#include "mahjong/offline/OfflineScheduler.h"
#include "mahjong/rules/RandomSource.h"
#include "net/wire/ByteIo.h"
#include "table/bets/protocol/AreaRequests.h"
#include "table/bets/protocol/Offers.h"

namespace practice::bets {

// The ids of the records an area room sends.
struct AreaRecordIds {
    std::uint32_t loginSuccess, loginFinish, roomConfig, limits, carConfig, quickBuyConfig, chipSets;
    std::uint32_t noBanker, betting, seatBets, reveal, wait, pushTotals, betResult, gemGold;
    std::uint32_t desk, roomPlayers, queueAnswer, queue, history, voice;
    std::uint32_t quickBuyDone, quickBuyFailed, roomOnline, redPacketDone, redPacketRefused;
};

// The same ids from a table's message-id set, which names them alike at both tables.
template <typename Msg>
constexpr AreaRecordIds areaRecordIds() {
    return {.loginSuccess = Msg::kLoginSuccess,
            .loginFinish = Msg::kLoginFinish,
            .roomConfig = Msg::kRoomConfig,
            .limits = Msg::kLimits,
            .carConfig = Msg::kCarConfig,
            .quickBuyConfig = Msg::kQuickBuyConfig,
            .chipSets = Msg::kChipSets,
            .noBanker = Msg::kNoBanker,
            .betting = Msg::kStartXZ,
            .seatBets = Msg::kChairXZGold,
            .reveal = Msg::kKaiPai,
            .wait = Msg::kWait,
            .pushTotals = Msg::kPushData,
            .betResult = Msg::kXZResult,
            .gemGold = Msg::kGoldGemChange,
            .desk = Msg::kDeskPlayers,
            .roomPlayers = Msg::kRoomPlayers,
            .queueAnswer = Msg::kSZResult,
            .queue = Msg::kSZPlayers,
            .history = Msg::kHistory,
            .voice = Msg::kVoiceText,
            .quickBuyDone = Msg::kQuickBuyDone,
            .quickBuyFailed = Msg::kQuickBuyFailed,
            .roomOnline = Msg::kRoomOnline,
            .redPacketDone = Msg::kFHBSucc,
            .redPacketRefused = Msg::kFHBFail};
}

// The phases of a round, as the records number them.
enum class AreaPhase : std::int32_t { None = 0, Betting = 1, Reveal = 2, Wait = 3 };

struct AreaTimes {
    int wait = 5;
    int betting = 15;
    int reveal = 25;
};

template <std::size_t Areas>
using AreaAmounts = std::array<std::int64_t, Areas>;

// The room's numbers, all amounts 64-bit.
template <std::size_t Areas>
struct AreaRules {
    std::int64_t cap = 5'000'000;  // the most one player bets in a round, all areas together
    std::int64_t minGold = 1'000;  // own gold needed to bet
    std::int32_t coverDivisor = 0; // above 0: the table's bets stay below the banker's gold divided by it
    std::int64_t bankerMinGold = 2'000'000;
    // The values of the tables' ten chip pictures, which a chip's place in the list picks.
    std::vector<std::uint32_t> chips{100, 500, 1'000, 2'000, 5'000, 10'000, 100'000, 200'000, 500'000, 1'000'000};
    std::vector<hall::bets::ChipSet> chipSets{
        {.lower = 0, .upper = 200'000, .chips = {0, 1, 2, 3, 4}, .selected = 0},
        {.lower = 200'000, .upper = 5'000'000, .chips = {1, 2, 3, 4, 5}, .selected = 1},
        {.lower = 5'000'000, .upper = 0, .chips = {4, 5, 6, 7, 8}, .selected = 5}};
    std::array<std::int32_t, Areas> multipliers{}; // what a winning area returns, times its bets
    AreaTimes times;
    int bankerTerm = 5;
    RedPacketRule redPacket;
    ChatSettings chat;
    std::int64_t systemBank = 88'000'000;
    std::vector<GoldOffer> offers{{6, 60'000}, {30, 320'000}, {98, 1'100'000}};
};

struct AreaOptions {
    BankerMode banker = BankerMode::Usual;
    std::optional<std::int64_t> myGold;      // my gold when I first come in
    std::optional<double> computerRedPacket; // a regular's red packet, seconds after I come in
};

enum class AreaRefusal {
    NoAmount,
    NotBetting,
    NoBanker,
    Banker,
    OverCap,
    GoldBelowFloor,
    GoldShort,
    Cover,
    BankerShort
};

// One bet asked for: `gold` the bettor's purse (its standing bets are out of it already), `ownBets` their sum,
// `tableTotal` every bet of the round, `worstLoss` what the banker would pay at the worst result with the bet added.
struct AreaAsk {
    std::int64_t amount = 0;
    std::int64_t gold = 0;
    std::int64_t ownBets = 0;
    std::int64_t tableTotal = 0;
    std::int64_t bankerGold = 0;
    std::int64_t worstLoss = 0;
    bool betting = true;
    bool hasBanker = true;
    bool isBanker = false;
};

struct AreaLimitsRule {
    std::int64_t cap = 0;
    std::int64_t minGold = 0;
    std::int32_t coverDivisor = 0;
};

// Whether a bet may stand: nothing for an admitted bet, else the first check it fails.
std::optional<AreaRefusal> areaRefusal(const AreaLimitsRule& limits, const AreaAsk& ask);

// What the banker loses (above 0) or wins at a result that returns `pays[a]` times each area's bets.
template <std::size_t Areas>
std::int64_t bankerLoss(const AreaAmounts<Areas>& bets, const std::array<std::int32_t, Areas>& pays) {
    std::int64_t loss = 0;
    for (std::size_t a = 0; a < Areas; ++a) loss += bets[a] * (std::int64_t{pays[a]} - 1);
    return loss;
}

template <std::size_t Areas>
std::int64_t sumOf(const AreaAmounts<Areas>& amounts) {
    std::int64_t total = 0;
    for (const std::int64_t amount : amounts) total += amount;
    return total;
}

// A round's reveal, as a game's reveal record carries it.
template <class Game>
struct RevealView {
    static constexpr std::size_t kAreas = Game::kAreas;
    int totalSeconds = 0;
    int leftSeconds = 0;
    typename Game::Result result{};
    hall::bets::BetPlayer banker;
    hall::bets::BetPlayer bigWinner; // its gold the amount won; user id 0 for none
    AreaAmounts<kAreas> myBets{};
    AreaAmounts<kAreas> myNet{}; // won without the stake, or lost
    AreaAmounts<kAreas> totals{};
    std::int64_t myTotal = 0;
    std::int64_t bankerResult = 0; // negative: the banker lost
    bool bankerTakesAll = false;
};

// The game a room plays: its areas, its ids, what a result pays and its records. See WheelTable and DiceTable.
template <class Game>
class AreaRoom {
public:
    static constexpr std::size_t kAreas = Game::kAreas;
    static constexpr std::size_t kSeats = 8;
    using Result = typename Game::Result;
    using Amounts = AreaAmounts<kAreas>;
    using Send = std::function<void(std::uint32_t id, const hall::net::Bytes& payload)>;

    AreaRoom(World& world, hall::mahjong::ManualScheduler& clock, std::uint32_t seed, Game game,
             AreaRules<kAreas> rules, AreaOptions options, std::vector<Result> chosen);
    AreaRoom(const AreaRoom&) = delete;
    AreaRoom& operator=(const AreaRoom&) = delete;

    // Starts the rounds, once: the first `pause` seconds from now.
    void open(double pause);
    bool isOpen() const { return open_; }
    std::optional<std::int64_t> goldOnEntry() const { return options_.myGold; }
    // The practice player comes in: the login's answers and the round as it stands; `send` carries every later record.
    void enter(Send send);
    // The practice player is gone; bets placed stay in the round and are settled into the player's purse.
    void leave();
    // A request of the practice player: its id and its whole message, session head included.
    void request(std::uint32_t id, hall::net::ByteSpan message);

    std::int64_t goldInPlay() const { return desk_.goldInPlay(held_); }
    int roundsPlayed() const { return roundsPlayed_; }
    AreaPhase phase() const { return phase_; }
    const RoomDesk& desk() const { return desk_; }
    const AreaRules<kAreas>& rules() const { return rules_; }
    const Amounts& areaTotals() const { return totals_; }
    const Game& game() const { return game_; }
    const std::vector<Result>& history() const { return history_; }

private:
    // The round.
    void startRound();
    void startBetting();
    void reveal();
    void settle(const Result& result);
    void crowdTick();
    int phaseSeconds() const;
    int secondsLeft() const;
    // Bets.
    std::int64_t worstLossWith(const Amounts& more) const;
    bool placeBets(std::int32_t id, const Amounts& amounts);
    void regularBets(const Regular& regular);
    void chipBet(hall::net::ByteSpan message);
    void repeatBets(hall::net::ByteSpan message);
    // Requests.
    void applyToBank(hall::net::ByteSpan message);
    void quickBuy(hall::net::ByteSpan message);
    void redPacket(std::int32_t sender);
    void computerRedPacket();
    // Records.
    void send(std::uint32_t id, const hall::net::Bytes& payload) const;
    void sendLogin();
    void sendWait();
    void sendBetting();
    void sendReveal();
    void sendSeatBets();
    void sendTotals();
    void sendBetResult(std::int32_t id, std::size_t area, std::int64_t amount);
    void sendMyPurse();
    void sendDesk();
    void sendPlayers(std::uint32_t id, std::span<const std::int32_t> ids);
    hall::bets::BetPlayer bankerPlayer() const;
    Amounts betsOf(std::int32_t id) const;

    World& world_;
    hall::mahjong::ManualScheduler& clock_;
    hall::mahjong::RandomSource random_;
    Game game_;
    AreaRules<kAreas> rules_;
    AreaOptions options_;
    std::vector<Result> chosen_; // the first rounds' results
    RoomDesk desk_;
    hall::mahjong::OfflineTimer phaseTimer_{clock_};
    hall::mahjong::OfflineTimer crowdTimer_{clock_};
    hall::mahjong::OfflineTimer redPacketTimer_{clock_};
    talk::TableTalk talk_;
    Send me_;
    bool open_ = false;

    AreaPhase phase_ = AreaPhase::None;
    double phaseStart_ = 0;
    std::map<std::int32_t, Amounts> bets_;
    Amounts totals_{};
    bool totalsPending_ = false; // bets of players without a seat not yet pushed
    std::int64_t held_ = 0;      // the bets of the round, out of their bettors' purses
    std::optional<RevealView<Game>> revealed_;
    std::vector<Result> history_; // oldest first
    int roundsPlayed_ = 0;
};

} // namespace practice::bets
