// The practice banker room: one room of the banker tile-betting game, played on the table clock. Rounds follow one
// another without end once the room opens: a deal phase (the banker, the wall, the dice and four hands with their
// first tiles face up), a betting phase in which the regulars and the practice player bet on the three areas, and an
// opening phase that settles every bet. The room keeps its regulars (BankerCrowd.h) at twelve seats and around them
// (a banker sits in the banker's seat instead), the banker queue and its bankers (the system banker, an id of 1 to
// 100 banking from the house's bank while nobody queues), the last eight results, the quick-buy offers and the relief,
// and its talk and red packets (bets/RoomTalk.h): the regulars answer my chat and hand out a red packet when asked.
//
// Gold: a bet leaves the bettor's purse when it is placed and is held by the room until the opening returns it with
// its win, or less its loss; the banker pays or takes the difference. A bet binds the room's multiplier times its
// amount of the bettor's gold and of the banker's, and the multiplier is the largest payout, so nobody's gold goes
// below zero. Relief and the shop's gold come from the house, which counts what it gave. Every purse of the room, what
// the room holds, the system banker's bank less what the house gave stay the same sum (`goldInPlay`).
//
// The practice player is the one connected player; every record the room sends goes to that player's connection.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "banker/protocol/MessageIds.h"
#include "banker/protocol/Records.h"
#include "banker/protocol/Requests.h"
#include "content/World.h"
#include "content/banker/BankerCrowd.h"
#include "content/banker/BankerDeals.h"
#include "content/banker/BankerRules.h"
#include "content/bets/RequestFields.h"
#include "content/bets/RoomDesk.h"
#include "content/bets/RoomTalk.h"
#include "mahjong/offline/OfflineScheduler.h"
#include "mahjong/rules/RandomSource.h"
#include "net/wire/ByteIo.h"

namespace practice::banker {

inline constexpr std::int32_t kBankerRoomId = 301;
inline constexpr const char* kBankerRoomName = "推筒子";
inline constexpr std::int32_t kBankerEntryGold = 1'000;
inline constexpr std::int32_t kSystemBankerId = 8;
inline constexpr const char* kSystemBankerName = "福星庄家";
inline constexpr std::size_t kSeats = 12;

// The phases' lengths in seconds of the table clock: long enough for the table's deal (pause, banker, shuffle, dice,
// four hands) and opening (stop tip, four hands flipped, lights, banners, chips collected, gold counted, big winner).
struct PhaseTimes {
    int deal = 12;
    int betting = 15;
    int opening = 26;
};

struct ReliefRule {
    std::int64_t below = 3'000; // offered to a player whose gold falls below this
    std::int32_t gold = 5'000;
    std::int32_t perDay = 3;
};

using bets::GoldOffer;

struct RoomRules {
    BetLimits limits{.cap = 1'000'000, .minGold = 3'000, .multiplier = topMultiple()};
    std::int64_t bankerMinGold = 100'000;
    std::array<std::uint32_t, 5> chips{100, 500, 1'000, 5'000, 10'000};
    int bankerTerm = 5; // rounds a player banks before the next in the queue takes over
    PhaseTimes times;
    ReliefRule relief;
    bets::RedPacketRule redPacket;
    bets::ChatSettings chat;
    std::int64_t systemBank = 88'000'000;
    std::vector<GoldOffer> offers{{6, 60'000}, {30, 320'000}, {98, 1'100'000}};
};

using bets::BankerMode;
using BankerQueue = bets::RoomQueue;
using bets::QueueAnswer;
using bets::QueueRefusal;

struct RoomOptions {
    BankerMode banker = BankerMode::Usual;
    bool seatsFull = false;                  // the twelve seats are taken when I first come in
    std::vector<ChosenDeal> deals;           // the first wall's first rounds
    std::optional<std::int64_t> myGold;      // my gold when I first come in
    std::optional<double> computerRedPacket; // a regular's red packet, seconds after I come in
};

using bets::requestFields;

class BankerRoom {
public:
    using Send = std::function<void(std::uint32_t id, const hall::net::Bytes& payload)>;

    BankerRoom(World& world, hall::mahjong::ManualScheduler& clock, std::uint32_t seed, RoomRules rules = {},
               RoomOptions options = {});
    BankerRoom(const BankerRoom&) = delete;
    BankerRoom& operator=(const BankerRoom&) = delete;

    // Starts the rounds, once: the first deal `pause` seconds from now, with a new wall.
    void open(double pause);
    bool isOpen() const { return open_; }
    // The gold the scenario gives me when I first come in, until I have.
    std::optional<std::int64_t> goldOnEntry() const { return options_.myGold; }
    // The practice player comes in: the login's answers and the round as it stands; `send` carries every later record.
    void enter(Send send);
    // The practice player is gone; bets placed stay in the round and are settled into the player's purse.
    void leave();
    // A request of the practice player: its id and its whole message, session head included.
    void request(std::uint32_t id, hall::net::ByteSpan message);

    // What the room's gold adds up to: every regular's and my purse, the bets the room holds and the system banker's
    // bank, less the relief and shop gold the house gave.
    std::int64_t goldInPlay() const;
    int roundsPlayed() const { return roundsPlayed_; }
    hall::banker::Phase phase() const { return phase_; }
    std::int32_t bankerId() const { return desk_.bankerId(); }
    // The players at the twelve seats, by seat (0 for an empty one), and everybody in the room.
    const std::vector<std::int32_t>& seats() const { return desk_.seats(); }
    const std::vector<std::int32_t>& present() const { return desk_.present(); }
    const RoomRules& rules() const { return rules_; }
    const Amounts& areaTotals() const { return areaTotals_; }
    std::int64_t bank() const { return desk_.bank(); }
    std::int64_t houseGave() const { return desk_.houseGave(); }

private:
    using UserTTZData = hall::banker::UserTTZData;

    // The round (BankerRoom.cpp).
    void startRound();
    void startBetting();
    void openHands();
    void settle();
    void noBanker();
    void crowdTick();
    double secondsLeft() const;
    int phaseSeconds() const;
    // The crowd's bets and the desk's news (BankerRoomDesk.cpp).
    void crowdBets();
    void regularBets(const Regular& regular);
    void tellQueuePlace();
    void tellDesk();
    // The desk's people and purses.
    bool isSeated(std::int32_t id) const { return desk_.isSeated(id); }
    std::int64_t goldOf(std::int32_t id) const { return desk_.goldOf(id); }
    void addGold(std::int32_t id, std::int64_t amount) { desk_.addGold(id, amount); }
    std::int64_t bankerGold() const { return desk_.bankerGold(); }
    std::int32_t myId() const { return desk_.myId(); }
    // Bets and requests (BankerRoomRequests.cpp).
    bool placeBet(std::int32_t id, std::size_t area, std::int64_t amount);
    bool placeBets(std::int32_t id, const Amounts& amounts);
    void chipBet(hall::net::ByteSpan body);
    void repeatBets(hall::net::ByteSpan body);
    void applyToBank(hall::net::ByteSpan body);
    void quickBuy(hall::net::ByteSpan body);
    void takeRelief();
    void offerRelief();
    void tellMyPurse();
    // Talk and red packets (BankerRoomChat.cpp).
    static talk::TalkIds talkIds();
    static talk::TalkRecords talkRecords();
    void redPacket(std::int32_t sender);
    void computerRedPacket();
    // Records (BankerRoomRecords.cpp).
    void send(std::uint32_t id, const hall::net::Bytes& payload) const;
    void sendLogin();
    void sendPhase();
    void sendDeal();
    void sendBetting();
    void sendOpening();
    void sendEntryOpening();
    void sendBetResult(std::int32_t id, std::size_t area, std::int64_t amount);
    void sendTotals();
    void sendMyGold();
    void sendDesk();
    void sendQueue();
    void sendRoomPlayers();
    void sendHistory();
    UserTTZData userOf(std::int32_t id) const;
    UserTTZData bankerRecord() const;
    std::int32_t vipOf(std::int32_t id) const { return desk_.vipOf(id); }
    std::uint8_t tagOf(std::int32_t id) const { return desk_.tagOf(id); }
    std::array<std::uint8_t, hall::banker::kHandTiles> shownTiles(bool whole) const;
    hall::banker::PerArea<std::int32_t> betsOf(std::int32_t id) const;

    World& world_;
    hall::mahjong::ManualScheduler& clock_;
    hall::mahjong::RandomSource random_;
    RoomRules rules_;
    RoomOptions options_;
    hall::mahjong::OfflineTimer phaseTimer_{clock_};
    hall::mahjong::OfflineTimer crowdTimer_{clock_};
    Send me_;
    bool open_ = false;

    // The round.
    hall::banker::Phase phase_ = hall::banker::Phase::None;
    double phaseStart_ = 0;
    Wall wall_{};
    int wallRound_ = kRoundsPerWall; // the round within the wall; a new wall after the fourth
    int wallsDealt_ = 0;
    Deal deal_;
    Outcome outcome_;
    std::map<std::int32_t, Amounts> bets_;
    Amounts areaTotals_{};
    bool totalsPending_ = false;               // bets of players without a seat not yet pushed
    std::map<std::int32_t, std::int64_t> won_; // the round's win or loss by bettor
    std::int32_t bigWinner_ = 0;
    int roundsPlayed_ = 0;
    std::vector<hall::banker::HistoryItem> history_; // oldest first, at most eight

    // The desk, the crowd, the banker and their purses.
    bets::RoomDesk desk_;
    std::uint8_t myQueuePlace_ = 0;
    talk::TableTalk talk_;
    hall::mahjong::OfflineTimer redPacketTimer_{clock_};

    // The house.
    std::int64_t held_ = 0; // the bets of the round, out of their bettors' purses
    int reliefsTaken_ = 0;
    bool reliefOffered_ = false; // offered since my gold last fell below the floor
};

} // namespace practice::banker
