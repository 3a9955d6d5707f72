// The ready and change-table panel: its buttons in each state, what a press sends with and without enough gold, and
// the change-table countdown that asks for another table by itself.
#include <gtest/gtest.h>

#include <eng/text/Label.h>

#include "hall/mahjong/view/TableFixture.h"
#include "mahjong/view/seats/MJGameWait.h"

namespace hall::mahjong {
namespace {

// Puts one panel in the scene with its three links replaced by counters, so a test reads what a
// press led to as plain numbers. Messages to the server are counted apart, through sentOf.
class WaitTest : public testing::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        // A skip or fatal failure inside the base SetUp returns only from that function, so it has
        // to be asked for here before its logic and scene are used.
        if (IsSkipped() || HasFatalFailure()) return;
        eng::SpriteFrameCache::instance().addSpriteFramesWithFile("game_seats.plist");
        wait_ = MJGameWait::create();
        wait_->setGameLogic(logic_.get());
        wait_->setLinks({.goldShort = [this] { ++goldShort_; },
                         .showLoading = [this] { ++loading_; },
                         .reportOffline = [this] { ++reported_; }});
        scene_->addChild(wait_);
    }
    void TearDown() override {
        // GoogleTest calls TearDown even after SetUp gave up early, when the panel is still null.
        // Otherwise it leaves the scene before the base fixture takes that down.
        if (wait_) wait_->removeFromParent();
        wait_ = nullptr;
        TableFixture::TearDown();
    }
    // With the default minimum of 0, a player who holds no gold may still press ready or change.
    void roomWaits(std::int32_t seconds, std::uint32_t minGold = 0) {
        RoomConfig config;
        config.changeDeskWait = seconds;
        config.minReadyGold = minGold;
        logic_->gameRoomConfigData(config);
    }
    // "none" means there is no label, which keeps a removed tip apart from one that stands at "0".
    std::string seconds() const {
        auto* label = wait_->getChildByTag<eng::Label>(MJGameWait::kSeconds);
        return label ? label->getText() : "none";
    }

    eng::RefPtr<MJGameWait> wait_;
    int goldShort_ = 0, loading_ = 0, reported_ = 0;
};

TEST_F(WaitTest, EachStateShowsItsButtons) {
    // A lone button is centred on the visible width, while a pair stands at fixed places, 315 and
    // 490.
    const float w = director().getVisibleSize().width, y = director().getVisibleSize().height / 2 - 120;
    struct Case {
        int state;
        float leftX, rightX; // 0: no button
    };
    // One panel runs through all the states, so initStatus must also take away the buttons of the
    // state before: kNone follows a pair and must show none. An unknown state such as 7 is stored
    // as given but draws nothing.
    for (const Case& c : {Case{WaitState::kReady, w / 2, 0}, Case{WaitState::kChange, w / 2, 0},
                          Case{WaitState::kChangeReady, 315, 490}, Case{WaitState::kChangeAgain, 315, 490},
                          Case{WaitState::kNone, 0, 0}, Case{7, 0, 0}}) {
        wait_->initStatus(c.state, false);
        EXPECT_EQ(wait_->getWaitStatus(), c.state);
        eng::MenuItem* left = wait_->getLeftButton();
        eng::MenuItem* right = wait_->getRightButton();
        EXPECT_EQ(left != nullptr, c.leftX > 0) << c.state;
        EXPECT_EQ(right != nullptr, c.rightX > 0) << c.state;
        if (left) {
            EXPECT_EQ(left->getPosition(), (eng::Vec2{c.leftX, y})) << c.state;
        }
        if (right) {
            EXPECT_EQ(right->getPosition(), (eng::Vec2{c.rightX, y})) << c.state;
        }
    }
}

TEST_F(WaitTest, WithoutEnoughGoldNeitherButtonSendsAndTheShopOpens) {
    roomWaits(15, 5000); // I hold no gold
    wait_->initStatus(WaitState::kChangeReady, false);
    // A refused press leaves its button in place, so the player can try again after buying gold.
    tap(*wait_->getRightButton());
    tap(*wait_->getLeftButton());
    EXPECT_EQ(goldShort_, 2);
    EXPECT_EQ(sentOf(Msg::kReady), 0u);
    EXPECT_EQ(sentOf(Msg::kChangeDesk), 0u);
    EXPECT_NE(wait_->getLeftButton(), nullptr);
    EXPECT_NE(wait_->getRightButton(), nullptr);
    EXPECT_EQ(reported_, 0);
}

TEST_F(WaitTest, WithGoldReadySendsAndChangeAsksWithTheLoadingShown) {
    roomWaits(15);
    wait_->initStatus(WaitState::kChangeAgain, false);
    // Of a pair, the right button is ready. Alone, the left one serves for either: ready in
    // kReady, change in kChange.
    tap(*wait_->getRightButton());
    EXPECT_EQ(sentOf(Msg::kReady), 1u);
    EXPECT_EQ(wait_->getRightButton(), nullptr);

    // Raised first, so that finding it lowered afterwards proves the press did it. The countdown's
    // own request leaves it raised.
    logic_->setChangeDeskHide(true);
    wait_->initStatus(WaitState::kChange, false);
    tap(*wait_->getLeftButton());
    EXPECT_EQ(sentOf(Msg::kChangeDesk), 1u);
    EXPECT_FALSE(logic_->getChangeDeskHide());
    EXPECT_EQ(loading_, 1);
    EXPECT_EQ(wait_->getLeftButton(), nullptr);
}

TEST_F(WaitTest, OfflineEveryReadyPressIsReportedToTheLobby) {
    logic_->setOfflineMode(true);
    wait_->initStatus(WaitState::kReady, false);
    tap(*wait_->getLeftButton());
    // A ready press removes its button, so the state is set again to get one for the second press.
    wait_->initStatus(WaitState::kReady, false);
    tap(*wait_->getLeftButton());
    EXPECT_EQ(reported_, 2);
}

TEST_F(WaitTest, TheCountdownLastsTheRoomsWaitOrFifteenSeconds) {
    struct Case {
        std::int32_t configured;
        int counted;
    };
    // Zero and negative waits fall back to 15 seconds; a positive one is taken as it is, even one
    // as short as 3.
    for (const Case& c : {Case{0, 15}, Case{-4, 15}, Case{20, 20}, Case{3, 3}}) {
        roomWaits(c.configured);
        wait_->refreashHuanZhuoTime();
        EXPECT_EQ(wait_->getChangeCountdown(), c.counted) << c.configured;
    }
}

TEST_F(WaitTest, TheTipFollowsTheTicksAndTheLastTickAsksForAnotherTable) {
    roomWaits(3);
    wait_->startTimeToHuanZhuo();
    wait_->initPlayerZhunBeiTip();
    ASSERT_NE(wait_->getChildByTag<eng::Label>(MJGameWait::kTip), nullptr);
    EXPECT_EQ(wait_->getChildByTag<eng::Label>(MJGameWait::kTip)->getText(), "等待对家准备");
    EXPECT_EQ(seconds(), "3");
    // The extra 0.05 keeps the later whole steps just past each tick: 1.05, 2.05, then 3.05
    // seconds.
    step(1.05f);
    EXPECT_EQ(seconds(), "2");
    shoot();
    step(1.0f);
    EXPECT_EQ(seconds(), "1");
    EXPECT_EQ(sentOf(Msg::kChangeDesk), 0u);
    step(1.0f);
    EXPECT_EQ(seconds(), "0");
    EXPECT_EQ(sentOf(Msg::kChangeDesk), 1u);
    EXPECT_TRUE(logic_->getChangeDeskHide());
    EXPECT_FALSE(wait_->isCountingDown());
    // Three more seconds would be enough for another full countdown, so the count staying at 1
    // shows that it does not start over.
    step(3.0f);
    EXPECT_EQ(sentOf(Msg::kChangeDesk), 1u);
    EXPECT_EQ(seconds(), "0"); // the tip stays until it is removed
    wait_->clearPlayerZhunBeiTip();
    EXPECT_EQ(seconds(), "none");
}

TEST_F(WaitTest, ClearingThePanelStopsTheCountdown) {
    roomWaits(2);
    wait_->startTimeToHuanZhuo();
    wait_->initStatus(WaitState::kNone, false);
    EXPECT_FALSE(wait_->isCountingDown());
    // Longer than the 2 seconds set above, so a countdown still running would have sent its
    // request by now.
    step(3.0f);
    EXPECT_EQ(sentOf(Msg::kChangeDesk), 0u);
}

} // namespace
} // namespace hall::mahjong
