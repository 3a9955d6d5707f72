// The pairing screen over a stand-in table, with the tournament logic's ladder and players: the award rows of the
// pairing span and their cycling, what a row shows, the grade's digit and the sparks' flights, the way back, and the
// reveal of the opponent to the hand-over.
#include "TournamentFixture.h"

#include <eng/render/ClippingNode.h>
#include <eng/sprite/SpriteFrame.h>
#include <eng/text/AtlasLabel.h>

#include "tournament/scene/MatchBMPZLayer.h"
#include "utils/text/Printed.h"

namespace hall::tournament::testing {
namespace {

using Screen = MatchBMPZLayer;

// The table under the screen: its seats' heads at two fixed points, and what the screen asked of it.
class StandInPairingHost : public MatchPairingHost {
public:
    static constexpr eng::Vec2 kMySeat{62, 70}, kOpponentSeat{738, 392};
    const MatchGameLogic* logic = nullptr;
    bool built = false;
    int entries = 0;
    std::vector<std::string> leaveTexts;

    const MatchGameLogic* pairingLogic() const override { return logic; }
    bool pairingViewsBuilt() const override { return built; }
    eng::Vec2 pairingSeatHead(int view) const override { return view == 0 ? kMySeat : kOpponentSeat; }
    void matchEntry() override { ++entries; }
    void pairingConfirmLeave(const std::string& text) override { leaveTexts.push_back(text); }
    void pairingBorrowSheet(const std::string& sheet) override {
        eng::SpriteFrameCache& frames = eng::SpriteFrameCache::instance();
        if (!frames.isSheetLoaded(sheet)) frames.addSpriteFramesWithFile(sheet);
    }
};

class PairingTest : public TournamentTest {
protected:
    void TearDown() override {
        if (screen_) screen_->removeFromParent();
        screen_ = nullptr;
        TournamentTest::TearDown();
    }
    // Logged in at the grade, seated at the desk (unless not yet), the screen opened over the table.
    Screen& open(int grade, bool seated = true) {
        startedHall();
        logIn(120000, grade);
        if (seated) seat(kMe, 1, grade);
        // The table takes the hall's place; its felt is what the screen covers.
        scene->enterMatchGame();
        if (eng::RefPtr<eng::Sprite> felt = eng::Sprite::create("match_bg.png")) {
            felt->setAnchorPoint({0, 0});
            scene->getGameLayer()->addChild(felt, -1);
        }
        host_.logic = &logic();
        screen_ = Screen::create(&host_);
        EXPECT_NE(screen_, nullptr);
        scene_->addChild(screen_, 27, 34);
        return *screen_;
    }
    eng::Node* awards() const { return screen_->getChildByTag(Screen::kAwards); }
    std::vector<int> visibleRows() const {
        std::vector<int> tags;
        for (const Screen::Row& row : screen_->rows())
            if (eng::Node* node = awards() ? awards()->getChildByTag(row.tag) : nullptr; node && node->isVisible())
                tags.push_back(row.tag);
        return tags;
    }

    StandInPairingHost host_;
    eng::RefPtr<Screen> screen_;
};

TEST_F(PairingTest, TheSpansAwardsCycleEachSecondAndSettleOnTheOpponentsGrade) {
    Screen& screen = open(3); // "pz" [3, 5]
    ASSERT_EQ(screen.rows().size(), 3u);
    EXPECT_EQ(screen.rows()[0].grade, 3);
    EXPECT_EQ(screen.rows()[2].grade, 5);
    EXPECT_EQ(visibleRows(), (std::vector<int>{Screen::kFirstRow}));
    std::vector<int> shown;
    step(0.6f);
    for (int second = 0; second < 4; ++second) {
        step(1.0f); // past a change: only the row it brought is shown
        shown.push_back(screen.shownRow());
        EXPECT_EQ(visibleRows(), (std::vector<int>{screen.rows()[std::size_t(screen.shownRow())].tag})) << second;
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 0, 1}));
    shoot();
    seat(kOpponent, 0, 4);
    screen.findUserHe();
    step(0.4f); // the first step of the reveal
    EXPECT_EQ(visibleRows(), (std::vector<int>{Screen::kFirstRow + 1}));
    const int shownNow = screen.shownRow();
    step(1.0f);
    EXPECT_EQ(screen.shownRow(), shownNow); // no more cycling
}

TEST_F(PairingTest, ASpanOfOneShowsTheCurrentGradesRowWithoutCycling) {
    for (int grade : {1, 2}) { // no "pz", and "pz" [2, 2]
        SCOPED_TRACE(grade);
        if (screen_) screen_->removeFromParent();
        if (scene) scene->removeFromParent();
        scene = nullptr;
        Screen& screen = open(grade);
        ASSERT_EQ(screen.rows().size(), 1u);
        EXPECT_EQ(screen.rows()[0].grade, grade);
        EXPECT_EQ(awards()->getNumberOfRunningActions(), 0u);
        // An opponent of my grade keeps the row.
        seat(kOpponent, 0, grade);
        screen.findUserHe();
        step(0.4f);
        EXPECT_EQ(visibleRows(), (std::vector<int>{Screen::kFirstRow}));
    }
}

TEST_F(PairingTest, ARowShowsEachAwardAboveZeroWithTheStartChipsOnTheGold) {
    Screen& screen = open(5);
    const MatchGradeInfo* grade = logic().getBMData().getGradeInfo(5); // gold 30000, credit 500, a draw
    ASSERT_NE(grade, nullptr);
    eng::RefPtr<eng::Node> row = screen.getAwardContent(*grade);
    EXPECT_FLOAT_EQ(row->getContentSize().width, 3 * 208.0f);
    EXPECT_FLOAT_EQ(row->getContentSize().height, 28);
    std::vector<std::string> shown;
    for (const auto& child : row->getChildren()) shown.push_back(child->describe());
    EXPECT_EQ(shown, (std::vector<std::string>{"com_icon_s_gold.png", "32000", "com_icon_hf.png", "5",
                                               "match_end_w_cs.png", "match_end_w_15.png"}));
    ASSERT_EQ(row->getChildren().size(), 6u);
    EXPECT_FLOAT_EQ(row->getChildren()[2]->getPositionX(), 208);
    EXPECT_FLOAT_EQ(row->getChildren()[3]->getPositionX(), 248);
    const MatchGradeInfo* fourth = logic().getBMData().getGradeInfo(4); // gold and gems
    ASSERT_NE(fourth, nullptr);
    eng::RefPtr<eng::Node> fourthRow = screen.getAwardContent(*fourth);
    std::vector<std::string> fourthShown;
    for (const auto& child : fourthRow->getChildren()) fourthShown.push_back(child->describe());
    EXPECT_EQ(fourthShown, (std::vector<std::string>{"com_icon_s_gold.png", "22000", "com_icon_s_gem.png", "5"}));
}

TEST(PairingArt, TheGradeIsOneDigitAndSparksFlyInThreeSpeeds) {
    const std::pair<int, const char*> digits[] = {{0, "0"}, {3, "3"}, {9, "9"}, {10, "0"}, {12, "0"}, {-1, "0"}};
    for (const auto& [grade, digit] : digits) EXPECT_EQ(MatchBMPZLayer::gradeDigit(grade), digit) << grade;
    for (int k = 0; k < 12; ++k)
        EXPECT_FLOAT_EQ(MatchBMPZLayer::sparkSeconds(k), k < 4 ? 0.25f : k < 8 ? 0.30f : 0.35f) << k;
    const eng::Vec2 centre{120, 100};
    EXPECT_NEAR(MatchBMPZLayer::sparkPoint(centre, 0).x, 120, 1e-3);
    EXPECT_NEAR(MatchBMPZLayer::sparkPoint(centre, 0).y, 100 - 155, 1e-3);
    // Steps of 29 degrees round the circle.
    const eng::Vec2 third = MatchBMPZLayer::sparkPoint(centre, 3);
    EXPECT_NEAR(third.x, 120 + 155 * std::sin(3 * 29 * 3.14159265 / 180), 0.05);
    EXPECT_NEAR(third.y, 100 - 155 * std::cos(3 * 29 * 3.14159265 / 180), 0.05);
}

TEST_F(PairingTest, TheWayBackAsksOnlyOnceTheTablesViewsAreBuilt) {
    Screen& screen = open(3);
    screen.menuBack();
    EXPECT_TRUE(host_.leaveTexts.empty());
    host_.built = true;
    screen.menuBack();
    // Eight grades, at the third: six still to play; the final prize of 50000 hundredths.
    EXPECT_EQ(host_.leaveTexts, (std::vector<std::string>{printed(textFor("match_pz_back_tip"), 6, 500)}));
}

TEST_F(PairingTest, TheRevealShowsTheOpponentFliesTheHeadsToTheirSeatsAndHandsOver) {
    Screen& screen = open(3);
    step(0.5f);
    // A head picture number outside the stock still shows a stock face.
    seat(kOpponent, 0, 3, true, 7);
    played.clear();
    screen.findUserHe();
    screen.findUserHe(); // the record again: one reveal
    EXPECT_EQ(played, (std::vector<std::string>{"match_pz_find"}));
    step(0.4f);
    eng::Node* place = screen.getChildByTag(Screen::kOpponent);
    ASSERT_NE(place, nullptr);
    eng::Node* head = place->getChildByTag(Screen::kOpponentHead);
    ASSERT_NE(head, nullptr);
    EXPECT_NE(dynamic_cast<eng::ClippingNode*>(head), nullptr);
    ASSERT_NE(place->getChildByTag(Screen::kOpponentFrame), nullptr);
    EXPECT_EQ(place->getChildByTag(Screen::kOpponentFrame)->describe(), "lobby_user_head_0.png");
    shoot();
    step(0.95f); // the parts are gone, the heads fly
    for (int gone : {Screen::kEmblem, Screen::kSearching, Screen::kAwards, Screen::kFlames})
        EXPECT_EQ(screen.getChildByTag(gone), nullptr) << gone;
    step(0.5f);
    ASSERT_NE(screen.getChildByTag(Screen::kMyHead), nullptr);
    EXPECT_EQ(screen.getChildByTag(Screen::kMyHead)->getPosition(), StandInPairingHost::kMySeat);
    EXPECT_EQ(screen.getChildByTag(Screen::kOpponent)->getPosition(), StandInPairingHost::kOpponentSeat);
    EXPECT_EQ(host_.entries, 0);
    step(0.6f);
    EXPECT_EQ(played, (std::vector<std::string>{"match_pz_find", "match_pz_sit"}));
    EXPECT_EQ(host_.entries, 1);
    EXPECT_EQ(screen.getParent(), nullptr);
    step(1.0f);
    EXPECT_EQ(host_.entries, 1);
}

// The join goes out after the screen is made, so my desk record is not in yet: my head is the hall's record of me.
TEST_F(PairingTest, MyHeadComesFromTheHallsRecordOfMeBeforeMyDeskRecord) {
    UserData& me = *UserData::getInstance();
    const int gender = me.getGender(), face = me.getSysFaceID();
    me.setGender(0);
    me.setSysFaceID(2);
    Screen& screen = open(3, false);
    EXPECT_EQ(logic().getUserInfoByViewId(0), nullptr);
    eng::Node* mine = screen.getChildByTag(Screen::kMyHead);
    EXPECT_NE(mine, nullptr);
    EXPECT_NE(hall::testing::findShown(mine, "lob_men_2.jpg"), nullptr);
    me.setGender(gender);
    me.setSysFaceID(face);
}

// The screen as the player sees it while the server looks for an opponent.
TEST_F(PairingTest, TheSearchAsThePlayerSeesIt) {
    open(3);
    step(1.6f);
    shoot();
    EXPECT_TRUE(lit(400, 237)); // the "VS" emblem
    EXPECT_TRUE(lit(200, 249)); // my head
}

} // namespace
} // namespace hall::tournament::testing
