// The people of a practice betting room and their purses: who is in the room and at which seat, who comes and goes
// between rounds, who queues and who banks (the system banker, an id of 1 to 100 banking from the house's bank while
// nobody queues), how the regulars choose their bets, and whose purse a sum of gold moves. Every betting room stands
// on one desk; what differs between the rooms (their seats, their limits, their regulars) is the desk's data.
//
// Gold: relief and the shop's gold come from the house, which counts what it gave; the bets a round holds are counted
// by the room. Every purse of the room, what the room holds and the system banker's bank less what the house gave stay
// the same sum (`goldInPlay`).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "content/World.h"
#include "content/bets/Regulars.h"
#include "content/bets/RoomQueue.h"
#include "mahjong/rules/RandomSource.h"
#include "table/bets/protocol/PlayerRecord.h"

namespace practice::bets {

// A quick-buy offer: gold for gems.
struct GoldOffer {
    std::int32_t gems = 0;
    std::int64_t gold = 0;
};
enum class BuyRefusal : std::uint8_t { NoSuchOffer = 0, GemsShort = 1 };

// The red packets of a room: each other player in the room gets `gold` (none are handed out at 0); a sender needs
// `minGold` and waits `pause` seconds after their last. `refusal`: the scenario refuses every one of mine so.
struct RedPacketRule {
    std::int32_t gold = 200;
    std::int64_t minGold = 50'000;
    double pause = 30;
    std::optional<std::uint8_t> refusal;
};
// The refusal codes the tables name.
enum class RedPacketRefusal : std::uint8_t {
    TooSoon = 0,
    GoldBelowMinimum = 1,
    NobodyElse = 2,
    GoldShort = 3,
    NotNow = 4
};

// The chat's notice of a red packet.
std::string redPacketNotice(const std::string& nickname, std::int32_t gold);

enum class BankerMode {
    Usual,    // regulars queue and bank; the system banks while nobody queues
    None,     // no banker at all: the room says so each round and plays none
    Me,       // no regular queues: an application of mine makes me the next banker
    MeAtOnce, // I am the banker from my first round
};

struct DeskRules {
    std::size_t seats = 12;
    std::size_t firstCrowd = 14;  // regulars in the room when it opens
    std::size_t firstSeated = 10; // of them at the seats, unless the seats are to be full
    std::size_t fewest = 12;      // fewer in the room brings one in every round
    std::size_t most = 17;        // more keeps everyone else out
    std::int64_t minGold = 3'000; // a regular with less leaves; the house helps one back in with `comebackGold`
    std::int32_t comebackGold = 5'000;
    std::int64_t bankerMinGold = 100'000;
    int bankerTerm = 5; // rounds a player banks before the next in the queue takes over
    std::int32_t systemBankerId = 8;
    std::string systemBankerName;
    std::int64_t systemBank = 88'000'000;
    bool seatsMe = true; // I take a free seat; else I have a place of my own beside the seats
};

class RoomDesk {
public:
    RoomDesk(World& world, hall::mahjong::RandomSource& random, std::span<const Regular> regulars, DeskRules rules,
             BankerMode mode, bool seatsFull);
    RoomDesk(const RoomDesk&) = delete;
    RoomDesk& operator=(const RoomDesk&) = delete;

    // ---- who is in the room ----
    // I come in (true the first time since I left): in the room, at a free seat when there is one, and the banker at
    // once when the scenario wants me so.
    bool enterMe(bool firstRound);
    void leaveMe();
    bool meHere() const { return meHere_; }
    // Between rounds: one may leave (anybody out of gold does), one may come (the house helps one out of gold back in),
    // and the free seats are taken, mine first, by everybody but the banker.
    void churn();
    bool isSeated(std::int32_t id) const;
    bool isPresent(std::int32_t id) const;
    // The seat of a player, if seated.
    std::optional<std::size_t> seatOf(std::int32_t id) const;
    const std::vector<std::int32_t>& seats() const { return seats_; }
    const std::vector<std::int32_t>& present() const { return present_; }
    const Regular* regularOf(std::int32_t id) const { return regularIn(regulars_, id); }

    // ---- the banker ----
    // The regulars who want to bank apply now and then, while the queue is short.
    void crowdApplies();
    // Keeps the banker or takes the next from the queue (the system banker when nobody is left). A new banker's
    // step-down wish starts cleared.
    void chooseBanker();
    std::optional<std::int32_t> banker() const { return banker_; }
    std::int32_t bankerId() const { return banker_.value_or(0); }
    bool isMyBank() const { return banker_ && *banker_ == myId(); }
    // A round more for the banker.
    void bankerServed() { ++served_; }
    // My banker's wish to step down after this round.
    void stepDown() { stepsDown_ = true; }
    RoomQueue& queue() { return queue_; }
    const RoomQueue& queue() const { return queue_; }
    // My application (1) or withdrawal (0) as the queue answers it; a banker's withdrawal steps down.
    QueueAnswer applyOrWithdraw(bool apply);

    // ---- the regulars' bets ----
    // Each regular in the room but the banker, at the odds its boldness gives, is handed to `bet`.
    void crowdBets(const std::function<void(const Regular&)>& bet);
    // A chip the regular may bet when it may still add `room`: one of the smaller chips that fit, the bolder the
    // larger; nothing when none fits.
    std::optional<std::size_t> chipFor(const Regular& regular, std::int64_t room, std::span<const std::uint32_t> chips);
    std::size_t anyOf(std::size_t count) { return random_.below(static_cast<std::uint32_t>(count)); }

    // ---- purses ----
    std::int32_t myId() const;
    std::int64_t goldOf(std::int32_t id) const;
    void addGold(std::int32_t id, std::int64_t amount);
    std::int64_t bankerGold() const { return banker_ ? goldOf(*banker_) : 0; }
    void payBanker(std::int64_t amount);
    // Relief and the shop's gold, from the house.
    void houseGives(std::int32_t id, std::int64_t amount);
    // My purchase of an offer: my gems pay, the house gives the gold.
    std::optional<BuyRefusal> buy(std::span<const GoldOffer> offers, std::size_t offer);
    // A red packet of `sender` at `now` (a banker hands out none): the sender's gold to everybody else in the room.
    std::optional<RedPacketRefusal> handOutRedPacket(std::int32_t sender, const RedPacketRule& rule, double now);
    // The richest of the regulars in the room who may hand out a red packet now, if any.
    std::optional<std::int32_t> redPacketGiver(const RedPacketRule& rule, double now) const;
    std::int64_t bank() const { return bank_; }
    std::int64_t houseGave() const { return houseGave_; }
    // Every purse of the room's people, `held` and the bank, less what the house gave.
    std::int64_t goldInPlay(std::int64_t held) const;

    // ---- who is who ----
    hall::bets::BetPlayer playerOf(std::int32_t id) const;
    std::int32_t vipOf(std::int32_t id) const;
    std::uint8_t tagOf(std::int32_t id) const;
    const DeskRules& rules() const { return rules_; }

private:
    void fillRoom(bool seatsFull);
    void seatWaiting();
    bool seatMe();
    bool bankerStays() const;

    World& world_;
    hall::mahjong::RandomSource& random_;
    std::span<const Regular> regulars_;
    DeskRules rules_;
    BankerMode mode_;
    std::vector<std::int32_t> seats_;
    std::vector<std::int32_t> present_; // everybody in the room, in the order they came
    bool meHere_ = false;
    RoomQueue queue_;
    std::optional<std::int32_t> banker_;
    int served_ = 0; // rounds the current banker has banked
    bool stepsDown_ = false;
    std::int64_t bank_ = 0;
    std::int64_t houseGave_ = 0;
    std::map<std::int32_t, double> lastRedPacket_; // by sender
};

} // namespace practice::bets
