// The spiral and parabola moves stepped by the director frame by frame, as the tables run them.
#include "utils/ui/MoveActions.h"

#include <eng/scene/Director.h>
#include <eng/scene/Scene.h>

#include <gtest/gtest.h>

#include <cmath>

namespace hall {
namespace {

using eng::Vec2;

// Every step and the director's own interval use this one value, so thirty frames make exactly one
// second. The expected numbers below depend on it.
constexpr float kFrame = 1.0f / 30;

// Runs actions on a node in a live scene without drawing. The director is shared by the whole
// process, so its interval is saved in SetUp and put back in TearDown for the tests that follow.
class MoveActionTest : public ::testing::Test {
protected:
    void SetUp() override {
        director().reset();
        savedInterval_ = director().getAnimationInterval();
        director().setAnimationInterval(kFrame);
        director().runWithScene(eng::Scene::create());
        director().mainLoop(kFrame);
        node_ = eng::Node::create();
        director().getRunningScene()->addChild(node_);
    }
    void TearDown() override {
        node_ = nullptr;
        director().setAnimationInterval(savedInterval_);
        director().reset();
    }
    eng::Director& director() { return eng::Director::instance(); }
    void frames(int count) {
        for (int i = 0; i < count; ++i) director().mainLoop(kFrame);
    }
    static float distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

    eng::RefPtr<eng::Node> node_;
    double savedInterval_ = 0;
};

TEST_F(MoveActionTest, ACircleKeepsItsDistanceAndTurnsTheWholeAngle) {
    const Vec2 centre(400, 225);
    node_->setPosition(500, 225);
    // The radius is not an argument: it comes from where the node stands when the action starts,
    // here 500 - 400 = 100. A change of 0 keeps it, and 90 is the whole turn in degrees.
    node_->runAction(MyCircleMoveAct::create(1.0f, centre, 0, 90, false));
    frames(1);
    EXPECT_NEAR(distance(node_->getPosition(), centre), 100, 1e-3);
    EXPECT_GT(node_->getPositionY(), 225) << "positive angles turn counter-clockwise";
    // More frames than the one-second action needs, so the node is checked after it has finished.
    frames(40);
    EXPECT_NEAR(distance(node_->getPosition(), centre), 100, 1e-3);
    // About a quarter turn: one step a frame over the thirty frames of a second (and one more on the first).
    const float turned = std::atan2(node_->getPositionY() - 225, node_->getPositionX() - 400) * 57.2958f;
    // One step is 90 / 30 = 3 degrees, so the extra step ends near 93. The tolerance of 4 admits
    // that one step but not a second.
    EXPECT_NEAR(turned, 90, 4);
}

TEST_F(MoveActionTest, AClampedSpiralEndsOnTheCentreAndAnUnclampedOnePassesThrough) {
    const Vec2 centre(400, 225);
    for (bool clamp : {true, false}) {
        // The action lasts two seconds and only fifteen frames are run, so the first spiral is
        // still active when the second pass begins and would move the node along with the new one.
        node_->stopAllActions();
        node_->setPosition(500, 225);
        auto spiral = MyCircleMoveAct::create(2.0f, centre, -0.1f, 0, clamp);
        node_->runAction(spiral);
        frames(15);
        if (clamp) {
            EXPECT_FLOAT_EQ(spiral->radiusFactor(), 0);
            EXPECT_NEAR(distance(node_->getPosition(), centre), 0, 1e-3);
        } else {
            // Taking 0.1 from a factor of 1 on each of fifteen frames gives about -0.5. The
            // negative factor puts the node across the centre, near x = 350, whereas the clamped
            // spiral stops at 0.
            EXPECT_LT(spiral->radiusFactor(), -0.3f);
            EXPECT_LT(node_->getPositionX(), 400) << "on the opposite side";
        }
    }
}

TEST_F(MoveActionTest, ParabolaStartsInPlaceAndMirrorsWithTheAngle) {
    const Vec2 start(400, 100);
    // The sign of the angle chooses the side, not up or down: -60 gives the opposite vx and the
    // same positive vy as 60.
    auto right = MyParabolaMove::create(start, 300, 60, 200, 1.0f);
    auto left = MyParabolaMove::create(start, 300, -60, 200, 1.0f);
    EXPECT_GT(right->vx(), 0);
    EXPECT_FLOAT_EQ(left->vx(), -right->vx());
    EXPECT_FLOAT_EQ(left->vy(), right->vy());
    EXPECT_GT(left->vy(), 0) << "every throw rises";

    auto other = eng::Node::create();
    director().getRunningScene()->addChild(other);
    // Placed away from the start on purpose: the throw begins at the point given to create, not
    // where the node happens to be.
    node_->setPosition(0, 0);
    node_->runAction(right);
    other->runAction(left);
    frames(1);
    EXPECT_EQ(node_->getPosition(), start) << "the first update stays on the start";
    for (int i = 0; i < 10; ++i) {
        frames(1);
        // The paths mirror about x = 400, so when one node is at 430 the other must be at 370, at
        // equal height.
        EXPECT_NEAR(node_->getPositionX() - 400, 400 - other->getPositionX(), 1e-3);
        EXPECT_FLOAT_EQ(node_->getPositionY(), other->getPositionY());
    }
    EXPECT_GT(node_->getPositionY(), 100);
}

TEST_F(MoveActionTest, AFlatThrowFallsAtOnceAndItsPathSumsTheProgress) {
    node_->runAction(MyParabolaMove::create({0, 300}, 100, 0, 10, 1.0f));
    frames(1);
    // The first frame has progress 0. The next three add 6/30 = 0.2, though only 0.1 of the time
    // has passed, giving x = 20 and y = 299.8. Because progress is summed per frame, the path
    // depends on the frame rate: at sixty frames a second the sum would already be 21/60 = 0.35.
    frames(3); // progress 1/30, 2/30, 3/30: s = 0.2
    EXPECT_NEAR(node_->getPositionX(), 100 * 0.2, 1e-3);
    EXPECT_NEAR(node_->getPositionY(), 300 - 10 * 0.5 * 0.2 * 0.2, 1e-3);
}

TEST_F(MoveActionTest, ClonesMoveAlike) {
    node_->setPosition(500, 225);
    auto spiral = MyCircleMoveAct::create(1.0f, {400, 225}, 0.01f, 180, false);
    // Cloned before either action runs, so the copy must carry all the parameters. The twin needs
    // the same starting place, since the radius is measured from there.
    auto copy = spiral->clone();
    auto twin = eng::Node::create();
    twin->setPosition(500, 225);
    director().getRunningScene()->addChild(twin);
    node_->runAction(spiral);
    twin->runAction(copy);
    frames(12);
    EXPECT_EQ(node_->getPosition(), twin->getPosition());
}

} // namespace
} // namespace hall
