// The cloth's arithmetic: chip splits, the outsiders' waves, the tray's buttons from a chip set, the checks of a
// bet in each table's order, and my payout.
#include <gtest/gtest.h>

#include "dice/view/table/YBaoTable.h"
#include "table/bets/cloth/ClothChips.h"
#include "table/bets/cloth/ClothRules.h"
#include "wheel/view/table/BenzTableLayer.h"

namespace hall::bets {
namespace {

// The cases below call the rules with plain values, without scene, host or clock, so each expected
// result can be worked out by hand. These buttons serve the splits: a value, then its index in the
// room's chip list, which runs the other way, from the smallest chip up.
const std::vector<ChipValue> kButtons = {{50000, 4}, {10000, 3}, {5000, 2}, {1000, 1}, {100, 0}};

TEST(ChipSplit, TakesAsManyOfEachValueAsFitLargestFirst) {
    struct Case {
        std::int64_t amount;
        std::vector<ChipRun> runs;
    };
    // A run is a value, its index and a count. 3000 is under 5000, so it becomes three of 1000.
    // Amounts of zero or less give no run at all.
    const Case cases[] = {
        {3000, {{1000, 1, 3}}},
        {16100, {{10000, 3, 1}, {5000, 2, 1}, {1000, 1, 1}, {100, 0, 1}}},
        {50000, {{50000, 4, 1}}},
        {50, {}},                                                          // below every chip: no picture
        {16150, {{10000, 3, 1}, {5000, 2, 1}, {1000, 1, 1}, {100, 0, 1}}}, // 50 left to the sums alone
        {0, {}},
        {-500, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(splitAmount(c.amount, kButtons), c.runs) << c.amount;
}

TEST(ChipSplit, PassesOverValuesOfZeroOrLessAndStopsAtTheChipLimit) {
    // Taking away a chip of zero or less never brings an amount down, so both are skipped and 300
    // is three of 100.
    const std::vector<ChipValue> odd = {{0, 2}, {-100, 1}, {100, 0}};
    EXPECT_EQ(splitAmount(300, odd), (std::vector<ChipRun>{{100, 0, 3}}));
    // Unlimited, this amount would need twenty million chips of 50000. The limit counts chips over
    // the whole split and drops what is left.
    const std::vector<ChipRun> capped = splitAmount(1'000'000'000'000LL, kButtons, 200);
    EXPECT_EQ(chipsIn(capped), 200);
    EXPECT_EQ(amountIn(capped), 200 * 50000);
}

TEST(OutsiderWaves, SixWavesAndATailThatSounds) {
    // Thirteen chips are two for each of six waves and one left over for the tail.
    const std::vector<WaveStart> thirteen = waveStarts(13);
    ASSERT_EQ(thirteen.size(), 13u);
    // Two chips in each wave: wave w at (w + 1) × 0.15 and half a second later.
    for (int w = 0; w < 6; ++w) {
        // The two chips of a wave are neighbours in the list. Wave 0 leaves at 0.15 and 0.65 s,
        // wave 5 at 0.90 and 1.40 s.
        EXPECT_FLOAT_EQ(thirteen[2 * w].delay, 0.15f * (w + 1));
        EXPECT_FLOAT_EQ(thirteen[2 * w + 1].delay, 0.15f * (w + 1) + 0.5f);
        EXPECT_FALSE(thirteen[2 * w].sounds);
    }
    // The tail starts where a seventh wave would, 7 × 0.15 s.
    EXPECT_FLOAT_EQ(thirteen[12].delay, 1.05f);
    EXPECT_TRUE(thirteen[12].sounds);

    const std::vector<WaveStart> five = waveStarts(5); // no whole wave: all five in the tail, a fifth apart
    ASSERT_EQ(five.size(), 5u);
    // The five leave at 1.05, 1.25, 1.45, 1.65 and 1.85 s, spreading the tail over less than a
    // second however it is divided.
    for (int j = 0; j < 5; ++j) EXPECT_FLOAT_EQ(five[j].delay, 1.05f + j / 5.0f);
    EXPECT_TRUE(waveStarts(0).empty());
}

TEST(TrayChoice, OnlyPlacesInsideTheChipListMakeButtons) {
    // A set is a lower and an upper gold bound, the chip indexes and the index to select first. An
    // upper bound of 0 means no bound, so the second set takes 5000.
    const std::vector<ChipSet> sets = {{0, 1000, {0, 1, 2, 3, 4}, 2}, {1000, 0, {5, 6, 7, 8, 9}, 9}};
    struct Case {
        const char* what;
        std::size_t values;
        std::int64_t gold;
        std::vector<std::int32_t> indexes;
        int selected;
    };
    // The selected number is a place among the buttons, not a chip index: first choice 9 in {5, 6,
    // 7, 8, 9} is place 4. Indexes at or past the list's length are dropped, so with seven values
    // only 5 and 6 remain, and a lost first choice falls back to place 0.
    const Case cases[] = {
        {"a full list", 10, 500, {0, 1, 2, 3, 4}, 2},
        {"the second set by gold", 10, 5000, {5, 6, 7, 8, 9}, 4},
        {"before the list came", 0, 500, {}, 0},
        {"fewer than five values", 3, 500, {0, 1, 2}, 2},
        {"a set past the list", 7, 5000, {5, 6}, 0}, // its first choice (9) is not among them
        {"gold of 0 fits no set: the list's first five", 10, 0, {0, 1, 2, 3, 4}, 0},
        {"no set and a short list", 2, 0, {0, 1}, 0},
    };
    for (const Case& c : cases) {
        const TrayChoice choice = chooseTray(sets, c.values, c.gold);
        EXPECT_EQ(choice.indexes, c.indexes) << c.what;
        EXPECT_EQ(choice.selected, c.selected) << c.what;
    }
}

// Facts that pass every check; each case changes what it tests.
BetFacts passing() {
    // The chip of 1000 is button 1 and just reaches the cap of 1000 without passing it. The banker
    // covers 100000 / 10 = 10000, well above an empty cloth plus this chip.
    BetFacts f;
    f.multiplier = 2;
    f.ownBets = 0;
    f.chip = 1000;
    f.myGold = 1'000'000;
    f.seatGold = 1'000'000;
    f.clothTotal = 0;
    f.bankerGold = 100'000;
    f.limits = {.bankerMinGold = 0, .betCap = 1000, .betMinGold = 500, .coverDivisor = 10};
    f.buttons = {100, 1000, 5000, 10000, 50000};
    f.selected = 1;
    return f;
}

TEST(BetChecks, EachTableRefusesInItsOrder) {
    // Both tables go through the same checkBet; only the list of checks in their tray data
    // differs, and its order decides which refusal wins when several apply.
    const TrayData wheel = wheel::trayData(), dice = dice::trayData();
    struct Case {
        const char* what;
        void (*change)(BetFacts&);
        BetDecision wheel, dice;
    };
    // A default decision sends the selected chip as it is.
    const BetDecision send{};
    // A decision is a verdict, the number for its text and, for a fallback, the button sent
    // instead. The wheel has neither the cover nor the seat's gold among its checks: it sends
    // where the dice answer BankerFull or SeatGold, and with 10000 on the cloth and no gold it
    // names the floor.
    const Case cases[] = {
        {"all pass", [](BetFacts&) {}, send, send},
        {"90 + 10 against a cap of 100 is not above it",
         [](BetFacts& f) {
             f.limits.betCap = 100, f.ownBets = 90, f.chip = 10, f.buttons = {10, 50};
         },
         send, send},
        {"90 + 50 against a cap of 100",
         [](BetFacts& f) { f.limits.betCap = 100, f.ownBets = 90, f.chip = 50; },
         {BetVerdict::CapReached, 100, {}},
         {BetVerdict::CapReached, 100, {}}},
        {"no multiplier comes first",
         [](BetFacts& f) { f.multiplier = 0, f.ownBets = 5000; },
         {BetVerdict::NoMultiplier, 0, {}},
         {BetVerdict::NoMultiplier, 0, {}}},
        {"gold under the floor",
         [](BetFacts& f) { f.myGold = 499; },
         {BetVerdict::GoldFloor, 500, {}},
         {BetVerdict::GoldFloor, 500, {}}},
        {"the cap before the floor",
         [](BetFacts& f) { f.myGold = 0, f.ownBets = 1000; },
         {BetVerdict::CapReached, 1000, {}},
         {BetVerdict::CapReached, 1000, {}}},
        // Banker 100000 / 10 = 10000 of cover; 9000 on the cloth and a chip of 1000 reach it: the largest other
        // button that fits the 1000 left goes out instead, here the 100 (the 1000 is the selected one).
        {"the banker's cover falls back to a smaller button",
         [](BetFacts& f) { f.clothTotal = 9000; },
         send,
         {BetVerdict::Send, 0, 0}},
        {"no button fits the cover", [](BetFacts& f) { f.clothTotal = 10000; }, send, {BetVerdict::BankerFull, 0, {}}},
        {"a divisor of 0 turns the cover off", [](BetFacts& f) { f.clothTotal = 10000, f.limits.coverDivisor = 0; },
         send, send},
        {"the cover before the floor",
         [](BetFacts& f) { f.clothTotal = 10000, f.myGold = 0; },
         {BetVerdict::GoldFloor, 500, {}},
         {BetVerdict::BankerFull, 0, {}}},
        {"my seat's gold under the chip",
         [](BetFacts& f) { f.seatGold = 999; },
         send,
         {BetVerdict::SeatGold, 1000, {}}},
    };
    for (const Case& c : cases) {
        // Fresh facts for each case, so no change carries over to the next.
        BetFacts f = passing();
        c.change(f);
        EXPECT_EQ(checkBet(wheel.checks, f), c.wheel) << "wheel: " << c.what;
        EXPECT_EQ(checkBet(dice.checks, f), c.dice) << "dice: " << c.what;
    }
}

TEST(Settling, MyPayoutTakesTheStakeBackOnWhatIDidNotLose) {
    const std::int64_t net[] = {300, -200, 0, 0};
    const std::int64_t bets[] = {100, 200, 0, 50};
    // Area by area: 300 + 100 = 400, the lost 200 gives nothing, no bet gives nothing, and a
    // result of 0 returns the stake of 50.
    EXPECT_EQ(ownPayout(net, bets), 400 + 50);
    EXPECT_EQ(countUpStep(1000, -1000), 0);
    // Stakes plus result over eight steps: (100 + 300) / 8 = 50. Integer division makes −17 / 8
    // into −2.
    EXPECT_EQ(countUpStep(100, 300), 50);
    EXPECT_EQ(countUpStep(0, -17), -2); // towards zero
}

TEST(ChipPictures, NumberedByValueIndexUpToTheTenPainted) {
    const std::pair<std::int32_t, const char*> cases[] = {
        {0, "sgj_chip_x_01.png"}, {9, "sgj_chip_x_10.png"}, {12, "sgj_chip_x_10.png"}, {-1, "sgj_chip_x_01.png"}};
    // The picture's number is the index plus one, held between 1 and 10, so an index outside the
    // painted chips still names an existing picture.
    for (const auto& [index, picture] : cases) EXPECT_EQ(ClothChip::pictureFor(ClothChip::kPicture, index), picture);
}

TEST(WinningAreas, TheWheelsSlotKinds) {
    struct Case {
        std::int32_t kind;
        std::pair<int, int> areas;
    };
    // A kind that wins a single area gives it twice, as 22 gives {10, 10}. Kinds 0 and 21 win none
    // and give −1 for both.
    const Case cases[] = {{1, {0, 1}},    {4, {0, 4}},    {17, {5, 6}},   {20, {5, 9}},  {22, {10, 10}},
                          {38, {10, 10}}, {49, {11, 11}}, {50, {12, 12}}, {0, {-1, -1}}, {21, {-1, -1}}};
    for (const Case& c : cases) EXPECT_EQ(wheel::resultAreas(c.kind), c.areas) << c.kind;
}

TEST(WinningAreas, TheDiceRolls) {
    struct Case {
        dice::Roll roll;
        std::pair<int, int> areas;
    };
    // The first area is 0, 1 or 2 for low, triple or high; the second is the sum less one. Sums of
    // 10 and 11 sit on either side of the border: 4 + 3 + 3 gives {0, 9}, 5 + 3 + 3 gives {2, 10}.
    // Sums of 3 and 18 have no area of their own, hence −1.
    const Case cases[] = {
        {{1, 1, 1}, {1, -1}}, // a triple of ones: the triple area alone
        {{6, 6, 6}, {1, -1}}, {{2, 2, 2}, {1, 5}}, {{1, 1, 2}, {0, 3}},
        {{6, 6, 5}, {2, 16}}, {{4, 3, 3}, {0, 9}}, {{5, 3, 3}, {2, 10}},
    };
    for (const Case& c : cases) EXPECT_EQ(dice::winningAreas(c.roll), c.areas);
}

} // namespace
} // namespace hall::bets
