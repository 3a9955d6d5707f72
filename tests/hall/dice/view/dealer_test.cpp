// The dice table's reveal and dealers: what each roll shows (its kind, its two areas, where the dice land and the
// voice), the steps of each show as a table of moments, a die that is not a face skipping the show, the dealers'
// animations with the cup and the seats, and the big winner's branches.
#include <eng/sprite/SpriteFrame.h>
#include <gtest/gtest.h>

#include "../../dialogs/DialogFixture.h"
#include "dice/view/dealer/YBaoHuman.h"
#include "dice/view/dealer/YBaoResultLayer.h"
#include "utils/ui/AnimatePacker.h"

namespace hall::dice {
namespace {

// Checks the reveal first as plain functions, from a roll to its outcome, landing place, voice and
// step times, which need no scene. DealerTest then runs the real layer and dealers on a scene,
// moves time on with step and collects what they give out through hooks into blinks and sounds.
// The lengths of those steps are chosen against the moments in the step table, so a change to the
// table's times can also move what the scene tests see.
TEST(DiceOutcome, WhatEachRollWins) {
    const float a = 225;
    const struct {
        std::array<std::int32_t, 3> dice;
        // Two equal dice alone do not make the golden show: 1, 2, 2 is golden while 3, 4, 3 is
        // normal.
        RevealShow show;
        RollKind kind;
        // The total's area is the sum less one, so 2, 2, 2 with a sum of 6 gives area 5 and 6, 6,
        // 5 gives 16. The sums 3 and 18 have no such area and give -1.
        int totalArea;
        // Areas 3 to 9 form the upper row and 10 to 16 the lower, 80 apart from x 152, so area 9
        // lies at 152 + 80 * 6 = 632. Triples land at one fixed place whatever their sum.
        eng::Vec2 lands;
        const char* voice;
    } cases[] = {
        {{2, 2, 2}, RevealShow::Triple, RollKind::Triple, 5, {377.5f, a + 62}, "ybao/baozi_dice6"},
        {{1, 1, 1}, RevealShow::Triple, RollKind::Triple, -1, {377.5f, a + 62}, "ybao/baozi_dice3"},
        {{6, 6, 6}, RevealShow::Triple, RollKind::Triple, -1, {377.5f, a + 62}, "ybao/baozi_dice18"},
        {{1, 1, 2}, RevealShow::Golden, RollKind::Small, 3, {152, a - 23}, "ybao/dice4"},
        {{1, 2, 2}, RevealShow::Golden, RollKind::Small, 4, {232, a - 23}, "ybao/dice5"},
        {{6, 6, 5}, RevealShow::Golden, RollKind::Big, 16, {152 + 80 * 6, a - 100}, "ybao/dice17"},
        {{3, 4, 3}, RevealShow::Normal, RollKind::Small, 9, {152 + 80 * 6, a - 23}, "ybao/dice10"},
        {{3, 4, 4}, RevealShow::Normal, RollKind::Big, 10, {152, a - 100}, "ybao/dice11"},
    };
    for (const auto& c : cases) {
        const std::optional<DiceOutcome> outcome = outcomeOf(c.dice);
        ASSERT_TRUE(outcome) << c.voice;
        EXPECT_EQ(outcome->show, c.show) << c.voice;
        EXPECT_EQ(outcome->kind, c.kind) << c.voice;
        // The kind's number is also the index of its area on the cloth.
        EXPECT_EQ(outcome->resultArea, static_cast<int>(c.kind)) << c.voice;
        EXPECT_EQ(outcome->totalArea, c.totalArea) << c.voice;
        EXPECT_EQ(diceMovePos(*outcome, a), c.lands) << c.voice;
        EXPECT_EQ(diceVoice(*outcome), c.voice);
    }
    // Three equal numbers that are not faces are among these, since they must not pass as a
    // triple, and so are rolls such as 0, 3, 3 whose sum alone would look possible.
    for (std::array<std::int32_t, 3> bad :
         {std::array{0, 3, 3}, std::array{3, 7, 3}, std::array{3, 3, -1}, std::array{0, 0, 0}, std::array{7, 7, 7}})
        EXPECT_FALSE(outcomeOf(bad)) << bad[0] << bad[1] << bad[2];
}

TEST(DiceReveal, TheMomentsOfEachShow) {
    using K = RevealStepKind;
    const struct {
        RevealShow show;
        // Times are seconds from the start of the show. Order counts even between equal times: the
        // golden dice come before the points, both at 1.04. In each show the clearing follows the
        // blink by one second.
        std::vector<RevealStep> steps;
    } cases[] = {
        {RevealShow::Normal,
         {{0, K::OpenCup},
          {0.79f, K::DiceOut},
          {1.04f, K::Points},
          {1.94f, K::Voice},
          {4.79f, K::Blink},
          {5.79f, K::Clear}}},
        {RevealShow::Triple,
         {{0, K::OpenCup},
          {0.79f, K::DiceOut},
          {1.04f, K::Points},
          {1.24f, K::TripleFlash},
          {2.24f, K::Voice},
          {4.79f, K::Blink},
          {5.79f, K::Clear}}},
        {RevealShow::Golden,
         {{0, K::OpenCup},
          {0.79f, K::DiceOut},
          {1.04f, K::GoldenDice},
          {1.04f, K::Points},
          {2.29f, K::Voice},
          {4.6f, K::Blink},
          {5.6f, K::Clear}}},
    };
    for (const auto& c : cases) {
        const std::vector<RevealStep> steps = revealSteps(c.show);
        // Stops here when the lengths differ, so the loop cannot read past the end of the expected
        // steps.
        ASSERT_EQ(steps.size(), c.steps.size()) << static_cast<int>(c.show);
        for (std::size_t i = 0; i < steps.size(); ++i) {
            EXPECT_EQ(steps[i].kind, c.steps[i].kind) << static_cast<int>(c.show) << " step " << i;
            EXPECT_NEAR(steps[i].at, c.steps[i].at, 1e-4) << static_cast<int>(c.show) << " step " << i;
        }
    }
}

class DealerTest : public hall::testing::DialogTest {
protected:
    static constexpr const char* kHuman = "action/ybaoAction/ybao_human.xml";
    static constexpr const char* kHumanBig = "action/ybaoAction/ybao_human_big.xml";
    void SetUp() override {
        DialogTest::SetUp();
        // A skip or fatal failure in the base only returns from the base's own SetUp, so without
        // this check the rest would run on a scene that may not be there.
        if (IsSkipped() || HasFatalFailure()) return;
        for (const char* sheet : {"ttz_base.plist", "ttz_game_sub.plist", "com_res.plist", "ybao.plist"})
            eng::SpriteFrameCache::instance().addSpriteFramesWithFile(sheet);
        AnimatePacker::getInstance()->loadAnimations(kHuman);
        AnimatePacker::getInstance()->loadAnimations(kHumanBig);
        ResultHooks hooks;
        hooks.blink = [this](int result, int total) { blinks.emplace_back(result, total); };
        hooks.sound = [this](const std::string& name) { sounds.push_back(name); };
        // Hands the number back as it is, without bringing it into a range, so a test must set one
        // that fits the draw.
        hooks.random = [this] { return nextRandom; };
        result = YBaoResultLayer::create(hooks);
        scene_->addChild(result);
    }
    void TearDown() override {
        // GoogleTest runs TearDown even after a skipped SetUp, when there is no layer. The layer
        // goes before the animations are freed and before the base takes the scene down.
        if (result) result->removeFromParent();
        result = nullptr;
        AnimatePacker::getInstance()->freeAnimations(kHuman);
        AnimatePacker::getInstance()->freeAnimations(kHumanBig);
        DialogTest::TearDown();
    }
    eng::RefPtr<YBaoResultLayer> result;
    // Each pair is the area of the roll's kind followed by the area of its total.
    std::vector<std::pair<int, int>> blinks;
    std::vector<std::string> sounds;
    unsigned nextRandom = 0;
};

TEST_F(DealerTest, TheRevealHandsTheAreasToTheClothAndClearsItself) {
    ASSERT_TRUE(result->showResult({2, 2, 2}));
    EXPECT_EQ(result->getPointSum(), 6);
    EXPECT_EQ(result->getResultType(), 1);
    EXPECT_GE(result->getChildrenCount(), 3u) << "the light, the dish and the lid";
    step(1.0f);
    EXPECT_EQ(sounds, std::vector<std::string>{"ybao/openCup1"});
    // Now 2.3 s in, just past the triple's voice at 2.24.
    step(1.3f);
    EXPECT_EQ(sounds, (std::vector<std::string>{"ybao/openCup1", "ybao/baozi", "ybao/baozi_dice6"}));
    EXPECT_TRUE(blinks.empty());
    // At 4.9 s the blink of 4.79 has come, and the next step to 6.0 passes the clearing at 5.79.
    step(2.6f);
    EXPECT_EQ(blinks, (std::vector<std::pair<int, int>>{{1, 5}})) << "the triple area and the total's";
    step(1.1f);
    EXPECT_EQ(result->getChildrenCount(), 0u);
}

TEST_F(DealerTest, ADieThatIsNoFaceShowsNothing) {
    for (std::array<std::int32_t, 3> bad : {std::array{0, 3, 3}, std::array{3, 7, 3}}) {
        EXPECT_FALSE(result->showResult(bad));
        // Longer than the longest show, which clears at 5.79, so a step planned by mistake would
        // have shown itself.
        step(6);
        EXPECT_EQ(result->getChildrenCount(), 0u);
        EXPECT_TRUE(sounds.empty());
        EXPECT_TRUE(blinks.empty());
    }
}

TEST_F(DealerTest, ARevealDuringARevealReplacesIt) {
    result->showResult({3, 4, 3});
    // Two seconds is before the first show's blink at 4.79. The six that follow cover the second
    // show up to its clearing at 5.6 and also the moment when the first would have blinked, had it
    // not been dropped.
    step(2);
    result->showResult({6, 6, 5});
    step(6);
    EXPECT_EQ(blinks, (std::vector<std::pair<int, int>>{{2, 16}})) << "only the second roll's areas";
}

TEST_F(DealerTest, TheDealersShowAndHideTheCupAndTheSeats) {
    eng::RefPtr<eng::Node> cup = eng::Node::create();
    bool seatsShown = true;
    int tips = 0;
    // Both dealers work on this one stage: the cup, the switch for the seats, the call made once a
    // roll is over and the sounds. Its callbacks refer to locals of this test.
    DealerStage stage{cup, [&](bool shown) { seatsShown = shown; }, [&] { ++tips; },
                      [this](const std::string& name) { sounds.push_back(name); }};
    eng::RefPtr<YBaoHuman> small = YBaoHuman::create(stage);
    eng::RefPtr<YBaoHumanBig> big = YBaoHumanBig::create(*small, stage);
    ASSERT_TRUE(small && big);
    scene_->addChild(small);
    scene_->addChild(big);
    EXPECT_FALSE(big->isVisible()) << "the big dealer comes only to shake";

    small->openAnimation();
    EXPECT_TRUE(cup->isVisible());
    EXPECT_EQ(small->playing(), "openAnimation");
    // Waiting hides the cup, while opening and laughing show it.
    small->waitAnimation();
    EXPECT_FALSE(cup->isVisible());
    small->laughAnimation();
    EXPECT_TRUE(cup->isVisible());
    step(3);
    EXPECT_EQ(small->playing(), "waitAnimation") << "a laugh ends in waiting";

    const eng::Vec2 home{416, 397};
    big->setPosition(home);
    big->rollAnimation();
    EXPECT_TRUE(big->isVisible());
    EXPECT_FALSE(small->isVisible());
    EXPECT_FALSE(cup->isVisible());
    EXPECT_FALSE(seatsShown);
    EXPECT_EQ(sounds, std::vector<std::string>{"ybao/roll"});
    step(0.26f); // the move ends at 0.22 s while her shake goes on
    EXPECT_NEAR(big->getPositionY(), home.y - 100, 1);
    EXPECT_TRUE(big->isVisible());
    // At 0.66 s in all, this lies past the end of the way back at 0.36 + 0.22 = 0.58.
    step(0.4f); // the shake (0.36 s) and the way back (0.22 s)
    EXPECT_FALSE(big->isVisible());
    EXPECT_TRUE(small->isVisible());
    EXPECT_TRUE(seatsShown);
    EXPECT_EQ(tips, 1);
    EXPECT_EQ(small->playing(), "waitAnimation");
    EXPECT_EQ(big->getPosition(), home);
    // The scene holds the dealers too, so they are taken out before the locals their callbacks
    // refer to disappear.
    small->removeFromParent();
    big->removeFromParent();
}

TEST_F(DealerTest, TheBigWinnersBranches) {
    const struct {
        std::int32_t userId;
        std::int64_t won;
        // The chance is a fraction held against a draw in hundredths, and an equal draw still
        // plays: 0.3 lets 30 through and stops 31.
        double chance;
        unsigned random;
        // The panel depends on the id and not on the voice, so a win of 999 still shows it in
        // silence.
        bool panel;
        bool voice;
    } cases[] = {
        {100, 9'000'000, 1, 0, false, false},  // the house's ids are never shown
        {101, 9'000'000, 1, 0, true, true},    // a sure chance and enough won
        {101, 9'000'000, 0, 0, true, true},    // a chance of 0 still plays on the draw of 0
        {101, 9'000'000, 0, 1, true, false},   // and on no other
        {101, 9'000'000, 1, 99, true, true},   // a chance of 1 always plays
        {101, 9'000'000, 0.3, 30, true, true}, // 30 is at most 30
        {101, 9'000'000, 0.3, 31, true, false}, {101, 999, 1, 0, true, false}, // below the least win of the voice
    };
    for (const auto& c : cases) {
        sounds.clear();
        // Takes away the panel of the case before, which the lookup by tag would otherwise find
        // again.
        result->removeAllChildren();
        nextRandom = c.random;
        bets::BetPlayer winner;
        winner.userId = c.userId;
        winner.nickname = "大赢家";
        winner.gold = c.won;
        result->showBigWin(winner, BigWinVoice{c.chance, 1'000});
        auto* panel = result->getChildByTag<YBaoBigWin>(YBaoResultLayer::Tag::BigWin);
        EXPECT_EQ(panel != nullptr, c.panel) << c.userId << " " << c.random;
        // Matches by prefix, so it does not matter which of the voices was picked.
        const bool voice = std::any_of(sounds.begin(), sounds.end(), [](const std::string& name) {
            return name.rfind("ybao/bigwin_hongbao", 0) == 0;
        });
        EXPECT_EQ(voice, c.voice) << c.userId << " " << c.chance << " " << c.random;
        if (panel) {
            EXPECT_EQ(panel->winner().gold, c.won);
        }
    }
}

} // namespace
} // namespace hall::dice
