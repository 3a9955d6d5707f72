// Sequences, spawns and repeats on a stepped clock: when each part starts and ends, instant steps on the tick that
// reaches them, reverses, and callbacks that stop the action or remove its node from inside it.
#include "StagedTest.h"

#include <eng/action/Actions.h>
#include <eng/sprite/Sprite.h>

#include <string>
#include <vector>

namespace {

using eng::CallFunc;
using eng::DelayTime;
using eng::Node;
using eng::RefPtr;
using eng::Sequence;

constexpr float kTick = 0.1f;

class CompositeTest : public actions_test::StagedTest {
protected:
    // One entry a call, with the frame it came on.
    RefPtr<CallFunc> mark(const std::string& what) {
        // The frame number is read when the callback runs, not when the action is made.
        return CallFunc::create([this, what] { log.push_back(what + "@" + std::to_string(frame)); });
    }
    void tick(int count) {
        for (int i = 0; i < count; ++i) {
            // Counted before the loop runs, so a callback in the first tick logs @1.
            ++frame;
            director().mainLoop(kTick);
        }
    }
    std::vector<std::string> log;
    int frame = 0;
};

TEST_F(CompositeTest, SequenceFiresInstantStepsOnTheTickThatReachesThem) {
    Node* node = staged();
    // The first tick starts an action with no time passed, so time t is reached on tick t / 0.1 +
    // 1: the 0.3 s delay ends on tick 4, and the 0.2 s move after it on tick 6.
    node->runAction(Sequence::create(mark("a"), DelayTime::create(0.3f), mark("b"), mark("c"),
                                     eng::MoveBy::create(0.2f, {10, 0}), mark("d")));
    tick(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a@1"})) << "the first tick fires a leading instant step";
    tick(2);
    EXPECT_EQ(log.size(), 1u);
    tick(1); // 0.3 s elapsed
    EXPECT_EQ(log, (std::vector<std::string>{"a@1", "b@4", "c@4"}));
    tick(1);
    EXPECT_NEAR(node->getPositionX(), 5, 1e-4);
    tick(1);
    EXPECT_EQ(log.back(), "d@6");
    EXPECT_EQ(node->getPositionX(), 10);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(CompositeTest, ALongFrameRunsEveryStepItPassesInOrder) {
    Node* node = staged();
    node->runAction(
        Sequence::create(eng::MoveBy::create(0.2f, {10, 0}), mark("a"), eng::MoveBy::create(0.2f, {0, 10}), mark("b")));
    tick(1);
    // Five seconds pass over the 0.4 s that the sequence lasts. The steps still run one by one,
    // each move to its end before the callback behind it.
    director().mainLoop(5);
    EXPECT_EQ(log, (std::vector<std::string>{"a@1", "b@1"}));
    EXPECT_EQ(node->getPosition(), eng::Vec2(10, 10)) << "every move finished on its goal";
}

TEST_F(CompositeTest, SpawnLastsAsLongAsItsLongestPartAndEachEndsOnItsOwnTime) {
    Node* node = staged();
    // After three ticks 0.2 s have passed, so the move is over; late follows at 0.3 s on tick 4,
    // and the fade ends at 0.4 s on tick 5.
    auto spawn = eng::Spawn::create(eng::MoveBy::create(0.2f, {10, 0}), eng::FadeOut::create(0.4f),
                                    Sequence::create(DelayTime::create(0.3f), mark("late")));
    EXPECT_FLOAT_EQ(spawn->getDuration(), 0.4f);
    node->runAction(spawn);
    tick(3);
    EXPECT_EQ(node->getPositionX(), 10) << "the short move is done and stays done";
    EXPECT_TRUE(log.empty());
    tick(1);
    EXPECT_EQ(log, (std::vector<std::string>{"late@4"}));
    EXPECT_GT(node->getOpacity(), 0);
    tick(1);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(CompositeTest, RepeatRunsItsActionTheGivenNumberOfTimesFromWhereEachRunLeftOff) {
    Node* node = staged();
    // Runs of 0.2 s end on ticks 3, 5 and 7. MoveBy is relative, so each run adds 10 to the place
    // where the last one stopped.
    auto repeat = eng::Repeat::create(Sequence::create(eng::MoveBy::create(0.2f, {10, 0}), mark("run")), 3);
    EXPECT_FLOAT_EQ(repeat->getDuration(), 0.6f);
    node->runAction(repeat);
    tick(7);
    EXPECT_EQ(log, (std::vector<std::string>{"run@3", "run@5", "run@7"}));
    EXPECT_NEAR(node->getPositionX(), 30, 1e-4);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(CompositeTest, RepeatForeverCarriesALongFrameIntoTheNextRuns) {
    Node* node = staged();
    node->runAction(eng::RepeatForever::create(Sequence::create(DelayTime::create(0.2f), mark("beat"))));
    tick(1);
    // The 0.05 s left over isn't lost: the next tick brings the fourth run to 0.15 s, still short
    // of its 0.2 s.
    director().mainLoop(0.65f); // three whole runs and a quarter of the next
    EXPECT_EQ(log.size(), 3u);
    tick(1);
    EXPECT_EQ(log.size(), 3u);
    tick(1); // 0.05 + 0.2 passes the fourth run's end
    EXPECT_EQ(log.size(), 4u);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(CompositeTest, ReversedSequenceRunsTheReversedStepsBackwards) {
    Node* node = staged();
    node->setPosition(0, 0);
    // Reversed, this is a move by (0, -20) and then one by (-10, 0). After six ticks 0.5 s have
    // passed, 0.1 s of them on the way back, so y has gone from 20 to 10 while x is still 10.
    auto there = Sequence::create(eng::MoveBy::create(0.2f, {10, 0}), eng::MoveBy::create(0.2f, {0, 20}));
    auto back = eng::actionCast<Sequence>(there->reverse());
    ASSERT_TRUE(back);
    node->runAction(Sequence::create(there, back));
    tick(4); // the first move and half of the second
    EXPECT_NEAR(node->getPositionY(), 10, 1e-4);
    tick(2); // both out, then the way back starts with the last move undone
    EXPECT_NEAR(node->getPositionX(), 10, 1e-4);
    EXPECT_NEAR(node->getPositionY(), 10, 1e-4);
    tick(3);
    EXPECT_EQ(node->getPosition(), eng::Vec2(0, 0));
    EXPECT_FALSE(Sequence::create(mark("x"), eng::Place::create({1, 1}))->reverse()) << "a place has no reverse";
}

TEST_F(CompositeTest, ACallbackThatRemovesItsNodeEndsTheSequenceThere) {
    // `this->` is needed, because the local variable hides the method of the same name within its
    // own initialiser.
    eng::Scene* scene = this->scene();
    {
        auto node = Node::create();
        scene->addChild(node);
        // The callback holds a plain pointer. A counted one would make a ring, node to action to
        // callback to node. The block drops the local reference, so the test itself no longer
        // keeps the node alive when the callback removes it.
        node->runAction(Sequence::create(mark("before"), CallFunc::create([n = node.get()] { n->removeFromParent(); }),
                                         mark("after")));
        // Due on tick 2, but removing the node on tick 1 ends its other actions as well.
        node->runAction(Sequence::create(DelayTime::create(0.1f), mark("other")));
    }
    tick(3);
    EXPECT_EQ(log, (std::vector<std::string>{"before@1"}));
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_EQ(director().getActionManager().actionCount(), 0u);
}

TEST_F(CompositeTest, RemoveSelfInsideASpawnAndARepeatIsSafe) {
    eng::Scene* scene = this->scene();
    for (int i = 0; i < 2; ++i) {
        auto node = Node::create();
        scene->addChild(node);
        // The node goes at 0.1 s. In the spawn, x would be due at 0.2 s; in the repeat, y comes
        // right after the removal and three more runs would follow. Five ticks are long enough for
        // either to show up.
        auto gone = Sequence::create(DelayTime::create(0.1f), eng::RemoveSelf::create());
        if (i == 0)
            node->runAction(eng::Spawn::create(gone, eng::Sequence::create(DelayTime::create(0.2f), mark("x"))));
        else
            node->runAction(eng::Repeat::create(Sequence::create(gone, mark("y")), 4));
    }
    tick(5);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(CompositeTest, ACallbackWithAnOwnerIsSkippedOnceTheOwnerIsGone) {
    Node* node = staged();
    auto owner = Node::create();
    int calls = 0;
    node->runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create(owner.get(), [&calls] { ++calls; })));
    auto spare = eng::actionCast<CallFunc>(CallFunc::create(owner.get(), [&calls] { ++calls; })->clone());
    // The owner is on no scene, so this drops the test's one reference to it. The clone was made
    // before that and has to carry the guard along by itself.
    owner = nullptr;
    tick(3);
    EXPECT_EQ(calls, 0);
    node->runAction(spare);
    tick(1);
    EXPECT_EQ(calls, 0) << "the clone keeps the owner's guard";
}

TEST_F(CompositeTest, InstantActionsSetWhatTheyNameAndCallFuncNGetsTheTarget) {
    Node* node = staged();
    Node* seen = nullptr;
    node->runAction(Sequence::create(eng::Hide::create(), eng::Place::create({7, 8}),
                                     eng::CallFuncN::create([&seen](Node* n) { seen = n; })));
    tick(1);
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->getPosition(), eng::Vec2(7, 8));
    EXPECT_EQ(seen, node);
    node->runAction(Sequence::create(eng::ToggleVisibility::create(), DelayTime::create(0.1f),
                                     eng::actionCast<eng::FiniteTimeAction>(eng::Hide::create()->reverse())));
    tick(1);
    EXPECT_TRUE(node->isVisible());
    // Hidden by hand so that the reversed Hide at 0.1 s has something to change.
    node->setVisible(false);
    tick(1);
    EXPECT_TRUE(node->isVisible()) << "the reverse of Hide shows";

    auto sprite = eng::Sprite::create();
    scene()->addChild(sprite);
    auto flipX = eng::FlipX::create(true);
    sprite->runAction(Sequence::create(flipX, eng::FlipY::create(true), DelayTime::create(0.1f),
                                       eng::actionCast<eng::FiniteTimeAction>(flipX->reverse())));
    tick(1);
    EXPECT_TRUE(sprite->isFlippedX());
    EXPECT_TRUE(sprite->isFlippedY());
    tick(1);
    EXPECT_FALSE(sprite->isFlippedX());
    node->runAction(eng::FlipX::create(true)); // a plain node has nothing to mirror
    tick(1);
}

} // namespace
