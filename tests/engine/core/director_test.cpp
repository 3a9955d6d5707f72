// The director: when scene changes take effect, the scene stack, stopping and pausing, and reset.
#include "CoreFixture.h"

#include <eng/action/Action.h>

#include <string>
#include <vector>

namespace {

using core_test::CoreTest;
using eng::RefPtr;
using eng::Scene;

// Drives the director through scene changes, pauses, stops and a reset, then checks the outcome. A
// journalling scene appends a line from its enter, exit and cleanup hooks to a vector owned by the
// test, so one comparison covers both which hooks ran and in what order. Tests request a change
// first and then step frames, because a replacement, push or pop shows its full effect only once a
// frame has run. The expected tick counts therefore depend on exactly how many frames were
// stepped.
struct JournalScene : Scene {
    // Borrowed, and dereferenced by the hooks without a check: scenes must come from make, and the
    // vector must outlive any hook that can still run.
    std::vector<std::string>* journal = nullptr;
    std::string name;
    static RefPtr<JournalScene> make(std::vector<std::string>& j, std::string n) {
        auto s = eng::make<JournalScene>();
        s->journal = &j;
        s->name = std::move(n);
        return s;
    }
    void onEnter() override {
        Scene::onEnter();
        journal->push_back("enter " + name);
    }
    void onExit() override {
        Scene::onExit();
        journal->push_back("exit " + name);
    }
    void cleanup() override {
        Scene::cleanup();
        journal->push_back("cleanup " + name);
    }
};

class DirectorTest : public CoreTest {
protected:
    std::vector<std::string> journal;
};

TEST_F(DirectorTest, FirstSceneEntersAtOnceReplacementAtTheNextFrame) {
    director().runWithScene(JournalScene::make(journal, "login"));
    EXPECT_EQ(journal, (std::vector<std::string>{"enter login"}));
    auto lobby = JournalScene::make(journal, "lobby");
    director().replaceScene(lobby);
    EXPECT_NE(director().getRunningScene(), lobby.get()) << "not before the next frame";
    frames(1);
    EXPECT_EQ(director().getRunningScene(), lobby.get());
    // The old scene is exited and cleaned up before the new one enters, so the two do not overlap.
    EXPECT_EQ(journal, (std::vector<std::string>{"enter login", "exit login", "cleanup login", "enter lobby"}));
    EXPECT_EQ(director().getSceneCount(), 1u);
}

TEST_F(DirectorTest, ReplacedTwiceInOneFrameOnlyTheLastEnters) {
    director().runWithScene(JournalScene::make(journal, "a"));
    director().replaceScene(JournalScene::make(journal, "b"));
    director().replaceScene(JournalScene::make(journal, "c"));
    frames(1);
    // The superseded middle scene leaves no entry at all, not even a cleanup.
    EXPECT_EQ(journal, (std::vector<std::string>{"enter a", "exit a", "cleanup a", "enter c"}));
}

TEST_F(DirectorTest, PushKeepsTheSceneBelowAndPopBringsItBack) {
    auto table = JournalScene::make(journal, "table");
    director().runWithScene(table);
    int ticks = 0;
    table->schedule([&](float) { ++ticks; }, 0, "tick");
    director().pushScene(JournalScene::make(journal, "shop"));
    frames(1); // the push takes effect after this frame's timers
    // Sampled after the push has landed, since table still ticks during that frame; a sample taken
    // earlier would be one short.
    const int atPush = ticks;
    frames(3);
    EXPECT_EQ(ticks, atPush) << "the covered scene is paused, not cleaned up";
    director().popScene();
    frames(1);
    EXPECT_EQ(director().getRunningScene(), table.get());
    EXPECT_EQ(ticks, atPush) << "the pop takes effect after this frame's timers";
    frames(1);
    EXPECT_EQ(ticks, atPush + 1) << "timers resume in the frame after the pop";
    // Being covered costs table an exit but no cleanup, which is why its timer survives; the
    // popped shop gets both.
    EXPECT_EQ(journal, (std::vector<std::string>{"enter table", "exit table", "enter shop", "exit shop", "cleanup shop",
                                                 "enter table"}));
    // Popping the last scene raises the end request at once, with no frame in between.
    director().popScene();
    EXPECT_TRUE(director().isEndRequested());
}

TEST_F(DirectorTest, ReplacingAPushedSceneKeepsTheCoveredOneIntact) {
    auto table = JournalScene::make(journal, "table");
    director().runWithScene(table);
    int ticks = 0;
    table->schedule([&](float) { ++ticks; }, 0, "tick");
    director().pushScene(JournalScene::make(journal, "shop"));
    director().replaceScene(JournalScene::make(journal, "bank")); // before the push took effect
    frames(1);
    // The replacement takes over the pending push: shop never enters, and table is covered without
    // a cleanup.
    EXPECT_EQ(journal, (std::vector<std::string>{"enter table", "exit table", "enter bank"}));
    director().popScene();
    frames(1);
    // Sampled after the pop's own frame, in which table's timers are still held, so the next frame
    // adds exactly one.
    const int atPop = ticks;
    frames(1);
    EXPECT_EQ(ticks, atPop + 1) << "the covered scene kept its timers";
    EXPECT_EQ(journal.back(), "enter table");
    EXPECT_EQ(director().getSceneCount(), 1u);
}

TEST_F(DirectorTest, SceneGivenAfterTheLastWasPoppedReplacesIt) {
    director().runWithScene(JournalScene::make(journal, "lobby"));
    director().popScene();
    EXPECT_TRUE(director().isEndRequested());
    // The stack empties before any frame has run, so the replacement below finds no scene to
    // replace.
    EXPECT_EQ(director().getSceneCount(), 0u);
    auto login = JournalScene::make(journal, "login");
    director().replaceScene(login); // must neither recurse nor touch an empty stack
    frames(1);
    EXPECT_EQ(director().getRunningScene(), login.get());
    EXPECT_EQ(director().getSceneCount(), 1u);
    director().pushScene(JournalScene::make(journal, "shop"));
    frames(1);
    EXPECT_EQ(director().getSceneCount(), 2u);
    EXPECT_EQ(journal, (std::vector<std::string>{"enter lobby", "exit lobby", "cleanup lobby", "enter login",
                                                 "exit login", "enter shop"}));
}

TEST_F(DirectorTest, StoppedAnimationRunsOnlyTheMainThreadQueue) {
    Scene* scene = runScene();
    int ticks = 0, queued = 0;
    scene->schedule([&](float) { ++ticks; }, 0, "tick");
    director().stopAnimation();
    director().getScheduler().performInMainThread([&] { ++queued; });
    frames(3);
    // Queued work runs while frames are stopped, and only once: three frames give one call, no
    // ticks and no counted frame.
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(queued, 1);
    EXPECT_EQ(director().getTotalFrames(), 0u);
    director().startAnimation();
    frames(1);
    // One tick, not four: frames passed while stopped are not made up.
    EXPECT_EQ(ticks, 1);
}

TEST_F(DirectorTest, PauseHoldsTimersButStillChangesScenes) {
    Scene* scene = runScene();
    int ticks = 0;
    scene->schedule([&](float) { ++ticks; }, 0, "tick");
    director().pause();
    auto next = Scene::create();
    director().replaceScene(next);
    // Timers are held, yet the scene change goes through within these frames, so a pause cannot
    // strand a pending replacement.
    frames(2);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(director().getRunningScene(), next.get());
    director().resume();
    EXPECT_FALSE(director().isPaused());
}

TEST_F(DirectorTest, FrameClockAdvancesWithTheGivenDelta) {
    runScene();
    // 0.25 is exact in binary, so four steps sum to exactly 1.0; the extra call below raises the
    // frame count to five but adds no time.
    frames(4, 0.25f);
    director().mainLoop(-1); // a clock going backwards counts as no time
    EXPECT_EQ(director().getTotalFrames(), 5u);
    EXPECT_DOUBLE_EQ(director().getElapsedTime(), 1.0);
}

TEST_F(DirectorTest, ResetDropsScenesTimersAndListeners) {
    Scene* scene = runScene();
    // The local handle keeps the child alive through the reset, so its running state can still be
    // read afterwards.
    auto child = eng::Node::create();
    scene->addChild(child);
    child->schedule([](float) {}, 1, "t");
    director().getEventDispatcher().addTouchListener(eng::TouchListener::create(), child.get());
    static int hooks = 0; // reset hooks stay registered for the whole process
    const int hooksBefore = hooks;
    director().addResetHook([] { ++hooks; });
    director().reset();
    EXPECT_EQ(director().getRunningScene(), nullptr);
    EXPECT_EQ(director().getScheduler().timerCount(), 0u);
    EXPECT_EQ(director().getEventDispatcher().listenerCount(), 0u);
    EXPECT_FALSE(child->isRunning());
    EXPECT_EQ(hooks, hooksBefore + 1);
}

TEST_F(DirectorTest, WithoutAViewSizesAreTheDefaultDesign) {
    EXPECT_EQ(director().getWinSize(), eng::Size(800, 450));
    EXPECT_EQ(director().getVisibleSize(), eng::Size(800, 450));
    EXPECT_EQ(director().getVisibleOrigin(), eng::Vec2(0, 0));
    EXPECT_EQ(Scene::create()->getContentSize(), eng::Size(800, 450));
}

} // namespace
