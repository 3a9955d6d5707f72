// The tournament's JSON texts: members missing and mistyped read as 0, texts that are not JSON read as nothing.
#include <gtest/gtest.h>

#include "tournament/protocol/Configs.h"

namespace hall::tournament {
namespace {

// The flat list is read two at a time as key and value: 101 with 5, then 102 with 50000, and the
// lone 103 has no partner. A config without key 102 still reads, but its award is empty.
TEST(MatchConfigText, TheFinalPrizeIsThePairOfKey102) {
    auto config = readMatchConfig(R"({"fa":[101,5,102,50000,103]})");
    ASSERT_TRUE(config);
    ASSERT_EQ(config->pairs.size(), 2u) << "an odd last element is dropped";
    EXPECT_EQ(config->finalAward(), 50000);
    EXPECT_FALSE(readMatchConfig(R"({"fa":[101,5]})")->finalAward());
    EXPECT_FALSE(readMatchConfig(R"({"fa":"102,5"})")->finalAward()) << "not an array";
    // Only text that does not parse gives no config at all; the mistyped "fa" above still gave
    // one.
    EXPECT_FALSE(readMatchConfig("{fa:"));
}

TEST(GradeLadderText, EveryMemberOfAGrade) {
    // The fifth "Award" number, 7, has no partner and is dropped, leaving two pairs.
    auto ladder =
        readGradeLadder(R"([{"g":3,"Award":[100,5000,103,1,7],"eg":20000,"l":3000,"re":[2,30,9],"pz":[3,5]}])");
    ASSERT_TRUE(ladder);
    ASSERT_EQ(ladder->grades.size(), 1u);
    const GradeRecord& g = ladder->grades[0];
    EXPECT_EQ(g.grade, 3);
    EXPECT_EQ(g.award, (std::vector<IntPair>{{100, 5000}, {103, 1}}));
    EXPECT_EQ(g.entryGold, 20000);
    EXPECT_EQ(g.startChips, 3000);
    EXPECT_EQ(g.revive, (std::array<int, 3>{2, 30, 9}));
    EXPECT_EQ(g.pairingSpan, (std::array<int, 2>{3, 5}));
}

TEST(GradeLadderText, MissingAndMistypedMembersReadAsZero) {
    // Nothing is converted from a string: "2" and "many" both read as 0. The number 1.5 is cut to
    // 1, the "x" in the award becomes the value 0, and the short "re" is filled up with zeros.
    auto ladder = readGradeLadder(R"([{"g":"2","eg":"many","l":1.5,"Award":[100,"x"],"re":[1],"pz":[]},{},7])");
    ASSERT_TRUE(ladder);
    EXPECT_EQ(ladder->entries, 3) << "the top grade counts every entry";
    // The bare 7 raises the entry count to 3 but makes no grade, so the two sizes may differ.
    ASSERT_EQ(ladder->grades.size(), 2u) << "only objects are grades";
    const GradeRecord& g = ladder->grades[0];
    EXPECT_EQ(g.grade, 0);
    EXPECT_EQ(g.entryGold, 0);
    EXPECT_EQ(g.startChips, 1);
    EXPECT_EQ(g.award, (std::vector<IntPair>{{100, 0}}));
    EXPECT_EQ(g.revive, (std::array<int, 3>{1, 0, 0}));
    EXPECT_EQ(g.pairingSpan, (std::array<int, 2>{0, 0}));
    EXPECT_FALSE(ladder->grades[1].revive) << "absent, not zero";
    EXPECT_FALSE(ladder->grades[1].pairingSpan);
    EXPECT_FALSE(readGradeLadder(R"({"g":1})")) << "not an array";
    EXPECT_FALSE(readGradeLadder("[{"));
}

TEST(PrizeItemsText, PairsTypesWithRewards) {
    // Types and rewards are matched by index, and a skipped type takes its reward with it: 0 drops
    // the 9 and -2 drops the 1, which leaves 1 with 2 and 100 with 5000.
    auto items = readPrizeItems(R"({"type":[1,0,100,-2],"reward":[2,9,5000,1]})");
    ASSERT_TRUE(items);
    ASSERT_EQ(items->size(), 2u) << "types that are not positive are skipped";
    EXPECT_EQ((*items)[1].type, 100);
    EXPECT_EQ((*items)[1].reward, 5000);
    // Unequal or mistyped arrays give a list that is present and empty, unlike text that does not
    // parse, which gives no list.
    EXPECT_TRUE(readPrizeItems(R"({"type":[1,2],"reward":[3]})")->empty()) << "arrays of different lengths";
    EXPECT_TRUE(readPrizeItems(R"({"type":1,"reward":[3]})")->empty());
    EXPECT_FALSE(readPrizeItems("nope"));

    // Written as the server sends them: two arrays of equal length.
    EXPECT_EQ(writePrizeItems({{1, 2}, {102, 550}}), R"({"type":[1,102],"reward":[2,550]})");
    EXPECT_EQ(writePrizeItems({}), R"({"type":[],"reward":[]})");
}

TEST(PropPackOffersText, CountsFromTheListOfPairs) {
    // The "djlist" holds prop and count in turn: prop 1 gives 3 to DJ_TS, prop 4 gives 2 to DJ_ZD,
    // and the pair 9, 9 changes neither. The second offer has no list, so its counts stay 0, and
    // the string "x" makes no offer.
    auto offers = readPropPackOffers(
        R"([{"id":7,"b":30,"j":"P7","djlist":[1,3,4,2,9,9]},{"id":8,"djid":4,"num":2},"x"])", {true, true});
    ASSERT_TRUE(offers);
    ASSERT_EQ(offers->size(), 2u);
    EXPECT_EQ((*offers)[0].id, 7);
    EXPECT_EQ((*offers)[0].gem, 30);
    EXPECT_EQ((*offers)[0].feeId, "P7");
    EXPECT_EQ((*offers)[0].DJ_TS, 3);
    EXPECT_EQ((*offers)[0].DJ_ZD, 2);
    EXPECT_EQ((*offers)[1].DJ_TS, 0);
    EXPECT_EQ((*offers)[1].DJID, 0) << "a pack is no single prop";
    EXPECT_EQ(readPropPackOffers(R"([{"id":7}])", {})->front().feeId, "0") << "no fee code asked for";
    EXPECT_FALSE(readPropPackOffers("[", {}));
}

} // namespace
} // namespace hall::tournament
