// The dice table on its real layer and logic: nothing passes before its start, the back key's order, the round from
// the cup's roll through its banner to the betting clock, the stop banner leading to the reveal's clock and dice,
// the roll strip and the history it opens, the multipliers on the cloth, and the whole table looked at.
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
// lost sighs when the room's chance lets him (a chance of 0 keeps him silent) while a player banker never does.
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
        {"a house banker wins", 50, 700, 0, 1, "", YBaoHuman::kWait},
        {"a player banker loses", kBanker, -700, 0, 1, "", YBaoHuman::kWait},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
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
