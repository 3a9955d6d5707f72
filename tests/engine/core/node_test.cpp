// The node: hierarchy, z-order, transforms and conversions, colour cascade, lifecycle order and removal safety.
#include "CoreFixture.h"

#include <eng/input/Touch.h>

#include <string>
#include <vector>

namespace {

using core_test::CoreTest;
using eng::Node;
using eng::RefPtr;
using eng::Vec2;

// Exercises nodes both as detached trees and under a running scene. Ordering, transforms and
// colour cascade are read straight from nodes that need no scene, while hooks and timers are
// tested by adding nodes to the scene from runScene and stepping frames. Small local subclasses
// and timer callbacks remove nodes in the middle of an enter, exit or timer pass, where the tree
// changes while it is being walked. Tests that inspect a node after its removal hold their own
// handle to it.
class NodeTest : public CoreTest {};

// Sorts explicitly before reading, because the order of the child list is only compared once
// pending z changes have been applied. The parent's list itself is reordered, not a copy.
std::vector<int> childTags(Node& parent) {
    parent.sortAllChildren();
    std::vector<int> tags;
    for (const auto& c : parent.getChildren()) tags.push_back(c->getTag());
    return tags;
}

TEST_F(NodeTest, ChildrenSortByZThenArrivalAndReorderGoesOnTop) {
    auto parent = Node::create();
    parent->addChild(Node::create(), 1, 10);
    parent->addChild(Node::create(), -1, 11);
    parent->addChild(Node::create(), 1, 12);
    parent->addChild(Node::create(), 0, 13);
    // Z decides first (-1, 0, 1), and the two children at z 1 keep the order in which they were
    // added.
    EXPECT_EQ(childTags(*parent), (std::vector<int>{11, 13, 10, 12}));

    parent->reorderChild(parent->getChildByTag(10), 1); // same z, but re-arrives after 12
    EXPECT_EQ(childTags(*parent), (std::vector<int>{11, 13, 12, 10}));
    // The change is made on the child, so it has to reach the parent's ordering too; otherwise tag
    // 11 would stay in front.
    parent->getChildByTag(11)->setLocalZOrder(5);
    EXPECT_EQ(childTags(*parent), (std::vector<int>{13, 12, 10, 11}));
}

TEST_F(NodeTest, LookupAndRemovalByTagAndName) {
    auto parent = Node::create();
    // Held locally so that its parent link can be read after the removal below.
    auto named = Node::create();
    named->setName("chip");
    parent->addChild(named, 0, 3);
    parent->addChild(Node::create(), 0, 4);
    EXPECT_EQ(parent->getChildByName("chip"), named.get());
    EXPECT_EQ(parent->getChildByTag(4)->getParent(), parent.get());
    EXPECT_EQ(parent->getChildByTag(99), nullptr);

    parent->removeChildByName("chip");
    EXPECT_EQ(named->getParent(), nullptr);
    parent->removeChildByTag(4);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

TEST_F(NodeTest, NamedTagsAndOrdersAreTheirNumbers) {
    // Scoped enums do not convert to int by themselves, so these calls compile only if the node's
    // functions accept enums directly.
    enum class Tag { Seat = 7, Clock = 9 };
    enum class Z { Felt = -2, Popup = 1000 };
    struct Marker : Node {};
    auto parent = Node::create();
    parent->addChild(eng::make<Marker>(), Z::Popup, Tag::Seat);
    parent->addChild(Node::create(), Z::Felt, 3);
    auto clock = Node::create();
    clock->setTag(Tag::Clock);
    parent->addChild(clock, 5);
    EXPECT_EQ(parent->getChildByTag(Tag::Seat)->getLocalZOrder(), 1000);
    // The typed lookup matches on tag and class together: the Clock tag exists but belongs to a
    // plain node, so asking for a Marker there gives null.
    EXPECT_NE(parent->getChildByTag<Marker>(Tag::Seat), nullptr);
    EXPECT_EQ(parent->getChildByTag<Marker>(Tag::Clock), nullptr) << "a child of another class";
    // Sorted by z as -2, 5, 1000, which puts the Seat child, tag 7, last.
    EXPECT_EQ(childTags(*parent), (std::vector<int>{3, 9, 7}));
    parent->reorderChild(clock, Z::Popup);
    // Both now have z 1000, and clock arrived there later, so it follows the Seat child.
    EXPECT_EQ(childTags(*parent), (std::vector<int>{3, 7, 9}));
    parent->removeChildByTag(Tag::Seat);
    EXPECT_EQ(parent->getChildByTag(Tag::Seat), nullptr);
    int record = 0;
    clock->setUserData(&record);
    EXPECT_EQ(clock->getUserData(), &record);
}

TEST_F(NodeTest, AddingANodeThatHasAParentIsRefused) {
    auto a = Node::create(), b = Node::create(), child = Node::create();
    a->addChild(child);
    b->addChild(child);
    // The refused add leaves both trees as they were: the first parent keeps the child and the
    // second gains nothing.
    EXPECT_EQ(child->getParent(), a.get());
    EXPECT_EQ(b->getChildrenCount(), 0u);
}

// Position and the expected point are in the parent's units, the anchor is a fraction of the size,
// and rotation is in degrees, positive clockwise.
struct TransformCase {
    const char* what;
    Vec2 position, anchor;
    eng::Size size;
    float scaleX, scaleY, rotation;
    bool ignoreAnchor;
    Vec2 local, expectedParent;
};

// The fixture already derives from the gtest Test class, so only the parameter interface is mixed
// in; TestWithParam would add a second Test base.
class NodeTransformTest : public NodeTest, public ::testing::WithParamInterface<TransformCase> {};

TEST_P(NodeTransformTest, MapsNodePointsIntoParentAndBack) {
    const TransformCase& c = GetParam();
    auto node = Node::create();
    node->setContentSize(c.size);
    node->setAnchorPoint(c.anchor);
    node->setPosition(c.position);
    node->setScale(c.scaleX, c.scaleY);
    node->setRotation(c.rotation);
    node->setIgnoreAnchorPointForPosition(c.ignoreAnchor);
    const Vec2 p = node->getNodeToParentTransform().apply(c.local);
    EXPECT_NEAR(p.x, c.expectedParent.x, 1e-3) << c.what;
    EXPECT_NEAR(p.y, c.expectedParent.y, 1e-3) << c.what;
    // The node has no parent, so parent space and world space coincide and the point can go
    // straight back through the world conversion.
    const Vec2 back = node->convertToNodeSpace(p);
    EXPECT_NEAR(back.x, c.local.x, 1e-3) << c.what;
    EXPECT_NEAR(back.y, c.local.y, 1e-3) << c.what;
}

// Scaling and turning happen about the anchor. In "scale about anchor", (40, 20) lies (20, 10)
// from the anchor, becomes (40, 30) after scaling and lands at (140, 130). In "rotate about
// anchor", the offset (10, 0) turns clockwise into (0, -10), giving (50, 40). Ignoring the anchor
// changes only placement: in the last case the anchor sits at (20, 10), the corner's offset (-20,
// -10) doubles to (-40, -20), and the corner lands at (-20, -10).
INSTANTIATE_TEST_SUITE_P(
    Cases, NodeTransformTest,
    ::testing::Values(
        TransformCase{"plain", {10, 20}, {0, 0}, {100, 50}, 1, 1, 0, false, {5, 5}, {15, 25}},
        TransformCase{"centre anchor", {100, 100}, {0.5f, 0.5f}, {40, 20}, 1, 1, 0, false, {0, 0}, {80, 90}},
        TransformCase{"scale about anchor", {100, 100}, {0.5f, 0.5f}, {40, 20}, 2, 3, 0, false, {40, 20}, {140, 130}},
        TransformCase{"clockwise 90", {0, 0}, {0, 0}, {10, 10}, 1, 1, 90, false, {10, 0}, {0, -10}},
        TransformCase{"rotate about anchor", {50, 50}, {0.5f, 0.5f}, {20, 20}, 1, 1, 90, false, {20, 10}, {50, 40}},
        TransformCase{"ignore anchor", {10, 10}, {0.5f, 0.5f}, {40, 20}, 1, 1, 0, true, {0, 0}, {10, 10}},
        TransformCase{"ignore anchor scaled", {0, 0}, {0.5f, 0.5f}, {40, 20}, 2, 2, 0, true, {0, 0}, {-20, -10}}));

TEST_F(NodeTest, SkewShearsAboutTheAnchorAndComposesWithRotation) {
    auto node = Node::create();
    node->setContentSize({20, 20});
    node->setSkewX(45); // x leans by y
    // tan 45 is 1, so a point 10 units up moves 10 units right while its height is unchanged.
    EXPECT_NEAR(node->convertToWorldSpace({0, 10}).x, 10, 1e-4);
    EXPECT_NEAR(node->convertToWorldSpace({0, 10}).y, 10, 1e-4);
    node->setSkewX(0);
    node->setSkewY(45); // y rises with x
    EXPECT_NEAR(node->convertToWorldSpace({10, 0}).y, 10, 1e-4);
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition(100, 100);
    const Vec2 centre = node->convertToWorldSpace({10, 10});
    EXPECT_NEAR(centre.x, 100, 1e-4) << "the anchor stays put";
    EXPECT_NEAR(centre.y, 100, 1e-4);
    node->setRotation(90);
    // Relative to the anchor the point is (10, 0); the skew makes it (10, 10) and the clockwise
    // turn (10, -10), hence (110, 90). Turning before skewing would give (100, 90), so this pins
    // the order.
    const Vec2 p = node->convertToWorldSpace({20, 10}); // skewed to (20, 20) about the anchor, then turned
    EXPECT_NEAR(p.x, 110, 1e-4);
    EXPECT_NEAR(p.y, 90, 1e-4);
    const Vec2 back = node->convertToNodeSpace(p);
    EXPECT_NEAR(back.x, 20, 1e-4);
    EXPECT_NEAR(back.y, 10, 1e-4);
}

TEST_F(NodeTest, WorldConversionComposesParentsAndTracksChanges) {
    auto root = Node::create();
    auto child = Node::create();
    root->addChild(child);
    root->setPosition(100, 0);
    root->setScale(2);
    child->setPosition(10, 10);
    // Child first, then parent: (1, 1) + (10, 10) = (11, 11), doubled to (22, 22), then moved by
    // (100, 0).
    EXPECT_EQ(child->convertToWorldSpace({1, 1}), Vec2(122, 22));
    root->setPosition(0, 0); // the cached parent transform must follow
    EXPECT_EQ(child->convertToWorldSpace({1, 1}), Vec2(22, 22));
    child->setContentSize({10, 10});
    child->setAnchorPoint({0.5f, 0.5f});
    EXPECT_EQ(child->convertToNodeSpaceAR(child->convertToWorldSpaceAR({0, 0})), Vec2(0, 0));
    // The touch at (22, 22) is halved to (11, 11) by the root's scale; taking off the position
    // leaves (1, 1), and the anchor offset of (5, 5) makes (6, 6).
    EXPECT_EQ(child->convertTouchToNodeSpace(eng::Touch(0, {22, 22})), Vec2(6, 6));
}

TEST_F(NodeTest, BoundingBoxIsInParentSpace) {
    auto node = Node::create();
    node->setContentSize({40, 20});
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition(100, 100);
    // The anchor is the centre, so the box starts half a size below and left of the position: 100
    // - 20 and 100 - 10.
    EXPECT_EQ(node->getBoundingBox(), eng::Rect(80, 90, 40, 20));
    node->setRotation(90);
    const eng::Rect r = node->getBoundingBox();
    // A quarter turn swaps width and height, while the centre stays on the anchor.
    EXPECT_NEAR(r.size.width, 20, 1e-3);
    EXPECT_NEAR(r.size.height, 40, 1e-3);
    EXPECT_NEAR(r.midX(), 100, 1e-3);
}

TEST_F(NodeTest, ColourAndOpacityCascadeOnlyWhereEnabled) {
    auto parent = Node::create();
    auto child = Node::create();
    auto grandchild = Node::create();
    parent->addChild(child);
    child->addChild(grandchild);
    parent->setCascadeOpacityEnabled(true);
    parent->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 255) << "the child does not cascade";
    child->setCascadeOpacityEnabled(true);
    child->setOpacity(128);
    // Opacities multiply on a scale of 255: 128 * 128 / 255 is about 64, and the grandchild's own
    // 255 leaves that as it is.
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 64);
    EXPECT_EQ(child->getOpacity(), 128) << "real opacity stays the node's own";

    parent->setCascadeColorEnabled(true);
    parent->setColor({255, 0, 128});
    child->setColor({128, 255, 255});
    // Each channel multiplies separately: the parent's zero green removes the child's 255, while
    // red and blue come out at 128.
    EXPECT_EQ(child->getDisplayedColor(), (eng::Color3B{128, 0, 128}));

    auto late = Node::create();
    parent->addChild(late);
    EXPECT_EQ(late->getDisplayedOpacity(), 128) << "a child added later takes the cascade";
    parent->removeChild(late);
    EXPECT_EQ(late->getDisplayedOpacity(), 255) << "and loses it when removed";
    parent->setCascadeOpacityEnabled(false);
    // While the cascade was on the child showed about 64; switching it off must refresh it to its
    // own 128.
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
}

// Records hook calls into a shared journal.
struct Recorder : Node {
    std::vector<std::string>* journal = nullptr;
    std::string name;
    static RefPtr<Recorder> make(std::vector<std::string>& j, std::string n) {
        auto r = eng::make<Recorder>();
        r->journal = &j;
        r->name = std::move(n);
        return r;
    }
    void onEnter() override {
        // Written before the base call, because Node::onEnter goes on to enter the children; the
        // journal then reads parent first.
        journal->push_back("enter " + name);
        Node::onEnter();
    }
    void onExit() override {
        Node::onExit();
        // Written after the base call, which exits the children first, so the deepest node is
        // recorded first.
        journal->push_back("exit " + name);
    }
    void cleanup() override {
        // Written before the base call, so cleanup reads parent first, unlike exit.
        journal->push_back("cleanup " + name);
        Node::cleanup();
    }
};

TEST_F(NodeTest, EnterAndExitRecurseParentFirstInAndChildrenFirstOut) {
    std::vector<std::string> journal;
    auto a = Recorder::make(journal, "a");
    a->addChild(Recorder::make(journal, "b"));
    a->getChildren()[0]->addChild(Recorder::make(journal, "c"));
    eng::Scene* scene = runScene();
    // The scene is already running, so adding the subtree enters it straight away without a frame.
    scene->addChild(a);
    EXPECT_TRUE(a->getChildren()[0]->isRunning());
    scene->removeChild(a.get(), true);
    EXPECT_EQ(journal, (std::vector<std::string>{"enter a", "enter b", "enter c", "exit c", "exit b", "exit a",
                                                 "cleanup a", "cleanup b", "cleanup c"}));
    EXPECT_FALSE(a->isRunning());
}

TEST_F(NodeTest, HookThatRemovesASiblingSkipsIt) {
    struct Remover : Node {
        void onEnter() override {
            Node::onEnter();
            if (getParent()) getParent()->removeChildByTag(2);
        }
    };
    auto holder = Node::create();
    holder->addChild(eng::make<Remover>(), 0, 1);
    auto victim = Node::create();
    // Added at the same z after the remover, so it is still waiting its turn when the remover's
    // hook takes it out.
    holder->addChild(victim, 0, 2);
    runScene()->addChild(holder);
    EXPECT_EQ(victim->getParent(), nullptr);
    EXPECT_FALSE(victim->isRunning()) << "a removed sibling must not be entered";
}

TEST_F(NodeTest, ExitHookThatRemovesItsOwnNodeExitsOnce) {
    struct Leaver : Node {
        int exits = 0;
        void onExit() override {
            ++exits;
            // Called before the base hook, while the node still counts as running and its parent
            // is in the middle of exiting its children. The removal must not start a second exit,
            // which the counter would show.
            removeFromParent();
            Node::onExit();
        }
    };
    eng::Scene* scene = runScene();
    auto leaver = eng::make<Leaver>();
    auto holder = Node::create();
    holder->addChild(leaver);
    // A second child gives the exit pass something to go on to after the first has taken itself
    // out of the list.
    holder->addChild(Node::create());
    scene->addChild(holder);
    scene->removeChild(holder);
    EXPECT_EQ(leaver->exits, 1);
    EXPECT_EQ(leaver->getParent(), nullptr) << "it removed itself on the way out";
    EXPECT_EQ(holder->getChildrenCount(), 1u);
    EXPECT_FALSE(leaver->isRunning());

    holder->addChild(leaver); // now off the stage: removing it runs no hook
    holder->removeChild(leaver);
    EXPECT_EQ(leaver->exits, 1);
}

TEST_F(NodeTest, EnterHookThatRemovesItsOwnNodeLeavesItStopped) {
    struct Bouncer : Node {
        void onEnter() override {
            removeFromParent(); // before it is running, so the removal runs no exit hook
            Node::onEnter();
        }
    };
    eng::Scene* scene = runScene();
    auto bouncer = eng::make<Bouncer>();
    int ticks = 0;
    // Scheduled before the node is added, so the timer would tick in the frames below if the
    // bounced node were left running.
    bouncer->schedule([&](float) { ++ticks; }, 0, "tick");
    scene->addChild(bouncer);
    frames(2);
    EXPECT_EQ(bouncer->getParent(), nullptr);
    EXPECT_FALSE(bouncer->isRunning());
    EXPECT_EQ(ticks, 0) << "a node off the stage runs no timers";
}

TEST_F(NodeTest, NodeRemovesItselfFromItsOwnTimer) {
    eng::Scene* scene = runScene();
    int runs = 0;
    {
        auto node = Node::create();
        node->schedule(
            [&runs, raw = node.get()](float) {
                ++runs;
                raw->removeFromParent(); // the last reference: the node dies inside its own callback's frame
            },
            0.1f, "bye");
        scene->addChild(node);
    }
    // Far more frames than one firing needs, so a timer that outlived its node would show up as a
    // second run.
    frames(10);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_EQ(director().getScheduler().timerCount(), 0u);
}

TEST_F(NodeTest, TimerRemovesAllOfItsParentsChildren) {
    eng::Scene* scene = runScene();
    int runs = 0;
    for (int i = 0; i < 3; ++i) {
        auto n = Node::create();
        // Whichever timer fires first empties the scene, and with it go the last handles to all
        // three nodes. The other two timers are due in the same pass and must be dropped from it.
        n->schedule([&runs, scene](float) { ++runs, scene->removeAllChildren(); }, 0, "sweep");
        scene->addChild(n);
    }
    frames(3);
    EXPECT_EQ(runs, 1) << "siblings removed by the first timer must not run theirs";
}

TEST_F(NodeTest, TimersAndActionsWaitWhileOffStageOrPaused) {
    auto node = Node::create();
    int runs = 0;
    node->schedule([&](float) { ++runs; }, 0, "tick");
    frames(2);
    EXPECT_EQ(runs, 0) << "not on the running scene yet";
    eng::Scene* scene = runScene();
    scene->addChild(node);
    frames(2);
    EXPECT_EQ(runs, 2);
    node->pause();
    frames(2);
    EXPECT_EQ(runs, 2);
    // Passing false removes the node without cleanup, so its timer is still registered when it
    // comes back.
    node->removeFromParent(false);
    scene->addChild(node);
    frames(1);
    EXPECT_EQ(runs, 2) << "re-entering does not undo an explicit pause";
    node->resume();
    frames(1);
    // The timer simply continues: one more frame gives one more run, with nothing made up for the
    // paused frames.
    EXPECT_EQ(runs, 3);
}

TEST_F(NodeTest, DestroyedNodeTakesItsTimersWithIt) {
    auto node = Node::create();
    node->scheduleUpdate();
    node->scheduleOnce([](float) {}, 1, "later");
    // Timers count as registered even though the node never reached a scene.
    EXPECT_EQ(director().getScheduler().timerCount(), 2u);
    node.reset();
    EXPECT_EQ(director().getScheduler().timerCount(), 0u);
}

TEST_F(NodeTest, VisibleOnScreenNeedsTheRunningSceneAndVisibleAncestors) {
    auto parent = Node::create();
    auto child = Node::create();
    parent->addChild(child);
    EXPECT_FALSE(child->isVisibleOnScreen());
    runScene()->addChild(parent);
    EXPECT_TRUE(child->isVisibleOnScreen());
    parent->setVisible(false);
    // The child's own flag was not touched; hiding the ancestor is enough.
    EXPECT_FALSE(child->isVisibleOnScreen());
}

TEST_F(NodeTest, PlainNodesDescribeNothingAndAreCounted) {
    // Compared as a difference, since other nodes may be alive at this point.
    const auto before = Node::liveNodeCount();
    auto n = Node::create();
    EXPECT_EQ(n->describe(), "");
    EXPECT_EQ(Node::liveNodeCount(), before + 1);
}

} // namespace
