// The wheel round's result: each kind's show with its pictures, sounds and voices, the round handed to the table,
// the biggest winner's panel as the table resets, and the gold dragon's shower of coins.
#include <gtest/gtest.h>

#include <eng/sprite/ProgressTimer.h>

#include "hall/wheel/view/WheelRingFixture.h"
#include "wheel/view/effects/BenzBigWin.h"
#include "wheel/view/effects/BenzGoldEffect.h"
#include "wheel/view/effects/BenzResultEffect.h"
#include "wheel/view/ring/BenzBgLayer.h"

namespace hall::wheel::testing {
namespace {

// Plays the round's result against a fake table that answers from plain fields and records what
// the effect asks of it. A test sets the host_ fields, calls showResultEffect, steps game time and
// reads the outcome from the effect's children by tag, the sounds in played_, the records in host_
// and the hook's steps_. One effect serves several shows in a row, so many checks also prove that
// a new show clears what the last one left. A second fixture runs the coin shower alone with a
// fixed random draw, which makes each coin's path a matter of exact numbers.
class FakeResultHost : public BenzResultHost {
public:
    // Returned by reference, so a test can change the winner between two shows without building a
    // new host.
    const MSG_SC_BZBM_KPData& revealData() const override { return reveal; }
    bool isMeZJ() const override { return meBanker; }
    bool hasOwnBets() const override { return ownBets; }
    // Characters and winds have an area, every other kind gives nullopt. Type 3 starts at x = 210
    // + 72 * 2 = 354 and is 72 by 77, so its middle is (390, 198.5), the point the flying tile is
    // checked against.
    std::optional<eng::Rect> tileArea(CAR_TYPE type) const override {
        if (type >= 1 && type <= 4) return eng::Rect({210.0f + 72 * float(type - 1), 160}, {72, 77});
        if (type >= 17 && type <= 20) return eng::Rect({480.0f + 72 * float(type - 17), 160}, {72, 77});
        return std::nullopt;
    }
    void settle(CAR_TYPE type) override { settled.push_back(type); }
    // The two answers lie two seconds apart, so the moment the winner's panel opens tells which
    // value of bets the effect passed in.
    float resetAt(CAR_TYPE type, bool bets) const override {
        resetAsked.emplace_back(type, bets);
        return bets ? 9.5f : 7.5f;
    }
    int bombSeats() override { return seated; }
    eng::Node* shakeTarget() override { return shaken; }

    MSG_SC_BZBM_KPData reveal;
    bool meBanker = false, ownBets = false;
    int seated = 0;
    eng::Node* shaken = nullptr;
    std::vector<CAR_TYPE> settled;
    // Mutable because resetAt is const in the interface and still has to record its calls.
    mutable std::vector<std::pair<CAR_TYPE, bool>> resetAsked;
};

class ResultTest : public WheelRingFixture {
protected:
    static constexpr const char* kBankerAnimations = "action/ttzAction/ttz_tstp.xml";
    // The base goes first because it makes root_ and may skip the test. A skipped SetUp leaves
    // effect_ null, hence the same early return here.
    void SetUp() override {
        WheelRingFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        AnimatePacker::getInstance()->loadAnimations(kBankerAnimations);
        table_ = eng::Node::create();
        root_->addChild(table_);
        // The effect is a child of the node it shakes, so the show moves along with the table. The
        // host holds a bare pointer; table_ keeps the node alive.
        host_.shaken = table_.get();
        effect_ = BenzResultEffect::create(host_);
        ASSERT_NE(effect_, nullptr);
        effect_->setStepHook([this](BenzResultEffect::Step s) { steps_.push_back(s); });
        table_->addChild(effect_, 10);
    }
    void TearDown() override {
        AnimatePacker::getInstance()->freeAnimations(kBankerAnimations);
        WheelRingFixture::TearDown();
    }
    eng::Node* shown(int tag) const { return effect_->getChildByTag(tag); }
    // The three bombs share one tag, which a lookup by tag cannot count. Each comparison adds 0 or
    // 1.
    int countTagged(int tag) const {
        int n = 0;
        for (const auto& child : effect_->getChildren()) n += child->getTag() == tag;
        return n;
    }
    // Only the id varies, as it alone decides in these tests whether a panel opens. The gold stays
    // fixed so that the panel can be checked against it.
    void winner(std::int32_t id) {
        host_.reveal.bigWinner.userId = id;
        host_.reveal.bigWinner.nickname = "锦鲤大王";
        host_.reveal.bigWinner.gold = 1'280'000;
        host_.reveal.bigWinner.faceId = 1;
    }

    FakeResultHost host_;
    eng::RefPtr<eng::Node> table_;
    eng::RefPtr<BenzResultEffect> effect_;
    std::vector<BenzResultEffect::Step> steps_;
};

// No time passes between the call and the checks, so everything listed must be there at once. The
// case order matters too: 38 follows 20, so its absent tags also prove that the tile's frame and
// cover of the earlier show are gone.
TEST_F(ResultTest, EachKindPlaysItsOwnShowAndHandsTheRoundToTheTable) {
    using T = BenzResultEffect::Tag;
    const struct {
        CAR_TYPE type;
        // The whole list is compared, order and count included. It is empty for 49 and 50, whose
        // voices come only after some game time.
        std::vector<std::string> sounds;
        std::vector<int> pictures; // tags shown at once
        std::vector<int> absent;
    } cases[] = {
        {1, {"benz/benz_zjsg", "game_girl_wan_1"}, {T::kCoverTag, T::kRaysTag, T::kTileFrameTag}, {T::kTitleTag}},
        {4, {"benz/benz_zjsg", "game_girl_wan_4"}, {T::kTileFrameTag}, {T::kBannerTag}},
        {17, {"benz/benz_zjsg", "game_girl_feng_1"}, {T::kTileFrameTag}, {T::kTitleTag}},
        {20, {"benz/benz_zjsg", "game_girl_feng_4"}, {T::kTileFrameTag}, {T::kBarTag}},
        {38, {"game_girl_facai", "benz/benz_facai_jin"}, {T::kTitleTag, T::kBarTag}, {T::kTileFrameTag, T::kCoverTag}},
        {22, {"game_girl_facai_1", "benz/benz_facai_lv"}, {T::kTitleTag, T::kBarTag}, {T::kTileFrameTag}},
        {49, {}, {T::kBombTag, T::kBannerTag}, {T::kTileFrameTag, T::kTitleTag}},
        {50, {}, {T::kBannerTag}, {T::kBombTag, T::kTileFrameTag, T::kTitleTag}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        played_.clear();
        host_.settled.clear();
        effect_->showResultEffect(c.type);
        EXPECT_EQ(played_, c.sounds);
        for (int tag : c.pictures) EXPECT_NE(shown(tag), nullptr) << "tag " << tag;
        for (int tag : c.absent) EXPECT_EQ(shown(tag), nullptr) << "tag " << tag;
        EXPECT_EQ(host_.settled, std::vector<CAR_TYPE>{c.type});
    }
}

// The show is played twice: once to see the tile grow and be gone by 3.1 s, once to stop just
// short of its end and read where it has flown.
TEST_F(ResultTest, TheTileGrowsThenFliesToItsAreaAndGoes) {
    effect_->showResultEffect(3);
    eng::Node* frame = shown(BenzResultEffect::kTileFrameTag);
    ASSERT_NE(frame, nullptr);
    EXPECT_FLOAT_EQ(frame->getScale(), 0.2f);
    EXPECT_EQ(frame->getPosition(), eng::Vec2(400, 225));
    ASSERT_EQ(frame->getChildren().size(), 1u); // the lit tile on it, 10 above its middle
    EXPECT_EQ(frame->getChildren()[0]->getPosition().y, frame->getContentSize().height / 2 + 10);
    step(0.6f);
    EXPECT_NEAR(frame->getScale(), 1, 0.01);
    step(2.5f);
    EXPECT_EQ(shown(BenzResultEffect::kCoverTag), nullptr);
    EXPECT_EQ(shown(BenzResultEffect::kTileFrameTag), nullptr);
    // Just before it went it stood small over area 3.
    effect_->showResultEffect(3);
    // Looked up again, since the earlier pointer belongs to the first show's node, which has
    // already been removed.
    frame = shown(BenzResultEffect::kTileFrameTag);
    // Frames of 1/480 s let the test stop at 2.99 s with the tile still there; a coarse last frame
    // could step past its removal.
    fine(2.99f);
    EXPECT_NEAR(frame->getPosition().x, 210 + 72 * 2 + 36, 2);
    EXPECT_NEAR(frame->getPosition().y, 160 + 38.5, 2);
    EXPECT_NEAR(frame->getScale(), 0.5, 0.02);
}

// The gold dragon comes first on purpose: the next kind's check at 0.25 s fails if its shower
// outlives the show. The shower has to start between 0.25 s and 0.35 s.
TEST_F(ResultTest, OnlyTheGoldDragonShowers) {
    for (CAR_TYPE type : {38, 22, 1}) {
        SCOPED_TRACE(type);
        steps_.clear();
        effect_->showResultEffect(type);
        step(0.25f);
        EXPECT_EQ(shown(BenzResultEffect::kShowerTag), nullptr);
        step(0.1f);
        EXPECT_EQ(shown(BenzResultEffect::kShowerTag) != nullptr, type == 38);
        // For 38 the hook must have reported the shower exactly once and no other step; for the
        // other kinds the list must differ from that.
        EXPECT_EQ(steps_ == std::vector{BenzResultEffect::kGoldShower}, type == 38);
    }
}

// The bar is still below 5 percent at 0.3 s, full at 0.65 s and gone by 3.15 s. The green dragon's
// title sits lower, at y 205 against 266.
TEST_F(ResultTest, TheDragonsBarFillsFromItsMiddle) {
    effect_->showResultEffect(38);
    auto* bar = dynamic_cast<eng::ProgressTimer*>(shown(BenzResultEffect::kBarTag));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getPosition(), eng::Vec2(400, 266));
    EXPECT_EQ(shown(BenzResultEffect::kTitleTag)->getPosition(), eng::Vec2(400, 266));
    step(0.3f);
    EXPECT_LT(bar->getPercentage(), 5);
    step(0.35f);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 100);
    step(2.5f);
    EXPECT_EQ(shown(BenzResultEffect::kBarTag), nullptr);
    effect_->showResultEffect(22);
    EXPECT_EQ(shown(BenzResultEffect::kTitleTag)->getPosition(), eng::Vec2(400, 205));
}

// Both cases drop three bombs, but the bomb sound needs a seat to hit: three seats give one sound,
// none give silence. By the clock, the table shakes at 0.3 s, is back at 0.7 s, and the voice is
// the latest sound at 1.35 s.
TEST_F(ResultTest, TheBankerTakingAllShakesTheTableDropsBombsAndGroansOrCheers) {
    const struct {
        bool meBanker;
        int seated;
        const char* voice;
        int bombSounds;
    } cases[] = {{false, 3, "ttz_xj_lose", 1}, {true, 0, "ttz_xj_win_2", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.voice);
        played_.clear();
        host_.meBanker = c.meBanker;
        host_.seated = c.seated;
        // Both position checks compare with the origin, so each case has to start there.
        table_->setPosition(0, 0);
        effect_->showResultEffect(49);
        EXPECT_EQ(countTagged(BenzResultEffect::kBombTag), 3);
        step(0.3f);
        EXPECT_NE(table_->getPosition(), eng::Vec2(0, 0)) << "shaking";
        EXPECT_EQ(playedOf("benz/benz_bomb"), c.bombSounds);
        step(0.4f);
        EXPECT_EQ(table_->getPosition(), eng::Vec2(0, 0)) << "back where it was";
        step(0.65f);
        EXPECT_EQ(played_.back(), c.voice);
        step(2);
        EXPECT_EQ(countTagged(BenzResultEffect::kBombTag), 0) << "all three gone at 3.19 s";
    }
}

// The voices are the reverse of the 49 show: the banker hears the losing one here. At 0.15 s the
// voice must be the only sound, then one strike has sounded by 0.55 s and the second by 0.75 s.
TEST_F(ResultTest, TheBankerPayingAllCheersMeUnlessIAmTheBankerAndStrikesTwice) {
    for (bool meBanker : {false, true}) {
        SCOPED_TRACE(meBanker);
        played_.clear();
        host_.meBanker = meBanker;
        effect_->showResultEffect(50);
        step(0.15f);
        EXPECT_EQ(played_, std::vector<std::string>{meBanker ? "ttz_xj_lose" : "ttz_xj_win_2"});
        step(0.4f);
        EXPECT_EQ(playedOf("ttz_tstp_chop"), 1);
        step(0.2f);
        EXPECT_EQ(playedOf("ttz_tstp_chop"), 2);
    }
}

// Ids up to 100 open no panel even with own bets, while 101 does. The second case starts with the
// first winner's panel still up, so its check before the reset also proves that a new show takes
// the old panel away.
TEST_F(ResultTest, TheBiggestWinnerShowsAsTheTableResets) {
    const struct {
        std::int32_t winner;
        bool ownBets;
        bool panel;
        float at;
    } cases[] = {{101, true, true, 9.5f}, {5000, false, true, 7.5f}, {100, true, false, 0}, {0, false, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.winner);
        steps_.clear();
        host_.resetAsked.clear();
        winner(c.winner);
        host_.ownBets = c.ownBets;
        effect_->showResultEffect(2);
        if (!c.panel) {
            // Without a winner to show, the effect does not even ask for the reset time. The 11
            // seconds then run past both possible answers, 7.5 and 9.5.
            EXPECT_TRUE(host_.resetAsked.empty());
            step(11);
            EXPECT_EQ(shown(BenzResultEffect::kBigWinTag), nullptr);
            continue;
        }
        EXPECT_EQ(host_.resetAsked, (std::vector<std::pair<CAR_TYPE, bool>>{{2, c.ownBets}}));
        // The two steps bracket the moment: with 9.5 the panel is absent at 9.4 s and present at
        // 9.55 s.
        step(c.at - 0.1f);
        EXPECT_EQ(shown(BenzResultEffect::kBigWinTag), nullptr);
        step(0.15f);
        auto* panel = dynamic_cast<BenzBigWin*>(shown(BenzResultEffect::kBigWinTag));
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->winner().userId, c.winner);
        EXPECT_EQ(panel->winner().gold, 1'280'000);
        EXPECT_EQ(steps_, std::vector{BenzResultEffect::kBigWin});
    }
}

// The panel has its own limit, one lower than the show's: 99 makes it leave within the call, while
// 100 keeps it up, although the show above opens no panel for 100.
TEST_F(ResultTest, TheBigWinPanelLeavesAtOnceForAHouseId) {
    for (std::int32_t id : {99, 1}) {
        // The reference keeps the panel alive after it takes itself off its parent, so getParent
        // can still be read.
        eng::RefPtr<BenzBigWin> panel = BenzBigWin::create();
        root_->addChild(panel);
        BZBMUserData house;
        house.userId = id;
        panel->showBigWinEffect(house);
        EXPECT_EQ(panel->getParent(), nullptr) << id;
    }
    eng::RefPtr<BenzBigWin> panel = BenzBigWin::create();
    root_->addChild(panel);
    BZBMUserData first;
    first.userId = 100;
    panel->showBigWinEffect(first);
    EXPECT_EQ(panel->getParent(), root_.get());
    EXPECT_FALSE(panel->getChildren().empty());
}

class GoldShowerTest : public WheelRingFixture {
protected:
    void SetUp() override {
        WheelRingFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        shower_ = BenzGoldEffect::create();
        // Set before the shower starts, so that every draw is 7 and the coins take the same paths
        // in each run.
        shower_->setRandom([] { return 7u; });
        root_->addChild(shower_);
        shower_->showGoldEffect();
    }
    // Coins are told apart by their order among the children: 0 is the first thrown one, 20 a
    // raining one. The index is not checked and must stay within 0 to 30.
    eng::Sprite* coin(int i) const {
        return static_cast<eng::Sprite*>(shower_->space()->getChildren()[static_cast<std::size_t>(i)].get());
    }
    eng::RefPtr<BenzGoldEffect> shower_;
};

// The shower must still be attached at 2.4 s and gone by 2.55 s. Coin positions in the other tests
// are in the space's own units, before the 0.625 scale: a height of 764 comes to 477.5.
TEST_F(GoldShowerTest, ThirtyOneCoinsInTheScaledSpaceAndTheShowerGoesAfterTwoAndAHalfSeconds) {
    eng::Node* space = shower_->space();
    ASSERT_NE(space, nullptr);
    EXPECT_EQ(space->getTag(), BenzGoldEffect::kSpaceTag);
    EXPECT_FLOAT_EQ(space->getScale(), 0.625f);
    ASSERT_EQ(space->getChildren().size(), 31u);
    for (const auto& c : space->getChildren()) EXPECT_EQ(c->getTag(), BenzGoldEffect::kCoinTag);
    EXPECT_EQ(played_, std::vector<std::string>{"benz/benz_gold"});
    step(2.4f);
    EXPECT_EQ(shower_->getParent(), root_.get());
    step(0.15f);
    EXPECT_EQ(shower_->getParent(), nullptr);
}

TEST_F(GoldShowerTest, TheFirstThrownCoinRisesFallsAndLandsTipped) {
    eng::Sprite* first = coin(0);
    EXPECT_EQ(first->getPosition(), eng::Vec2(559, 232));
    EXPECT_FLOAT_EQ(first->getRotation(), -10);
    EXPECT_FLOAT_EQ(first->getScale(), 0.75f);
    fine(0.345f);
    EXPECT_NEAR(first->getPosition().y, 512, 3);
    EXPECT_NEAR(first->getScale(), 1.05f, 0.01f);
    // This brings the clock to 0.985 s with the coin still in flight. The next 0.02 s takes it
    // past the landing, where its picture changes, so the landing is pinned to that short gap.
    fine(0.64f);
    EXPECT_NE(first->getSpriteFrame()->getName(), "com_fly_chip_end.png");
    fine(0.02f);
    EXPECT_NEAR(first->getPosition().x, 351, 1);
    EXPECT_EQ(first->getSpriteFrame()->getName(), "com_fly_chip_end.png");
    EXPECT_GE(first->getPosition().y, 37) << "bouncing up";
    fine(0.2f);
    EXPECT_NEAR(first->getPosition().y, 37, 0.5f) << "the bounce is over";
    EXPECT_NEAR(first->getRotation(), 0, 0.5f);
}

// The coin must appear between 0.76 s and 0.78 s. Its x stays 534 throughout, and it comes to rest
// with a different end picture from the thrown coin's.
TEST_F(GoldShowerTest, RainingCoinsShowLateAndFallStraightDown) {
    eng::Sprite* rain = coin(20);
    EXPECT_FALSE(rain->isVisible());
    EXPECT_EQ(rain->getPosition(), eng::Vec2(534, 764));
    fine(0.76f);
    EXPECT_FALSE(rain->isVisible());
    fine(0.02f);
    EXPECT_TRUE(rain->isVisible());
    fine(0.62f); // landed at 1.29 s and bounced
    EXPECT_NEAR(rain->getPosition().x, 534, 0.01f);
    EXPECT_NEAR(rain->getPosition().y, 136, 0.5f);
    EXPECT_EQ(rain->getSpriteFrame()->getName(), "com_fly_chip_end_1.png");
    // Later coins later.
    for (std::size_t i = 1; i < BenzGoldEffect::kDrops.size(); ++i)
        EXPECT_GT(BenzGoldEffect::kDrops[i].delay, BenzGoldEffect::kDrops[i - 1].delay);
}

// The shows as a player sees them over the ring and its cloth; with HALL_TEST_SHOTS every frame is kept.
TEST_F(ResultTest, TheShowsOnTheTable) {
    addBackdrop();
    winner(7001);
    effect_->showResultEffect(1);
    step(1.0f);
    shoot();
    EXPECT_TRUE(lit(400, 235, 300)) << "the tile's frame in the middle";
    effect_->showResultEffect(38);
    step(0.9f);
    shoot();
    effect_->showResultEffect(49);
    step(1.6f);
    shoot();
    effect_->showResultEffect(50);
    step(0.6f);
    shoot();
    // The last show has then run 0.6 + 7.2 = 7.8 s. Without own bets the reset is at 7.5 s, so
    // winner 7001's panel is up for the final picture.
    step(7.2f);
    shoot();
    EXPECT_NE(shown(BenzResultEffect::kBigWinTag), nullptr);
}

} // namespace
} // namespace hall::wheel::testing
