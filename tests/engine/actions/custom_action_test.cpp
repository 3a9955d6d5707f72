// Actions of one's own: a thrown path and a spiral, each a few lines on the interval action, run by the manager,
// inside a sequence and under an ease like any stock action.
#include "StagedTest.h"

#include <eng/action/Actions.h>
#include <eng/scene/Director.h>

#include <cmath>

namespace {

using eng::Node;
using eng::RefPtr;
using eng::Vec2;

// Thrown upwards from `from` at `degrees` from the horizontal (negative: to the left), falling under `gravity`;
// the path parameter is the running sum of the progress values.
struct Throw : eng::ActionInterval {
    Vec2 from;
    float speed = 0, degrees = 0, vx = 0, vy = 0, gravity = 0, s = 0;
    bool first = true;
    bool init(Vec2 start, float v, float angle, float g, float duration) {
        const float a = angle * 3.14159265f / 180;
        from = start, speed = v, degrees = angle, gravity = g;
        vx = std::copysign(std::fabs(v * std::cos(a)), angle), vy = std::fabs(v * std::sin(a));
        return initWithDuration(duration);
    }
    RefPtr<eng::Action> clone() const override { return eng::make<Throw>(from, speed, degrees, gravity, duration_); }
    void startWithTarget(Node* target) override {
        ActionInterval::startWithTarget(target);
        s = 0, first = true;
    }
    void update(float p) override {
        s += first ? 0 : p;
        first = false;
        target_->setPosition(from.x + vx * s, from.y + vy * s - gravity * 0.5f * s * s);
    }
};

// Turns the node about `centre` by a fixed angle each frame while its distance grows by `step` of the start
// distance each frame; with `clamp`, an inward spiral stops on the centre.
struct Spiral : eng::ActionInterval {
    Vec2 centre, start;
    float step = 0, degrees = 0, factor = 1, radiansPerFrame = 0;
    bool clamp = false;
    int frame = 0;
    bool init(float duration, Vec2 c, float radiusStep, float turn, bool stopAtCentre) {
        centre = c, step = radiusStep, degrees = turn, clamp = stopAtCentre;
        radiansPerFrame = float(turn / duration * eng::Director::instance().getAnimationInterval() / 57.29578);
        return initWithDuration(duration);
    }
    RefPtr<eng::Action> clone() const override { return eng::make<Spiral>(duration_, centre, step, degrees, clamp); }
    void startWithTarget(Node* target) override {
        ActionInterval::startWithTarget(target);
        start = target->getPosition(), factor = 1, frame = 0;
    }
    void update(float) override {
        factor += step;
        if (clamp && step < 0 && factor < 0) factor = 0;
        const float a = float(++frame) * radiansPerFrame;
        const Vec2 d = start - centre;
        const Vec2 turned(d.x * std::cos(a) - d.y * std::sin(a), d.x * std::sin(a) + d.y * std::cos(a));
        target_->setPosition(centre + turned * factor);
    }
};

class CustomAction : public actions_test::StagedTest {};

TEST_F(CustomAction, AThrowLeavesFromItsStartAndMirrorsWithTheSignOfItsAngle) {
    Node* right = staged();
    Node* left = staged();
    right->runAction(eng::make<Throw>(Vec2(100, 100), 400, 60, 800, 10));
    left->runAction(eng::make<Throw>(Vec2(100, 100), 400, -60, 800, 10));
    frames(1);
    EXPECT_EQ(right->getPosition(), Vec2(100, 100)) << "the first update stays on the start";
    frames(10);
    EXPECT_GT(right->getPositionY(), 100) << "it goes up first";
    EXPECT_NEAR(right->getPositionX() - 100, 100 - left->getPositionX(), 1e-3);
    EXPECT_NEAR(right->getPositionY(), left->getPositionY(), 1e-3);
}

TEST_F(CustomAction, RunsInsideASequenceAndUnderAnEase) {
    Node* node = staged();
    node->setPosition(0, 0);
    bool done = false;
    auto flat = eng::make<Throw>(Vec2(0, 0), 100, 0, 0, 0.2f);
    node->runAction(
        eng::Sequence::create(eng::EaseOut::create(flat, 2), eng::CallFunc::create([&done] { done = true; })));
    frames(1);
    EXPECT_EQ(node->getPositionX(), 0);
    frames(6);
    EXPECT_TRUE(done);
    EXPECT_GT(node->getPositionX(), 0) << "with no angle and no gravity it goes straight right";
    EXPECT_EQ(node->getPositionY(), 0);
}

TEST_F(CustomAction, ASpiralWithoutStepCirclesAndAClampedInwardOneStopsOnTheCentre) {
    Node* circling = staged();
    Node* inward = staged();
    circling->setPosition(150, 100);
    inward->setPosition(150, 100);
    circling->runAction(eng::make<Spiral>(1, Vec2(100, 100), 0, 360, false));
    inward->runAction(eng::make<Spiral>(1, Vec2(100, 100), -0.1f, 360, true));
    for (int i = 0; i < 12; ++i) {
        frames(1);
        EXPECT_NEAR(circling->getPosition().distance({100, 100}), 50, 1e-3);
    }
    EXPECT_EQ(inward->getPosition(), Vec2(100, 100));
}

} // namespace
