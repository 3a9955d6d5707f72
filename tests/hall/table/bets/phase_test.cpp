// The wheel's and the dice table's phase layers on the offscreen surface with the built pictures: what each clock
// shows and sounds second by second in either phase, the dice table's betting voice at its cue, the wheel's banner
// only for a phase seen from its first second, and the moment each banner tells its table.
#include <gtest/gtest.h>

#include <eng/sprite/SpriteFrame.h>
#include <eng/text/BitmapLabel.h>

#include "../../dialogs/DialogFixture.h"
#include "dice/view/desk/YBaoPhaseLayers.h"
#include "utils/audio/Audio.h"
#include "wheel/view/desk/BenzPhaseLayers.h"

namespace hall::bets {
namespace {

class PhaseLayerTest : public hall::testing::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        for (const char* sheet : {"ttz_base.plist", "ttz_game_sub.plist", "benz.plist", "ybao.plist", "com_res.plist"})
            eng::SpriteFrameCache::instance().addSpriteFramesWithFile(sheet);
        Audio::getInstance()->setPlayHookForTests([this](const std::string& name) { played.push_back(name); });
    }
    void TearDown() override {
        Audio::getInstance()->setPlayHookForTests(nullptr);
        DialogTest::TearDown();
    }
    template <class Layer>
    Layer& add(eng::RefPtr<Layer> layer) {
        EXPECT_NE(layer, nullptr);
        scene_->addChild(layer);
        return *layer;
    }
    static std::string shown(const PhaseClock& clock) {
        auto* label = dynamic_cast<eng::BitmapLabel*>(clock.digits());
        return label ? label->getText() : "gone";
    }
    std::vector<std::string> played;
};

// What one second of a clock shows and what it plays.
struct Second {
    const char* shown;
    std::vector<std::string> sounds;
};

TEST_F(PhaseLayerTest, TheWheelClockCountsTwoLessPulsesItsLastBettingSecondsAndGoesOneTickAfterNought) {
    auto& clock = add(wheel::BenzTimeLayer::create());
    const std::pair<bool, std::vector<Second>> cases[] = {
        {true,
         {{"4", {}},
          {"3", {"ttz_time_run"}},
          {"2", {"ttz_time_run"}},
          {"1", {"ttz_time_run"}},
          {"0", {"ttz_time_run"}},
          {"gone", {"ttz_time_out"}}}},
        {false, {{"4", {}}, {"3", {}}, {"2", {}}, {"1", {}}, {"0", {}}, {"gone", {}}}},
    };
    for (const auto& [betting, seconds] : cases) {
        if (betting)
            clock.showXZTime(7);
        else
            clock.showKPTime(7);
        EXPECT_EQ(shown(clock), "5");
        ASSERT_NE(clock.words(), nullptr);
        EXPECT_EQ(clock.words()->describe(), betting ? "sgj_nz_sj_1.png" : "sgj_nz_sj_2.png");
        step(0.1f); // off the tick's edge
        for (const Second& second : seconds) {
            played.clear();
            step(1.0f);
            EXPECT_EQ(shown(clock), second.shown) << betting;
            EXPECT_EQ(played, second.sounds) << betting << " at " << second.shown;
        }
        EXPECT_FALSE(clock.showing());
        EXPECT_EQ(clock.kind(), PhaseKind::None);
    }
}

TEST_F(PhaseLayerTest, TheDiceClockShowsItsSecondsCallsForBetsAtItsCueAndANewCountReplacesTheOld) {
    auto& clock = add(dice::YBaoTimeLayer::create());
    clock.showXZTime(10);
    EXPECT_EQ(shown(clock), "10");
    ASSERT_NE(clock.words(), nullptr);
    EXPECT_EQ(clock.words()->describe(), "yb_nz_qxz.png");
    step(0.1f);
    // One voice line 2 to 4 seconds in.
    std::vector<std::string> voices;
    for (int second = 1; second <= 5; ++second) {
        played.clear();
        step(1.0f);
        for (const std::string& sound : played)
            if (sound.rfind("ybao/xz", 0) == 0) voices.push_back(std::to_string(second) + " " + sound);
    }
    ASSERT_EQ(voices.size(), 1u);
    const int at = voices.front()[0] - '0';
    EXPECT_GE(at, 2);
    EXPECT_LE(at, 4);
    const int variant = std::stoi(voices.front().substr(std::string("1 ybao/xz").size()));
    EXPECT_GE(variant, 1);
    EXPECT_LE(variant, 7);

    // The reveal: its word, no sound at all, and gone below 0.
    clock.showKPTime(2);
    EXPECT_EQ(clock.words()->describe(), "yb_nz_qdd.png");
    played.clear();
    step(3.0f);
    EXPECT_TRUE(played.empty()) << played.front();
    EXPECT_FALSE(clock.showing());
}

TEST_F(PhaseLayerTest, TheWheelBannerShowsOnlyForAPhaseSeenFromItsFirstSecond) {
    auto& tip = add(wheel::BenzTipLayer::create());
    std::vector<PhaseKind> told;
    tip.setClosed([&](PhaseKind kind) { told.push_back(kind); });

    tip.showXZTip({.total = 15, .left = 12});
    tip.showKPTip({.total = 10, .left = 9});
    EXPECT_FALSE(tip.showing());
    step(2.5f);
    EXPECT_TRUE(told.empty()) << "a phase joined late shows no banner and runs nothing";

    tip.showKPTip({.total = 10, .left = 10});
    EXPECT_TRUE(tip.showing());
    EXPECT_EQ(played.back(), "ttz_xz_tip_3");
    step(1.7f);
    EXPECT_TRUE(told.empty());
    step(0.2f);
    // The wheel runs as the banner starts to close, while the strip still shrinks.
    ASSERT_EQ(told, std::vector<PhaseKind>{PhaseKind::Reveal});
    EXPECT_TRUE(tip.showing());
    step(0.5f);
    EXPECT_FALSE(tip.showing());
    EXPECT_EQ(tip.kind(), PhaseKind::Reveal);
}

TEST_F(PhaseLayerTest, TheDiceBannerTellsItsTableOnlyOnceTheStripHasGone) {
    auto& tip = add(dice::YBaoTipLayer::create());
    std::vector<PhaseKind> told;
    tip.setClosed([&](PhaseKind kind) { told.push_back(kind); });
    tip.showXZTip();
    EXPECT_EQ(played.back(), "ybao/xzTip");
    shoot();
    step(2.0f);
    EXPECT_TRUE(told.empty());
    step(0.4f);
    EXPECT_EQ(told, std::vector<PhaseKind>{PhaseKind::Betting});
    EXPECT_FALSE(tip.showing());
    // A new banner cuts the old one off: only the second tells.
    told.clear();
    tip.showXZTip();
    step(1.0f);
    tip.showKPTip();
    step(2.6f);
    EXPECT_EQ(told, std::vector<PhaseKind>{PhaseKind::Reveal});
}

} // namespace
} // namespace hall::bets
