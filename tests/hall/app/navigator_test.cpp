// The navigator: connected events one per tick in arrival order, game logins by connection kind, live scenes
// rebuilt rather than replaced, the private-room flag, delayed entries made once, and games not built yet
// refused with a toast while the player stays where they are.
#include "app/Texts.h"
#include "app/data/GameData.h"
#include "app/data/UserData.h"
#include "app/nav/EventController.h"

#include <eng/scene/Director.h>
#include <eng/scene/Scene.h>

#include <gtest/gtest.h>

namespace hall {
namespace {

// Runs a real EventController against a hand-driven scheduler, with the outside world replaced
// through seams(). The seams, the director and the two data singletons are shared by the whole
// process, so both SetUp and TearDown bring them back to a known state.
class Navigator : public ::testing::Test {
protected:
    void SetUp() override {
        // Copied before the first change. The functions the tests install capture this fixture or
        // locals of a test, so TearDown has to put the old ones back before the fixture is gone.
        saved_ = seams();
        seams().services.showToast = [this](const std::string& text, float) { toasts_.push_back(text); };
        director_.reset();
        director_.runWithScene(eng::Scene::create());
        lobby_ = director_.getRunningScene();
        GameData::desInstance();
        UserData::desInstance();
    }
    void TearDown() override {
        seams() = saved_;
        director_.reset();
        GameData::desInstance();
        UserData::desInstance();
    }

    // A game whose scene and table rebuilds are counted.
    void buildGame(GameScreen screen) {
        // Like a real game, the created scene reports itself through setLiveScene. That is how a
        // second entry finds a scene to rebuild; without the call the navigator would have none on
        // record.
        seams().game(screen).create = [this, screen] {
            ++created_;
            auto scene = eng::Scene::create();
            navigator_->setLiveScene(screen, scene.get());
            return scene;
        };
        seams().game(screen).rebuildTable = [this](eng::Scene&) { ++rebuilt_; };
    }
    void queue(NotificationId id) {
        // The notice lives on the stack and is gone when this function returns, so the navigator
        // has to take what it needs during the call and may not keep the pointer.
        Notification notice(id, nullptr, 0);
        navigator_->handleNotification(&notice);
    }
    void tick(int times = 1) {
        // One full interval per update, so one tick gives the event timer one turn.
        for (int i = 0; i < times; ++i) scheduler_.update(EventController::kEventInterval);
    }

    Seams saved_;
    eng::Director& director_ = eng::Director::instance();
    eng::Scene* lobby_ = nullptr;
    eng::Scheduler scheduler_;
    // Declared after scheduler_, which its initialiser uses. Members are destroyed in reverse
    // order, so the navigator goes while the scheduler still exists.
    eng::RefPtr<EventController> navigator_{new EventController(scheduler_), eng::adopt};
    std::vector<std::string> toasts_;
    std::vector<std::string> calls_;
    int created_ = 0, rebuilt_ = 0;
};

TEST_F(Navigator, QueuedEventsAreHandledInArrivalOrderOnePerTick) {
    seams().login.regMsgCallBack = [this] { calls_.emplace_back("reg"); };
    seams().login.beginLogin = [this] { calls_.emplace_back("login"); };
    seams().connections.getGameConnectType = [] { return kConnectWheel; };
    seams().gameLogins[kConnectWheel] = [this] { calls_.emplace_back("wheel"); };
    // Needed because this test lets the scheduler hand out the events; the tests that call
    // eventDispatcher themselves start no timer.
    navigator_->startEventTimer();
    queue(kNoticeGameConnected);
    queue(kNoticeLoginConnected);
    queue(555); // not a connected event: dropped
    // The unknown id 555 is counted too: events are sorted out when their turn comes, not when
    // they arrive.
    EXPECT_EQ(navigator_->queuedEvents(), 3u);
    tick();
    EXPECT_EQ(calls_, (std::vector<std::string>{"wheel"}));
    tick();
    EXPECT_EQ(calls_, (std::vector<std::string>{"wheel", "reg", "login"}));
    // The first of these ticks takes 555 from the queue without calling anything, the second finds
    // the queue empty. Neither may add a call to the three already made.
    tick(2);
    EXPECT_EQ(navigator_->queuedEvents(), 0u);
    EXPECT_EQ(calls_.size(), 3u);
}

TEST_F(Navigator, TheLoginConnectionStartsTheLoginOfHowThePlayerLogsIn) {
    struct Case {
        int needSdkLogin;
        int sdkLoginType;
        bool switchAccount;
        const char* start;
    };
    // The need for an SDK login is weighed before the login type: type 4 starts the visitor login
    // when getNeedSdkLogin gives 1, but the account login when it gives 0 and the player is
    // switching accounts. With neither the need nor a switch the plain login starts.
    const Case cases[] = {
        {1, 4, false, "visitor"}, {1, 1, true, "partner"}, {0, 4, true, "account"}, {0, 0, false, "plain"}};
    seams().login.beginYKLogin = [this] { calls_.emplace_back("visitor"); };
    seams().login.autoAccountLogin = [this] { calls_.emplace_back("partner"); };
    seams().login.beginAccountLogin = [this] { calls_.emplace_back("account"); };
    seams().login.beginLogin = [this] { calls_.emplace_back("plain"); };
    for (const Case& c : cases) {
        calls_.clear();
        seams().phone.getNeedSdkLogin = [&c] { return c.needSdkLogin; };
        UserData::getInstance()->setSdkLoginType(c.sdkLoginType);
        UserData::getInstance()->setSwitchAccount(c.switchAccount);
        queue(kNoticeLoginConnected);
        navigator_->eventDispatcher();
        EXPECT_EQ(calls_, (std::vector<std::string>{c.start})) << c.start;
    }
}

TEST_F(Navigator, AGameConnectionStartsTheLoginOfItsKind) {
    for (int kind = 0; kind < kConnectTypeCount; ++kind)
        seams().gameLogins[static_cast<std::size_t>(kind)] = [this, kind] { calls_.push_back(std::to_string(kind)); };
    int kind = 0;
    // Captured by reference, so the kind set in each round of the loop below is the one the
    // dispatcher sees.
    seams().connections.getGameConnectType = [&kind] { return kind; };
    // 7 and -1 lie just outside the kinds on either side. They must be turned away before
    // gameLogins is indexed with them.
    for (int asked : {6, 0, 5, 7, -1}) {
        kind = asked;
        queue(kNoticeGameConnected);
        navigator_->eventDispatcher();
    }
    // Kind 6, the private room, has its own login; kinds outside 0 to 6 send none.
    EXPECT_EQ(calls_, (std::vector<std::string>{"6", "0", "5"}));
}

TEST_F(Navigator, ConnectingListensOnceHoweverOftenItIsAsked) {
    int opened = 0;
    seams().connections.gameConnect = [&opened](int) { ++opened; };
    navigator_->MJGameConnect();
    navigator_->XLCHGameConnect();
    EXPECT_EQ(opened, 2);
    // Sent through the notification centre and not straight to the navigator, since the number of
    // registrations is what matters: two connects open two connections, but a second registration
    // would queue this one event twice.
    NotificationWrapper::getInstance()->sendNotification(new Notification(kNoticeGameConnected, nullptr, 0));
    EXPECT_EQ(navigator_->queuedEvents(), 1u);
}

TEST_F(Navigator, AGameNotBuiltLeavesThePlayerWithAToast) {
    // Emptying the entry removes both create and rebuildTable, which is what marks a game as not
    // built.
    for (GameScreen screen : {GameScreen::Banker, GameScreen::Wheel, GameScreen::Dice}) seams().game(screen) = {};
    int reported = 0;
    seams().phone.recordValidUser = [&reported] { ++reported; };
    navigator_->enterTTZ();
    navigator_->enterBenz();
    navigator_->enterYBao();
    // A scene change takes effect in the main loop, so it runs once before the running scene is
    // compared; a replacement requested by mistake would show here.
    director_.mainLoop(0);
    EXPECT_EQ(director_.getRunningScene(), lobby_);
    ASSERT_EQ(toasts_.size(), 3u);
    EXPECT_EQ(toasts_[0], textFor("game_not_ready"));
    // The valid-player report belongs to entries that succeed; a refused one must not count.
    EXPECT_EQ(reported, 0);
}

TEST_F(Navigator, TheFirstEntryCreatesTheSceneAndLaterOnesRebuildItsTable) {
    buildGame(GameScreen::Mahjong);
    int reported = 0;
    seams().phone.recordValidUser = [&reported] { ++reported; };
    // The first entry finds no live scene and calls create. The second, with 1202, finds the one
    // registered by buildGame and calls rebuildTable, so the running scene keeps its address while
    // the game id still changes. Both entries report the player.
    navigator_->enterMJGameByGameId(1201);
    director_.mainLoop(0);
    eng::Scene* table = director_.getRunningScene();
    EXPECT_NE(table, lobby_);
    EXPECT_EQ(navigator_->getGameScene(), table);
    navigator_->enterMJGameByGameId(1202);
    director_.mainLoop(0);
    EXPECT_EQ(director_.getRunningScene(), table);
    EXPECT_EQ(created_, 1);
    EXPECT_EQ(rebuilt_, 1);
    EXPECT_EQ(reported, 2);
    EXPECT_EQ(GameData::getInstance()->getEnterGameID(), 1202);
    navigator_->enterMJGameOffline(); // offline: no valid-player report
    EXPECT_EQ(reported, 2);
    EXPECT_TRUE(GameData::getInstance()->getOffLine());
}

TEST_F(Navigator, OnlyThePrivateRoomEntrySetsThePrivateRoomFlag) {
    buildGame(GameScreen::Mahjong);
    GameData* data = GameData::getInstance();
    navigator_->enterSiRenRoom(880012);
    EXPECT_TRUE(data->getIsSiRenRoom());
    EXPECT_EQ(data->getEnterGameID(), 880012);
    navigator_->enterMJGameByGameId(1201);
    EXPECT_FALSE(data->getIsSiRenRoom());
    // Sets the flag again, so that the check after enterInviteGame starts from true and proves
    // that this entry clears it as well.
    navigator_->enterSiRenRoom(880012);
    navigator_->enterInviteGame();
    EXPECT_FALSE(data->getIsSiRenRoom());
    EXPECT_TRUE(data->getInviteGame());
}

TEST_F(Navigator, AFailedCreationKeepsTheRunningScene) {
    seams().game(GameScreen::Dice).create = [] { return eng::RefPtr<eng::Scene>(); };
    // With both functions present the game counts as built, so the empty result of create is the
    // one thing that goes wrong. The player must stay in the lobby and no live scene may be
    // recorded.
    seams().game(GameScreen::Dice).rebuildTable = [](eng::Scene&) {};
    navigator_->enterYBao();
    director_.mainLoop(0);
    EXPECT_EQ(director_.getRunningScene(), lobby_);
    EXPECT_EQ(navigator_->getLiveScene(GameScreen::Dice), nullptr);
}

TEST_F(Navigator, TwoDelayedEntriesWithinTheDelayEnterOnce) {
    int loadings = 0;
    seams().scene(ShellScene::Loading) = [&loadings] {
        ++loadings;
        return eng::Scene::create();
    };
    // At the check for zero loadings the first request is 0.10 s old and the second 0.05 s.
    // Another 0.06 s brings the second to 0.11 s, and the last 0.5 s gives a leftover entry time
    // to show itself as a second loading.
    navigator_->enterDelayMainScene();
    scheduler_.update(0.05f);
    navigator_->enterDelayMainScene();
    scheduler_.update(0.05f);
    EXPECT_EQ(loadings, 0);
    scheduler_.update(0.06f);
    scheduler_.update(0.5f);
    EXPECT_EQ(loadings, 1);
    EXPECT_EQ(UserData::getInstance()->getSdkLoginType(), 2);
    EXPECT_TRUE(UserData::getInstance()->getSdkLoginAccount());
}

TEST_F(Navigator, LoginRoadEntriesSetHowTheNextLoginIsMade) {
    seams().scene(ShellScene::Loading) = [] { return eng::Scene::create(); };
    UserData* user = UserData::getInstance();
    // Pairs each entry method with the login type it must leave in UserData. reEnterMainScene
    // stands last, after type 4, so its 0 has to be written by the call and cannot be a leftover
    // start value.
    const std::pair<void (EventController::*)(), int> cases[] = {
        {&EventController::sdkEnterMainScene, 1},     {&EventController::switchEnterMainScene, 2},
        {&EventController::bindingEnterMainScene, 3}, {&EventController::travellerEnterMainScene, 4},
        {&EventController::reEnterMainScene, 0},
    };
    for (const auto& [entry, type] : cases) {
        (navigator_.get()->*entry)();
        EXPECT_EQ(user->getSdkLoginType(), type);
    }
    // Filled first, so that the empty key after accountLoginScene proves it was cleared: the key
    // of one user must not serve the next account.
    user->keySetRsp.UserKey = "per-user-key";
    navigator_->accountLoginScene();
    EXPECT_TRUE(user->getSwitchAccount());
    EXPECT_EQ(user->keySetRsp.UserKey, "");
    navigator_->displayReLoginView();
    EXPECT_EQ(user->getSdkLoginStatus(), 3);
}

} // namespace
} // namespace hall
