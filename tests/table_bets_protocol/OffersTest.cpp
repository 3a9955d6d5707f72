// The betting tables' JSON texts: both forms of the quick-buy offers, the chip sets and the integer lists, with
// members missing and mistyped.
#include <gtest/gtest.h>

#include "table/bets/protocol/Offers.h"

namespace hall::bets {
namespace {

using Offers = std::vector<QuickBuyOffer>;

// Checks the readers and writers of the JSON texts for quick-buy offers, chip sets and integer
// lists. They treat bad input differently: the offer and chip set readers drop the broken part and
// keep the rest, while parseIntegerList returns an optional and refuses the whole list for one
// wrong element. The writers are checked by reading their output back.
TEST(QuickBuyOffers, TheFeeIdsOfArrayJGoWithGroupsOfThree) {
    // With "j" present, each group is price, gold and a third number that is not used; the fee id
    // comes from "j" at the group's position. 10, 50000, 0 thus becomes offer 0 with gold 50000,
    // price 10 and "fee_a". The second gold amount does not fit in 32 signed bits.
    auto offers = parseQuickBuyOffers(R"({"j":["fee_a","fee_b"],"list":[10,50000,0,20,3000000000,0]})", false);
    EXPECT_EQ(offers, (Offers{{0, 50000, 10, "fee_a"}, {1, 3000000000LL, 20, "fee_b"}}));
}

TEST(QuickBuyOffers, TheFlatFormFollowsTheCallersFeeRule) {
    const char* flat = "[10,50000,301,20,100000,302]";
    EXPECT_EQ(parseQuickBuyOffers(flat, true), (Offers{{0, 50000, 10, "301"}, {1, 100000, 20, "302"}}));
    // Without fee ids the same six numbers are read as pairs of price and gold: (10, 50000), (301,
    // 20) and (100000, 302). A wrong flag therefore yields plausible but false offers and no
    // error, so the caller has to know which form it holds.
    EXPECT_EQ(parseQuickBuyOffers(flat, false),
              (Offers{{0, 50000, 10, "0"}, {1, 20, 301, "0"}, {2, 302, 100000, "0"}}));
    EXPECT_EQ(parseQuickBuyOffers(R"({"list":[10,50000]})", false), (Offers{{0, 50000, 10, "0"}}));
}

TEST(QuickBuyOffers, BrokenTextsAndMembers) {
    struct Case {
        const char* json;
        Offers expected;
    };
    const Case cases[] = {
        {"not json", {}},
        {R"({"list":"10,500"})", {}},                            // not an array
        {R"({"other":[1,2]})", {}},                              // no list
        {R"([10,500,7])", {{0, 500, 10, "0"}}},                  // a partial group is left out
        {R"([10,"x",20,600])", {{1, 600, 20, "0"}}},             // a mistyped group is left out, the next keeps its id
        {R"([10,"500"])", {{0, 500, 10, "0"}}},                  // gold as decimal text
        {R"([-1,500,10,-5])", {}},                               // negative prices and gold
        {R"({"j":[1],"list":[10,500,0]})", {{0, 500, 10, "1"}}}, // a numeric fee id
        {R"({"j":[],"list":[10,500,0]})", {{0, 500, 10, "0"}}},  // a missing fee id
    };
    for (const Case& c : cases) EXPECT_EQ(parseQuickBuyOffers(c.json, false), c.expected) << c.json;
}

TEST(QuickBuyOffers, TheWrittenFormReadsBack) {
    Offers offers{{0, 5000000000LL, 10, "301"}, {1, 100, 2, "302"}};
    EXPECT_EQ(parseQuickBuyOffers(writeQuickBuyOffers(offers, true), true), offers);
}

TEST(ChipSets, SetsInOrderAndTheSetForAGold) {
    // "num" tells how many sets to expect under the keys "1", "2" and so on. The eight numbers of
    // a set are the lower bound, the upper bound, five chip positions and one last number, which
    // is kept apart from the five.
    auto sets = parseChipSets(R"({"num":3,"1":[0,10000,0,1,2,3,4,0],"2":[10000,0,2,3,4,5,6,2],"3":[1,2]})");
    ASSERT_EQ(sets.size(), 2u) << "a set that is not eight numbers is left out";
    EXPECT_EQ(sets[1], (ChipSet{10000, 0, {2, 3, 4, 5, 6}, 2}));
    // The answer is an index into the parsed list, not a JSON key: 10001 gives 1, the set under
    // "2". As a set covers gold above its lower bound up to and including its upper one, 10000
    // belongs to the first set alone although both name it.
    EXPECT_EQ(chipSetFor(sets, 0), std::nullopt) << "the lower bound is exclusive";
    EXPECT_EQ(chipSetFor(sets, 10000), 0u) << "the upper bound is inclusive";
    EXPECT_EQ(chipSetFor(sets, 10001), 1u);
    EXPECT_EQ(chipSetFor(sets, 5'000'000'000LL), 1u) << "upper 0 has no bound";
    EXPECT_EQ(parseChipSets(writeChipSets(sets)), sets);
}

TEST(ChipSets, BrokenTexts) {
    EXPECT_TRUE(parseChipSets("[1,2]").empty());
    EXPECT_TRUE(parseChipSets(R"({"1":[0,0,0,1,2,3,4,0]})").empty()) << "no count";
    EXPECT_TRUE(parseChipSets(R"({"num":"x","1":[0,0,0,1,2,3,4,0]})").empty());
    EXPECT_TRUE(parseChipSets(R"({"num":1000000000})").empty()) << "a count no room has";
    EXPECT_TRUE(parseChipSets(R"({"num":1,"1":[0,0,-1,1,2,3,4,0]})").empty()) << "a negative chip position";
}

TEST(IntegerLists, AnArrayOfNumbersOrNone) {
    EXPECT_EQ(parseIntegerList("[100, 500, 5000000000]"), (std::vector<std::int64_t>{100, 500, 5000000000LL}));
    // An empty array is a valid list with no elements, which is not the same as the empty optional
    // that the refused texts below give.
    EXPECT_EQ(parseIntegerList("[]"), std::vector<std::int64_t>{});
    EXPECT_FALSE(parseIntegerList("[1, \"2\"]"));
    // Fractions are refused, not rounded.
    EXPECT_FALSE(parseIntegerList("[1.5]"));
    EXPECT_FALSE(parseIntegerList("{\"a\":1}"));
    EXPECT_FALSE(parseIntegerList("[1,"));
    EXPECT_EQ(parseIntegerList(writeIntegerList({2, 35, -2})), (std::vector<std::int64_t>{2, 35, -2}));
}

} // namespace
} // namespace hall::bets
