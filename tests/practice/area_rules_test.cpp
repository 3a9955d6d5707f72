// The practice wheel and dice rooms' rules: which areas a win slot and a roll pay, the ring the room sends, the
// scenario's chosen results, and the checks a bet must pass, with amounts past 2^31.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "content/bets/AreaRoom.h"
#include "content/dice/DiceTable.h"
#include "content/wheel/WheelTable.h"

namespace practice {
namespace {

// Turns the flags into a list of the winning indices in ascending order, so one comparison checks
// the areas that win and the areas that do not: true, false, false, true becomes {0, 3}, and no
// winner gives an empty list.
std::vector<std::size_t> areasOf(std::span<const bool> won) {
    std::vector<std::size_t> areas;
    for (std::size_t a = 0; a < won.size(); ++a)
        if (won[a]) areas.push_back(a);
    return areas;
}

TEST(WheelRules, EachKindPaysItsAreas) {
    struct Case {
        std::int32_t kind;
        std::vector<std::size_t> areas;
    };
    // Area 0 goes with kinds 1 to 4 and area 5 with kinds 17 to 20, each beside an area of the
    // kind's own, while 22 and 38 share area 10. Kind 49 pays nothing and 50 pays all eleven
    // areas. Kinds 0 and 21 do not occur on the ring and must come out empty, not fall into a
    // neighbour's range.
    const Case cases[] = {
        {1, {0, 1}},  {2, {0, 2}},  {3, {0, 3}}, {4, {0, 4}}, {17, {5, 6}}, {18, {5, 7}},
        {19, {5, 8}}, {20, {5, 9}}, {22, {10}},  {38, {10}},  {49, {}},     {50, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {0, {}},      {21, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(areasOf(wheel::winningAreas(c.kind)), c.areas) << "kind " << c.kind;
}

TEST(WheelRules, TheRingHoldsEveryKindAndPaysByItsSlot) {
    const wheel::Ring& ring = wheel::practiceRing();
    std::map<std::int32_t, int> counts;
    for (const std::int32_t kind : ring) ++counts[kind];
    // Eight kinds three times and four kinds once make 28 slots, numbered 0 to 27. Comparing whole
    // maps also catches a kind that should not be on the ring.
    EXPECT_EQ(
        counts,
        (std::map<std::int32_t, int>{
            {1, 3}, {2, 3}, {3, 3}, {4, 3}, {17, 3}, {18, 3}, {19, 3}, {20, 3}, {22, 1}, {38, 1}, {49, 1}, {50, 1}}));
    const wheel::WheelTable table;
    const auto& m = wheel::kMultipliers;
    for (std::size_t slot = 0; slot < wheel::kSlots; ++slot) {
        // pays takes a slot number and winningAreas takes a kind, so the ring has to translate
        // between them. The two must agree at each slot: the area's multiplier where it wins, 0
        // where it loses.
        const auto pays = table.pays(static_cast<std::int32_t>(slot), m);
        const auto won = wheel::winningAreas(ring[slot]);
        for (std::size_t a = 0; a < wheel::kAreas; ++a) EXPECT_EQ(pays[a], won[a] ? m[a] : 0) << slot << "/" << a;
    }
}

TEST(WheelRules, ChosenSlotsByNumberOrKind) {
    const wheel::Ring& ring = wheel::practiceRing();
    const auto slots = wheel::slotsNamed("3+gold+takeall+28+nonsense+payall+f2");
    // An assertion, because the lines below index five entries. The ring ends at slot 27, so 28 is
    // out of range; a name that is left out takes no place, and the rest keep their order.
    ASSERT_EQ(slots.size(), 5u) << "28 and an unknown name are left out";
    EXPECT_EQ(slots[0], 3);
    EXPECT_EQ(ring[static_cast<std::size_t>(slots[1])], wheel::kGoldenDragon);
    EXPECT_EQ(ring[static_cast<std::size_t>(slots[2])], wheel::kTakesAll);
    EXPECT_EQ(ring[static_cast<std::size_t>(slots[3])], wheel::kPaysAll);
    // Kind 18 stands on three slots, so the test checks the kind found on the ring and leaves open
    // which of the three was picked.
    EXPECT_EQ(ring[static_cast<std::size_t>(slots[4])], 18);
}

TEST(DiceRules, ThreeDiceToTheSeventeenAreas) {
    struct Case {
        dice::Roll roll;
        std::vector<std::size_t> areas;
    };
    // Areas 0, 1 and 2 are small, triple and big. The totals 4 to 17 follow at the index one below
    // the total, areas 3 to 16, so a total of 10 is area 9.
    const Case cases[] = {
        {{1, 1, 2}, {0, 3}},  // 4: small and total 4
        {{1, 3, 6}, {0, 9}},  // 10: the top of small
        {{2, 3, 6}, {2, 10}}, // 11: the foot of big
        {{5, 6, 6}, {2, 16}}, // 17: big and total 17
        {{1, 1, 1}, {1}},     // 3: a triple, no total area
        {{2, 2, 2}, {1, 5}},  // 6: small loses on a triple, the total still pays
        {{5, 5, 5}, {1, 14}}, // 15: big loses on a triple
        {{6, 6, 6}, {1}},     // 18: no total area
    };
    // The faces are bytes, which a stream would print as characters; int{} makes the failure
    // message show digits.
    for (const Case& c : cases)
        EXPECT_EQ(areasOf(dice::winningAreas(c.roll)), c.areas) << int{c.roll[0]} << int{c.roll[1]} << int{c.roll[2]};
}

TEST(DiceRules, EveryRollPaysOneSideAndAtMostOneTotal) {
    const dice::DiceTable table;
    // The order of the dice does not matter to a payout: 6 triples, 30 pairs with an odd die and
    // 20 rolls of three different faces make 56, against the 216 ordered rolls walked below.
    EXPECT_EQ(table.outcomes().size(), 56u);
    for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= 6; ++b)
            for (int c = 1; c <= 6; ++c) {
                const dice::Roll roll{static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b),
                                      static_cast<std::uint8_t>(c)};
                const auto won = dice::winningAreas(roll);
                EXPECT_EQ(won[0] + won[1] + won[2], 1) << a << b << c;
                // The count starts at area 3, past the three sides. It is at most one and not
                // exactly one because the totals 3 and 18 have no area.
                EXPECT_LE(std::count(won.begin() + 3, won.end(), true), 1) << a << b << c;
            }
}

TEST(DiceRules, ChosenRolls) {
    const auto rolls = dice::rollsNamed("123+6-6-6+17+789+4444+");
    // 17 has too few digits, 789 has faces above 6, 4444 has too many digits, and the last plus
    // sign leaves an empty name. Dashes between the faces are accepted.
    ASSERT_EQ(rolls.size(), 2u) << "only three faces of a die make a roll";
    EXPECT_EQ(rolls[0], (dice::Roll{1, 2, 3}));
    EXPECT_EQ(rolls[1], (dice::Roll{6, 6, 6}));
}

TEST(AreaBets, TheChecksInTheirOrder) {
    using bets::AreaRefusal;
    const bets::AreaLimitsRule limits{.cap = 5'000'000'000, .minGold = 1'000, .coverDivisor = 10};
    // A bet that passes each check. The fields not set here (betting, hasBanker, isBanker) keep
    // the struct's own defaults, which must describe a player who may bet.
    const bets::AreaAsk fine{.amount = 1'000,
                             .gold = 3'000'000'000,
                             .ownBets = 0,
                             .tableTotal = 0,
                             .bankerGold = 88'000'000,
                             .worstLoss = 60'000};
    struct Case {
        const char* what;
        bets::AreaAsk ask;
        std::optional<AreaRefusal> refusal;
    };
    // Changes a copy, so a case differs from the passing bet just by what it sets and its refusal
    // can be put down to that.
    auto with = [&fine](auto change) {
        bets::AreaAsk ask = fine;
        change(ask);
        return ask;
    };
    // The bet itself counts towards both limits. Own bets of 4'999'999'000 plus 1'000 reach the
    // cap exactly and pass. The cover is 88'000'000 / 10 = 8'800'000: 8'798'999 plus 1'000 stays
    // one below it, while 8'799'000 plus 1'000 reaches it and is refused. Gold of 999 is short of
    // the chip too, so that case also fixes that the floor is checked first.
    const Case cases[] = {
        {"a plain bet", fine, std::nullopt},
        {"nothing", with([](auto& a) { a.amount = 0; }), AreaRefusal::NoAmount},
        {"out of the betting", with([](auto& a) { a.betting = false; }), AreaRefusal::NotBetting},
        {"no banker", with([](auto& a) { a.hasBanker = false; }), AreaRefusal::NoBanker},
        {"the banker", with([](auto& a) { a.isBanker = true; }), AreaRefusal::Banker},
        {"to the cap, past 2^32", with([](auto& a) { a.ownBets = 4'999'999'000; }), std::nullopt},
        {"past the cap", with([](auto& a) { a.ownBets = 4'999'999'001; }), AreaRefusal::OverCap},
        {"gold below the floor", with([](auto& a) { a.gold = 999; }), AreaRefusal::GoldBelowFloor},
        {"gold short of the chip", with([](auto& a) { a.amount = 5'000, a.gold = 4'999; }), AreaRefusal::GoldShort},
        {"the table just below the cover", with([](auto& a) { a.tableTotal = 8'798'999; }), std::nullopt},
        {"the table at the cover", with([](auto& a) { a.tableTotal = 8'799'000; }), AreaRefusal::Cover},
        {"the worst result past the banker", with([](auto& a) { a.worstLoss = 88'000'001; }), AreaRefusal::BankerShort},
        {"far past the cover", with([](auto& a) { a.tableTotal = 80'000'000, a.worstLoss = 88'000'000; }),
         AreaRefusal::Cover},
    };
    for (const Case& c : cases) EXPECT_EQ(bets::areaRefusal(limits, c.ask), c.refusal) << c.what;
    const bets::AreaLimitsRule noDivisor{.cap = 5'000'000'000, .minGold = 1'000, .coverDivisor = 0};
    // The same table total is refused for the cover in the last case above; here the worst loss is
    // still 60'000, so no later check refuses it.
    EXPECT_EQ(bets::areaRefusal(noDivisor, with([](auto& a) { a.tableTotal = 80'000'000; })), std::nullopt)
        << "a divisor of 0 turns the table's check off";
}

TEST(AreaBets, TheBankersLossAtAResult) {
    const wheel::WheelTable table;
    bets::AreaAmounts<wheel::kAreas> bets{};
    bets[0] = 1'000'000'000; // any character
    bets[1] = 100;           // character one
    bets[10] = 50;           // the dragons
    const auto& m = wheel::kMultipliers;
    const auto slotOf = [](std::string_view name) { return *wheel::slotNamed(name); };
    // Character one: areas 0 and 1 return their bets twice and eight times, the dragons' bet is the banker's.
    EXPECT_EQ(bets::bankerLoss<wheel::kAreas>(bets, table.pays(slotOf("w1"), m)), 1'000'000'000 + 700 - 50);
    // When no area wins the loss is negative: the banker gains all three stakes, 1'000'000'000 +
    // 100 + 50.
    EXPECT_EQ(bets::bankerLoss<wheel::kAreas>(bets, table.pays(slotOf("takeall"), m)), -(1'000'000'000 + 150));
    // A winning stake costs the banker its multiplier less one, as the stake itself is part of
    // what is returned: 100 at eight times costs 700, and 50 at twelve times costs 550.
    EXPECT_EQ(bets::bankerLoss<wheel::kAreas>(bets, table.pays(slotOf("payall"), m)), 1'000'000'000 + 700 + 550);
}

} // namespace
} // namespace practice
