// The grade ladder: the records of its grades as the ladder message fills them, and my place on it.
#include <gtest/gtest.h>

#include "tournament/logic/MatchBMData.h"
#include "tournament/protocol/Configs.h"

namespace hall::tournament {
namespace {

// Reads a ladder text through the same parser the ladder message uses and hands back its only
// grade as a MatchGradeInfo. The text must be an array of exactly one entry. The grade tests go
// through it and check how the short lists of the text are turned into awards, spans and costs;
// the last test builds its grades by hand and follows my place among them.
MatchGradeInfo gradeOf(std::string_view json) {
    std::optional<GradeLadder> ladder = readGradeLadder(json);
    EXPECT_TRUE(ladder && ladder->grades.size() == 1);
    return MatchGradeInfo::from(ladder->grades.at(0));
}

TEST(MatchGradeInfo, AwardsByTypeAndIndex) {
    // The list is read as pairs of type and amount: 100 with 5000, 103 with 1, 2 with 9, 101 with
    // 30, 100 with 6000, and a 7 left over.
    const MatchGradeInfo g = gradeOf(R"([{"Award":[100,5000,103,1,2,9,101,30,100,6000,7]}])");
    EXPECT_EQ(g.getGradeAward(AwardIndex::kGold), 6000) << "a later pair of a type overwrites";
    EXPECT_EQ(g.getGradeAward(AwardIndex::kPrizeDraw), 1);
    EXPECT_EQ(g.getGradeAward(AwardIndex::kGems), 30);
    EXPECT_EQ(g.getGradeAward(AwardIndex::kXRayCards), 0) << "type 2 is no award and the trailing 7 no pair";
    // An index past the awards or below zero gives 0 and does not read outside them.
    EXPECT_EQ(g.getGradeAward(6), 0);
    EXPECT_EQ(g.getGradeAward(-1), 0);
    EXPECT_EQ(g.getGradeAwardTypeNum(), 2) << "gold and gems; the draw is not counted";
}

TEST(MatchGradeInfo, PairingSpanAndRevive) {
    struct Case {
        const char* json;
        int span;
    };
    // Both ends count, so 3 to 5 spans 5 - 3 + 1 = 3 grades. A reversed or missing range falls
    // back to 1.
    for (const Case& c :
         {Case{R"([{"pz":[3,5]}])", 3}, Case{R"([{"pz":[5,5]}])", 1}, Case{R"([{"pz":[5,3]}])", 1}, Case{R"([{}])", 1}})
        EXPECT_EQ(gradeOf(c.json).getPZGradeNum(), c.span) << c.json;
    // The list is kind, cost, third value. The kind decides which getter returns the cost: 2 is
    // gems and 1 is gold, and the other getter stays at 0.
    const MatchGradeInfo gems = gradeOf(R"([{"re":[2,30,0]}])");
    EXPECT_EQ(gems.getReviveType(), 2);
    EXPECT_EQ(gems.getReviveGem(), 30);
    EXPECT_EQ(gems.getReviveGold(), 0);
    const MatchGradeInfo gold = gradeOf(R"([{"re":[1,900,4]}])");
    EXPECT_EQ(gold.getReviveGold(), 900);
    EXPECT_EQ(gold.getReviveThird(), 4);
    const MatchGradeInfo other = gradeOf(R"([{"re":[3,77,0]}])");
    EXPECT_EQ(other.getReviveGold() + other.getReviveGem(), 0) << "a third kind costs nothing anywhere";
    const MatchGradeInfo bare = gradeOf(R"([{"eg":500}])");
    EXPECT_EQ(bare.getReviveType(), 0);
    EXPECT_EQ(bare.getPZFirst(), 0);
}

TEST(MatchBMData, MyPlaceOnTheLadder) {
    MatchBMData ladder;
    EXPECT_EQ(ladder.getNextGrade(), 1);
    // Grade 1 is the starting place even while no grades are held, so the info can be null and
    // callers have to expect that.
    EXPECT_EQ(ladder.getNextGradeInfo(), nullptr);
    for (int grade = 1; grade <= 8; ++grade) {
        MatchGradeInfo info;
        info.setEntryGold(grade * 1000);
        ladder.addRoomInfo(grade, info);
    }
    ladder.setMaxGrade(8);
    ladder.setNextGrade(7);
    // What remains is the top grade less the next one: 8 - 7.
    EXPECT_EQ(ladder.getRemainGrade(), 1);
    ladder.matchGradeUp();
    EXPECT_EQ(ladder.getRemainGrade(), 0) << "the top grade: the champion's";
    EXPECT_EQ(ladder.getNextGradeInfo()->getEntryGold(), 8000);
    // A second ladder message replaces the grades it names.
    MatchGradeInfo replaced;
    replaced.setEntryGold(1);
    ladder.addRoomInfo(8, replaced);
    EXPECT_EQ(ladder.getGradeInfo(8)->getEntryGold(), 1);
    // Adding a number already held overwrites it, so the count does not grow.
    EXPECT_EQ(ladder.gradeCount(), 8u);
    ladder.setFuHuoStatus(true);
    ladder.setInfoFinish(true);
    // Clearing resets the flags and the place as well as the grades, so nothing of one session
    // reaches the next.
    ladder.clear();
    EXPECT_EQ(ladder.getNextGrade(), 1);
    EXPECT_FALSE(ladder.getFuHuoStatus());
    EXPECT_FALSE(ladder.getInfoFinish());
    EXPECT_EQ(ladder.getGradeInfo(8), nullptr);
}

} // namespace
} // namespace hall::tournament
