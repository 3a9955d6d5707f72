// The practice server's Sichuan rules: the win test, the refusals, whole seeded hands played by four computers (and
// by silent players whose time runs out) that never stall, never lose a tile and never make or lose gold, and laid-out
// hands for several winners on one discard, the swap by each direction, a kong that stands (and blows wind) or is
// robbed, the transfer of a kong's takings and the flower pig at the end.
// SICHUAN_HANDS=1000 plays a thousand seeds instead of the few dozen of every run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <optional>
#include <string>

#include "content/sichuan/SichuanComputer.h"
#include "content/sichuan/SichuanHand.h"
#include "content/sichuan/SichuanTable.h"
#include "sichuan/protocol/MessageIds.h"
#include "sichuan/protocol/Requests.h"

namespace practice::sichuan {
namespace {

using hall::mahjong::RandomSource;

std::vector<Tile> tiles(std::string_view text) { return *tilesFromText(text); }

std::vector<Tile> sorted(std::vector<Tile> v) {
    std::sort(v.begin(), v.end());
    return v;
}

std::vector<Tile> everyTile() {
    std::vector<Tile> all;
    for (int suit = 0; suit < 3; ++suit)
        for (int rank = 1; rank <= 9; ++rank)
            for (int n = 0; n < 4; ++n) all.push_back(static_cast<Tile>((suit << 4) | rank));
    return all;
}

// The wall of a layout whose hands are set: every tile they leave out, in order.
std::vector<Tile> wallOfTheRest(const Layout& layout) {
    std::vector<Tile> rest = everyTile();
    for (const auto& h : layout.hands)
        for (const Tile t : h) rest.erase(std::find(rest.begin(), rest.end(), t));
    return rest;
}

TEST(SichuanRules, WinningShapes) {
    struct Case {
        const char* tiles;
        bool wins;
    };
    const Case cases[] = {
        {"w123 w456 w789 t123 t55", true},     // four chows and a pair
        {"w111 w222 w333 t999 t55", true},     // four pungs and a pair
        {"w11 w22 w33 w44 t55 t66 d77", true}, // seven pairs
        {"w11 w11 w33 w44 t55 t66 d77", true}, // seven pairs with a four of a kind
        {"w11123456789995", true},             // the nine gates, completed by a 5
        {"w123 w456 w789 t123 t56", false},    // no pair
        {"w13 w456 w789 t123 t555", false},
        {"w123 t55", true}, // after three kongs or pengs
        {"t55", true},
        {"w12", false},
        {"w123 w456 w789 t123 t5", false}, // a count that cannot win
    };
    for (const Case& c : cases) EXPECT_EQ(isWinningShape(tiles(c.tiles)), c.wins) << c.tiles;
}

TEST(SichuanRules, WaitingTilesKeepOutTheMissingSuit) {
    EXPECT_EQ(waitingTiles(tiles("w123 w456 w789 t12 t55"), 3), tiles("t3"));
    EXPECT_EQ(waitingTiles(tiles("w123 w456 w789 t23 t55"), 3), tiles("t14"));
    EXPECT_EQ(waitingTiles(tiles("w123 w456 w789 t23 d55"), 2), std::vector<Tile>{}); // holds its missing suit
    EXPECT_EQ(waitingTiles(tiles("w1112345678999"), 3).size(), 9u);
}

// Plays a hand to its end: computers for the chairs in `computers`, silent players (whose time runs out) for the
// rest. After every step every tile is where it should be; at the end the gold sums to zero.
struct Played {
    int steps = 0;
    std::vector<HandEvent> events;
};

Played playOut(SichuanHand& hand, std::array<bool, kChairs> computers) {
    Played played;
    hand.start();
    const auto every = everyTile();
    while (hand.phase() != Phase::Ended && played.steps < 2000) {
        ++played.steps;
        bool moved = false;
        for (int chair = 0; chair < kChairs && !moved; ++chair)
            if (computers[chair]) moved = computerMove(hand, chair);
        if (!moved) hand.expire();
        EXPECT_EQ(sorted(hand.allTiles()), every) << "step " << played.steps;
        auto events = hand.takeEvents();
        played.events.insert(played.events.end(), events.begin(), events.end());
    }
    return played;
}

template <typename E>
std::vector<E> eventsOf(const Played& played) {
    std::vector<E> found;
    for (const auto& event : played.events)
        if (const auto* e = std::get_if<E>(&event)) found.push_back(*e);
    return found;
}

TEST(SichuanRules, SeededHandsEndWithEveryTileAndNoGoldMade) {
    const char* env = std::getenv("SICHUAN_HANDS");
    const int hands = env ? std::atoi(env) : 40;
    int wins = 0, manyWinners = 0, kongs = 0, robs = 0, transfers = 0, notReady = 0;
    for (int seed = 1; seed <= hands; ++seed) {
        RandomSource random(static_cast<std::uint32_t>(seed));
        SichuanHand hand(random, seed % kChairs, 100);
        // Every fourth hand chair 0 stays silent, as a player who has walked away.
        const bool silentMe = seed % 4 == 0;
        const Played played = playOut(hand, {!silentMe, true, true, true});
        ASSERT_EQ(hand.phase(), Phase::Ended) << "seed " << seed << " stalled after " << played.steps;
        const auto ended = eventsOf<Event::Ended>(played);
        ASSERT_EQ(ended.size(), 1u) << "seed " << seed;
        EXPECT_EQ(std::accumulate(ended[0].net.begin(), ended[0].net.end(), std::int64_t{0}), 0) << "seed " << seed;
        // The flow rows add up to each chair's net.
        std::array<std::int64_t, kChairs> flowed{};
        for (const auto& row : eventsOf<Event::Flowed>(played)) flowed[row.row.chair] += row.row.amount;
        EXPECT_EQ(flowed, ended[0].net) << "seed " << seed;
        // A hand ends when the wall runs out or when three players have won (four, when two win on its last discard).
        int won = 0;
        for (int chair = 0; chair < kChairs; ++chair) won += hand.hasWon(chair) ? 1 : 0;
        EXPECT_TRUE(hand.wallLeft() == 0 || won >= 3) << "seed " << seed;
        // At the end, the hands still in that wait on nothing (and are no flower pig) pay the ready ones, and the
        // hands holding their missing suit pay the others.
        std::array<bool, kChairs> pays{}, pig{};
        bool anyReadyStillIn = false;
        for (int chair = 0; chair < kChairs; ++chair) {
            const Seat& seat = hand.seat(chair);
            const bool in = !hand.hasWon(chair);
            pig[chair] = in && std::any_of(seat.hand.begin(), seat.hand.end(),
                                           [&](Tile t) { return suitOf(t) == seat.missingSuit; });
            pays[chair] = in && !pig[chair] && waitingTiles(seat.hand, seat.missingSuit).empty();
            anyReadyStillIn |= in && !pig[chair] && !pays[chair];
        }
        EXPECT_EQ(ended[0].flowerPig, pig) << "seed " << seed;
        std::array<bool, kChairs> paidNotReady{};
        for (const auto& gold : eventsOf<Event::GoldChanged>(played))
            if (gold.kind == Kind::kNotReady)
                for (int chair = 0; chair < kChairs; ++chair) paidNotReady[chair] |= gold.amounts[chair] < 0;
        if (!anyReadyStillIn) pays = {};
        EXPECT_EQ(paidNotReady, pays) << "seed " << seed;
        for (int chair = 0; chair < kChairs; ++chair) notReady += pays[chair] ? 1 : 0;
        for (const auto& op : eventsOf<Event::Operated>(played)) {
            if (op.op & (Op::kWinOnDiscard | Op::kSelfDrawn | Op::kRobKong)) ++wins;
            if (op.kinds & Kind::kManyWinners) ++manyWinners;
            if (op.op & Op::kKongs) ++kongs;
            if (op.op == Op::kRobKong) ++robs;
            if (op.kinds & Kind::kTransfer) ++transfers;
        }
    }
    // Greedy computers win, kong and sometimes win together; the figures only show the hands were really played.
    EXPECT_GT(wins, hands);
    EXPECT_GT(kongs, 0);
    EXPECT_GT(notReady, 0);
    if (hands >= 200) {
        EXPECT_GT(manyWinners, 0);
        EXPECT_GT(robs + transfers, 0);
    }
}

TEST(SichuanRules, RefusesWhatTheRulesDoNotAllow) {
    RandomSource random(7);
    SichuanHand hand(random, 0, 100);
    hand.start();
    const auto mine = hand.seat(0).hand;
    // A swap of tiles I do not hold, or of mixed suits, is refused.
    EXPECT_FALSE(hand.swap(0, {0x29, 0x29, 0x29}) && std::count(mine.begin(), mine.end(), 0x29) < 3);
    for (int chair = 0; chair < kChairs; ++chair) ASSERT_TRUE(hand.swap(chair, hand.suggestedSwap(chair)));
    EXPECT_EQ(hand.phase(), Phase::Suit);
    EXPECT_FALSE(hand.swap(0, hand.suggestedSwap(0))); // out of turn now
    EXPECT_FALSE(hand.chooseSuit(0, 4));
    EXPECT_FALSE(hand.chooseSuit(5, 1));
    ASSERT_TRUE(hand.chooseSuit(0, 1));
    EXPECT_FALSE(hand.chooseSuit(0, 2)); // chosen once
    for (int chair = 1; chair < kChairs; ++chair) ASSERT_TRUE(hand.chooseSuit(chair, hand.suggestedSuit(chair)));
    ASSERT_EQ(hand.phase(), Phase::Turn);
    ASSERT_EQ(hand.current(), 0);
    EXPECT_FALSE(hand.discard(1, hand.seat(1).hand.front())); // not its turn
    EXPECT_FALSE(hand.discard(0, 0x00));
    // While a character is in hand, only a character may go.
    const auto& hand0 = hand.seat(0).hand;
    const auto character = std::find_if(hand0.begin(), hand0.end(), [](Tile t) { return suitOf(t) == 1; });
    const auto other = std::find_if(hand0.begin(), hand0.end(), [](Tile t) { return suitOf(t) != 1; });
    if (character != hand0.end() && other != hand0.end()) {
        EXPECT_FALSE(hand.discard(0, *other));
        EXPECT_TRUE(hand.discard(0, *character));
    }
}

// A layout where my first discard, the characters' 5, completes both chair 1's and chair 2's hands. The swap goes
// across and each pair of opposite chairs gives the same three tiles, so the hands come back as laid out.
Layout twoWinners() {
    Layout layout;
    layout.banker = 0;
    layout.direction = 3;
    layout.hands[0] = tiles("d123 w5 w9 t111 t222 t333");
    layout.hands[1] = tiles("d789 w46 w123 d456 d55");
    layout.hands[2] = tiles("d123 w46 w789 d456 d99");
    layout.hands[3] = tiles("d789 w111 w222 w333 t6");
    layout.wall = wallOfTheRest(layout);
    return layout;
}

// Each direction hands every chair's three tiles to one seat: clockwise to the left (the chair before), anticlockwise
// to the right (the chair after), otherwise across; the receiver holds them, the giver no longer does.
TEST(SichuanRules, TheSwapGoesByItsDirection) {
    const int receiverStep[] = {0, kChairs - 1, 1, 2}; // by direction
    for (const int direction : {1, 2, 3}) {
        RandomSource random(7);
        Layout layout = twoWinners();
        layout.direction = direction;
        layout.hands[0] = tiles("d123 w5 w9 t111 t222 t333");
        layout.hands[1] = tiles("w46 w123 d456 d55 t456");
        layout.hands[2] = tiles("w46 w789 d456 d99 t789");
        layout.hands[3] = tiles("d789 w111 w222 w333 t4");
        layout.wall = wallOfTheRest(layout);
        auto laid = SichuanHand::laidOut(random, layout, 100);
        ASSERT_TRUE(laid);
        auto& hand = *laid;
        hand.start();
        const std::array<std::array<Tile, kSwapTiles>, kChairs> given{
            {{0x21, 0x22, 0x23}, {0x14, 0x15, 0x16}, {0x17, 0x18, 0x19}, {0x27, 0x28, 0x29}}};
        std::array<std::vector<Tile>, kChairs> before;
        for (int chair = 0; chair < kChairs; ++chair) before[chair] = sorted(hand.seat(chair).hand);
        for (int chair = 0; chair < kChairs; ++chair) ASSERT_TRUE(hand.swap(chair, given[chair]));
        const auto events = hand.takeEvents();
        const auto* swapped = std::get_if<Event::Swapped>(&events.back());
        ASSERT_NE(swapped, nullptr);
        EXPECT_EQ(swapped->direction, direction);
        for (int chair = 0; chair < kChairs; ++chair) {
            const int to = (chair + receiverStep[direction]) % kChairs;
            const int from = (chair + kChairs - receiverStep[direction]) % kChairs;
            EXPECT_EQ(swapped->given[chair], given[chair]);
            EXPECT_EQ(swapped->received[to], given[chair]) << "direction " << direction << " chair " << chair;
            std::vector<Tile> expected = before[chair];
            for (const Tile t : given[chair]) expected.erase(std::find(expected.begin(), expected.end(), t));
            expected.insert(expected.end(), given[from].begin(), given[from].end());
            EXPECT_EQ(sorted(hand.seat(chair).hand), sorted(expected))
                << "direction " << direction << " chair " << chair;
        }
        EXPECT_EQ(sorted(hand.allTiles()), everyTile());
    }
}

// Two players win on my first discard and I win on my next draw: the hand ends with the player who kept its missing
// suit a flower pig, who pays each of the others, and no hand counted as not ready.
TEST(SichuanRules, AHandEndedByThreeWinnersFindsTheFlowerPig) {
    Layout layout = *sichuanPreset("winners");
    layout.wall.erase(std::find(layout.wall.begin(), layout.wall.end(), Tile{0x14}));
    layout.wall.insert(layout.wall.begin() + 1, Tile{0x14}); // my second draw completes my wait
    RandomSource random(1);
    auto laid = SichuanHand::laidOut(random, layout, 100);
    ASSERT_TRUE(laid);
    auto& hand = *laid;
    hand.start();
    for (int chair = 0; chair < kChairs; ++chair) ASSERT_TRUE(hand.swap(chair, hand.suggestedSwap(chair)));
    for (int chair = 0; chair < 3; ++chair) ASSERT_TRUE(hand.chooseSuit(chair, hand.suggestedSuit(chair)));
    ASSERT_TRUE(hand.chooseSuit(3, 1)); // keeps nine characters it must let go of one by one
    for (int step = 0; step < 100 && hand.phase() != Phase::Ended; ++step) {
        bool moved = false;
        for (int chair = 0; chair < kChairs && !moved; ++chair) moved = computerMove(hand, chair);
        ASSERT_TRUE(moved);
    }
    ASSERT_EQ(hand.phase(), Phase::Ended);
    std::vector<Event::GoldChanged> gold;
    std::optional<Event::Ended> ended;
    for (const auto& event : hand.takeEvents()) {
        if (const auto* g = std::get_if<Event::GoldChanged>(&event)) gold.push_back(*g);
        if (const auto* e = std::get_if<Event::Ended>(&event)) ended = *e;
    }
    ASSERT_TRUE(ended);
    EXPECT_TRUE(hand.hasWon(0) && hand.hasWon(1) && hand.hasWon(2));
    EXPECT_EQ(ended->flowerPig, (std::array<bool, kChairs>{false, false, false, true}));
    ASSERT_FALSE(gold.empty());
    EXPECT_EQ(gold.back().kind, Kind::kFlowerPig);
    const std::int32_t each = gold.back().amounts[0];
    EXPECT_GT(each, 0);
    EXPECT_EQ(gold.back().amounts, (std::array<std::int32_t, kChairs>{each, each, each, -3 * each}));
    for (const auto& g : gold) EXPECT_NE(g.kind, Kind::kNotReady);
}

// A player who has won has left play: a later kong's rain or self-drawn win is paid by the players still in only.
TEST(SichuanRules, PlayersWhoHaveWonNeitherPayNorArePaidForLaterKongsAndSelfDrawnWins) {
    struct Case {
        const char* what;
        Layout layout;
        std::uint32_t kind; // the first gold record of this kind after the two wins on my discard
        std::array<std::int32_t, kChairs> amounts;
    };
    // The winners preset with the right seat's 一二三万 made 七八九万: the left seat then draws the last 一万 and
    // kongs it in the rain.
    Layout rain = *sichuanPreset("winners");
    rain.hands[1] = tiles("w46 w789 d456 d55 t456");
    rain.wall = wallOfTheRest(rain);
    const Case cases[] = {
        {"rain", rain, Kind::kRain, {-200, 0, 0, 200}},
        {"self-drawn", *sichuanPreset("shows"), Kind::kSelfDrawn, {100, 0, 0, -100}},
    };
    for (const Case& c : cases) {
        RandomSource random(1);
        auto laid = SichuanHand::laidOut(random, c.layout, 100);
        ASSERT_TRUE(laid) << c.what;
        const Played played = playOut(*laid, {true, true, true, true});
        bool twoWon = false;
        std::optional<Event::GoldChanged> paid;
        for (const auto& event : played.events) {
            if (const auto* op = std::get_if<Event::Operated>(&event)) twoWon |= (op->kinds & Kind::kManyWinners) != 0;
            if (const auto* gold = std::get_if<Event::GoldChanged>(&event); gold && twoWon && !paid)
                if (gold->kind == c.kind) paid = *gold;
        }
        ASSERT_TRUE(paid) << c.what;
        EXPECT_EQ(paid->amounts, c.amounts) << c.what;
    }
}

// A win's flow rows name its pattern and extras; the multiple it scores follows the same reading of the hand.
TEST(SichuanRules, AWinIsNamedByItsPattern) {
    struct Case {
        const char* hand; // mine as the banker, complete
        bool kongBloom;
        int fanType, fours, multiple;
    };
    const Case cases[] = {
        {"w123 w456 w789 t123 t55", false, 1, 0, 1},     // a plain win
        {"w111 w222 w333 t999 t55", false, 2, 0, 2},     // all pungs
        {"w123 w456 w789 w234 w55", false, 3, 0, 4},     // one suit
        {"w11 w22 w33 w44 t55 t66 d77", false, 4, 0, 4}, // seven pairs
        {"w111 w222 w333 w444 w55", false, 7, 0, 8},     // one suit of pungs
        {"w11 w11 w33 w44 t55 t66 d77", false, 8, 0, 8}, // seven pairs with a four, named by the pattern
        {"w11 w22 w44 w55 w77 w88 w99", false, 9, 0, 16}, {"w11 w11 w33 w44 w55 w66 w77", false, 11, 0, 32},
        {"w111 w123 w456 w789 t55", false, 1, 1, 2}, // a four in hand counts apart
        {"w123 w456 w789 t123 t55", true, 1, 0, 2},  // on a kong's replacement tile
    };
    for (const Case& c : cases) {
        Layout layout;
        layout.hands[0] = tiles(c.hand);
        std::vector<Tile> rest = wallOfTheRest(layout);
        for (int chair = 1; chair < kChairs; ++chair) {
            layout.hands[chair].assign(rest.begin(), rest.begin() + kDealt);
            rest.erase(rest.begin(), rest.begin() + kDealt);
        }
        layout.wall = rest;
        RandomSource random(1);
        auto laid = SichuanHand::laidOut(random, layout, 100);
        ASSERT_TRUE(laid) << c.hand;
        const WinFan fan = laid->fanOf(0, 0, true, c.kongBloom, false);
        EXPECT_EQ(fan.fanType, c.fanType) << c.hand;
        EXPECT_EQ(fan.extras[WinFan::kFours], c.fours) << c.hand;
        EXPECT_EQ(fan.extras[WinFan::kKongBloom], c.kongBloom ? 1 : 0) << c.hand;
        EXPECT_EQ(laid->multipleOf(0, 0, true, c.kongBloom), c.multiple) << c.hand;
    }
}

TEST(SichuanRules, LaidOutHandsMustHoldTheWholeWall) {
    RandomSource random(1);
    Layout layout = twoWinners();
    EXPECT_TRUE(SichuanHand::laidOut(random, layout, 100));
    layout.wall.pop_back();
    EXPECT_FALSE(SichuanHand::laidOut(random, layout, 100));
    layout = twoWinners();
    layout.hands[1].pop_back();
    layout.wall.push_back(0x29);
    EXPECT_FALSE(SichuanHand::laidOut(random, layout, 100));
    layout = twoWinners();
    layout.direction = 4;
    EXPECT_FALSE(SichuanHand::laidOut(random, layout, 100));
}

TEST(SichuanRules, SeveralWinnersOnOneDiscardShareTheTile) {
    RandomSource random(1);
    auto hand = *SichuanHand::laidOut(random, twoWinners(), 100);
    hand.start();
    const std::array<std::array<Tile, kSwapTiles>, kChairs> swaps{
        {{0x21, 0x22, 0x23}, {0x27, 0x28, 0x29}, {0x21, 0x22, 0x23}, {0x27, 0x28, 0x29}}};
    for (int chair = 0; chair < kChairs; ++chair) ASSERT_TRUE(hand.swap(chair, swaps[chair]));
    const std::array<int, kChairs> suits{1, 2, 2, 2};
    for (int chair = 0; chair < kChairs; ++chair) ASSERT_TRUE(hand.chooseSuit(chair, suits[chair]));
    hand.takeEvents();
    ASSERT_TRUE(hand.discard(0, 0x05));
    EXPECT_EQ(hand.offered(1), Op::kWinOnDiscard);
    EXPECT_EQ(hand.offered(2), Op::kWinOnDiscard);
    EXPECT_EQ(hand.offered(3), 0u);
    ASSERT_TRUE(hand.operate(2, Op::kWinOnDiscard, 0x05));
    EXPECT_EQ(hand.phase(), Phase::Claim); // chair 1 has not answered yet
    ASSERT_TRUE(hand.operate(1, Op::kWinOnDiscard, 0x05));
    const auto events = hand.takeEvents();
    const auto* op = std::get_if<Event::Operated>(&events.at(1));
    ASSERT_NE(op, nullptr);
    EXPECT_EQ(op->acting, (std::array<bool, kChairs>{false, true, true, false}));
    EXPECT_EQ(op->provider, 0);
    EXPECT_NE(op->kinds & Kind::kManyWinners, 0u);
    // The gold of several winners goes under their own kind, the row the win's show reads.
    const auto* gold = std::get_if<Event::GoldChanged>(&events.at(2));
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->kind, Kind::kManyWinners);
    EXPECT_LT(gold->amounts[0], 0);
    EXPECT_EQ(gold->amounts[0] + gold->amounts[1] + gold->amounts[2], 0);
    EXPECT_EQ(hand.seat(1).won, tiles("w5"));
    EXPECT_EQ(hand.seat(2).won, tiles("w5"));
    EXPECT_TRUE(hand.seat(0).discards.empty());
    EXPECT_EQ(sorted(hand.allTiles()), everyTile());
    // Play goes on from the seat after the last winner.
    EXPECT_EQ(hand.phase(), Phase::Turn);
    EXPECT_EQ(hand.current(), 3);
}

// A layout where chair 0 pengs the characters' 5 that chair 1 lets go, then draws the fourth and adds it to the
// peng, while chair 2 waits on that tile. The swap goes across and leaves every chair without its missing suit.
Layout robbableKong() {
    Layout layout;
    layout.banker = 0;
    layout.direction = 3;
    layout.hands[0] = tiles("d123 w55 w123 t123456");
    layout.hands[1] = tiles("d789 w5 w44 w66 w77 w88 d5");
    layout.hands[2] = tiles("t789 w46 w789 d456 d99");
    layout.hands[3] = tiles("d789 w111 w222 w333 d6");
    layout.wall = tiles("d5 t9 t8 t7 w5");
    std::vector<Tile> rest = wallOfTheRest(layout);
    for (const Tile t : layout.wall) rest.erase(std::find(rest.begin(), rest.end(), t));
    layout.wall.insert(layout.wall.end(), rest.begin(), rest.end());
    return layout;
}

TEST(SichuanRules, APassWhileAKongMayBeRobbedLetsTheKongStand) {
    RandomSource random(1);
    auto hand = *SichuanHand::laidOut(random, robbableKong(), 100);
    hand.start();
    const std::array<std::array<Tile, kSwapTiles>, kChairs> swaps{
        {{0x21, 0x22, 0x23}, {0x27, 0x28, 0x29}, {0x17, 0x18, 0x19}, {0x27, 0x28, 0x29}}};
    for (int chair = 0; chair < kChairs; ++chair) ASSERT_TRUE(hand.swap(chair, swaps[chair]));
    const std::array<int, kChairs> suits{3, 2, 2, 2};
    for (int chair = 0; chair < kChairs; ++chair) ASSERT_TRUE(hand.chooseSuit(chair, suits[chair]));
    ASSERT_TRUE(hand.discard(0, 0x16));
    ASSERT_TRUE(hand.discard(1, 0x05));
    ASSERT_TRUE(hand.operate(2, Op::kPass, 0)); // chair 2 could win on it, and lets it go
    ASSERT_TRUE(hand.operate(0, Op::kPeng, 0x05));
    ASSERT_TRUE(hand.discard(0, 0x15));
    for (int chair = 1; chair < kChairs; ++chair) ASSERT_TRUE(hand.discard(chair, hand.seat(chair).hand.back()));
    ASSERT_EQ(hand.current(), 0);
    ASSERT_TRUE(hand.operate(0, Op::kAddedKong, 0x05));
    ASSERT_EQ(hand.phase(), Phase::Rob);
    EXPECT_EQ(hand.offered(2), Op::kRobKong);
    EXPECT_FALSE(hand.operate(2, Op::kPeng, 0x05));
    EXPECT_FALSE(hand.operate(2, Op::kPass, 0x05));
    hand.takeEvents();
    EXPECT_TRUE(hand.operate(2, Op::kPass, 0));
    EXPECT_EQ(hand.phase(), Phase::Turn);
    EXPECT_EQ(hand.current(), 0); // the kong stands, and its owner draws again
    // The added kong blows wind: each of the others pays one multiple.
    std::optional<Event::GoldChanged> wind;
    for (const auto& event : hand.takeEvents())
        if (const auto* gold = std::get_if<Event::GoldChanged>(&event)) wind = *gold;
    ASSERT_TRUE(wind);
    EXPECT_EQ(wind->kind, Kind::kWind);
    EXPECT_EQ(wind->amounts, (std::array<std::int32_t, kChairs>{300, -100, -100, -100}));
    EXPECT_TRUE(hand.seat(2).won.empty());
    EXPECT_EQ(sorted(hand.allTiles()), everyTile());
}

} // namespace
} // namespace practice::sichuan

namespace practice::sichuan {
namespace {

// A player who gives up leaves the hand at once: refused before play, then never drawn for, offered, paid or made to
// pay again, and counted among those who left play when the hand ends; its claim owed is a pass, its turn passes on.
TEST(SichuanRules, APlayerWhoGivesUpLeavesTheHandAndItsGold) {
    int tried = 0;
    for (int seed = 1; seed <= 12; ++seed) {
        RandomSource random(static_cast<std::uint32_t>(seed));
        SichuanHand hand(random, 0, 100);
        hand.start();
        EXPECT_FALSE(hand.giveUp(1)) << "seed " << seed; // the swap is no time to give up
        // Play until chair 1 owes an answer (its turn or a claim), then it gives up.
        int steps = 0;
        while (hand.phase() != Phase::Ended &&
               !(hand.phase() != Phase::Swap && hand.phase() != Phase::Suit && hand.waitingFor(1) && steps > 20) &&
               steps < 2000) {
            ++steps;
            bool moved = false;
            for (int chair = 0; chair < kChairs && !moved; ++chair) moved = computerMove(hand, chair);
            if (!moved) hand.expire();
            hand.takeEvents();
        }
        if (hand.phase() == Phase::Ended) continue;
        ++tried;
        const std::int64_t netBefore = hand.seat(1).net;
        const std::size_t heldBefore = hand.seat(1).hand.size();
        ASSERT_TRUE(hand.giveUp(1)) << "seed " << seed;
        EXPECT_FALSE(hand.giveUp(1)) << "seed " << seed;
        EXPECT_FALSE(hand.waitingFor(1)) << "seed " << seed;
        std::vector<HandEvent> events = hand.takeEvents();
        while (hand.phase() != Phase::Ended && steps < 4000) {
            ++steps;
            EXPECT_EQ(hand.offered(1), 0u) << "seed " << seed;
            bool moved = false;
            for (int chair = 0; chair < kChairs && !moved; ++chair) moved = chair != 1 && computerMove(hand, chair);
            if (!moved) hand.expire();
            for (HandEvent& event : hand.takeEvents()) events.push_back(std::move(event));
        }
        ASSERT_EQ(hand.phase(), Phase::Ended) << "seed " << seed;
        EXPECT_EQ(hand.seat(1).net, netBefore) << "seed " << seed;
        EXPECT_EQ(hand.seat(1).hand.size(), heldBefore) << "seed " << seed;
        for (const HandEvent& event : events) {
            if (const auto* turn = std::get_if<Event::Turn>(&event)) {
                EXPECT_NE(turn->chair, 1) << "seed " << seed;
            }
            if (const auto* gold = std::get_if<Event::GoldChanged>(&event)) {
                EXPECT_EQ(gold->amounts[1], 0) << "seed " << seed << " kind " << gold->kind;
            }
            if (const auto* end = std::get_if<Event::Ended>(&event)) {
                EXPECT_FALSE(end->flowerPig[1]) << "seed " << seed;
                EXPECT_EQ(std::accumulate(end->net.begin(), end->net.end(), std::int64_t{0}), 0) << "seed " << seed;
            }
        }
    }
    EXPECT_GT(tried, 6);
}

} // namespace
} // namespace practice::sichuan

namespace practice::sichuan {
namespace {

// A player back in a hand that the table plays for them hears again that auto-play is on, before the login's end.
TEST(SichuanTableLogin, BackInAHandOnAutoPlayHearsSoBeforeTheLoginEnds) {
    World world;
    practice::mahjong::TableGoods goods;
    hall::mahjong::ManualScheduler clock;
    SichuanTable table(world, goods, clock, 7, kSichuanLevels[0]);
    const auto ignore = [](std::uint32_t, const hall::net::Bytes&) {};
    table.login(ignore);
    const auto ready = hall::sichuan::XLCHRequests::ready("session");
    table.request(ready.id, ready.body);
    while (!table.handRunning() && clock.runNext()) {}
    ASSERT_TRUE(table.handRunning());
    const auto trust = hall::sichuan::XLCHRequests::trust("session", true);
    table.request(trust.id, trust.body);
    table.disconnect();

    std::vector<std::uint32_t> ids;
    table.login([&ids](std::uint32_t id, const hall::net::Bytes&) { ids.push_back(id); });
    namespace Msg = hall::sichuan::Msg;
    const auto trusted = std::find(ids.begin(), ids.end(), Msg::kTrust);
    const auto finished = std::find(ids.begin(), ids.end(), Msg::kLoginFinished);
    ASSERT_NE(finished, ids.end());
    EXPECT_LT(trusted, finished);
}

} // namespace
} // namespace practice::sichuan
