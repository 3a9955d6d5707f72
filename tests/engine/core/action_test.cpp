// The action bases and the manager: first-tick progress, completion, tags, pauses, and actions that remove their
// own target or stop themselves while stepping.
#include "CoreFixture.h"

#include <eng/action/Action.h>

#include <functional>
#include <vector>

namespace {

using core_test::CoreTest;
using eng::Node;
using eng::RefPtr;

// An interval action that records each progress value and may run a hook at a chosen step.
struct Probe : eng::ActionInterval {
    // Not owned and may be null; the vector must outlive every step of the probe and of its
    // clones.
    std::vector<float>* seen = nullptr;
    std::function<void(Probe&)> onUpdate;
    int stops = 0;
    bool init(float duration, std::vector<float>* record) {
        seen = record;
        return initWithDuration(duration);
    }
    // A clone writes to the same record, but gets neither the hook nor the count of stops.
    RefPtr<eng::Action> clone() const override { return eng::make<Probe>(duration_, seen); }
    void update(float t) override {
        // Recorded before the hook runs, so a step whose hook removes the target or stops the
        // action still counts.
        if (seen) seen->push_back(t);
        if (onUpdate) onUpdate(*this);
    }
    void stop() override {
        ++stops;
        ActionInterval::stop();
    }
};

struct Instant : eng::ActionInstant {
    // Not owned and not checked: it must point to a live counter whenever the action steps.
    int* hits = nullptr;
    bool init(int* h) {
        hits = h;
        return true;
    }
    RefPtr<eng::Action> clone() const override { return eng::make<Instant>(hits); }
    void update(float) override { ++*hits; }
};

class ActionTest : public CoreTest {
protected:
    // The returned pointer stays valid only while the scene holds the node. Each call starts a new
    // scene, so a test calls this once.
    Node* stagedNode() {
        auto node = Node::create();
        runScene()->addChild(node);
        return node.get();
    }
};

TEST_F(ActionTest, FirstStepShowsTheStartAndTheLastShowsExactlyOne) {
    Node* node = stagedNode();
    std::vector<float> seen;
    auto probe = eng::make<Probe>(1.0f, &seen);
    node->runAction(probe);
    frames(31); // the first frame shows 0, then thirty 1/30 s steps
    ASSERT_EQ(seen.size(), 31u);
    EXPECT_EQ(seen.front(), 0.0f);
    EXPECT_NEAR(seen[15], 0.5f, 1e-4);
    EXPECT_EQ(seen.back(), 1.0f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    // The test's own reference keeps the finished probe alive for these checks. Completion stops
    // it exactly once and clears the target, while the original target remains.
    EXPECT_EQ(probe->stops, 1);
    EXPECT_EQ(probe->getTarget(), nullptr);
    EXPECT_EQ(probe->getOriginalTarget(), node);
}

TEST_F(ActionTest, ZeroDurationAndInstantActionsFinishOnTheirFirstStep) {
    Node* node = stagedNode();
    std::vector<float> seen;
    int hits = 0;
    node->runAction(eng::make<Probe>(0.0f, &seen));
    node->runAction(eng::make<Instant>(&hits));
    frames(3);
    // A duration of zero must go straight to 1, with no step at 0 and no division by the duration;
    // the two further frames add nothing.
    EXPECT_EQ(seen, (std::vector<float>{1.0f}));
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(director().getActionManager().actionCount(), 0u);
}

TEST_F(ActionTest, TagsFindAndStopOneAction) {
    Node* node = stagedNode();
    auto a = eng::make<Probe>(5.0f, nullptr);
    auto b = eng::make<Probe>(5.0f, nullptr);
    a->setTag(7);
    b->setTag(8);
    node->runAction(a);
    node->runAction(b);
    EXPECT_EQ(node->getActionByTag(8), b.get());
    // Takes effect at once: the checks below run without a frame in between.
    node->stopActionByTag(7);
    EXPECT_EQ(node->getActionByTag(7), nullptr);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(a->stops, 1);
    node->stopAllActions();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, PausedTargetDoesNotAdvance) {
    Node* node = stagedNode();
    std::vector<float> seen;
    node->runAction(eng::make<Probe>(1.0f, &seen));
    frames(1);
    node->pause();
    frames(10);
    EXPECT_EQ(seen.size(), 1u);
    node->resume();
    frames(1);
    EXPECT_EQ(seen.size(), 2u);
    // The second step reads 1/30. Had the ten paused frames counted, it would read 11/30.
    EXPECT_NEAR(seen.back(), 1.0f / 30, 1e-4) << "time paused is not counted";
}

TEST_F(ActionTest, ActionRemovesItsOwnTargetFromTheScene) {
    eng::Scene* scene = runScene();
    std::vector<float> seen;
    {
        auto node = Node::create();
        scene->addChild(node);
        auto probe = eng::make<Probe>(1.0f, &seen);
        probe->onUpdate = [](Probe& p) {
            // Elapsed time is 0, 0.033 and 0.067 s in the first three frames, so the third one
            // removes the node.
            if (p.getElapsed() > 0.05f) p.getTarget()->removeFromParent();
        };
        node->runAction(probe);
        auto other = eng::make<Probe>(1.0f, &seen);
        node->runAction(other); // stepped after the removal in the same frame: must not be
    }
    frames(5);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_EQ(director().getActionManager().actionCount(), 0u);
    EXPECT_EQ(seen.size(), 2u + 2u + 1u) << "two frames for both, then the removing step alone";
}

TEST_F(ActionTest, ActionStopsItselfAndStartsAnother) {
    Node* node = stagedNode();
    int hits = 0;
    auto probe = eng::make<Probe>(1.0f, nullptr);
    probe->onUpdate = [&hits](Probe& p) {
        // The target is fetched first because stopping clears it in the action.
        Node* target = p.getTarget();
        target->stopAction(&p);
        target->runAction(eng::make<Instant>(&hits));
    };
    node->runAction(probe);
    frames(1);
    EXPECT_EQ(hits, 0) << "the new action starts stepping in the next frame";
    EXPECT_EQ(probe->stops, 1);
    frames(1);
    EXPECT_EQ(hits, 1);
}

TEST_F(ActionTest, ActionsOnADetachedNodeWaitAndDieWithIt) {
    std::vector<float> seen;
    {
        auto node = Node::create();
        node->runAction(eng::make<Probe>(1.0f, &seen));
        frames(3);
        // The node is in no scene, so its action is registered but does not step.
        EXPECT_TRUE(seen.empty());
        EXPECT_EQ(director().getActionManager().actionCount(), 1u);
    }
    // Destroying the node must take its action out of the manager at once, without waiting for a
    // frame.
    EXPECT_EQ(director().getActionManager().actionCount(), 0u);
}

} // namespace

namespace {

// Many targets coming and going between frames: the survivors keep stepping, the leavers leave nothing behind,
// and a target that lost all its actions can run new ones.
TEST_F(ActionTest, ManyTargetsComeAndGoBetweenFrames) {
    eng::Scene* scene = runScene();
    constexpr int kCount = 200;
    // Sized once and not resized afterwards: the probes keep pointers to the inner vectors, which
    // a reallocation would leave dangling.
    std::vector<std::vector<float>> seen(kCount);
    std::vector<RefPtr<Node>> nodes;
    for (int i = 0; i < kCount; ++i) {
        nodes.push_back(Node::create());
        scene->addChild(nodes.back());
        nodes.back()->runAction(eng::make<Probe>(1.0f, &seen[std::size_t(i)]));
    }
    frames(1);
    for (int i = 0; i < kCount; i += 2) {
        nodes[std::size_t(i)]->removeFromParent();
        // The scene's reference went with the removal, so this drops the last one.
        nodes[std::size_t(i)].reset(); // destroyed with its action
    }
    // Stops indices 1, 5, 9 and so on, 50 of the 100 nodes left. The other 50 odd ones, kCount /
    // 4, keep their action.
    for (int i = 1; i < kCount; i += 4) nodes[std::size_t(i)]->stopAllActions();
    EXPECT_EQ(director().getActionManager().actionCount(), std::size_t(kCount / 4));
    frames(2);
    // The new probes write to the old records, so the counts below add up over both actions: 1 + 1
    // = 2 for these nodes, against 1 + 2 + 1 = 4 for the undisturbed ones.
    for (int i = 1; i < kCount; i += 4) nodes[std::size_t(i)]->runAction(eng::make<Probe>(1.0f, &seen[std::size_t(i)]));
    frames(1);
    for (int i = 0; i < kCount; ++i) {
        const std::size_t steps = seen[std::size_t(i)].size();
        if (i % 2 == 0)
            EXPECT_EQ(steps, 1u) << i; // gone after its first step
        else if (i % 4 == 1)
            EXPECT_EQ(steps, 2u) << i; // stopped, then one step of a new action
        else
            EXPECT_EQ(steps, 4u) << i; // never disturbed
    }
    // The 50 undisturbed actions and the 50 restarted ones.
    EXPECT_EQ(director().getActionManager().actionCount(), std::size_t(kCount / 2));
}

} // namespace
