// The betting tables' widgets on the offscreen surface with the built pictures: the banker queue's condition line
// and short gold, the round clock's rules, the banners' timings, the gold rain's stages and distances, the wait tip
// and the big winner's threshold.
#include <gtest/gtest.h>

#include <eng/sprite/SpriteFrame.h>
#include <eng/text/AtlasLabel.h>

#include "../../dialogs/DialogFixture.h"
#include "../../support/NodeFinders.h"
#include "table/bets/widgets/BettingBanner.h"
#include "table/bets/widgets/BigWinnerPanel.h"
#include "table/bets/widgets/DeskClock.h"
#include "table/bets/widgets/GoldRain.h"
#include "table/bets/widgets/QueueTexts.h"
#include "table/bets/widgets/WaitTip.h"
#include "utils/audio/Audio.h"
#include "utils/ui/AnimatePacker.h"

namespace hall::bets {
namespace {

// Integer division drops what is left below ten thousand, so 15000 reads 1万. Above a hundred
// million the rest follows in 万: 250000000 is 2亿 plus 50000000 / 10000 = 5000万. An exact 300000000
// gets no 万 part at all.
TEST(QueueTexts, TheConditionLineCountsInTenThousandsAndHundredMillions) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "申请上庄条件：0金币"},           {9999, "申请上庄条件：9999金币"},
        {15000, "申请上庄条件：1万金币"},     {250000000, "申请上庄条件：2亿5000万金币"},
        {300000000, "申请上庄条件：3亿金币"}, {3000000000LL, "申请上庄条件：30亿金币"},
    };
    for (const auto& [least, text] : cases) EXPECT_EQ(bankerConditionText(least), text) << least;
}

// Commas last up to 99,999. From 100000 the amount is divided by ten thousand, and from 100000000
// by a hundred million, with the remainder cut and not rounded: 1234567 gives 123w and 99999999
// stays at 9999w. 6000000000 would not fit in 32 bits, so it also proves the sum stays 64 bits
// wide.
TEST(QueueTexts, TheShortGoldGroupsSmallAmountsAndCutsLargeOnes) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {98765, "98,765"}, {99999, "99,999"},     {100000, "10w"},       {1234567, "123w"}, {99999999, "9999w"},
        {100000000, "1y"}, {3000000000LL, "30y"}, {6000000000LL, "60y"}, {0, "0"},
    };
    for (const auto& [gold, text] : cases) EXPECT_EQ(queueGoldText(gold), text) << gold;
}

// Shared ground for the widget tests: it loads the pictures and the coin animation that the
// widgets look up by name, and records each sound name reported by the play hook instead of
// listening for audio.
class BetWidgetTest : public hall::testing::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // A skip or a fatal failure in the base SetUp only returns from that function, so it has
        // to be asked about here before anything is loaded on top of it.
        if (IsSkipped() || HasFatalFailure()) return;
        for (const char* sheet : {"ttz_base.plist", "ttz_game_sub.plist"})
            eng::SpriteFrameCache::instance().addSpriteFramesWithFile(sheet);
        AnimatePacker::getInstance()->loadAnimations("action/goldFall/gold_fall.xml");
        // The hook captures this fixture, while the Audio instance outlives it. TearDown must
        // therefore take the hook off, or a later sound would write into a destroyed vector.
        Audio::getInstance()->setPlayHookForTests([this](const std::string& name) { played.push_back(name); });
    }
    void TearDown() override {
        Audio::getInstance()->setPlayHookForTests(nullptr);
        DialogTest::TearDown();
    }
    std::size_t heard(const std::string& sound) const {
        return static_cast<std::size_t>(std::count(played.begin(), played.end(), sound));
    }
    // Names in the order they were played. Nothing empties the list within a test, so each count
    // from heard() is a running total since SetUp.
    std::vector<std::string> played;
};

class DeskClockTest : public BetWidgetTest {
protected:
    eng::RefPtr<DeskClock> makeClock() {
        eng::RefPtr<DeskClock> made = DeskClock::create({.picture = "ttz_clock.png",
                                                         .atlas = "fonts/ttz_num_clock.png",
                                                         .cellWidth = 15,
                                                         .cellHeight = 20,
                                                         .digitsY = 31,
                                                         .tickSound = "ttz_time_run",
                                                         .lastSound = "ttz_time_out"});
        // The lambda reads the flag each time the clock asks, so a test can switch phases by
        // setting betting without building a new clock.
        made->setWarns([this] { return betting; });
        made->setHome({210, 275});
        scene_->addChild(made);
        return made;
    }
    // A missing or differently typed digits node gives an empty string, which fails the text
    // comparison instead of crashing on a null pointer.
    std::string shown(const DeskClock& clock) const {
        auto* digits = dynamic_cast<eng::AtlasLabel*>(clock.digits());
        return digits ? digits->getText() : "";
    }
    bool betting = true;
};

TEST_F(DeskClockTest, ItWarnsOnlyInTheBettingPhaseFromThreeSecondsDownAndRingsOnceAtNought) {
    eng::RefPtr<DeskClock> clock = makeClock();
    betting = false;
    clock->setTimeClock(5);
    // 5.2 seconds carry the count past all five ticks, so the silence covers the warning seconds
    // as well as the final ring.
    step(5.2f);
    EXPECT_EQ(shown(*clock), "00");
    EXPECT_TRUE(played.empty());
    EXPECT_FLOAT_EQ(clock->digits()->getScale(), 1);

    betting = true;
    clock->setTimeClock(5);
    step(1.1f); // 4: still quiet
    EXPECT_EQ(heard("ttz_time_run"), 0u);
    step(1.0f); // 3
    EXPECT_EQ(heard("ttz_time_run"), 1u);
    step(0.05f);
    EXPECT_GT(clock->digits()->getScale(), 1.1f) << "the number pulses";
    // 5.15 seconds in all: the ticks for 2 and 1 join the one for 3, which makes three, and nought
    // plays the last sound instead of a fourth tick.
    step(3.0f);
    EXPECT_EQ(heard("ttz_time_run"), 3u);
    EXPECT_EQ(heard("ttz_time_out"), 1u);
    EXPECT_FALSE(clock->running());
    // Two more seconds would show a count that runs on below nought or rings again.
    step(2.0f);
    EXPECT_EQ(heard("ttz_time_out"), 1u);
}

TEST_F(DeskClockTest, ACountPastNinetyNineStopsItWhereItStandsAndAnyCountBringsItHome) {
    eng::RefPtr<DeskClock> clock = makeClock();
    clock->setTimeClock(12);
    step(2.1f);
    EXPECT_EQ(shown(*clock), "10");
    clock->standAt({480, 195});
    EXPECT_TRUE(clock->isAway());
    // The clock has two digits, so 120 is not shown: the running count stops and the old number
    // stays. The call still sends the clock home from where standAt put it.
    clock->setTimeClock(120);
    EXPECT_FALSE(clock->running());
    EXPECT_EQ(shown(*clock), "10");
    step(0.2f);
    EXPECT_FALSE(clock->isAway());
    EXPECT_EQ(clock->getPosition(), eng::Vec2(210, 275));
    // Had the old count of 12 survived, the digits would have gone down to 08 by now.
    step(2.0f);
    EXPECT_EQ(shown(*clock), "10");
    clock->clear();
    EXPECT_EQ(shown(*clock), "00");
}

class BannerTest : public BetWidgetTest {};

TEST_F(BannerTest, TheBannerSweepsInPlaysItsCuesAndTellsTheTableAsItCloses) {
    eng::RefPtr<BettingBanner> banner = BettingBanner::create();
    scene_->addChild(banner);
    // The words start at opacity 80 and take 0.3 s to come in. The second cue falls at 0.5 s and
    // the hold ends at 1.7 s; the steps below land just before or just after these moments.
    const BannerShow show{.words = "ttz_ts_01.png",
                          .wordsOpacity = 80,
                          .wordsIn = 0.3f,
                          .wordsInEased = true,
                          .cues = {{0, "ttz_xz_tip"}, {0.5f, "ttz_xz_tip_2"}},
                          .hold = 1.7f};
    int told = 0;
    banner->show(show, [&] { ++told; });
    // A cue at 0 sounds within show() itself, before the scheduler has moved.
    EXPECT_EQ(heard("ttz_xz_tip"), 1u);
    eng::Node* words = banner->getChildByTag(table::PlayTip::Tag::Words);
    ASSERT_NE(words, nullptr);
    EXPECT_EQ(words->getOpacity(), 80);
    step(0.35f);
    EXPECT_EQ(words->getOpacity(), 255);
    EXPECT_NEAR(words->getPositionX(), 400, 1);
    step(0.2f);
    EXPECT_EQ(heard("ttz_xz_tip_2"), 1u);
    // 1.65 s in all, just short of the 1.7 s hold, so the table must not have been told yet.
    step(1.1f);
    EXPECT_EQ(told, 0);
    step(0.1f); // 1.75 s
    EXPECT_EQ(told, 1);
    // By default the callback comes at the end of the hold, while the strip is still closing.
    // Being told does not mean that the banner's children are gone.
    EXPECT_TRUE(banner->showing());
    step(0.5f);
    EXPECT_FALSE(banner->showing());
    EXPECT_EQ(banner->getChildrenCount(), 0u);

    // A banner that tells the table once its strip is gone.
    BannerShow late = show;
    late.toldAfterStrip = true;
    banner->show(late, [&] { ++told; });
    // Past the hold again, but the count stays at 1 from the first banner: with toldAfterStrip the
    // call waits until the strip has closed, which the next half second covers.
    step(1.8f);
    EXPECT_EQ(told, 1);
    step(0.5f);
    EXPECT_EQ(told, 2);
}

class GoldRainTest : public BetWidgetTest {
protected:
    // Replaces chance with a fixed list of draws, repeated from the start when it runs out. The
    // list and the index are shared pointers, so copies of the lambda move one common position.
    // The list must not be empty, because its size is the divisor.
    eng::RefPtr<GoldRain> makeRain(std::vector<std::uint32_t> draws) {
        eng::RefPtr<GoldRain> rain = GoldRain::create();
        auto queue = std::make_shared<std::vector<std::uint32_t>>(std::move(draws));
        auto next = std::make_shared<std::size_t>(0);
        rain->setRandom([queue, next] { return (*queue)[(*next)++ % queue->size()]; });
        scene_->addChild(rain);
        return rain;
    }
    // Adds up the comparisons as 0 or 1. The big coin carries another tag, so it is not counted
    // among the small ones.
    std::size_t coins(const GoldRain& rain) const {
        std::size_t count = 0;
        for (const auto& node : rain.getChildren()) count += node->getTag() == GoldRain::kCoinTag;
        return count;
    }
};

TEST_F(GoldRainTest, ABigCoinDropsBurstsIntoSixteenAndTheCheerTakesThemAway) {
    eng::RefPtr<GoldRain> rain = makeRain({1});
    rain->start();
    step(0.45f);
    EXPECT_EQ(rain->getChildrenCount(), 0u);
    step(0.1f);
    ASSERT_NE(rain->getChildByTag(GoldRain::kBigCoinTag), nullptr);
    // Each stage starts on the frame after the one before ends: a frame or two late at 30 frames a second.
    step(0.2f); // 0.75 s
    EXPECT_NE(rain->getChildByTag(GoldRain::kBigCoinTag), nullptr);
    step(0.2f); // 0.95 s
    EXPECT_EQ(rain->getChildByTag(GoldRain::kBigCoinTag), nullptr);
    EXPECT_EQ(coins(*rain), 16u);
    EXPECT_EQ(heard("ttz_my_gold"), 1u);
    step(0.4f); // 1.35 s
    EXPECT_EQ(coins(*rain), 16u);
    step(0.25f); // 1.6 s: the cheer, a draw of 1 its first line
    EXPECT_EQ(heard("ttz_player_voice_1"), 1u);
    EXPECT_EQ(rain->getChildrenCount(), 0u);
}

TEST_F(GoldRainTest, ASecondPacketStartsTheRainAgainAndOnlyOneCheerRings) {
    eng::RefPtr<GoldRain> rain = makeRain({2});
    rain->start();
    step(0.2f);
    rain->start();
    // The second start came at 0.2 s, so its burst is out but its cheer is not due. Sixteen coins,
    // not thirty-two, show that the first rain was dropped.
    step(1.3f); // 1.5 s after the first start, when the first rain would have cheered
    EXPECT_EQ(coins(*rain), 16u);
    EXPECT_EQ(heard("ttz_my_gold"), 1u);
    step(0.4f);
    // The whole list is compared, so an extra burst or cheer left over from the first start would
    // fail here.
    EXPECT_EQ(played, (std::vector<std::string>{"ttz_my_gold", "ttz_player_voice_2"}));
}

TEST_F(GoldRainTest, ACoinOvershootsByItsDrawOrHopsHalfway) {
    eng::RefPtr<GoldRain> rain = makeRain({0});
    const eng::Vec2 middle = rain->middle();
    const eng::Vec2 target = GoldRain::kTargets[4]; // (-270, 8) from the middle
    // A draw, the share of the target's distance the coin covers, and its flight time.
    struct Case {
        std::uint32_t b;
        float reach;
        float seconds;
    };
    // Reach and time both hang on the draw: 3 and 0 each go half way, yet take 0.35 s and 0.2 s.
    // For draw 7 the x offset is -270 * 1.4 = -378.
    const Case cases[] = {{7, 1.4f, 0.35f}, {1, 1.0f, 0.25f}, {4, 0.8f, 0.2f}, {3, 0.5f, 0.35f}, {0, 0.5f, 0.2f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.b);
        const eng::Vec2 end = rain->coinEnd(4, c.b);
        EXPECT_NEAR(end.x, middle.x + target.x * c.reach, 0.01f);
        EXPECT_NEAR(end.y, middle.y + target.y * c.reach, 0.01f);
        EXPECT_NEAR(GoldRain::flyTime(c.b), c.seconds, 1e-5f);
    }
    // The sixteen coins end where their draws say: with every draw 7 they overshoot by 1.4.
    eng::RefPtr<GoldRain> wide = makeRain({7});
    wide->goldFallEverywhere();
    // A draw of 7 flies for 0.35 s, so after 0.55 s the coins rest at their ends and have dimmed.
    step(0.55f);
    int checked = 0;
    for (const auto& node : wide->getChildren()) {
        if (node->getTag() != GoldRain::kCoinTag) continue;
        // The running number doubles as the target's index, so the coins must stand among the
        // children in the order of their targets.
        const eng::Vec2 expected = wide->coinEnd(checked, 7);
        EXPECT_NEAR(node->getPositionX(), expected.x, 0.5f);
        EXPECT_NEAR(node->getPositionY(), expected.y, 0.5f);
        EXPECT_EQ(node->getOpacity(), GoldRain::kDimmed);
        ++checked;
    }
    // Without this count the loop would pass even if no coin had been made.
    EXPECT_EQ(checked, 16);
}

class WaitTipTest : public BetWidgetTest {};

TEST_F(WaitTipTest, TheWaitCountsFromOneLessStaysAtNoughtAndASecondWaitKeepsTheFirst) {
    eng::RefPtr<WaitTip> tip = WaitTip::create();
    scene_->addChild(tip);
    // Looks the digits up afresh at each call, since removing the tip may take the node away;
    // "none" marks a missing label.
    auto shown = [&] {
        auto* digits = dynamic_cast<eng::AtlasLabel*>(tip->digits());
        return digits ? digits->getText() : std::string("none");
    };
    tip->showWaitTip(4);
    EXPECT_EQ(shown(), "3");
    step(1.05f);
    EXPECT_EQ(shown(), "2");
    // A second wait of 9 would show 8 if it were taken. The 2 proves that it is ignored while a
    // tip is up.
    tip->showWaitTip(9);
    EXPECT_EQ(shown(), "2");
    step(5.0f);
    EXPECT_EQ(shown(), "0");
    tip->removeWaitTip();
    EXPECT_FALSE(tip->showing());
    // Once removed, the tip accepts a new wait. A wait of 1 begins at nought and must not go
    // negative.
    tip->showWaitTip(1);
    EXPECT_EQ(shown(), "0");
    step(2.0f);
    EXPECT_EQ(shown(), "0");
}

class BigWinnerTest : public BetWidgetTest {};

TEST_F(BigWinnerTest, ThePanelShowsAPlayerAboveTheSystemIdsForItsFewSeconds) {
    eng::RefPtr<BigWinnerPanel> panel = BigWinnerPanel::create();
    scene_->addChild(panel);
    // 100 is the last system id: nothing is drawn and no sound is played, while 101 just below is
    // the first id that shows.
    panel->display({.userId = 100, .nickname = "系统", .gold = 5000});
    EXPECT_EQ(panel->getChildrenCount(), 0u);
    EXPECT_TRUE(played.empty());
    panel->display({.userId = 101, .nickname = "赢家", .faceId = 7, .gold = 1357800});
    EXPECT_EQ(heard("ttz_winner"), 1u);
    EXPECT_NE(hall::testing::findShown(panel.get(), "赢家"), nullptr);
    EXPECT_NE(panel->getChildByTag(BigWinnerPanel::kHead), nullptr) << "a face id past the stock shows the first";
    step(0.3f);
    EXPECT_NE(panel->getChildByTag(BigWinnerPanel::kAmount), nullptr);
    EXPECT_NE(hall::testing::findShown(panel.get(), "1357800"), nullptr);
    EXPECT_NE(panel->getChildByTag(BigWinnerPanel::kRaysTag), nullptr);
    // 3.9 s after display() the panel has removed its children by itself.
    step(3.6f);
    EXPECT_EQ(panel->getChildrenCount(), 0u);
}

} // namespace
} // namespace hall::bets
