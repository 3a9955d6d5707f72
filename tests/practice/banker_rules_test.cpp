// The practice banker room's rules: hands and how they compare, the wall and its four deals, the payouts, the bet
// limits with amounts past 2^31.
#include <gtest/gtest.h>

#include <set>

#include "content/banker/BankerRules.h"

namespace practice::banker {
namespace {

TEST(BankerHands, KindPointsAndStrength) {
    struct Case {
        Tile a, b;
        HandType type;
        int points, strength;
    };
    const Case cases[] = {
        {3, 4, HandType::Points, 7, 7},   {9, 10, HandType::Points, 9, 9}, {4, 6, HandType::NoPoints, 0, 0},
        {10, 10, HandType::Pair, 10, 11}, {1, 1, HandType::Pair, 1, 10},   {10, 1, HandType::Points, 1, 1},
    };
    for (const Case& c : cases) {
        const Hand hand{c.a, c.b};
        EXPECT_EQ(hand.type(), c.type) << int(c.a) << "+" << int(c.b);
        EXPECT_EQ(hand.points(), c.points) << int(c.a) << "+" << int(c.b);
        EXPECT_EQ(hand.strength(), c.strength) << int(c.a) << "+" << int(c.b);
    }
}

// Hands by the dice's numbering: areas 0 to 2, then the banker.
Deal dealOf(Hand a0, Hand a1, Hand a2, Hand banker) {
    return Deal{.dice = {1, 1}, .diceHand = 1, .hands = {a0, a1, a2, banker}};
}

TEST(BankerHands, PairBeatsPointsAndTiesGoToTheBanker) {
    // Area 0 a pair against the banker's nine points, area 1 the same seven points, area 2 fewer points.
    const Outcome outcome = outcomeOf(dealOf({2, 2}, {3, 4}, {1, 2}, {4, 5}));
    EXPECT_EQ(outcome.areaResults, (std::array<std::int32_t, 3>{4, -3, -3}));
    EXPECT_EQ(outcome.bankerMultiple, 3); // took two areas of three, with its nine points

    // The top pair beats a lower pair; a lower pair loses to the banker's top pair; an equal pair goes to the banker.
    EXPECT_EQ(outcomeOf(dealOf({10, 10}, {1, 2}, {1, 2}, {9, 9})).areaResults[0], 5);
    EXPECT_EQ(outcomeOf(dealOf({9, 9}, {1, 2}, {1, 2}, {10, 10})).areaResults[0], -5);
    EXPECT_EQ(outcomeOf(dealOf({6, 6}, {1, 2}, {1, 2}, {6, 6})).areaResults[0], -4);
    // The banker paying every area shows its multiple as lost.
    EXPECT_EQ(outcomeOf(dealOf({9, 9}, {8, 8}, {7, 7}, {4, 6})).bankerMultiple, -1);
}

TEST(BankerHands, WinningsFollowTheAreaMultiples) {
    const Outcome outcome{.areaResults = {4, -3, 1}, .bankerMultiple = 3};
    EXPECT_EQ(winnings({1000, 500, 0}, outcome), (Amounts{4000, -1500, 0}));
    EXPECT_EQ(sum(winnings({3'000'000'000LL, 0, 0}, outcome)), 12'000'000'000LL);
}

TEST(BankerWall, FourRoundsDealEveryTileOnce) {
    hall::mahjong::RandomSource random(7);
    const Wall wall = shuffledWall(random);
    ASSERT_TRUE(isWhole(wall));
    std::multiset<Tile> dealt;
    for (int round = 1; round <= kRoundsPerWall; ++round) {
        const Deal deal = rollAndDeal(wall, round, random);
        EXPECT_EQ(deal.diceHand, diceHandOf(deal.dice[0], deal.dice[1]));
        for (const Hand& hand : deal.hands) dealt.insert({hand.first, hand.second});
    }
    EXPECT_EQ(dealt, std::multiset<Tile>(wall.begin(), wall.end()));
}

TEST(BankerWall, TheHandTheDicePointToIsDealtFirst) {
    Wall wall{};
    for (int i = 0; i < kWallTiles; ++i) wall[static_cast<std::size_t>(i)] = static_cast<Tile>(i % 10 + 1);
    // Sum 4: the banker's hand first, then areas 0, 1 and 2, from the second round's eight tiles on.
    const Deal deal = dealFrom(wall, 2, {1, 3});
    EXPECT_EQ(deal.diceHand, kBankerHand);
    EXPECT_EQ(deal.hands[kBankerHand].first, wall[8]);
    EXPECT_EQ(deal.hands[0].first, wall[10]);
    EXPECT_EQ(deal.hands[2].second, wall[15]);
    EXPECT_EQ(wallIndexOf(2, kBankerHand, 1), 12);
    EXPECT_EQ(diceHandOf(1, 1), 1);
    EXPECT_EQ(diceHandOf(6, 6), 3);
    EXPECT_FALSE(isWhole(wall));
}

TEST(BankerLimits, BankerRoomIsSixtyFourBit) {
    const BetLimits limits{.cap = 5'000'000'000LL, .minGold = 1000, .multiplier = 3};
    EXPECT_EQ(bankerRoom(limits, 10'000, 1'500), 1'833);
    EXPECT_EQ(bankerRoom(limits, 3'000'000'000LL, 0), 1'000'000'000);
    EXPECT_EQ(bankerRoom(limits, 1'000, 500), 0);
    // A multiplier of 0 counts as 1 rather than dividing by it.
    EXPECT_EQ(bankerRoom(BetLimits{.cap = 1, .minGold = 0, .multiplier = 0}, 900, 100), 800);
    // Own gold 900 after a standing bet of 100: 1,000 binds at most 333 in bets.
    EXPECT_EQ(bettorRoom(limits, 900, 100, 10'000'000, 0), 233);
}

TEST(BankerLimits, AdmissionInOrder) {
    const BetLimits limits{.cap = 5'000, .minGold = 1'000, .multiplier = 3};
    const BetLimits lowFloor{.cap = 5'000, .minGold = 100, .multiplier = 3};
    const BetLimits big{.cap = 4'000'000'000LL, .minGold = 1'000, .multiplier = 5};
    struct Case {
        const char* what;
        BetLimits limits;
        BetAsk ask;
        std::optional<BetRefusal> refusal;
    };
    const Case cases[] = {
        {"plain", limits, {.amount = 100, .gold = 9'000, .ownBets = 0, .bankerGold = 10'000, .areaTotal = 0}, {}},
        {"nothing", limits, {.amount = 0, .gold = 9'000, .ownBets = 0, .bankerGold = 10'000}, BetRefusal::NoAmount},
        {"banker", limits, {.amount = 100, .gold = 9'000, .bankerGold = 10'000, .isBanker = true}, BetRefusal::Banker},
        {"cap",
         limits,
         {.amount = 500, .gold = 9'000, .ownBets = 4'800, .bankerGold = 1'000'000'000},
         BetRefusal::OverCap},
        {"cap exactly", limits, {.amount = 200, .gold = 90'000, .ownBets = 4'800, .bankerGold = 1'000'000'000}, {}},
        {"floor", limits, {.amount = 100, .gold = 999, .bankerGold = 10'000}, BetRefusal::GoldBelowFloor},
        {"banker full",
         limits,
         {.amount = 500, .gold = 90'000, .ownBets = 0, .bankerGold = 10'000, .areaTotal = 3'000},
         BetRefusal::BankerFull},
        {"gold short",
         lowFloor,
         {.amount = 234, .gold = 900, .ownBets = 100, .bankerGold = 1'000'000'000},
         BetRefusal::GoldShort},
        {"gold just enough", lowFloor, {.amount = 233, .gold = 900, .ownBets = 100, .bankerGold = 1'000'000'000}, {}},
        // Past 2^31: a banker of 3,000,000,000 covers a bet of 500,000,000 from a rich bettor.
        {"rich banker",
         big,
         {.amount = 500'000'000, .gold = 2'600'000'000LL, .ownBets = 0, .bankerGold = 3'000'000'000LL},
         {}},
        {"rich banker full",
         big,
         {.amount = 500'000'000,
          .gold = 2'600'000'000LL,
          .ownBets = 0,
          .bankerGold = 3'000'000'000LL,
          .areaTotal = 200'000'000},
         BetRefusal::BankerFull},
        {"rich bettor short",
         big,
         {.amount = 200'000'000, .gold = 2'400'000'000LL, .ownBets = 400'000'000, .bankerGold = 9'000'000'000'000LL},
         BetRefusal::GoldShort},
    };
    for (const Case& c : cases) EXPECT_EQ(refusalOf(c.limits, c.ask), c.refusal) << c.what;
}

} // namespace
} // namespace practice::banker
