// A node that takes itself or its parent off the stage from inside its own code (timer, update, action step, touch
// or key handler) while the stage holds the last reference: the node must live out the call, then die with every
// timer, action and listener of its own. Run under ASan, a use after free here is a failure.
#include "CoreFixture.h"

#include <eng/action/Action.h>
#include <eng/input/EventDispatcher.h>
#include <eng/scene/Scheduler.h>

#include <functional>
#include <string>

namespace {

using core_test::CoreTest;
using eng::Node;
using eng::RefPtr;

enum class Trigger { Timer, OneShot, Update, Action, TouchBegan, TouchEnded, Key };
enum class Victim { Itself, Parent };

struct RemovalCase {
    Trigger trigger;
    Victim victim;
};

std::string caseName(const testing::TestParamInfo<RemovalCase>& info) {
    static const char* triggers[] = {"Timer", "OneShot", "Update", "Action", "TouchBegan", "TouchEnded", "Key"};
    return std::string(triggers[int(info.param.trigger)]) + (info.param.victim == Victim::Itself ? "Self" : "Parent");
}

// Calls `act` from its update().
struct Updating : Node {
    std::function<void()> act;
    void update(float) override { act(); }
};

// Calls `act` from its first step, then keeps reading its target, as a real action would.
struct Acting : eng::ActionInterval {
    std::function<void()> act;
    bool init(std::function<void()> fn) {
        act = std::move(fn);
        return initWithDuration(1);
    }
    RefPtr<eng::Action> clone() const override { return eng::make<Acting>(act); }
    void update(float t) override {
        act();
        getTarget()->setPosition(t, t);
    }
};

class RemovalTest : public CoreTest, public testing::WithParamInterface<RemovalCase> {};

TEST_P(RemovalTest, NodeOutlivesTheCallThatTakesItAway) {
    const RemovalCase c = GetParam();
    eng::Scene* scene = runScene();
    const auto liveBefore = Node::liveNodeCount();
    int calls = 0;
    Node* node = nullptr;
    {
        auto holder = Node::create();
        auto updating = eng::make<Updating>();
        node = updating.get();
        holder->addChild(updating);
        holder->addChild(Node::create()); // a sibling, taken along with the parent
        // Removes the victim, then goes on using the node: its memory must still be there.
        auto act = [&calls, node, victim = c.victim] {
            ++calls;
            Node* leaving = victim == Victim::Itself ? node : node->getParent();
            if (leaving) leaving->removeFromParent();
            node->setVisible(node->getParent() != nullptr);
        };
        updating->act = act;
        auto& events = director().getEventDispatcher();
        switch (c.trigger) {
        case Trigger::Timer:
            node->schedule([act](float) { act(); }, 0.05f, "leave");
            break;
        case Trigger::OneShot:
            node->scheduleOnce([act](float) { act(); }, 0.05f, "leave");
            break;
        case Trigger::Update:
            node->scheduleUpdate();
            break;
        case Trigger::Action:
            node->runAction(eng::make<Acting>(act));
            break;
        case Trigger::TouchBegan:
        case Trigger::TouchEnded: {
            auto listener = eng::TouchListener::create();
            const bool onBegan = c.trigger == Trigger::TouchBegan;
            listener->onBegan = [act, onBegan](eng::Touch&) {
                if (onBegan) act();
                return true;
            };
            listener->onEnded = [act, onBegan](eng::Touch&) {
                if (!onBegan) act();
            };
            events.addTouchListener(listener, node);
            break;
        }
        case Trigger::Key: {
            auto listener = eng::KeyListener::create();
            listener->onPressed = [act](eng::KeyCode) { act(); };
            events.addKeyListener(listener, node);
            break;
        }
        }
        scene->addChild(holder);
    }
    auto& events = director().getEventDispatcher();
    for (int i = 0; i < 5; ++i) {
        frames(1);
        events.touchesBegan(1, {10, 10});
        events.touchesEnded(1, {10, 10});
        events.keyPressed(eng::KeyCode::Back);
    }
    EXPECT_EQ(calls, 1);
    const auto expectedLive = c.victim == Victim::Itself ? liveBefore + 2 : liveBefore; // holder and sibling stay
    EXPECT_EQ(Node::liveNodeCount(), expectedLive) << "the removed nodes die once the call is over";
    EXPECT_EQ(director().getScheduler().timerCount(), 0u);
    EXPECT_EQ(director().getActionManager().actionCount(), 0u);
    EXPECT_EQ(events.listenerCount(), 0u);
    EXPECT_EQ(events.activeTouchCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RemovalTest,
    testing::Values(RemovalCase{Trigger::Timer, Victim::Itself}, RemovalCase{Trigger::Timer, Victim::Parent},
                    RemovalCase{Trigger::OneShot, Victim::Parent}, RemovalCase{Trigger::Update, Victim::Itself},
                    RemovalCase{Trigger::Update, Victim::Parent}, RemovalCase{Trigger::Action, Victim::Itself},
                    RemovalCase{Trigger::Action, Victim::Parent}, RemovalCase{Trigger::TouchBegan, Victim::Parent},
                    RemovalCase{Trigger::TouchEnded, Victim::Itself}, RemovalCase{Trigger::TouchEnded, Victim::Parent},
                    RemovalCase{Trigger::Key, Victim::Parent}),
    caseName);

} // namespace
