// The middle of the tournament table: the grade panel's figures and stake, the starting chips' flight to it, the
// match-start banner flying into it, the fan summary's pictures, the plate beside the turn clock, and the double
// counts that show nothing.
#include <gtest/gtest.h>

#include <eng/text/AtlasLabel.h>

#include "hall/tournament/view/MatchTableFixture.h"
#include "tournament/view/info/MatchDeskInfo.h"
#include "tournament/view/info/MatchPlayInfo.h"
#include "tournament/view/info/MatchPlayStartGold.h"
#include "tournament/view/info/MatchPlayStatus.h"
#include "tournament/view/info/MatchPlayTip.h"
#include "tournament/view/seats/MatchUser.h"
#include "tournament/view/seats/MatchUserManage.h"

namespace hall::tournament::testing {
namespace {

std::string textOf(const eng::Node* node) {
    const auto* label = dynamic_cast<const eng::AtlasLabel*>(node);
    return label ? label->getText() : std::string("<none>");
}

// The helpers look the views up afresh on each call, so a test can ask before and after a step
// without holding a pointer to a node that an animation may have removed.
class MatchInfoTest : public MatchTableTest {
protected:
    MatchDeskInfo& desk() { return *table->getDeskInfo(); }
    // Null until the panel has been made, which several tests rely on to check what happens before
    // it exists.
    eng::Node* panel() { return desk().getChildByTag(MatchDeskInfo::kPanel); }
    std::string panelText(int tag) { return panel() ? textOf(panel()->getChildByTag(tag)) : "<no panel>"; }
};

TEST_F(MatchInfoTest, TheGradePanelShowsOneDigitOfTheGradeTheGradesLeftAndThePrizeInWholeUnits) {
    makeTable();
    seatBoth();
    struct Case {
        int grade, prize;
        std::string digit, gradesLeft, prizeShown;
    };
    // The grades left run as 9 minus the grade and stop at 1: grade 3 gives 6, grade 8 gives 1,
    // and grade 12 still gives 1. The prize is divided by 100 with the remainder dropped, so 250
    // shows 2 and 99 shows 0. Grade 12 has no single digit and shows 0.
    for (const Case& c : {Case{3, 25000, "3", "6", "250"}, Case{12, 250, "0", "1", "2"}, Case{8, 99, "8", "1", "0"},
                          Case{0, 0, "0", "9", "0"}}) {
        // Writing the data directly replaces what seatBoth sent; displayMatchInfo has to follow,
        // as the panel is read only after it.
        logic->getBMData().setNextGrade(c.grade);
        logic->getBMData().setFinalAwardHuaFeiValue(c.prize);
        desk().displayMatchInfo();
        SCOPED_TRACE(c.grade);
        EXPECT_EQ(panelText(MatchDeskInfo::kGrade), c.digit);
        EXPECT_EQ(panelText(MatchDeskInfo::kGradesLeft), c.gradesLeft);
        EXPECT_EQ(panelText(MatchDeskInfo::kPrize), c.prizeShown);
    }
}

TEST_F(MatchInfoTest, TheStakeWaitsForThePanelAndIsOneLabelChangedInPlace) {
    makeTable();
    seatBoth();
    top(Msg::kStartChips, StartChips{.mine = 2000, .opponent = 3000}.write());
    // With no panel to hold it, the stake must add nothing at all, not even a loose child on the
    // desk view.
    desk().displayWinGold();
    EXPECT_EQ(panel(), nullptr);
    EXPECT_EQ(desk().getChildrenCount(), 0u);
    desk().displayMatchInfo();
    desk().displayWinGold();
    const eng::Node* stake = panel()->getChildByTag(MatchDeskInfo::kStake);
    EXPECT_EQ(textOf(stake), "5000");
    top(Msg::kStartChips, StartChips{.mine = 100, .opponent = 20}.write());
    desk().displayWinGold();
    // The same node is expected after the second stake, so an update changes the label's text (100
    // + 20 = 120) and does not stack a new label over the old one.
    EXPECT_EQ(panel()->getChildByTag(MatchDeskInfo::kStake), stake);
    EXPECT_EQ(textOf(stake), "120");
    const eng::Size visible = director().getVisibleSize();
    EXPECT_EQ(desk().getMatchInfoGoldPoint(), eng::Vec2(138, visible.height / 2 + 30 + 48));
}

TEST_F(MatchInfoTest, TheStartingChipsLeaveBothHeadsAndReachTheStakeAtOnePointThree) {
    makeTable();
    seatBoth();
    table->matchEntry();
    top(Msg::kStartChips, StartChips{.mine = 2000, .opponent = 2000}.write());
    // The panel has to exist before the chips land, since the stake they bring is a label inside
    // it.
    desk().displayMatchInfo();
    MatchPlayStartGold& chips = *table->getPlayStartGold();
    for (int run = 0; run < 2; ++run) { // a second start cuts the first one off
        SCOPED_TRACE(run);
        table->startChipsShow();
        eng::Node* mine = chips.getChildByTag(MatchPlayStartGold::kBag);
        eng::Node* theirs = chips.getChildByTag(MatchPlayStartGold::kBag + 1);
        ASSERT_NE(mine, nullptr);
        ASSERT_NE(theirs, nullptr);
        // On the second run this proves the first pair of bags was removed; otherwise four would
        // be flying.
        EXPECT_EQ(chips.getChildrenCount(), 2u);
        EXPECT_EQ(mine->getPosition(), table->getUserManage()->getUserByViewID(0)->getHeadMiddlePos());
        EXPECT_EQ(theirs->getPosition(), table->getUserManage()->getUserByViewID(1)->getHeadMiddlePos());
        EXPECT_EQ(playedCount(MatchPlayStartGold::kStartSound), run + 1);
        // Only the first flight is advanced, so the second start interrupts it midway and the
        // times below count from the second start.
        if (run == 0) step(0.5f);
    }
    step(1.2f);
    // At 1.2 s the bags are still in flight and the stake is not written; the next 0.15 s passes
    // the arrival at 1.3 s.
    ASSERT_NE(chips.getChildByTag(MatchPlayStartGold::kBag), nullptr);
    EXPECT_EQ(panel()->getChildByTag(MatchDeskInfo::kStake), nullptr);
    step(0.15f);
    EXPECT_EQ(chips.getChildByTag(MatchPlayStartGold::kBag), nullptr);
    EXPECT_EQ(panelText(MatchDeskInfo::kStake), "4000");
    // One arrival sound for two starts shows that the interrupted flight never lands.
    EXPECT_EQ(playedCount(MatchPlayStartGold::kArriveSound), 1);
    step(0.6f);
    EXPECT_EQ(chips.getChildrenCount(), 0u);
}

TEST_F(MatchInfoTest, TheMatchStartBannerShowsTheGradesDigitAndHandsOverToTheGradePanel) {
    makeTable();
    seatBoth();
    logic->getBMData().setNextGrade(12);
    MatchPlayTip& tip = *table->getPlayTip();
    table->tipMatchStart();
    eng::Node* grade = tip.getChildByTag(table::PlayTip::Tag::Words);
    ASSERT_NE(grade, nullptr);
    bool digitShown = false;
    // The digit is searched for among all the children, so the test does not depend on their order
    // or tags.
    for (const auto& part : grade->getChildren()) digitShown = digitShown || textOf(part.get()) == "0";
    EXPECT_TRUE(digitShown) << "grade 12 is drawn as 0";
    EXPECT_EQ(playedCount(MatchPlayTip::kStartSound), 1);
    step(1.0f);
    table->tipMatchStart(); // a second banner starts over
    EXPECT_EQ(playedCount(MatchPlayTip::kStartSound), 2);
    step(1.6f);
    // At 1.6 s after the second start only one fold has sounded, so the first banner's remaining
    // steps were dropped with it.
    EXPECT_EQ(playedCount(MatchPlayTip::kFoldSound), 1);
    EXPECT_EQ(panel(), nullptr) << "the panel comes when the grade has flown to it";
    step(0.45f);
    EXPECT_EQ(tip.getChildByTag(table::PlayTip::Tag::Words), nullptr);
    // The test never calls displayMatchInfo: the banner itself brings the panel, about 2 s after
    // its start, when its words are gone.
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(panelText(MatchDeskInfo::kGrade), "0");
    step(0.6f);
    EXPECT_EQ(tip.getChildByTag(table::PlayTip::Tag::Strip), nullptr);
}

// Valid fan types run from 0 to kMaxFanType inclusive; outside that range the name is empty, so
// callers can tell there is nothing to draw.
TEST_F(MatchInfoTest, TheFanSummaryHasAPictureOnlyForAFanTheSheetsDraw) {
    EXPECT_EQ(MatchPlayTip::fanPicture(-1), "");
    EXPECT_EQ(MatchPlayTip::fanPicture(0), "match_js_fx_0.png");
    EXPECT_EQ(MatchPlayTip::fanPicture(34), "match_js_fx_34.png");
    EXPECT_EQ(MatchPlayTip::fanPicture(kMaxFanType), "match_js_fx_58.png");
    EXPECT_EQ(MatchPlayTip::fanPicture(kMaxFanType + 1), "");
    EXPECT_EQ(MatchPlayTip::fanPicture(255), "");
}

TEST_F(MatchInfoTest, TheFanSummaryNamesTheHandsFanUnderTheWonOrLostCrest) {
    makeTable();
    seatBoth();
    MatchPlayTip& tip = *table->getPlayTip();
    struct Case {
        bool lost;
        std::int32_t fanType;
        const char* crest;
        const char* fan;
    };
    for (const Case& c : {Case{false, 34, MatchPlayTip::kWonHeadline, "match_js_fx_34.png"},
                          Case{true, 52, MatchPlayTip::kLostHeadline, "match_js_fx_52.png"},
                          Case{false, mahjong::HandEnd::kNoFanType, MatchPlayTip::kWonHeadline, nullptr}}) {
        SCOPED_TRACE(c.fanType);
        top(Msg::kMatchResult, MatchResult::make(c.lost, 0, 0, 3).write());
        // The fan type goes straight into the last hand's record because no hand is played here,
        // and it must be set before the summary is built.
        logic->getGameLogicData().lastEnd.fanType = c.fanType;
        table->tipFanSummary();
        eng::Node* summary = tip.getChildByTag(table::PlayTip::Tag::Strip);
        ASSERT_NE(summary, nullptr);
        // The pictures are gathered before any frame is stepped, as the lights join the same node
        // later and would upset the counts.
        std::vector<std::string> pictures;
        for (const auto& part : summary->getChildren()) pictures.push_back(frameOf(part.get()));
        EXPECT_EQ(std::count(pictures.begin(), pictures.end(), c.crest), 2) << "the crest and its mirror";
        // The null check comes first because a string must not be compared with a null pointer.
        // For the case without a fan, the size check of 2 below is what shows that no extra
        // picture was drawn.
        const bool fanShown = c.fan && std::count(pictures.begin(), pictures.end(), c.fan) == 1;
        EXPECT_EQ(fanShown, c.fan != nullptr);
        EXPECT_EQ(pictures.size(), c.fan ? 3u : 2u);
        step(0.2f);
        EXPECT_GT(summary->getChildrenCount(), pictures.size()) << "the lights come after 0.15 s";
        step(2.4f);
        // After 2.6 s in all the summary has cleared itself, so the next case starts from an empty
        // view.
        EXPECT_EQ(tip.getChildrenCount(), 0u);
    }
    EXPECT_EQ(playedCount(MatchPlayTip::kSummarySound), 3);
}

TEST_F(MatchInfoTest, ThePlateStandsInTheMiddleBetweenHandsAndLeftOfItWhileOneRuns) {
    makeTable();
    MatchPlayInfo& info = *table->getPlayInfo();
    eng::Node* plate = info.getChildByTag(mahjong::MJGamePlayInfo::Tag::Room);
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(frameOf(plate), MatchPlayInfo::kPlate);
    const eng::Size visible = director().getVisibleSize();
    EXPECT_EQ(plate->getPosition(), eng::Vec2(visible.width / 2, visible.height / 2 + 12));
    // The status is set before infoChangePos, which takes no position of its own. The plate then
    // stands 30 plus half its width left of the middle, at the same height.
    logic->setGameStatus(MatchGameStatus::kPlaying);
    table->infoChangePos();
    EXPECT_EQ(plate->getPosition(),
              eng::Vec2(visible.width / 2 - 30 - plate->getContentSize().width / 2, visible.height / 2 + 12));
    table->infoSetRemainCards(5);
    EXPECT_EQ(frameOf(info.getChildByTag(mahjong::MJGamePlayInfo::Tag::Wall)), "match_desk_info_remain.png");
    // Taking 9 from the 5 left stops at 0 instead of going negative.
    table->infoReduceCards(9);
    EXPECT_EQ(textOf(info.getChildByTag(mahjong::MJGamePlayInfo::Tag::WallCount)), "0");
    logic->setGameStatus(MatchGameStatus::kWaiting);
    table->clearGamePlayData();
    EXPECT_EQ(plate->getPosition(), eng::Vec2(visible.width / 2, visible.height / 2 + 12));
    // The wall picture is hidden, not removed, so it is still found by its tag between hands.
    EXPECT_FALSE(info.getChildByTag(mahjong::MJGamePlayInfo::Tag::Wall)->isVisible());
}

TEST_F(MatchInfoTest, TheBadgesKeepTheDoubleCountsAndShowNothing) {
    makeTable();
    MatchPlayStatus& status = *table->getPlayStatus();
    table->statusSetDouble(1, 4);
    // A double count of 0 is not kept as such: my count reads 1, the same value that clearing the
    // table restores.
    table->statusSetDouble(0, 0);
    table->statusSetFlowers(0);
    table->statusDisplayStreak();
    EXPECT_EQ(status.getJiaBeiNum(1), 4);
    EXPECT_EQ(status.getMyJiaBeiNum(), 1);
    EXPECT_EQ(status.getChildrenCount(), 0u);
    EXPECT_EQ(table->nextFlowerPoint(0), eng::Vec2(64, 96));
    table->clearGamePlayData();
    EXPECT_EQ(status.getJiaBeiNum(1), 1);
}

} // namespace
} // namespace hall::tournament::testing
