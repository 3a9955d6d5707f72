// Launching the hall: the configuration refused without its keys reaching the log, the screen fitted by its shape,
// the search paths, the services in their order, the voice kit configured on the first launch only, the restricted
// mode as the host asked, background and foreground notices around the animation, and the one way out.
#include "app/AppDelegate.h"
#include "app/StartSettings.h"
#include "app/Startup.h"
#include "app/config/MyGameConfig.h"
#include "app/config/Settings.h"
#include "app/data/UserData.h"
#include "app/nav/EventController.h"
#include "engine/services/LogCapture.h"
#include "engine/services/TempFolder.h"
#include "net/hub/MsgControl.h"

#include <eng/platform/FileUtils.h>
#include <eng/platform/GLView.h>
#include <eng/scene/Director.h>
#include <eng/scene/Scene.h>

#include <gtest/gtest.h>

namespace hall {
namespace {

// Launches the real application delegate with its outside services replaced by recorders. SetUp
// puts lambdas into the shared seams, each adding a word to calls_ or counting a turn, and sets a
// fake view under the director; launch() hands over settings_ and starts the delegate. The tests
// then read calls_, the director, the search paths and the log. Seams, director and singletons
// outlive a test, so they are cleared or put back around each one.
const std::string kGameKey = "k8Rw2ZpQ4tLm9Xc3Vb7Nf1Hs6Jd0Y";
const std::string kLobbyKey = "Q7mX2pL9vR4tZ8wK";

// A view with no window behind it. The frame size is its only input; it reports itself ready, and
// swapping, keyboard and end do nothing.
class FakeView : public eng::GLView {
public:
    explicit FakeView(eng::Size frame) : frame_(frame) {}
    eng::Size getFrameSize() const override { return frame_; }
    void swapBuffers() override {}
    bool isOpenGLReady() const override { return true; }
    void setIMEKeyboardState(bool) override {}
    void end() override {}

private:
    eng::Size frame_;
};

// Listens to the hub's local notices.
class Listener : public eng::Ref {
public:
    // Keeps type and first word as one text, such as "appEnterForeground:1", so order and content
    // are compared together.
    void onMessage(CCProtocol* message) { heard.push_back(message->type() + ":" + std::to_string(message->w1())); }
    std::vector<std::string> heard;
};

class Launch : public ::testing::Test {
protected:
    void SetUp() override {
        // Copied before the hooks are replaced. The new lambdas capture this fixture, so they must
        // not stay in place after the test; TearDown writes the copy back.
        saved_ = seams();
        savedPaths_ = files_.getSearchPaths();
        files_.setWritablePath(folder_.path());
        director_.reset();
        director_.setOpenGLView(&view_);
        auto& s = seams();
        s.connections.initialization = [this] { calls_.emplace_back("connections"); };
        s.connections.startSendTimer = [this] { calls_.emplace_back("send timer"); };
        s.services.initDBMsgLogic = [this] { calls_.emplace_back("message store"); };
        s.services.initMsgReceiver = [this] { calls_.emplace_back("push receiver"); };
        s.voice.setConfig = [this](int id, const VoiceSetting&) { calls_.emplace_back("voice " + std::to_string(id)); };
        s.voice.init = [this] { calls_.emplace_back("voice start"); };
        // Counted instead of listed: it runs with the frames and would otherwise flood calls_.
        s.voice.updateSdk = [this](float) { ++pumped_; };
        s.voice.destory = [this] { calls_.emplace_back("voice end"); };
        s.phone.recycle = [this] { calls_.emplace_back("recycle"); };
        // An empty scene is enough for the director to have something running, and the entry in
        // calls_ shows when it was asked for.
        s.scene(ShellScene::Login) = [this] {
            calls_.emplace_back("login scene");
            return eng::Scene::create();
        };
        settings_.config = {{"game_key", kGameKey}, {"lobby_key", kLobbyKey}, {"test_host", "127.0.0.1"}};
        // Drops what an earlier test may have left in the shared user data.
        UserData::desInstance();
    }
    // The delegate goes first, while the singletons and the view still exist. The view is taken
    // off the director because view_ dies with the fixture. The seams are restored last, so that
    // calls made during the teardown still reach the recorders and not the real hooks.
    void TearDown() override {
        delegate_.reset();
        EventController::desInstance();
        MsgControl::desInstance();
        Settings::cleanup();
        MyGameConfig::cleanup();
        UserData::desInstance();
        director_.reset();
        director_.setOpenGLView(nullptr);
        files_.setSearchPaths(savedPaths_);
        seams() = saved_;
    }
    // Settings are handed over on every call, but the delegate is created only on the first. A
    // second launch() in one test therefore launches the same delegate again, with whatever
    // settings_ holds by then.
    bool launch() {
        setStartSettings(settings_);
        if (!delegate_) delegate_ = std::make_unique<AppDelegate>();
        return delegate_->applicationDidFinishLaunching();
    }

    eng::testing::TempFolder folder_;
    eng::FileUtils& files_ = eng::FileUtils::instance();
    std::vector<std::string> savedPaths_;
    eng::Director& director_ = eng::Director::instance();
    FakeView view_{{1600, 900}};
    Seams saved_;
    StartSettings settings_;
    std::unique_ptr<AppDelegate> delegate_;
    std::vector<std::string> calls_;
    int pumped_ = 0;
};

TEST_F(Launch, BringsTheServicesUpInOrderAndShowsTheLoginSceneLast) {
    ASSERT_TRUE(launch());
    const std::vector<std::string> expected{"connections", "send timer", "message store", "push receiver",
                                            "voice 0",     "voice 2",    "voice 3",       "voice 1",
                                            "voice 4",     "voice 10",   "voice start",   "login scene"};
    // Compared as a whole list, so a service missing, doubled or out of turn fails, and so does a
    // voice setting applied after the kit has started.
    EXPECT_EQ(calls_, expected);
    EXPECT_NE(director_.getRunningScene(), nullptr);
    EXPECT_DOUBLE_EQ(director_.getAnimationInterval(), 1.0 / 30);
    const std::vector<std::string> paths = files_.getSearchPaths();
    const std::string w = folder_.path() + "/";
    // Must stop the test on failure: the comparison below takes the first five entries and would
    // run past the end of a shorter list.
    ASSERT_GE(paths.size(), 5u);
    // The four folders under the writable path come ahead of "480x800"; entries after the fifth
    // are not checked.
    EXPECT_EQ(std::vector<std::string>(paths.begin(), paths.begin() + 5),
              (std::vector<std::string>{w + "gameRes", w + "actDetail", w + "act", w + "user", "480x800"}));
    EXPECT_EQ(MyGameConfig::getInstance()->getMdServerIP(), ""); // release mode 1 by default: no release host set
}

TEST_F(Launch, ASecondLaunchConfiguresTheVoiceKitOnce) {
    ASSERT_TRUE(launch());
    DispatchMsgNode* pump = delegate_->pumpNode();
    ASSERT_NE(pump, nullptr);
    EXPECT_TRUE(pump->isScheduled());
    // Cleared so that the count below concerns the second launch alone.
    calls_.clear();
    ASSERT_TRUE(launch());
    EXPECT_EQ(delegate_->pumpNode(), pump);
    EXPECT_EQ(std::count(calls_.begin(), calls_.end(), "voice start"), 0);
    // The pump hands the kit one turn a frame.
    director_.mainLoop(1.0f / 30);
    // Two frames, two turns: a pump scheduled again by the second launch would have counted more.
    director_.mainLoop(1.0f / 30);
    EXPECT_EQ(pumped_, 2);
}

TEST_F(Launch, TheScreenIsFittedByItsShape) {
    struct Case {
        eng::Size frame;
        eng::ResolutionPolicy policy;
    };
    // Width to height is 2.0, about 1.78 and about 1.33, against 800 to 450, about 1.78, for the
    // design size. Only the widest frame is stretched to fit exactly.
    const Case cases[] = {{{800, 400}, eng::ResolutionPolicy::ExactFit},
                          {{1600, 900}, eng::ResolutionPolicy::FixedWidth},
                          {{1024, 768}, eng::ResolutionPolicy::FixedWidth}};
    for (const Case& c : cases) {
        FakeView view(c.frame);
        director_.setOpenGLView(&view);
        ASSERT_TRUE(launch());
        EXPECT_EQ(view.getResolutionPolicy(), c.policy) << c.frame.width << "x" << c.frame.height;
        EXPECT_EQ(view.getRequestedDesignSize(), (eng::Size{800, 450}));
        // The view of this pass ends with the loop body, so the director gets the fixture's view
        // back first.
        director_.setOpenGLView(&view_);
    }
}

TEST_F(Launch, RestrictedModeIsLeftOnOnlyWhenAskedFor) {
    settings_.restricted = true;
    ASSERT_TRUE(launch());
    EXPECT_TRUE(UserData::getInstance()->getisCheck());
    // The second launch must actively clear the flag, as the user data still holds the true set by
    // the first.
    settings_.restricted = false;
    ASSERT_TRUE(launch());
    EXPECT_FALSE(UserData::getInstance()->getisCheck());
}

TEST_F(Launch, AMissingOrMisshapenKeyStopsTheStartWithoutShowingIt) {
    eng::testing::LogCapture log;
    settings_.config.erase("game_key");
    // Seventeen characters where sixteen are required. Together with the erased game_key this
    // makes two mistakes in one start, and both must be reported, so the check may not stop at the
    // first.
    settings_.config["lobby_key"] = kLobbyKey + "9";
    EXPECT_FALSE(launch());
    EXPECT_EQ(log.count("the hall cannot start: the setting game_key is missing"), 1u);
    EXPECT_EQ(log.count("the hall cannot start: the setting lobby_key must have 16 characters"), 1u);
    // The wrong key begins with kLobbyKey, so searching for that part also finds the longer text.
    for (const std::string& line : log.lines()) EXPECT_EQ(line.find(kLobbyKey), std::string::npos) << line;
    // The refusal comes before the first service is touched, so there is nothing to undo.
    EXPECT_TRUE(calls_.empty());
    EXPECT_EQ(director_.getRunningScene(), nullptr);
}

TEST_F(Launch, NoConfigurationAtAllIsRefusedForItsKeys) {
    settings_.config.clear();
    EXPECT_FALSE(launch());
    EXPECT_EQ(director_.getRunningScene(), nullptr);
}

TEST_F(Launch, BackgroundAndForegroundNoticesAroundTheAnimation) {
    ASSERT_TRUE(launch());
    eng::RefPtr<Listener> listener(new Listener, eng::adopt);
    MsgControl::getInstance()->regPauseCallBack(listener.get(), &Listener::onMessage);
    MsgControl::getInstance()->regResumeCallBack(listener.get(), &Listener::onMessage);
    // The notice only enters the hub's queue here. With the animation stopped it stays there, and
    // the listener hears it after the return to the foreground, ahead of the second notice.
    delegate_->applicationDidEnterBackground();
    EXPECT_FALSE(director_.isAnimating());
    EXPECT_EQ(MsgControl::getInstance()->queuedCount(), 1u); // queued before the animation stopped
    director_.mainLoop(0.1f);                                // no timers run while stopped
    EXPECT_TRUE(listener->heard.empty());
    delegate_->applicationWillEnterForeground();
    EXPECT_TRUE(director_.isAnimating());
    // The hub hands out its queue on a timer; four intervals are enough for both notices.
    for (int i = 0; i < 4; ++i) director_.mainLoop(MsgControl::kDispatchInterval);
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"appEnterBackgroud:0", "appEnterForeground:1"}));
}

TEST_F(Launch, ExitingTwiceShutsTheVoiceKitDownOnce) {
    ASSERT_TRUE(launch());
    calls_.clear();
    startup::exitGame();
    EXPECT_TRUE(director_.isEndRequested());
    startup::exitGame();
    // The second exit recycles again but leaves the voice kit alone, which was already shut down.
    EXPECT_EQ(calls_, (std::vector<std::string>{"voice end", "recycle", "recycle"}));
}

} // namespace
} // namespace hall
