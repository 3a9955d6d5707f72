// The practice banker room's wall, hands, results and bet limits.
#include "content/banker/BankerRules.h"

#include <algorithm>
#include <numeric>

namespace practice::banker {

namespace {

// Stateless functions that carry a round from a wall of tiles to each bettor's win or loss. A wall
// is shuffled once and read in slices of eight tiles, and the dice decide which hand takes the
// first two of a slice. The hands are ranked against the banker's, the winning hand's strength
// picks a multiple, and that multiple scales the bets. The bet limits stand apart and work on
// amounts alone. Nothing is kept between calls, so the caller holds the wall, the round number and
// the bets.
constexpr int kPointsBase = 10;
constexpr int kPairStrength = 10;
constexpr int kTopPairStrength = 11;
constexpr int kPairRank = 100; // any pair ranks above any points
constexpr int kDieFaces = 6;

bool isTile(Tile tile) { return tile >= 1 && tile <= kTopTile; }

} // namespace

HandType Hand::type() const {
    // The pair test comes first because two fives add up to 0 mod 10 and would otherwise read as a
    // hand without points.
    if (first == second) return HandType::Pair;
    return points() == 0 ? HandType::NoPoints : HandType::Points;
}

std::uint8_t Hand::points() const {
    if (first == second) return first;
    return static_cast<std::uint8_t>((first + second) % kPointsBase);
}

int Hand::strength() const {
    // A pair must not take its strength from points(), which gives its tile value: a pair of
    // threes is 10 here, not 3.
    if (type() != HandType::Pair) return points();
    return first == kTopTile ? kTopPairStrength : kPairStrength;
}

// A pair of ones ranks 101 and a pair of tens 110, while 9 points, the best hand without a pair,
// ranks 9.
int Hand::rank() const { return type() == HandType::Pair ? kPairRank + first : points(); }

std::string multiplesJson(const Multiples& multiples) {
    std::string text = "[";
    for (std::size_t i = 0; i < multiples.size(); ++i) {
        if (i > 0) text += ',';
        text += std::to_string(multiples[i]);
    }
    return text + "]";
}

std::int32_t topMultiple(const Multiples& multiples) { return *std::max_element(multiples.begin(), multiples.end()); }

Wall shuffledWall(hall::mahjong::RandomSource& random) {
    Wall wall{};
    std::size_t at = 0;
    // The counts add up to 32, exactly the wall's size; changed counts must keep that sum or the
    // writes miss or overrun the wall.
    for (std::size_t value = 0; value < kWallCounts.size(); ++value)
        for (int n = 0; n < kWallCounts[value]; ++n) wall[at++] = static_cast<Tile>(value + 1);
    // Fisher-Yates from the room's own random source, so that a seed gives the same walls.
    for (std::size_t i = wall.size() - 1; i > 0; --i)
        std::swap(wall[i], wall[random.below(static_cast<std::uint32_t>(i + 1))]);
    return wall;
}

bool isWhole(const Wall& wall) {
    std::array<int, kTopTile> counts{};
    for (const Tile tile : wall) {
        // Turns away 0 and values above 10 before the tile serves as an index into counts.
        if (!isTile(tile)) return false;
        ++counts[tile - 1u];
    }
    return counts == kWallCounts;
}

std::uint8_t diceHandOf(std::uint8_t die1, std::uint8_t die2) {
    // A sum of 5 gives hand 0 and 12 gives 11 mod 4, hand 3.
    return static_cast<std::uint8_t>((die1 + die2 - 1) % kHands);
}

int wallIndexOf(int round, std::uint8_t diceHand, int hand) {
    // Adding kHands keeps the remainder from going negative. In round 2 with diceHand 3, hand 0
    // has order 1, so its tiles lie at 8 + 2 = 10 and 11.
    const int order = (hand - diceHand + kHands) % kHands; // 0 for the hand dealt first
    return (round - 1) * kTilesPerRound + 2 * order;
}

Deal dealFrom(const Wall& wall, int round, std::array<std::uint8_t, 2> dice) {
    // A round out of range is pulled to 1 or 4, so the highest index read is 24 + 6 + 1 = 31, the
    // wall's last.
    const int within = std::clamp(round, 1, kRoundsPerWall);
    Deal deal{.dice = dice, .diceHand = diceHandOf(dice[0], dice[1]), .hands = {}};
    for (int hand = 0; hand < kHands; ++hand) {
        const int at = wallIndexOf(within, deal.diceHand, hand);
        deal.hands[static_cast<std::size_t>(hand)] =
            Hand{wall[static_cast<std::size_t>(at)], wall[static_cast<std::size_t>(at) + 1]};
    }
    return deal;
}

Deal rollAndDeal(const Wall& wall, int round, hall::mahjong::RandomSource& random) {
    const auto die = [&random] { return static_cast<std::uint8_t>(1 + random.below(kDieFaces)); };
    const std::uint8_t first = die();
    return dealFrom(wall, round, {first, die()});
}

Outcome outcomeOf(const Deal& deal, const Multiples& multiples) {
    const Hand& banker = deal.hands[kBankerHand];
    const std::int32_t bankerPays = multiples[static_cast<std::size_t>(banker.strength())];
    Outcome outcome;
    int won = 0;
    for (int area = 0; area < kAreas; ++area) {
        const Hand& hand = deal.hands[static_cast<std::size_t>(area)];
        // Strictly greater, so a tie stays with the banker. With the default multiples and a
        // banker on 7 points, a pair of threes gives its area 4 and another 7 points gives -2.
        const bool beats = hand.rank() > banker.rank();
        outcome.areaResults[static_cast<std::size_t>(area)] =
            beats ? multiples[static_cast<std::size_t>(hand.strength())] : -bankerPays;
        won += beats ? 0 : 1;
    }
    // The banker's hand shows its own multiple, signed by whether it took more areas than it lost.
    outcome.bankerMultiple = won * 2 > kAreas ? bankerPays : -bankerPays;
    return outcome;
}

Amounts winnings(const Amounts& bets, const Outcome& outcome) {
    Amounts won{};
    for (std::size_t area = 0; area < won.size(); ++area)
        won[area] =
            bets[area] * std::int64_t{std::abs(outcome.areaResults[area])} * (outcome.areaResults[area] > 0 ? 1 : -1);
    return won;
}

// The 64-bit start value sets the type of the running total; a plain 0 would add up in int.
std::int64_t sum(const Amounts& amounts) { return std::accumulate(amounts.begin(), amounts.end(), std::int64_t{0}); }

std::int64_t bankerRoom(const BetLimits& limits, std::int64_t bankerGold, std::int64_t areaTotal) {
    // With 1003 gold, multiplier 5 and 150 bet, 200 - 150 = 50 is left, the same as (1003 - 750) /
    // 5 rounded down. Raising the multiplier to at least 1 also rules out a division by zero.
    const std::int64_t m = std::max<std::int64_t>(limits.multiplier, 1);
    // (gold - total x m) / m, without the product that a large total would overflow.
    return std::max<std::int64_t>(bankerGold / m - areaTotal, 0);
}

std::int64_t bettorRoom(const BetLimits& limits, std::int64_t gold, std::int64_t ownBets, std::int64_t bankerGold,
                        std::int64_t areaTotal) {
    // With 900 gold left, 100 already bet and multiplier 5, the bettor may add (900 + 100) / 5 -
    // 100 = 100.
    const std::int64_t m = std::max<std::int64_t>(limits.multiplier, 1);
    // Every standing bet and the new one together bind m times their sum of the gold the bettor had before them.
    const std::int64_t own = std::max<std::int64_t>((gold + ownBets) / m - ownBets, 0);
    const std::int64_t cap = std::max<std::int64_t>(limits.cap - ownBets, 0);
    return std::min({own, cap, bankerRoom(limits, bankerGold, areaTotal)});
}

// The order decides which reason is given when several apply. At the last test the cap and the
// banker's room have already passed, so only the bettor's own gold can still fail it.
std::optional<BetRefusal> refusalOf(const BetLimits& limits, const BetAsk& ask) {
    if (ask.amount <= 0) return BetRefusal::NoAmount;
    if (ask.isBanker) return BetRefusal::Banker;
    if (ask.ownBets + ask.amount > limits.cap) return BetRefusal::OverCap;
    if (ask.gold < limits.minGold) return BetRefusal::GoldBelowFloor;
    if (ask.amount > bankerRoom(limits, ask.bankerGold, ask.areaTotal)) return BetRefusal::BankerFull;
    if (ask.amount > bettorRoom(limits, ask.gold, ask.ownBets, ask.bankerGold, ask.areaTotal))
        return BetRefusal::GoldShort;
    return std::nullopt;
}

} // namespace practice::banker
