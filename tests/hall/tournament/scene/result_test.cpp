// The result screen over a stand-in table, with the tournament logic's ladder, my record and the result: what a
// revive and continuing come to, the revive cost's pieces, the three branches with their buttons and awards, the
// prize draw's delay, and what a bad result or a grade the ladder lacks leaves alone.
#include "TournamentFixture.h"

#include <eng/sprite/SpriteFrame.h>
#include <eng/text/AtlasLabel.h>
#include <eng/ui/ScrollView.h>

#include "tournament/scene/MatchGameResultLayer.h"
#include "utils/text/Printed.h"

namespace hall::tournament::testing {
namespace {

using Screen = MatchGameResultLayer;
using Kind = ResultChoice::Kind;

// The table under the screen, recording what the screen asked of it.
class StandInResultHost : public MatchResultHost {
public:
    // Kept apart from the host because the screen takes ownership of the host through a
    // unique_ptr. The counts stay readable after the screen and its host are gone, and a test
    // clears them between cases with "log_ = {}", which leaves the host's reference valid.
    struct Log {
        MatchGameLogic* logic = nullptr;
        int pairings = 0, draws = 0, halls = 0;
        std::vector<std::string> goldShort, gemShort, dialogs;
    };
    // The log is held by reference and must outlive the host; the fixture declares its log before
    // the screen for that reason.
    explicit StandInResultHost(Log& log) : log_(log) {}
    // Read from the log at each call, so clearing the log also clears the logic until open() sets
    // it again.
    MatchGameLogic* resultLogic() const override { return log_.logic; }
    void resultNextPairing() override { ++log_.pairings; }
    void resultOpenDraw() override { ++log_.draws; }
    void resultGoldShort(const std::string& text) override { log_.goldShort.push_back(text); }
    void resultGemShort(const std::string& text) override { log_.gemShort.push_back(text); }
    void resultDialog(const std::string& text) override { log_.dialogs.push_back(text); }
    void resultBackToHall() override { ++log_.halls; }
    void resultBorrowSheet(const std::string& sheet) override {
        eng::SpriteFrameCache& frames = eng::SpriteFrameCache::instance();
        if (!frames.isSheetLoaded(sheet)) frames.addSpriteFramesWithFile(sheet);
    }

private:
    Log& log_;
};

// The cost is judged before the entry gold. For kind 1 both come out of the gold: with cost 1000
// and entry 5000, 999 fails on the cost, 5999 covers the cost but not the sum, and exactly 6000
// passes. For kind 2 the gems cover the cost and the gold has to cover the entry alone. The number
// in the result is the entry gold, even when it is the cost that is short, and 0 where there is no
// choice to make or no such grade.
TEST(MatchResultChoices, ARevivePaysItsCostAndTheGradesEntryGoldOrSaysWhatIsShort) {
    struct Case {
        std::int32_t kind, cost;
        std::optional<std::int64_t> entry;
        std::int64_t gold;
        std::int32_t gems;
        ResultChoice expected;
    };
    // The case of two billions adds up to 4,000,000,000, above the 32-bit limit of 2,147,483,647.
    // Wrapped, the sum would be negative and any gold would pass; in 64 bits the player is one
    // gold short.
    const Case cases[] = {
        {1, 1000, 5000, 5999, 0, {Kind::kGoldForGrade, 5000}},
        {1, 1000, 5000, 999, 0, {Kind::kNoGold, 5000}},
        {1, 1000, 5000, 6000, 0, {Kind::kGo, 5000}},
        {1, 2'000'000'000, 2'000'000'000, 3'999'999'999, 0, {Kind::kGoldForGrade, 2'000'000'000}}, // no overflow
        {2, 10, 5000, 99999, 9, {Kind::kNoGem, 5000}},
        {2, 10, 5000, 4999, 10, {Kind::kGoldForGrade, 5000}},
        {2, 10, 5000, 5000, 10, {Kind::kGo, 5000}},
        {0, 10, 5000, 99999, 99, {Kind::kNothing, 0}},
        {3, 10, 5000, 99999, 99, {Kind::kNothing, 0}},
        {1, 1000, std::nullopt, 99999, 99, {Kind::kUnknownGrade, 0}}, // a grade the ladder lacks
        {2, 10, std::nullopt, 99999, 99, {Kind::kUnknownGrade, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Screen::reviveChoice(c.kind, c.cost, c.entry, c.gold, c.gems), c.expected)
            << c.kind << " " << c.cost << " " << c.gold << " " << c.gems;
}

// The comparison includes equality: 4000 gold is enough for an entry of 4000, and 3999 is not. A
// missing grade is told by the empty optional, not by an entry of 0, so no amount of gold gets
// past it.
TEST(MatchResultChoices, ContinuingNeedsTheNextGradesEntryGoldAndAGradeTheLadderHas) {
    EXPECT_EQ(Screen::continueChoice(4000, 4000), (ResultChoice{Kind::kGo, 4000}));
    EXPECT_EQ(Screen::continueChoice(4000, 3999), (ResultChoice{Kind::kGoldForGrade, 4000}));
    EXPECT_EQ(Screen::continueChoice(std::nullopt, 1'000'000), (ResultChoice{Kind::kUnknownGrade, 0}));
}

// From 10000 up the cost is split into digits and unit pictures, and a part that is zero is left
// out. 120000000 is 1 of the hundred-million unit, then 2 thousand of the ten-thousand unit; 35000
// is 3 ten-thousands and 5 thousands. Below 10000 the number is one plain piece, so 9999 has no
// unit, and 0 still gives "0" rather than an empty list.
TEST(MatchResultChoices, TheReviveCostIsWrittenWithItsUnits) {
    const std::pair<std::int64_t, std::vector<std::string>> cases[] = {
        {120000000, {"1", "match_end_w_12.png", "2", "match_end_w_09.png", "match_end_w_11.png"}},
        {100000000, {"1", "match_end_w_12.png"}},
        {35000, {"3", "match_end_w_11.png", "5", "match_end_w_09.png"}},
        {20000, {"2", "match_end_w_11.png"}},
        {10000, {"1", "match_end_w_11.png"}},
        {9999, {"9999"}},
        {999, {"999"}},
        {0, {"0"}},
    };
    for (const auto& [cost, pieces] : cases) EXPECT_EQ(Screen::costPieces(cost), pieces) << cost;
}

class MatchResultScreen : public TournamentTest {
protected:
    // The screen goes before the base fixture takes down what lies under it. A screen that has
    // already left the scene by itself is still held here, so the reference has to be dropped as
    // well.
    void TearDown() override {
        if (screen_) screen_->removeFromParent();
        screen_ = nullptr;
        TournamentTest::TearDown();
    }
    // Logged in with the gold at the grade, the result received, the screen opened over the table.
    Screen& open(std::int64_t gold, int grade, const MatchResult& result) {
        startedHall();
        logIn(gold, grade);
        // A second ladder replaces the one from the login, and the current grade is sent after it
        // so that the grade is set against the new ladder.
        if (!secondLadder_.empty()) {
            receive(Msg::kLadder, secondLadder_);
            receive(Msg::kCurrentGrade, CurrentGrade{grade}.write());
        }
        scene->enterMatchGame();
        if (eng::RefPtr<eng::Sprite> felt = eng::Sprite::create("match_bg.png")) {
            felt->setAnchorPoint({0, 0});
            scene->getGameLayer()->addChild(felt, -1);
        }
        // The table's own sheets of the screen.
        for (const char* sheet : {"match_end.plist", "match_end_2.plist"})
            if (!eng::SpriteFrameCache::instance().isSheetLoaded(sheet))
                eng::SpriteFrameCache::instance().addSpriteFramesWithFile(sheet);
        // The result has to be in, and the log has to know the logic, before the screen is
        // created: tests read branch() and won() straight after open(), without a step in between.
        receive(Msg::kMatchResult, result.write());
        log_.logic = &logic();
        screen_ = Screen::create(std::make_unique<StandInResultHost>(log_));
        // EXPECT and not ASSERT, since a fatal assertion returns void and cannot stand in a
        // function that returns a reference.
        EXPECT_NE(screen_, nullptr);
        scene_->addChild(screen_, 28, 35);
        return *screen_;
    }
    // Null both while the button menu does not exist yet and when the menu lacks this button, so a
    // check for null covers "too early" and "not offered" alike. It needs an open screen.
    eng::Node* button(int tag) const {
        eng::Node* menu = screen_->getChildByTag(Screen::kButtons);
        return menu ? menu->getChildByTag(tag) : nullptr;
    }
    // A result that is not a loss, with revive kind 0 and cost 0, so only the grade and the awards
    // differ between the tests that use it.
    static MatchResult won(int grade, const std::vector<MatchResult::Award>& awards) {
        return MatchResult::make(false, 0, 0, grade).setAwards(awards);
    }
    const eng::Size visible() const { return director().getVisibleSize(); }

    // Declared before screen_, so it is destroyed after it: the host inside the screen refers to
    // this log.
    StandInResultHost::Log log_;
    // This reference keeps the screen alive after it takes itself off the scene, which lets a test
    // ask for its parent afterwards.
    eng::RefPtr<Screen> screen_;
    std::string secondLadder_; // a ladder the server sends after the first
};

TEST_F(MatchResultScreen, ALostGradeOffersGiveUpAndTheReviveWithItsCost) {
    Screen& screen = open(120000, 3, MatchResult::make(true, 1, 35000, 3).setHandGold(2400));
    EXPECT_EQ(screen.branch(), Screen::Branch::kLost);
    EXPECT_FALSE(screen.won());
    // The buttons are due after 1.05 s, so the two steps look just before, at 1.0 s, and just
    // after, at 1.1 s.
    step(1.0f);
    EXPECT_EQ(button(Screen::kGiveUp), nullptr);
    step(0.1f); // 0.3 + 0.5 + 0.25 s
    ASSERT_NE(button(Screen::kGiveUp), nullptr);
    ASSERT_NE(button(Screen::kRevive), nullptr);
    const float h = visible().height;
    EXPECT_EQ(button(Screen::kGiveUp)->getPosition(), eng::Vec2(260, h / 2 - 102));
    EXPECT_EQ(button(Screen::kRevive)->getPosition(), eng::Vec2(545, h / 2 - 102));
    EXPECT_TRUE(showsText(*button(Screen::kRevive), "com_icon_s_gold.png"));
    EXPECT_TRUE(showsText(*button(Screen::kRevive), "match_end_w_11.png"));
    EXPECT_TRUE(showsText(screen, "2400")) << "the hand's gold";
    ASSERT_NE(screen.getChildByTag(Screen::kLostSeal), nullptr);
    EXPECT_TRUE(showsText(*screen.getChildByTag(Screen::kLostSeal), "match_end_l_03.png"));
    // Searched for rather than compared with the whole list, as other sounds may have been played
    // since the login.
    EXPECT_NE(std::find(played.begin(), played.end(), "match_end_los_2"), played.end());
    shoot();
}

// Revive kind 0 offers no revive, so the remaining button moves to the middle of the screen
// instead of its place at the left of a pair.
TEST_F(MatchResultScreen, ALostGradeWithoutReviveHasOnlyTheWayBack) {
    Screen& screen = open(120000, 3, MatchResult::make(true, 0, 0, 3));
    step(1.1f);
    EXPECT_EQ(button(Screen::kRevive), nullptr);
    ASSERT_NE(button(Screen::kGiveUp), nullptr);
    EXPECT_EQ(button(Screen::kGiveUp)->getPosition(), eng::Vec2(visible().width / 2, visible().height / 2 - 100));
    screen.menuLoseGiveUp();
    EXPECT_EQ(log_.halls, 1);
    EXPECT_EQ(logic().getEntryBMBeforeGrade(), 3) << "the hall's boards roll down from the grade";
}

// Grade 3 asks 3000 gold to enter. A gold revive at 1000 therefore needs 4000: 3999 brings the
// text about the grade's 3000, while 999 brings the text about the revive itself. A gem revive
// needs the gems and the 3000 gold separately.
TEST_F(MatchResultScreen, ARevivePaidForGoesToThePairingAndOneShortSaysSoAndMovesNothing) {
    struct Case {
        std::int64_t gold;
        int kind;
        std::int32_t cost, resultGrade;
        int pairings;
        std::string goldShort, gemShort, dialog;
    };
    const std::string gradeGold = printed(textFor("match_fuhuo_next_grade_no_gold"), 3000);
    const Case cases[] = {
        {4000, 1, 1000, 3, 1, "", "", ""},
        {3999, 1, 1000, 3, 0, gradeGold, "", ""},
        {999, 1, 1000, 3, 0, textFor("match_fuhuo_no_gold"), "", ""},
        {3000, 2, 37, 3, 0, "", textFor("match_fuhuo_no_gem"), ""}, // I hold 36 gems
        {2999, 2, 36, 3, 0, gradeGold, "", ""},
        {3000, 2, 36, 3, 1, "", "", ""},
        {99999, 1, 1000, 42, 0, "", "", textFor("match_info_fail_tip")}, // a grade the ladder lacks
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.gold << " " << c.kind << " " << c.cost << " " << c.resultGrade);
        // Each case starts from a fresh hall, as gold, grade and revive status would otherwise
        // carry over from the case before.
        if (screen_) screen_->removeFromParent();
        if (scene) scene->removeFromParent();
        scene = nullptr;
        log_ = {};
        Screen& screen = open(c.gold, 3, MatchResult::make(true, c.kind, c.cost, c.resultGrade));
        step(1.1f);
        screen.menuLoseContinue();
        EXPECT_EQ(log_.pairings, c.pairings);
        // Paying here only raises the revive status and asks for the pairing. Gold and next grade
        // are unchanged even in the cases that go through, as the last two checks of the loop
        // show.
        EXPECT_EQ(logic().getBMData().getFuHuoStatus(), c.pairings == 1);
        EXPECT_EQ(screen.getParent() == nullptr, c.pairings == 1) << "the screen goes only with the revive";
        // An empty text in the case stands for no call at all; otherwise exactly one call with
        // that text is expected, so a message given twice fails too.
        EXPECT_EQ(log_.goldShort, c.goldShort.empty() ? std::vector<std::string>{} : std::vector{c.goldShort});
        EXPECT_EQ(log_.gemShort, c.gemShort.empty() ? std::vector<std::string>{} : std::vector{c.gemShort});
        EXPECT_EQ(log_.dialogs, c.dialog.empty() ? std::vector<std::string>{} : std::vector{c.dialog});
        EXPECT_EQ(logic().getBMData().getNextGrade(), 3);
        EXPECT_EQ(logic().getMyGameInfo().gold, c.gold);
    }
}

TEST_F(MatchResultScreen, AWonGradesAwardsAreRowsOfTheKnownTypesOnlyAndManyScroll) {
    struct Case {
        std::vector<MatchResult::Award> awards;
        std::size_t rows;
        bool scrolls;
    };
    const Case cases[] = {
        {{{100, 12000}}, 1, false},
        {{{100, 12000}, {2, 5}}, 1, false}, // an unknown type has no row
        {{{100, 12000}, {4, 1}}, 2, false},
        {{{100, 12000}, {1, 2}, {4, 1}, {101, 5}, {102, 500}}, 5, true},
        {{{7, 1}, {-1, 1}, {0, 0}}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.awards.size());
        if (screen_) screen_->removeFromParent();
        if (scene) scene->removeFromParent();
        scene = nullptr;
        Screen& screen = open(120000, 3, won(3, c.awards));
        EXPECT_EQ(screen.branch(), Screen::Branch::kWon);
        step(1.0f); // past the awards' step
        // The rows are children of the screen itself when they fit, and of the scroll view's
        // container when they do not, so the count below has to look in the right place.
        eng::Node* holder = &screen;
        if (c.scrolls) {
            auto* scroll = dynamic_cast<eng::ScrollView*>(screen.getChildByTag(Screen::kAwards));
            ASSERT_NE(scroll, nullptr);
            EXPECT_EQ(scroll->getViewSize(), eng::Size(380, 168));
            EXPECT_EQ(scroll->getContentOffset(), scroll->minContainerOffset()) << "scrolled to its top";
            holder = scroll->getContainer();
        } else {
            EXPECT_EQ(screen.getChildByTag(Screen::kAwards), nullptr);
        }
        // Counting stops at the first missing tag, so the rows must be tagged one after another
        // without gaps.
        std::size_t rows = 0;
        while (holder->getChildByTag(Screen::kFirstAward + int(rows))) ++rows;
        EXPECT_EQ(rows, c.rows);
        if (c.rows == 1) {
            EXPECT_EQ(holder->getChildByTag(Screen::kFirstAward)->getPosition(),
                      eng::Vec2(272, visible().height / 2 + 40));
        }
    }
    EXPECT_EQ(Screen::awardIcon(102), std::optional<std::string>("com_icon_hf.png"));
    EXPECT_EQ(Screen::awardIcon(2), std::nullopt);
}

TEST_F(MatchResultScreen, AnAwardCountOutOfRangeShowsNoMoreThanTheRecordHolds) {
    for (std::int32_t count : {50, -3, 10}) {
        SCOPED_TRACE(count);
        if (screen_) screen_->removeFromParent();
        if (scene) scene->removeFromParent();
        scene = nullptr;
        // Ten real awards are written first, and then only the count is overwritten, so the record
        // claims more or fewer than it holds.
        MatchResult result = won(3, std::vector<MatchResult::Award>(10, {100, 500}));
        // The count is four bytes from offset 5, lowest byte first: 50 becomes 32 00 00 00 and -3
        // becomes FD FF FF FF in hex. The cast to unsigned comes before the shift so that a
        // negative count is split by its bit pattern.
        for (int i = 0; i < 4; ++i) result.bytes[5 + i] = std::uint8_t(std::uint32_t(count) >> (8 * i));
        Screen& screen = open(120000, 3, result);
        step(1.0f);
        auto* scroll = dynamic_cast<eng::ScrollView*>(screen.getChildByTag(Screen::kAwards));
        // A count of 50 is held to the ten awards there are, and a negative one gives no rows.
        // With no rows there need not be a scroll view, hence the fallback to the screen below.
        const std::size_t expected = count < 0 ? 0 : 10;
        std::size_t rows = 0;
        eng::Node* holder = scroll ? scroll->getContainer() : static_cast<eng::Node*>(&screen);
        while (holder->getChildByTag(Screen::kFirstAward + int(rows))) ++rows;
        EXPECT_EQ(rows, expected);
    }
}

// Only a continue that goes through moves the next grade, from 3 to 4; short gold or a missing
// grade leaves it where it was and opens no pairing.
TEST_F(MatchResultScreen, ContinuingGoesUpAGradeWhenTheGoldAndTheGradeAreThere) {
    struct Case {
        std::int64_t gold;
        bool ladderHasNext;
        int pairings;
        int gradeAfter;
        std::vector<std::string> goldShort, dialogs;
    };
    const Case cases[] = {
        {4000, true, 1, 4, {}, {}},
        {3999, true, 0, 3, {printed(textFor("match_next_grade_no_gold"), 4000)}, {}},
        {99999, false, 0, 8, {}, {textFor("match_info_fail_tip")}}, // and nothing moves
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gold);
        if (screen_) screen_->removeFromParent();
        if (scene) scene->removeFromParent();
        scene = nullptr;
        log_ = {};
        // A second ladder of ten that names no grade 9 or 10, with me at grade 8: the grade above is not there.
        secondLadder_ = c.ladderHasNext ? ""
                                        : R"([{"g":1},{"g":2},{"g":3},{"g":4},{"g":5},{"g":6},{"g":7},{"g":8},)"
                                          R"({"g":11},{"g":12}])";
        // Grade 8 is the top of the usual ladder and would crown the champion, who has no button
        // to continue. The longer ladder keeps it an ordinary win, so the button is there and the
        // missing grade 9 is met only when it is pressed.
        const int grade = c.ladderHasNext ? 3 : 8;
        Screen& screen = open(c.gold, grade, won(grade, {{100, 12000}}));
        step(1.5f);
        ASSERT_NE(button(Screen::kContinue), nullptr);
        EXPECT_EQ(button(Screen::kContinue)->getPosition(), eng::Vec2(visible().width / 2, visible().height / 2 - 120));
        screen.menuWinContinue();
        EXPECT_EQ(log_.pairings, c.pairings);
        EXPECT_EQ(logic().getBMData().getNextGrade(), c.gradeAfter);
        EXPECT_EQ(log_.goldShort, c.goldShort);
        EXPECT_EQ(log_.dialogs, c.dialogs);
    }
}

TEST_F(MatchResultScreen, TheButtonsOfAWonGradeComeAfterItsEffectsAndADrawDelaysThemAndOpensIt) {
    for (bool draw : {false, true}) {
        SCOPED_TRACE(draw);
        if (screen_) screen_->removeFromParent();
        if (scene) scene->removeFromParent();
        scene = nullptr;
        log_ = {};
        startedHall();
        logIn(120000, 5);
        // The prize items must arrive before open() creates the screen, so the login is done here
        // first; open() then logs in again with the same gold and grade.
        if (draw) receive(Msg::kPrizeItems, writePrizeItems({{100, 5000}, {1, 2}, {102, 500}}));
        Screen& screen = open(120000, 5, won(5, {{100, 30000}, {103, 1}}));
        step(1.3f); // the effects take 1.4 s
        EXPECT_EQ(button(Screen::kClose), nullptr);
        step(0.2f);
        // At 1.5 s the effects are over: without a draw the buttons are there, with one they are
        // still held back and the draw has not opened. By 2.5 s both cases have their buttons, and
        // the draw has been opened exactly once.
        EXPECT_EQ(button(Screen::kClose) != nullptr, !draw);
        EXPECT_EQ(log_.draws, 0);
        step(1.0f);
        EXPECT_NE(button(Screen::kClose), nullptr);
        EXPECT_EQ(log_.draws, draw ? 1 : 0);
        EXPECT_NE(std::find(played.begin(), played.end(), "match_end_win_2"), played.end());
        if (!draw) shoot();
        screen.menuWinClose();
        EXPECT_EQ(log_.halls, 1);
    }
}

// The steps of the champion's scene add up to 2.25 s, so 2.4 s is past the last of them. The award
// of 5000 hundredths would read 50; the 500 checked below is the ladder's final prize.
TEST_F(MatchResultScreen, WinningTheTopGradeCrownsTheChampionWithoutAWayOn) {
    Screen& screen = open(120000, 8, won(8, {{102, 5000}}));
    EXPECT_EQ(screen.branch(), Screen::Branch::kChampion);
    EXPECT_TRUE(screen.won());
    ASSERT_NE(screen.getChildByTag(Screen::kChampionEmblem), nullptr);
    step(2.4f); // 0.15 + 0.35 + 0.15 + 0.7 + 0.4 + 0.5 s
    EXPECT_EQ(button(Screen::kContinue), nullptr);
    ASSERT_NE(button(Screen::kClose), nullptr);
    ASSERT_NE(button(Screen::kGiveUp), nullptr);
    EXPECT_EQ(screen.getChildByTag(Screen::kChampionLower), nullptr) << "the banners have gone";
    EXPECT_TRUE(showsText(screen, "500")) << "the final prize of 50000 hundredths";
    EXPECT_EQ(screen.getChildByTag(Screen::kChampionEmblem)->getPosition(),
              eng::Vec2(visible().width / 2, visible().height / 2 + 142));
    shoot();
    screen.menuSucReJoint();
    EXPECT_EQ(log_.halls, 1);
}

TEST_F(MatchResultScreen, ARefusedReviveSaysSoAndLeavesMyGoldGemsAndGradeAsTheyWere) {
    const std::pair<std::uint8_t, const char*> refusals[] = {
        {2, "match_fuhuo_fail_tip_2"}, {1, "match_fuhuo_fail_tip_1"}, {9, "match_fuhuo_fail_tip"}};
    // Reasons 2 and 1 have texts of their own, and 9 stands for a reason without one, which gets
    // the general text.
    for (const auto& [reason, key] : refusals) {
        SCOPED_TRACE(key);
        if (screen_) screen_->removeFromParent();
        if (scene) scene->removeFromParent();
        scene = nullptr;
        log_ = {};
        // The revive costs 30 of my 36 gems, so the screen lets it through and the refusal comes
        // only afterwards. Gems taken too early would show as 6 in the check below.
        Screen& screen = open(120000, 3, MatchResult::make(true, 2, 30, 3));
        step(1.1f);
        screen.menuLoseContinue();
        ASSERT_EQ(log_.pairings, 1);
        logic().getBMData().setFuHuoStatus(false); // as the pairing does when it sends the revive
        receive(Msg::kReviveFailed, ReviveFailed{reason}.write());
        step(0.5f);
        // Looked for in the game layer, because the result screen has already left the scene when
        // the refusal arrives.
        EXPECT_TRUE(showsText(*scene->getGameLayer(), textFor(key)));
        EXPECT_EQ(logic().getMyGameInfo().gold, 120000);
        EXPECT_EQ(logic().getMyGameInfo().gems, 36);
        EXPECT_EQ(logic().getBMData().getNextGrade(), 3);
        EXPECT_FALSE(logic().getBMData().getFuHuoStatus());
        if (reason == 2) shoot();
    }
}

} // namespace
} // namespace hall::tournament::testing
