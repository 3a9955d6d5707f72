// The hall's grade panel and decorations on the offscreen surface: the grade boards (none, one, or a roll down from
// the grade I gave up at, turn by turn with its sound) hanging clear of the prize, a grade the ladder lacks, the
// champion's prize, and the lightning's flash and thunder.
#include "TournamentFixture.h"

#include <eng/text/AtlasLabel.h>

#include "app/data/GameData.h"
#include "tournament/scene/MatchBMRoomEffect.h"
#include "tournament/scene/MatchBMRoomInfo.h"

namespace hall::tournament::testing {
namespace {

using Tag = MatchBMLayer::Tag;

class TournamentHallPanelTest : public TournamentTest {
protected:
    MatchBMRoomInfo& panel() { return *hall()->getRoomInfo(); }
    eng::Node* board(int i) { return panel().titleHolder()->getChildByTag(MatchBMRoomInfo::kFirstBoard + i); }
    static std::string digitOf(eng::Node* node) {
        for (eng::Node* child : node->getChildren())
            if (auto* label = dynamic_cast<eng::AtlasLabel*>(child)) return label->getText();
        return {};
    }
    int turns() const { return static_cast<int>(std::count(played.begin(), played.end(), "match_bm_room_turn")); }
};

TEST_F(TournamentHallPanelTest, TheBoardsRollDownFromTheGradeGivenUpToMine) {
    struct Case {
        const char* name;
        int before, current;
        int boards;
        float step;
        int turns;
    };
    const Case cases[] = {
        {"first entry at the first grade", 0, 1, 0, 0, 0},
        {"first entry higher up: my board alone", 0, 3, 1, 0, 0},
        {"coming back to the grade I play", 3, 3, 1, 0, 0},
        {"given up at grade 4", 4, 1, 4, 0.5f, 3},
        {"given up at grade 6: five boards still roll slowly", 6, 2, 5, 0.5f, 4},
        {"given up at grade 8", 8, 1, 8, 0.35f, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (scene) scene->removeFromParent();
        scene = nullptr;
        played.clear();
        startedHall();
        logIn(120000, 1);
        logic().setEntryBMBeforeGrade(c.before);
        receive(Msg::kCurrentGrade, CurrentGrade{c.current}.write());
        EXPECT_EQ(logic().getEntryBMBeforeGrade(), 0); // a roll is shown once
        ASSERT_EQ(panel().boardCount(), c.boards);
        for (int i = 0; i < c.boards; ++i) {
            ASSERT_NE(board(i), nullptr);
            EXPECT_EQ(digitOf(board(i)), std::to_string(c.boards == 1 ? c.current : c.before - i));
            EXPECT_EQ(board(i)->isVisible(), i == 0);
        }
        if (c.boards > 1) {
            EXPECT_FLOAT_EQ(panel().stepTime(), c.step);
            // One turn each step: the shown board shrinks away and the next comes down. The checks fall half way
            // between turns.
            step(c.step / 2);
            for (int turn = 1; turn < c.boards; ++turn) {
                step(c.step);
                EXPECT_EQ(panel().rollIndex(), turn);
                EXPECT_TRUE(board(turn)->isVisible());
                if (c.before == 4) shoot(); // the roll as the player sees it, the board before half shrunk
            }
            step(c.step * 2);
        } else {
            step(1);
        }
        EXPECT_EQ(turns(), c.turns);
        if (c.boards > 0) {
            eng::Node* last = board(c.boards - 1);
            EXPECT_EQ(digitOf(last), std::to_string(c.current));
            EXPECT_FLOAT_EQ(last->getScale(), 1);
            EXPECT_NEAR(last->getPosition().y, MatchBMRoomInfo::kBoardTop, 0.01f);
            for (int i = 0; i + 1 < c.boards; ++i) EXPECT_FLOAT_EQ(board(i)->getScale(), 0);
        }
        EXPECT_NE(panel().getChildByTag(MatchBMRoomInfo::kEntryGold), nullptr);
    }
}

TEST_F(TournamentHallPanelTest, MyGradesBoardHangsClearOfTheChampionsPrizeUnderIt) {
    startedHall();
    logIn(120000, 1);
    receive(Msg::kCurrentGrade, CurrentGrade{3}.write());
    step(1);
    ASSERT_NE(board(0), nullptr);
    eng::Node* prize = hall::testing::findShown(&panel(), "com_icon_big_hf.png");
    ASSERT_NE(prize, nullptr);
    EXPECT_GE(hall::testing::worldBox(*board(0)).minY(), hall::testing::worldBox(*prize).maxY());
}

TEST_F(TournamentHallPanelTest, AGradePastNineIsWrittenAsZeroOnItsBoard) {
    startedHall();
    EXPECT_EQ(digitOf(panel().getRoomNumBoard(10).get()), "0");
    EXPECT_EQ(digitOf(panel().getRoomNumBoard(9).get()), "9");
}

// A grade the ladder lacks is never shown: the logic says why, no entry gold line or board appears, and the
// sign-up stays shut.
TEST_F(TournamentHallPanelTest, AGradeTheLadderLacksLeavesThePanelEmptyAndSaysSo) {
    startedHall();
    logIn(120000, 12);
    eng::Node* open = hall()->getChildByTag(static_cast<int>(Tag::Dialog));
    ASSERT_NE(open, nullptr);
    EXPECT_TRUE(showsText(*open, textFor("match_info_fail_tip")));
    EXPECT_EQ(panel().getChildByTag(MatchBMRoomInfo::kEntryGold), nullptr);
    EXPECT_EQ(panel().boardCount(), 0);
    panel().menuBM();
    EXPECT_EQ(tablesMade, 0);
}

TEST_F(TournamentHallPanelTest, TheChampionsPrizeIsShownInYuan) {
    const int saved = GameData::getInstance()->getMatchFinalAward();
    GameData::getInstance()->setMatchFinalAward(50000);
    startedHall();
    EXPECT_TRUE(showsText(panel(), "500"));
    GameData::getInstance()->setMatchFinalAward(saved);
}

TEST_F(TournamentHallPanelTest, ThreeFlashesInTenThunder) {
    const char* expected[] = {nullptr,
                              "match_bm_light_1",
                              "match_bm_light_2",
                              "match_bm_light_3",
                              nullptr,
                              nullptr,
                              nullptr,
                              nullptr,
                              nullptr,
                              nullptr};
    for (int roll = 0; roll < 10; ++roll) {
        const char* thunder = MatchBMRoomEffect::thunderFor(roll);
        EXPECT_EQ(thunder ? std::string(thunder) : "", expected[roll] ? std::string(expected[roll]) : "") << roll;
    }
}

// The first bolt strikes 1.9 s in; its flash lights the sky over it at ten times the glow's size and fades.
TEST_F(TournamentHallPanelTest, TheFirstBoltFlashesTheSkyAboveIt) {
    startedHall();
    auto* effect = static_cast<MatchBMRoomEffect*>(hall()->getRoomEffect());
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->getChildByTag(MatchBMRoomEffect::kFlash), nullptr);
    step(1.9f);
    step(0.07f);
    eng::Node* glow = effect->getChildByTag(MatchBMRoomEffect::kFlash);
    ASSERT_NE(glow, nullptr);
    EXPECT_FLOAT_EQ(glow->getScale(), 10);
    EXPECT_FLOAT_EQ(glow->getPosition().x, 135);
    EXPECT_GT(glow->getOpacity(), 0);
    step(0.2f);
    EXPECT_EQ(glow->getOpacity(), 0);
    ASSERT_NE(effect->getChildByTag(MatchBMRoomEffect::kLeftFlag), nullptr);
    ASSERT_NE(effect->getChildByTag(MatchBMRoomEffect::kRightFlag), nullptr);
}

} // namespace
} // namespace hall::tournament::testing
