// Two moves the engine's stock actions lack: a turn about a centre whose distance grows or shrinks each frame (a
// circle or a spiral: the God-of-Wealth draws), and a throw along a parabola (the flying coins of a red packet).
#pragma once

#include <eng/action/Action.h>
#include <eng/base/Geometry.h>

namespace hall {

// Turns the node about `centre` by `angle` degrees over the duration, one step a frame, while its distance from the
// centre is scaled by a factor that starts at 1 and changes by `radiusStep` each frame. With `clamp`, a shrinking
// factor stops at 0 (the node ends on the centre) instead of turning negative.
class MyCircleMoveAct : public eng::ActionInterval {
public:
    bool initWithDuration(float duration, eng::Vec2 centre, float radiusStep, float angle, bool clamp);
    static eng::RefPtr<MyCircleMoveAct> create(float duration, eng::Vec2 centre, float radiusStep, float angle,
                                               bool clamp);
    bool init(float duration, eng::Vec2 centre, float radiusStep, float angle, bool clamp) {
        return initWithDuration(duration, centre, radiusStep, angle, clamp);
    }

    eng::RefPtr<eng::Action> clone() const override;
    void startWithTarget(eng::Node* target) override;
    // One frame's step; the progress is not used.
    void update(float progress) override;

    float radiusFactor() const { return radiusFactor_; }

private:
    eng::Vec2 centre_;
    float radiusStep_ = 0;
    float radiusFactor_ = 1;
    float angle_ = 0;     // degrees, the whole turn
    float angleStep_ = 0; // radians a frame
    bool clamp_ = false;
    int frames_ = 0;
    eng::Vec2 start_;
};

// Throws the node from `start` at `angle` degrees (its sign picks left or right, the throw always rises) with
// `speed`, falling under `gravity`. The path parameter is the running sum of the progress values the engine hands
// over, so the node speeds up as the action runs.
class MyParabolaMove : public eng::ActionInterval {
public:
    // a = angle x 3.14 / 180; vx = |speed cos a| with the sign of a; vy = |speed sin a|.
    static eng::RefPtr<MyParabolaMove> create(eng::Vec2 start, float speed, float angle, float gravity, float duration);
    bool initWithDuration(float duration, eng::Vec2 start, float angleRadians, float gravity, float vx, float vy);
    bool init(float duration, eng::Vec2 start, float angleRadians, float gravity, float vx, float vy) {
        return initWithDuration(duration, start, angleRadians, gravity, vx, vy);
    }

    eng::RefPtr<eng::Action> clone() const override;
    void startWithTarget(eng::Node* target) override;
    void update(float progress) override;

    float vx() const { return vx_; }
    float vy() const { return vy_; }

private:
    eng::Vec2 start_;
    float vx_ = 0, vy_ = 0, gravity_ = 0;
    float s_ = 0;
    bool firstUpdate_ = true;
};

} // namespace hall
