// The bars in a whole lobby: as a player sees them on the room grid with the draw's countdown running and at its free
// draw, on a level page and in restricted mode (with HALL_TEST_SHOTS naming a folder each view is kept as a picture),
// the open dialogs told of new event flags, and the back button closing the level page.
#include "BarsFixture.h"

#include "lobby/bars/LobbyInfoLayer.h"
#include "lobby/bars/LobbyMenuLayer.h"
#include "lobby/root/LobbyDialogHooks.h"
#include "lobby/root/LobbyLayer.h"

namespace hall::testing {
namespace {

class BarsShots : public BarsTest {
protected:
    void SetUp() override {
        BarsTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        user().setFirstLobby(false); // no lobby connection in a test
        LobbyLayer::mEntryLobbyMode = kEntryRoomGrid;
        user().setNickname("雀友八零零一");
        user().setGold(128000);
        user().setGem(36);
        user().setTicket(1250);
        user().setUserVip(3);
        user().setHasNotice(true);
        user().setHasTaskReward(true);
        user().setInitSession(true);
        user().initSessionRsp.ShowFlop = 1;
        user().initSessionRsp.FirstRecharge = 1;
        user().initSessionRsp.CQDelay = 3725;
        user().dailyPreRsp.ID = 7;
        user().setGameUpdateFlag(1);
        user().setNewVerUrl("https://update.example/hall.apk");
    }
    void TearDown() override {
        if (!res_.empty()) {
            lobby_ = nullptr;
            scene_->removeAllChildren();
            step();
        }
        BarsTest::TearDown();
    }
    void buildLobby() {
        addLobbyGround();
        eng::RefPtr<eng::Scene> scene = LobbyLayer::createScene();
        ASSERT_NE(scene, nullptr);
        lobby_ = dynamic_cast<LobbyLayer*>(scene->getChildren().front().get());
        ASSERT_NE(lobby_, nullptr);
        lobby_->removeFromParent(false);
        scene_->addChild(lobby_);
        step(2.5f);
        ASSERT_NE(lobby_->menuBar(), nullptr);
        lobby_->menuBar()->lobMenuRsp(lobbyMessage(
            "SystemPostPush", R"({"type":"SystemPostPush","succ":0,"autoShow":0,"tips":"公告","info":"今晚维护"})"));
        step();
    }

    eng::RefPtr<LobbyLayer> lobby_;
};

TEST_F(BarsShots, OnTheGridWithTheCountdownAndThenTheFreeDraw) {
    buildLobby();
    shoot();
    EXPECT_TRUE(lit(400, 25));  // the quick-start button
    EXPECT_TRUE(lit(578, 414)); // the first top-up gift
    EXPECT_TRUE(lit(222, 412)); // the gold plate's coin
    EXPECT_TRUE(lit(22, 42));   // the notice
    EXPECT_FALSE(lobby_->menuBar()->countdownText().empty());
    user().initSessionRsp.CQDelay = 0;
    step(2.0f);
    shoot();
    EXPECT_NE(lobby_->menuBar()->getChildByTag(LobbyMenuLayer::kTagFreeText), nullptr);
}

TEST_F(BarsShots, OnALevelPage) {
    buildLobby();
    lobby_->enterSubRoom();
    lobby_->initSubSRoom();
    step(1.5f);
    shoot();
    EXPECT_TRUE(lit(44, 406)); // the back button
}

TEST_F(BarsShots, NewEventFlagsReachTheOpenTasksAndFriendsDialogs) {
    const LobbyDialogHooks saved = lobbyDialogHooks();
    int tasks = 0, friends = 0;
    lobbyDialogHooks().rewardUpdateRedPoint = [&](eng::Node&) { ++tasks; };
    lobbyDialogHooks().friendsRenewGiftRed = [&](eng::Node&) { ++friends; };
    buildLobby();
    const std::string flags = R"({"type":"getEventNotifyRsp","succ":0,"gift":1})";
    lobby_->menuBar()->lobMenuRsp(lobbyMessage("getEventNotifyRsp", flags));
    EXPECT_EQ(tasks + friends, 0);
    lobby_->addChild(eng::Node::create(), 1000, tagOf(LobbyTag::Reward));
    lobby_->addChild(eng::Node::create(), 1000, tagOf(LobbyTag::Friend));
    lobby_->menuBar()->lobMenuRsp(lobbyMessage("getEventNotifyRsp", flags));
    EXPECT_EQ(tasks, 1);
    EXPECT_EQ(friends, 1);
    lobbyDialogHooks() = saved;
}

TEST_F(BarsShots, TheBackButtonClosesTheLevelPage) {
    buildLobby();
    lobby_->enterSubRoom();
    lobby_->initSubSRoom();
    step(1.5f);
    ASSERT_NE(lobby_->getChildByTag(tagOf(LobbyTag::LevelPage)), nullptr);
    ASSERT_NE(lobby_->infoBar(), nullptr);
    EXPECT_TRUE(lobby_->infoBar()->isCanBackMenu());
    step(1.5f);
    EXPECT_EQ(lobby_->getChildByTag(tagOf(LobbyTag::LevelPage)), nullptr);
    EXPECT_FALSE(lobby_->infoBar()->isCanBackMenu());
}

TEST_F(BarsShots, InRestrictedMode) {
    user().setisCheck(true);
    buildLobby();
    shoot();
    EXPECT_TRUE(lit(400, 25));
    EXPECT_EQ(lobby_->menuBar()->buttonOf(LobbyMenuLayer::kTagExchange), nullptr);
}

} // namespace
} // namespace hall::testing
