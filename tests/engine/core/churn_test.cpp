// A seeded storm of scene-graph changes made from inside timers, actions and touch handlers: nodes removed, added,
// reordered, paused, their timers and actions stopped and started, while frames run and touches arrive. After every
// frame the tree must be consistent; under ASan any use of a freed node fails the run. A failing seed replays.
#include "CoreFixture.h"

#include <eng/action/Action.h>
#include <eng/input/EventDispatcher.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

using core_test::CoreTest;
using eng::Node;
using eng::RefPtr;

// An action that calls `act` on each step for a while.
struct Meddler : eng::ActionInterval {
    std::function<void(Node&)> act;
    bool init(float duration, std::function<void(Node&)> fn) {
        act = std::move(fn);
        return initWithDuration(duration);
    }
    RefPtr<eng::Action> clone() const override { return eng::make<Meddler>(duration_, act); }
    void update(float) override {
        if (Node* target = getTarget()) act(*target);
    }
};

class Churn {
public:
    Churn(eng::Scene& scene, unsigned seed) : scene_(scene), random_(seed) {}

    void grow(Node& parent) {
        if (Node::liveNodeCount() > kMostNodes) return;
        auto node = Node::create();
        node->setContentSize({800, 450}); // every node covers the screen, so every tap reaches every listener
        arm(*node);
        parent.addChild(node, pick(-2, 2));
    }

    // One change picked at random, made from wherever the caller is.
    void meddle(Node& self) {
        ++meddles;
        switch (pick(0, 11)) {
        case 0:
            self.removeFromParent();
            break;
        case 1:
            if (Node* parent = self.getParent()) parent->removeFromParent();
            break;
        case 2:
            grow(self);
            break;
        case 3:
            grow(scene_);
            break;
        case 4:
            if (Node* other = anyNode()) other->removeFromParent(pick(0, 1) == 1);
            break;
        case 5:
            self.setLocalZOrder(pick(-3, 3));
            break;
        case 6:
            pick(0, 1) ? self.pause() : self.resume();
            break;
        case 7:
            self.stopAllActions();
            break;
        case 8:
            self.unscheduleAllCallbacks();
            break;
        case 9:
            self.removeAllChildren();
            break;
        case 10:
            self.setVisible(pick(0, 3) != 0);
            break;
        default:
            arm(self);
            break;
        }
        // Real handlers go on using their node after such a change; it must still be there.
        self.setTag(self.getTag() + 1);
    }

    Node* anyNode() {
        std::vector<Node*> all;
        collect(scene_, all);
        return all.empty() ? nullptr : all[std::size_t(pick(0, int(all.size()) - 1))];
    }

    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    static constexpr int kMostNodes = 120;
    int meddles = 0;

private:
    // Gives the node a timer, an action or a touch listener, each of which meddles.
    void arm(Node& node) {
        Node* raw = &node;
        switch (pick(0, 2)) {
        case 0:
            node.schedule([this, raw](float) { meddle(*raw); }, float(pick(0, 3)) / 30, "meddle");
            break;
        case 1:
            node.runAction(eng::make<Meddler>(float(pick(0, 4)) / 30, [this](Node& target) {
                if (pick(0, 2) == 0) meddle(target);
            }));
            break;
        default: {
            auto listener = eng::TouchListener::create();
            listener->swallow = pick(0, 1) == 1;
            listener->onBegan = [this, raw](eng::Touch&) {
                meddle(*raw);
                return pick(0, 1) == 1;
            };
            listener->onEnded = [this, raw](eng::Touch&) { meddle(*raw); };
            eng::Director::instance().getEventDispatcher().addTouchListener(listener, raw);
            break;
        }
        }
    }

    static void collect(Node& node, std::vector<Node*>& out) {
        for (const auto& child : node.getChildren()) {
            out.push_back(child.get());
            collect(*child, out);
        }
    }

    eng::Scene& scene_;
    std::mt19937 random_;
};

// Every child knows its parent and is running exactly when its parent is.
void expectConsistent(const Node& node, int& count) {
    for (const auto& child : node.getChildren()) {
        ++count;
        ASSERT_EQ(child->getParent(), &node);
        ASSERT_EQ(child->isRunning(), node.isRunning());
        expectConsistent(*child, count);
    }
}

class ChurnTest : public CoreTest, public testing::WithParamInterface<unsigned> {};

TEST_P(ChurnTest, TreeStaysConsistentAndNothingIsUsedAfterItIsFreed) {
    eng::Scene* scene = runScene();
    Churn churn(*scene, GetParam());
    for (int i = 0; i < 30; ++i) churn.grow(*scene);
    auto& events = director().getEventDispatcher();
    for (int frame = 0; frame < 300; ++frame) {
        frames(1);
        if (frame % 3 == 0) {
            events.touchesBegan(1, {400, 225});
            if (churn.pick(0, 1)) events.touchesMoved(1, {410, 230});
            events.touchesEnded(1, {410, 230});
        }
        int count = 0;
        expectConsistent(*scene, count);
        // Keep the storm going: new nodes where the tree thinned out, and a few changes from outside any callback.
        for (; count < 40; ++count) churn.grow(churn.pick(0, 2) == 0 || !churn.anyNode() ? *scene : *churn.anyNode());
        for (int i = 0; i < 2; ++i) {
            if (RefPtr<Node> some = churn.anyNode()) churn.meddle(*some);
        }
        ASSERT_FALSE(HasFatalFailure()) << "seed " << GetParam() << ", frame " << frame;
        ASSERT_LE(count, Churn::kMostNodes + 1);
    }
    EXPECT_EQ(events.activeTouchCount(), 0u);
    EXPECT_GT(churn.meddles, 1000) << "the storm died down: the test would prove little";
}

INSTANTIATE_TEST_SUITE_P(Seeds, ChurnTest, testing::Values(1u, 2u, 3u, 17u, 4242u));

} // namespace
