// The dice table on its real layer and logic: nothing passes before its start, the back key's order, the round from
// the cup's roll through its banner to the betting clock, the stop banner leading to the reveal's clock and dice,
// the roll strip and the history it opens, the multipliers on the cloth, and the whole table looked at.
#include <eng/action/Animation.h>
#include <eng/base/Log.h>
#include <eng/sprite/SpriteFrame.h>

#include "dice/protocol/MessageIds.h"
#include "dice/scene/YBaoScene.h"
#include "hall/support/AreaLayerFixture.h"
#include "table/bets/widgets/MenuBar.h"

namespace hall::dice {
namespace {

using hall::testing::kTableMe;
constexpr std::int32_t kBanker = 6001;

class DiceLayerTest : public hall::testing::AreaLayerTest<YBaoScene, YBaoLayer, GameScreen::Dice> {
protected:
    using Tag = YBaoLayer::Tag;

    std::unique_ptr<YBaoLogic> makeLogic(DiceTableView& view, bets::RoomSetup setup) override {
        return std::make_unique<YBaoLogic>(view, std::move(setup), [](std::uint32_t) { return 0u; });
    }
    static BZWUserData user(std::int32_t id, std::int64_t gold = 100000) {
        BZWUserData p;
        p.userId = id;
        p.nickname = "玩家";
        p.gold = gold;
        return p;
    }
    void logIn() {
        send(Msg::kLoginSuccess,
             MSG_SC_YBao_UserGameInfo{.userId = kTableMe, .nickname = "我", .gems = 20, .gold = 50000, .vipLevel = 2});
        send(Msg::kLoginFinish, bets::WordAt<0>{77});
        send(Msg::kLimits, bets::AreaLimits{.bankerMinGold = 2000000, .betCap = 500000, .betMinGold = 1000});
        send(Msg::kCarConfig,
             MSG_SC_YBao_ChipConfig{.chips = {100, 500, 1000, 2000, 5000},
                                    .multipliers = {1, 24, 1, 50, 18, 14, 12, 8, 6, 6, 6, 6, 8, 12, 14, 18, 50}});
    }
    void betting(std::int32_t left = 20) {
        send(Msg::kStartXZ,
             MSG_SC_YBao_XZData{.stage = 1, .totalSeconds = 20, .leftSeconds = left, .banker = user(kBanker, 9000000)});
    }
    void reveal(std::array<std::int32_t, 3> dice, std::int32_t left = 18, BZWUserData bigWinner = {}) {
        send(Msg::kKaiPai, MSG_SC_YBao_KPData{.stage = 2,
                                              .totalSeconds = 18,
                                              .leftSeconds = left,
                                              .banker = user(kBanker, 9000000),
                                              .bigWinner = bigWinner,
                                              .dice = dice});
    }
    YBaoLogicLayer& working() const { return *layer()->getYBaoLogicLayer(); }
    // Steps until the condition holds, for at most `seconds`.
    template <class Condition>
    bool within(float seconds, Condition holds) {
        for (float waited = 0; waited < seconds; waited += 0.1f) {
            if (holds()) return true;
            step(0.1f);
        }
        return holds();
    }
};

TEST_F(DiceLayerTest, NothingPassesBeforeTheStartAndTheBackKeyThenClosesPopUpsBeforeItAsksToLeave) {
    makeScene();
    step(0.05f);
    backKey();
    EXPECT_EQ(dialog(), nullptr);
    YBaoLayer& table = startedTable();
    EXPECT_TRUE(logic().getIsInitYBaoFinish());
    logIn();
    table.showHistoryLayer();
    table.showHelpLayer();
    backKey();
    EXPECT_EQ(child(Tag::History), nullptr);
    EXPECT_EQ(child(Tag::Help), nullptr);
    EXPECT_EQ(dialog(), nullptr);
    backKey();
    EXPECT_TRUE(dialogSays("game_quit_tips"));
}

TEST_F(DiceLayerTest, AFreshBettingStageRollsTheCupThenItsBannerStartsTheClockSixSecondsShort) {
    startedTable();
    logIn();
    betting();
    // The cloth tilts away while the cup is shaken.
    step(0.3f);
    EXPECT_GT(layer()->getGround()->cloth()->getScaleX(), 1) << "the roll grows the cloth";
    ASSERT_TRUE(within(8, [&] { return working().getYBaoTipLayer()->showing(); })) << "the banner after the roll";
    EXPECT_TRUE(heard("ybao/xzTip"));
    EXPECT_FALSE(working().getYBaoTimeLayer()->showing());
    ASSERT_TRUE(within(3, [&] { return working().getYBaoTimeLayer()->showing(); }));
    EXPECT_EQ(working().getYBaoTimeLayer()->count(), 14);
    EXPECT_EQ(working().getYBaoTimeLayer()->words()->describe(), "yb_nz_qxz.png");
    shoot();
}

TEST_F(DiceLayerTest, JoiningMidBettingStartsTheClockAtOnceAndTheStopBannerLeadsToTheReveal) {
    startedTable();
    logIn();
    betting(12);
    EXPECT_TRUE(working().getYBaoTimeLayer()->showing());
    EXPECT_EQ(working().getYBaoTimeLayer()->count(), 10);
    EXPECT_FALSE(working().getYBaoTipLayer()->showing());
    reveal({1, 2, 3});
    EXPECT_TRUE(working().getYBaoTipLayer()->showing());
    step(2.5f);
    EXPECT_FALSE(working().getYBaoTipLayer()->showing());
    // The reveal's clock shows four seconds less than the record, and the dice come out.
    EXPECT_EQ(working().getYBaoTimeLayer()->words()->describe(), "yb_nz_qdd.png");
    EXPECT_LE(working().getYBaoTimeLayer()->count(), 14);
    EXPECT_GE(working().getYBaoTimeLayer()->count(), 13);
    ASSERT_TRUE(working().getYBaoResultLayer()->outcome().has_value());
    EXPECT_EQ(working().getYBaoResultLayer()->getPointSum(), 6);
    step(2.0f);
    shoot();
}

TEST_F(DiceLayerTest, TheRoundsBigWinnerComesUpAfterTheSettlingOnlyForAPlayer) {
    for (const std::int32_t winner : {100, 101}) {
        SCOPED_TRACE(winner);
        startedTable();
        logIn();
        betting(12);
        reveal({2, 5, 6}, 18, user(winner, 250000));
        YBaoResultLayer& result = *working().getYBaoResultLayer();
        const bool shown = within(15, [&] { return result.getChildByTag(YBaoResultLayer::Tag::BigWin) != nullptr; });
        EXPECT_EQ(shown, winner == 101);
        if (shown) shoot();
    }
}

// When the dice have landed the small dealer laughs if the banker takes all; else she waits, and a house banker who
// lost sighs when the room's chance lets him while a player banker never does. Each case has a table of its own:
// the cloth keeps the last round's winners until the next reveal lands, so a reused table would be looked at before
// its dice are down.
TEST_F(DiceLayerTest, TheDealerLaughsWhenTheBankerTakesAllAndAHouseBankerSighsAtALoss) {
    struct Case {
        const char* what;
        std::int32_t banker, bankerResult, takesAll;
        std::uint32_t chance;
        const char* voice; // "" for none
        const char* dealer;
    };
    const Case cases[] = {
        {"the banker takes all", kBanker, 9000, 1, 1, "ybao/laugh", YBaoHuman::kLaugh},
        {"a house banker loses", 50, -700, 0, 1, "ybao/lose", YBaoHuman::kWait},
        {"the house's banker 100 loses", 100, -700, 0, 1, "", YBaoHuman::kWait},
        {"a house banker wins", 50, 700, 0, 1, "", YBaoHuman::kWait},
        {"a player banker loses", kBanker, -700, 0, 1, "", YBaoHuman::kWait},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (scene) scene->removeFromParent();
        scene = nullptr;
        startedTable();
        logIn();
        MSG_GC_YBao_GameRoomOtherCfg config;
        config.bankerLossVoiceChance = c.chance;
        send(Msg::kRoomConfig, config);
        betting(12);
        played.clear();
        send(Msg::kKaiPai, MSG_SC_YBao_KPData{.stage = 2,
                                              .totalSeconds = 18,
                                              .leftSeconds = 18,
                                              .banker = user(c.banker, 9000000),
                                              .dice = {2, 3, 4},
                                              .bankerResult = c.bankerResult,
                                              .bankerTakesAll = c.takesAll});
        // The dice land on the cloth, whose winning areas then blink.
        ASSERT_TRUE(within(10, [&] { return working().getYBaoChipXZLayer()->winners().first >= 0; }));
        auto voiced = [&](const std::string& prefix, int variants) {
            for (int i = 1; i <= variants; ++i)
                if (heard(prefix + std::to_string(i))) return true;
            return false;
        };
        const std::string voice = c.voice;
        EXPECT_EQ(voiced("ybao/laugh", 3), voice == "ybao/laugh");
        EXPECT_EQ(voiced("ybao/lose", 2), voice == "ybao/lose");
        EXPECT_EQ(working().getYBaoHuman()->playing(), c.dealer);
    }
}

// My bet of 1000 on small wins 1000 more: the server tells 51000 after the reveal, before or after the dice are
// down. My seat holds back my bet on the cloth and the round's result until the count-up gives them back, so that it
// shows 49000 and counts up to 51000 without passing it.
TEST_F(DiceLayerTest, MyGoldAfterTheRevealHoldsBackMyBetsOnTheClothAndTheResult) {
    for (const bool afterLanding : {false, true}) {
        SCOPED_TRACE(afterLanding ? "told after the dice are down" : "told at the reveal");
        if (scene) scene->removeFromParent();
        scene = nullptr;
        startedTable();
        logIn();
        const std::string sets = R"({"num":1,"1":[0,0,0,1,2,3,4,2]})";
        receive(Msg::kChipSets, net::Bytes(sets.begin(), sets.end()));
        betting(12);
        send(Msg::kXZResult, MSG_SC_YBao_UserXZResult{.area = 0, .userId = kTableMe, .amount = 1000});
        MSG_SC_YBao_KPData won{.stage = 2,
                               .totalSeconds = 18,
                               .leftSeconds = 18,
                               .banker = user(kBanker, 9000000),
                               .dice = {1, 2, 3},
                               .myTotal = 1000};
        won.myBets[0] = 1000;
        won.myNet[0] = 1000;
        send(Msg::kKaiPai, won);
        YBaoPlayerLayer& seats = *working().getYBaoPlayerLayer();
        YBaoChipXZLayer& cloth = *working().getYBaoChipXZLayer();
        if (afterLanding) {
            ASSERT_TRUE(within(10, [&] { return cloth.winners().first >= 0; }));
        }
        send(Msg::kGoldGemChange, bets::GemGoldChange{.userId = kTableMe, .gems = 20, .gold = 51000});
        EXPECT_EQ(seats.getOwnGold(), 49000);
        std::int64_t most = seats.getOwnGold();
        const bool counted = within(15, [&] {
            most = std::max(most, seats.getOwnGold());
            return cloth.countTicks() >= bets::kCountUpTicks;
        });
        EXPECT_TRUE(counted);
        EXPECT_EQ(most, 51000);
        EXPECT_EQ(seats.getOwnGold(), 51000);
        EXPECT_EQ(UserData::getInstance()->getGold(), 51000) << "the hall keeps the gold the server told";
        // Nothing is held back once the round is counted: a later word of my gold shows whole.
        send(Msg::kGoldGemChange, bets::GemGoldChange{.userId = kTableMe, .gems = 20, .gold = 51500});
        EXPECT_EQ(seats.getOwnGold(), 51500);
    }
}

// The table gives its sheets back as it is left, and from then on nothing of it may build a picture: the betting
// banner that was closing must not start the clock from sheets that are gone.
TEST_F(DiceLayerTest, NothingOfTheTableBuildsAfterItGaveItsSheetsBack) {
    YBaoLayer& table = startedTable();
    logIn();
    betting();
    ASSERT_TRUE(within(8, [&] { return working().getYBaoTipLayer()->showing(); }));
    const std::int64_t missing = eng::missingResourceCount();
    table.exitGameEnd();
    EXPECT_FALSE(eng::SpriteFrameCache::instance().isSheetLoaded("ybao.plist"));
    step(4.0f);
    EXPECT_FALSE(working().getYBaoTimeLayer()->showing());
    EXPECT_EQ(eng::missingResourceCount(), missing);
}

// A table that comes in while the one it replaces still lives (leaving for another dice table) shares its sheets and
// animations: the old table's going leaves them to the new one, and they go with the last of the two.
TEST_F(DiceLayerTest, ATableThatComesInBeforeTheOldOneGoesKeepsTheSheets) {
    startedTable();
    eng::RefPtr<YBaoLayer> old(layer());
    scene->enterGame();
    ASSERT_NE(layer(), old.get());
    startedTable();
    const std::int64_t missing = eng::missingResourceCount();
    old = nullptr;
    EXPECT_TRUE(eng::SpriteFrameCache::instance().isSheetLoaded("ybao.plist"));
    EXPECT_TRUE(eng::SpriteFrameCache::instance().isSheetLoaded("benz.plist"));
    EXPECT_NE(eng::AnimationCache::instance().getAnimation(YBaoHuman::kWait), nullptr);
    logIn();
    betting(12);
    EXPECT_TRUE(working().getYBaoTimeLayer()->showing());
    EXPECT_EQ(eng::missingResourceCount(), missing);
    scene->removeFromParent();
    scene = nullptr;
    EXPECT_FALSE(eng::SpriteFrameCache::instance().isSheetLoaded("ybao.plist"));
    EXPECT_EQ(eng::AnimationCache::instance().getAnimation(YBaoHuman::kWait), nullptr);
}

TEST_F(DiceLayerTest, TheHistoryFillsTheStripAndTheStripOpensTheFullHistory) {
    YBaoLayer& table = startedTable();
    logIn();
    receive(Msg::kHistory, MSG_SC_YBao_History::write({{1, 2, 3}, {6, 6, 6}, {4, 5, 6}}));
    YBaoGround& ground = *table.getGround();
    ASSERT_EQ(ground.shownRolls(), 3u);
    EXPECT_EQ(ground.roll(0)->describe(), "yb_bj_zs_02.png");
    EXPECT_EQ(ground.roll(1)->describe(), "yb_bj_zs_03.png");
    // The touch area over the strip.
    tap(eng::Vec2{200, table.visibleSize().height - 30});
    ASSERT_NE(child(Tag::History), nullptr);
    shoot();
}

TEST_F(DiceLayerTest, TheRoomsMultipliersReplaceTheDefaultsOnTheCloth) {
    YBaoLayer& table = startedTable();
    auto shown = [&](int area) {
        auto* label = table.getGround()->cloth()->getChildByTag<eng::BitmapLabel>(YBaoGround::kFirstMultiplier + area);
        return label ? label->getText() : "none";
    };
    EXPECT_EQ(shown(1), "35");
    logIn();
    EXPECT_EQ(shown(1), "24");
    EXPECT_EQ(shown(16), "50");
}

} // namespace
} // namespace hall::dice
