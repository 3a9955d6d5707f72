// The rules of the practice banker room, apart from any connection: the wall of 32 tiles that lasts four rounds, the
// dice that name the hand dealt first, the two-tile hands and how they compare, the multiples the room pays by the
// winning hand, the bet limits and the settling of a round. The room (BankerRoom.h) plays them out on its clock.
//
// Tiles are 1 to 10; the wall holds three of each of 1 to 9 and five tens. A hand of two equal tiles is a pair (the
// pair of tens is the top pair), any other hand counts its points, (a + b) mod 10. A pair beats any points, a higher
// pair a lower one, more points fewer; equal hands go to the banker. An area that beats the banker is paid its bets
// times the multiple of its own hand; an area the banker beats loses its bets times the multiple of the banker's hand.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "mahjong/rules/RandomSource.h"

namespace practice::banker {

inline constexpr int kAreas = 3;
// Hands by the dice's numbering: 0 to 2 the hands of the areas, 3 the banker's.
inline constexpr int kHands = 4;
inline constexpr int kBankerHand = 3;
inline constexpr int kWallTiles = 32;
inline constexpr int kTilesPerRound = 2 * kHands;
inline constexpr int kRoundsPerWall = kWallTiles / kTilesPerRound;
inline constexpr std::uint8_t kTopTile = 10;

using Tile = std::uint8_t;
using Wall = std::array<Tile, kWallTiles>;
using Amounts = std::array<std::int64_t, kAreas>;

// How many tiles of each value (index value - 1) a wall holds.
inline constexpr std::array<int, kTopTile> kWallCounts{3, 3, 3, 3, 3, 3, 3, 3, 3, 5};

// Hand kinds as the hand record's type byte gives them.
enum class HandType : std::uint8_t { NoPoints = 0, Points = 1, Pair = 2 };

struct Hand {
    Tile first = 0;
    Tile second = 0;

    HandType type() const;
    // The points of a hand that is no pair; for a pair the value of its tiles (10 for the top pair).
    std::uint8_t points() const;
    // 0 to 9 points, 10 a pair, 11 the top pair: the index of the hand's multiple.
    int strength() const;
    // Orders hands: greater beats smaller, equal goes to the banker.
    int rank() const;
};

// The multiples the room pays by the winning hand's strength, as the lobby's room record lists them ("bs").
using Multiples = std::array<std::int32_t, 12>;
inline constexpr Multiples kMultiples{1, 1, 2, 2, 2, 2, 2, 2, 2, 3, 4, 5};
// The room record's JSON list of the multiples, e.g. "[1,1,2,...]".
std::string multiplesJson(const Multiples& multiples = kMultiples);
std::int32_t topMultiple(const Multiples& multiples = kMultiples);

// A freshly shuffled wall of the counts above.
Wall shuffledWall(hall::mahjong::RandomSource& random);
// Whether a wall holds exactly the counts above.
bool isWhole(const Wall& wall);

// One round's deal: the dice, the hand they point to, and the four hands (by the dice's numbering).
struct Deal {
    std::array<std::uint8_t, 2> dice{1, 1};
    std::uint8_t diceHand = 0;
    std::array<Hand, kHands> hands{};
};

// The hand the dice point to: their sum less one, counted round the hands (2 gives area 1, 4 the banker).
std::uint8_t diceHandOf(std::uint8_t die1, std::uint8_t die2);
// The deal of round `round` (1 to 4) of the wall: its eight tiles, two to a hand, from the hand the dice point to on.
Deal dealFrom(const Wall& wall, int round, std::array<std::uint8_t, 2> dice);
// Rolls the dice and deals.
Deal rollAndDeal(const Wall& wall, int round, hall::mahjong::RandomSource& random);
// Where round `round` of a wall places a hand's two tiles, for putting chosen hands into a wall.
int wallIndexOf(int round, std::uint8_t diceHand, int hand);

// What the tiles did: each area's signed multiple against the banker (above 0 it beat the banker) and the banker
// hand's multiple.
struct Outcome {
    std::array<std::int32_t, kAreas> areaResults{};
    std::int32_t bankerMultiple = 0;
};
Outcome outcomeOf(const Deal& deal, const Multiples& multiples = kMultiples);
// A bettor's win (above 0) or loss on each area for its bets.
Amounts winnings(const Amounts& bets, const Outcome& outcome);
std::int64_t sum(const Amounts& amounts);

// The room's limits on bets: all amounts 64-bit, the multiplier at least 1.
struct BetLimits {
    std::int64_t cap = 0;        // the most one player bets in a round, all areas together
    std::int64_t minGold = 0;    // own gold needed to bet
    std::int64_t multiplier = 1; // a bet binds this many times its amount of the bettor's gold and the banker's
};

enum class BetRefusal { NoAmount, Banker, OverCap, GoldBelowFloor, BankerFull, GoldShort };

// Whether a bet of `amount` may stand. `gold` is the bettor's gold after the bets already standing (which are held
// apart while the round runs), `ownBets` their sum; `bankerGold` the banker's gold and `areaTotal` all bets of the
// round. Nothing for an admitted bet.
struct BetAsk {
    std::int64_t amount = 0;
    std::int64_t gold = 0;
    std::int64_t ownBets = 0;
    std::int64_t bankerGold = 0;
    std::int64_t areaTotal = 0;
    bool isBanker = false;
};
std::optional<BetRefusal> refusalOf(const BetLimits& limits, const BetAsk& ask);
// How much more the banker covers: (banker gold - area total x multiplier) / multiplier, never below 0.
std::int64_t bankerRoom(const BetLimits& limits, std::int64_t bankerGold, std::int64_t areaTotal);
// The most the bettor may still add: the cap, the banker's room and its own gold bound it.
std::int64_t bettorRoom(const BetLimits& limits, std::int64_t gold, std::int64_t ownBets, std::int64_t bankerGold,
                        std::int64_t areaTotal);

} // namespace practice::banker
