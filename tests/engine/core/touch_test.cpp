// Touch, key and acceleration dispatch: front-to-back order, swallowing, fixed priorities, claimed touches,
// listeners changing and nodes vanishing during a dispatch.
#include "CoreFixture.h"

#include <eng/input/EventDispatcher.h>

#include <string>
#include <vector>

namespace {

using core_test::CoreTest;
using eng::EventDispatcher;
using eng::Node;
using eng::RefPtr;
using eng::TouchListener;

// Gives each test a shared log, so one comparison checks both who was called and in what order.
class TouchTest : public CoreTest {
protected:
    EventDispatcher& events() { return director().getEventDispatcher(); }

    // A listener that logs "<name>:<phase>" and claims its touches when `claim` is set.
    RefPtr<TouchListener> logger(const std::string& name, bool claim, bool swallow) {
        auto l = TouchListener::create();
        l->swallow = swallow;
        // The entry is written before the claim is returned, so a listener that refuses still
        // shows up with "began" but with no later phase. The handlers keep a pointer to the
        // fixture, since the log lives there.
        l->onBegan = [this, name, claim](eng::Touch&) {
            log.push_back(name + ":began");
            return claim;
        };
        l->onMoved = [this, name](eng::Touch&) { log.push_back(name + ":moved"); };
        l->onEnded = [this, name](eng::Touch&) { log.push_back(name + ":ended"); };
        l->onCancelled = [this, name](eng::Touch&) { log.push_back(name + ":cancelled"); };
        return l;
    }
    // The returned pointer does not own the node. The local reference ends with this method, so
    // the pointer is good only while the parent keeps the child.
    Node* child(Node* parent, int z) {
        auto n = Node::create();
        parent->addChild(n, z);
        return n.get();
    }
    // Begins and ends the same touch id, so the claim made in the first call decides who hears the
    // second. The handlers used with it ignore the point, so its value does not matter.
    void tap(eng::Vec2 at = {10, 10}) {
        events().touchesBegan(1, at);
        events().touchesEnded(1, at);
    }
    std::vector<std::string> log;
};

TEST_F(TouchTest, TopmostDrawnHearsFirstAndSwallowingStopsTheRest) {
    eng::Scene* scene = runScene();
    Node* back = child(scene, 0);
    Node* front = child(scene, 1);
    Node* frontChild = child(front, 0);
    Node* underFront = child(front, -1); // drawn before its parent
    events().addTouchListener(logger("back", true, false), back);
    events().addTouchListener(logger("front", true, false), front);
    events().addTouchListener(logger("frontChild", false, false), frontChild);
    // Drawing goes back, underFront, front, frontChild, and touches go the other way. "frontChild"
    // refuses and "front" claims without swallowing, so the touch reaches "underFront", which
    // swallows it before "back". Only the two claimers hear the end.
    events().addTouchListener(logger("underFront", true, true), underFront);
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"frontChild:began", "front:began", "underFront:began", "front:ended",
                                             "underFront:ended"}));
}

TEST_F(TouchTest, FixedPrioritiesSurroundTheSceneGraph) {
    eng::Scene* scene = runScene();
    events().addTouchListener(logger("graph", false, false), child(scene, 0));
    // Listeners are added out of order on purpose. Negative priorities come before the scene graph
    // and positive ones after it, in ascending order: -9, -5, graph, 5. All of them refuse, so
    // nothing cuts the row short and no "ended" follows.
    events().addTouchListenerWithPriority(logger("late", false, false), 5);
    events().addTouchListenerWithPriority(logger("early", false, false), -5);
    events().addTouchListenerWithPriority(logger("earliest", false, false), -9);
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"earliest:began", "early:began", "graph:began", "late:began"}));
}

TEST_F(TouchTest, MovesAndEndGoOnlyToClaimersWithTrackedLocations) {
    eng::Scene* scene = runScene();
    auto l = logger("a", true, true);
    eng::Vec2 start, previous, now;
    // Replaces the logging handler, so moves are checked through these three locations and leave
    // no entry in the log.
    l->onMoved = [&](eng::Touch& t) {
        start = t.getStartLocation();
        previous = t.getPreviousLocation();
        now = t.getLocation();
    };
    events().addTouchListener(l, child(scene, 0));
    // Sits behind "a", which swallows the touch, so it does not even hear the beginning.
    events().addTouchListener(logger("refuser", false, false), child(scene, -1));
    events().touchesBegan(3, {1, 1});
    events().touchesMoved(3, {2, 2});
    events().touchesMoved(3, {5, 6});
    // After two moves the start is still the first point, and the previous location is that of the
    // move before, not the start.
    EXPECT_EQ(start, eng::Vec2(1, 1));
    EXPECT_EQ(previous, eng::Vec2(2, 2));
    EXPECT_EQ(now, eng::Vec2(5, 6));
    events().touchesEnded(3, {5, 6});
    events().touchesMoved(3, {9, 9}); // after the end: nobody hears it
    EXPECT_EQ(log, (std::vector<std::string>{"a:began", "a:ended"}));
    EXPECT_EQ(events().activeTouchCount(), 0u);
}

TEST_F(TouchTest, HiddenPausedAndOffStageNodesHearNothing) {
    eng::Scene* scene = runScene();
    Node* hiddenParent = child(scene, 0);
    Node* paused = child(scene, 0);
    auto offStage = Node::create();
    // The listener's own node stays visible. It must fall silent because its parent is hidden.
    events().addTouchListener(logger("hidden", true, false), child(hiddenParent, 0));
    events().addTouchListener(logger("paused", true, false), paused);
    events().addTouchListener(logger("offstage", true, false), offStage);
    hiddenParent->setVisible(false);
    paused->pause();
    tap();
    EXPECT_TRUE(log.empty());
    // The listener was not registered again: pausing only silences it, and resuming the node is
    // enough to bring it back.
    paused->resume();
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"paused:began", "paused:ended"}));
}

TEST_F(TouchTest, HandlerRemovesItsOwnNodeAndTheClaimIsDropped) {
    eng::Scene* scene = runScene();
    {
        // The block drops the local references before the tap, which leaves the scene graph
        // holding the node.
        auto button = Node::create();
        scene->addChild(button);
        auto l = logger("button", true, true);
        // A raw pointer is captured because an owning one would keep the node alive and spoil the
        // case.
        l->onBegan = [this, raw = button.get()](eng::Touch&) {
            log.emplace_back("button:began");
            raw->removeFromParent(); // the last reference goes while the handler runs
            return true;
        };
        events().addTouchListener(l, button);
    }
    tap();
    // The handler returned true, yet no "ended" follows: the claim went with the node and its
    // listener.
    EXPECT_EQ(log, (std::vector<std::string>{"button:began"}));
    EXPECT_EQ(events().listenerCount(), 0u) << "the listener went with its node";
}

TEST_F(TouchTest, ListenerAddedDuringDispatchWaitsAndRemovedOneIsSkipped) {
    eng::Scene* scene = runScene();
    Node* top = child(scene, 2);
    Node* middle = child(scene, 1);
    Node* bottom = child(scene, 0);
    auto middleListener = logger("middle", true, false);
    auto l = logger("top", false, false);
    l->onBegan = [&](eng::Touch&) {
        log.emplace_back("top:began");
        // "middle" is next in line at this moment, so the running dispatch has to check for
        // removal before it calls each listener.
        events().removeListener(middleListener.get());
        // "bottom" would also come later in the same dispatch. Its new listener has to miss the
        // whole touch, the end included, because it never had the chance to claim it.
        events().addTouchListener(logger("new", true, false), bottom);
        return false;
    };
    events().addTouchListener(l, top);
    events().addTouchListener(middleListener, middle);
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"top:began"}));
    log.clear();
    // Without this the second tap would run the handler again and add another "new" listener.
    events().removeListener(l.get());
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"new:began", "new:ended"}));
}

TEST_F(TouchTest, SceneReplacedFromATouchHandler) {
    eng::Scene* scene = runScene();
    auto l = logger("old", true, true);
    l->onBegan = [this](eng::Touch&) {
        // The scene is replaced while one of its own listeners is running, and that listener then
        // claims the touch.
        director().replaceScene(eng::Scene::create());
        return true;
    };
    events().addTouchListener(l, child(scene, 0));
    events().touchesBegan(1, {0, 0});
    frames(1); // the old scene exits and is destroyed
    events().touchesEnded(1, {0, 0});
    // This listener's `onBegan` writes nothing, so any entry here would be a later phase delivered
    // to the old scene.
    EXPECT_TRUE(log.empty()) << "the claimer left the stage; its end is not delivered";
    EXPECT_NE(director().getRunningScene(), nullptr);
}

TEST_F(TouchTest, HandlerThatDropsEveryListenerEndsTheTouchCleanly) {
    eng::Scene* scene = runScene();
    auto wiper = TouchListener::create();
    wiper->onBegan = [this](eng::Touch&) {
        // Also removes the listener whose handler is running, so the dispatcher must not rely on
        // its list being unchanged after the call.
        events().removeAllListeners();
        return false;
    };
    events().addTouchListener(wiper, child(scene, 0));
    events().touchesBegan(1, {10, 10});
    // With no claimer left the touch is forgotten at once, and the move and end that follow for
    // the same id must do nothing.
    EXPECT_EQ(events().activeTouchCount(), 0u);
    events().touchesMoved(1, {12, 12});
    events().touchesEnded(1, {12, 12});
    EXPECT_EQ(events().listenerCount(), 0u);
}

TEST_F(TouchTest, CancelAllTouchesReachesClaimers) {
    eng::Scene* scene = runScene();
    events().addTouchListener(logger("a", true, false), child(scene, 0));
    events().touchesBegan(1, {0, 0});
    events().touchesBegan(2, {0, 0});
    events().cancelAllTouches();
    // One listener claimed both touches and is told about each one separately. A cancelled touch
    // gets no "ended".
    EXPECT_EQ(log, (std::vector<std::string>{"a:began", "a:began", "a:cancelled", "a:cancelled"}));
    EXPECT_EQ(events().activeTouchCount(), 0u);
}

TEST_F(TouchTest, LayerRoutesTouchesAndKeysToItsHandlers) {
    // The handlers write through `log`, so it has to be set before the first event can reach the
    // layer.
    struct Dialog : eng::Layer {
        std::vector<std::string>* log = nullptr;
        bool onTouchBegan(eng::Touch&) override {
            log->push_back("touch");
            return true;
        }
        void onKeyReleased(eng::KeyCode key) override { log->push_back(key == eng::KeyCode::Back ? "back" : "key"); }
        void onAcceleration(const eng::Acceleration&) override { log->push_back("shake"); }
    };
    eng::Scene* scene = runScene();
    events().addTouchListener(logger("under", true, false), child(scene, 0));
    auto dialog = eng::make<Dialog>();
    dialog->log = &log;
    // The dialog lies in front at z 1000 and takes the touch for itself, which is why "under" is
    // missing from the first log.
    dialog->listenToTouches(true);
    dialog->listenToKeys();
    // Both calls must return the same listener. A second registration would also log "shake" twice
    // below.
    EXPECT_EQ(dialog->listenToAcceleration(), dialog->listenToAcceleration()) << "registered once";
    scene->addChild(dialog, 1000);
    tap();
    events().keyReleased(eng::KeyCode::Back);
    events().setAccelerometerEnabled(true);
    events().acceleration({0.1, 0.2, 0.9, 1});
    EXPECT_EQ(log, (std::vector<std::string>{"touch", "back", "shake"}));
    // Turning touches off removes the barrier as well, so the same tap now reaches the listener
    // behind the dialog.
    dialog->setTouchEnabled(false);
    log.clear();
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"under:began", "under:ended"}));
}

TEST_F(TouchTest, KeysReachEveryActiveListenerFrontFirst) {
    eng::Scene* scene = runScene();
    auto keyLogger = [this](const std::string& name) {
        auto l = eng::KeyListener::create();
        l->onPressed = [this, name](eng::KeyCode k) {
            log.push_back(name + (k == eng::KeyCode::Menu ? ":menu" : ":?"));
        };
        return l;
    };
    // A null node makes the listener independent of the scene graph. It is registered first but
    // heard last, after the nodes from front to back.
    events().addKeyListener(keyLogger("global"), nullptr);
    events().addKeyListener(keyLogger("back"), child(scene, 0));
    events().addKeyListener(keyLogger("front"), child(scene, 1));
    events().keyPressed(eng::KeyCode::Menu);
    // Key handlers return nothing, so unlike a touch the key is not stopped by the front listener.
    EXPECT_EQ(log, (std::vector<std::string>{"front:menu", "back:menu", "global:menu"}));
}

TEST_F(TouchTest, AccelerationOnlyWhileEnabled) {
    eng::Scene* scene = runScene();
    double seenX = 0;
    auto l = eng::AccelListener::create();
    l->onAcceleration = [&](const eng::Acceleration& a) { seenX = a.x; };
    events().addAccelListener(l, child(scene, 0));
    // Sent before the sensor is enabled. The same sample is repeated afterwards, so only the
    // switch can explain the different result.
    events().acceleration({0.5, 0, 0, 1});
    EXPECT_EQ(seenX, 0);
    events().setAccelerometerEnabled(true);
    events().acceleration({0.5, 0, 0, 1});
    EXPECT_EQ(seenX, 0.5);
}

} // namespace
