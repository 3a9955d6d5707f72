// Interval actions on a node's place, size, turn and slant. The "By" moves add to whatever else moves the node at
// the same time (two moves in a spawn add up, a scale and a turn multiply); the "To" ones end exactly on their goal.
#pragma once

#include <eng/action/Action.h>
#include <eng/base/Geometry.h>

namespace eng {

// A move along a path from wherever the node is when it starts: the subclasses say how far along the path the node
// is at each moment. What someone else moved the node by meanwhile is carried along; a move with a goal ends
// exactly on it when nothing else moved the node.
class PathMove : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    // The offset from the start at progress t (0 at 0).
    virtual Vec2 offsetAt(float t) const = 0;
    void setEnd(Vec2 end) {
        end_ = end;
        hasEnd_ = true;
    }
    Vec2 start_;

private:
    Vec2 previous_, drift_, end_;
    bool hasEnd_ = false;
};

class MoveBy : public PathMove {
public:
    bool init(float duration, Vec2 delta);
    static RefPtr<MoveBy> create(float duration, Vec2 delta) { return make<MoveBy>(duration, delta); }
    RefPtr<Action> clone() const override { return create(duration_, delta_); }
    RefPtr<Action> reverse() const override { return create(duration_, -delta_); }

protected:
    Vec2 offsetAt(float t) const override { return delta_ * t; }
    Vec2 delta_;
};

class MoveTo : public MoveBy {
public:
    bool init(float duration, Vec2 goal);
    static RefPtr<MoveTo> create(float duration, Vec2 goal) { return make<MoveTo>(duration, goal); }
    RefPtr<Action> clone() const override { return create(duration_, goal_); }
    RefPtr<Action> reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;

private:
    Vec2 goal_;
};

class ScaleBy : public ActionInterval {
public:
    bool init(float duration, float factor) { return init(duration, factor, factor); }
    bool init(float duration, float factorX, float factorY);
    static RefPtr<ScaleBy> create(float duration, float factor) { return make<ScaleBy>(duration, factor); }
    static RefPtr<ScaleBy> create(float duration, float fx, float fy) { return make<ScaleBy>(duration, fx, fy); }
    RefPtr<Action> clone() const override { return create(duration_, factor_.x, factor_.y); }
    RefPtr<Action> reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Vec2 factor_{1, 1}, start_, previous_;
};

class ScaleTo : public ActionInterval {
public:
    bool init(float duration, float scale) { return init(duration, scale, scale); }
    bool init(float duration, float scaleX, float scaleY);
    static RefPtr<ScaleTo> create(float duration, float scale) { return make<ScaleTo>(duration, scale); }
    static RefPtr<ScaleTo> create(float duration, float sx, float sy) { return make<ScaleTo>(duration, sx, sy); }
    RefPtr<Action> clone() const override { return create(duration_, goal_.x, goal_.y); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Vec2 goal_, start_;
};

// Degrees, clockwise like Node::setRotation.
class RotateBy : public ActionInterval {
public:
    bool init(float duration, float degrees);
    static RefPtr<RotateBy> create(float duration, float degrees) { return make<RotateBy>(duration, degrees); }
    RefPtr<Action> clone() const override { return create(duration_, delta_); }
    RefPtr<Action> reverse() const override { return create(duration_, -delta_); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float delta_ = 0, start_ = 0, previous_ = 0;
};

// Turns to an angle the short way round (at most 180 degrees); the node ends on the goal itself, not the goal
// plus whole turns, so that a pointer turning from 350 to 10 degrees passes 0.
class RotateTo : public ActionInterval {
public:
    bool init(float duration, float degrees);
    static RefPtr<RotateTo> create(float duration, float degrees) { return make<RotateTo>(duration, degrees); }
    RefPtr<Action> clone() const override { return create(duration_, goal_); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float goal_ = 0, start_ = 0, delta_ = 0;
};

class SkewBy : public ActionInterval {
public:
    bool init(float duration, float dx, float dy);
    static RefPtr<SkewBy> create(float duration, float dx, float dy) { return make<SkewBy>(duration, dx, dy); }
    RefPtr<Action> clone() const override { return create(duration_, delta_.x, delta_.y); }
    RefPtr<Action> reverse() const override { return create(duration_, -delta_.x, -delta_.y); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Vec2 delta_, start_, end_;
};

class SkewTo : public SkewBy {
public:
    bool init(float duration, float sx, float sy);
    static RefPtr<SkewTo> create(float duration, float sx, float sy) { return make<SkewTo>(duration, sx, sy); }
    RefPtr<Action> clone() const override { return create(duration_, goal_.x, goal_.y); }
    RefPtr<Action> reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;

private:
    Vec2 goal_;
};

// A cubic curve: two control points and the end, relative to the start for BezierBy, in parent space for BezierTo.
struct BezierPath {
    Vec2 control1, control2, end;
};

// The point of a cubic curve from `start` at t in 0..1.
Vec2 bezierPoint(Vec2 start, const BezierPath& path, float t);

class BezierBy : public PathMove {
public:
    bool init(float duration, const BezierPath& path);
    static RefPtr<BezierBy> create(float duration, const BezierPath& path) { return make<BezierBy>(duration, path); }
    RefPtr<Action> clone() const override { return create(duration_, path_); }
    RefPtr<Action> reverse() const override;

protected:
    Vec2 offsetAt(float t) const override { return bezierPoint({}, path_, t); }
    BezierPath path_;
};

class BezierTo : public BezierBy {
public:
    bool init(float duration, const BezierPath& path);
    static RefPtr<BezierTo> create(float duration, const BezierPath& path) { return make<BezierTo>(duration, path); }
    RefPtr<Action> clone() const override { return create(duration_, goal_); }
    RefPtr<Action> reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;

private:
    BezierPath goal_;
};

// Hops `jumps` times while travelling `delta`; each hop rises `height` above the straight line.
class JumpBy : public PathMove {
public:
    bool init(float duration, Vec2 delta, float height, unsigned jumps);
    static RefPtr<JumpBy> create(float duration, Vec2 delta, float height, unsigned jumps) {
        return make<JumpBy>(duration, delta, height, jumps);
    }
    RefPtr<Action> clone() const override { return create(duration_, delta_, height_, jumps_); }
    RefPtr<Action> reverse() const override { return create(duration_, -delta_, height_, jumps_); }

protected:
    Vec2 offsetAt(float t) const override;
    Vec2 delta_;
    float height_ = 0;
    unsigned jumps_ = 1;
};

class JumpTo : public JumpBy {
public:
    bool init(float duration, Vec2 goal, float height, unsigned jumps);
    static RefPtr<JumpTo> create(float duration, Vec2 goal, float height, unsigned jumps) {
        return make<JumpTo>(duration, goal, height, jumps);
    }
    RefPtr<Action> clone() const override { return create(duration_, goal_, height_, jumps_); }
    RefPtr<Action> reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;

private:
    Vec2 goal_;
};

// A flat stand-in for tilting a node away from the viewer about its horizontal axis, as the dice table does when
// its cup is rolled: seen from an angle that goes from `startDegrees` by `deltaDegrees`, its height shrinks by the
// cosine of that angle (0 degrees: face on, 90: edge on). It multiplies with other scaling of the height, so a
// tilt and a growth run together; its reverse tilts back.
class OrbitTurn : public ActionInterval {
public:
    bool init(float duration, float startDegrees, float deltaDegrees);
    static RefPtr<OrbitTurn> create(float duration, float startDegrees, float deltaDegrees) {
        return make<OrbitTurn>(duration, startDegrees, deltaDegrees);
    }
    RefPtr<Action> clone() const override { return create(duration_, startAngle_, deltaAngle_); }
    RefPtr<Action> reverse() const override { return create(duration_, startAngle_ + deltaAngle_, -deltaAngle_); }
    void startWithTarget(Node* target) override;
    void update(float t) override;
    // The factor the tilt applies at `degrees`; never exactly 0, so that the node's own scale can be recovered.
    static float foreshortening(float degrees);

private:
    float startAngle_ = 0, deltaAngle_ = 0;
    float base_ = 1, previous_ = 1; // the node's height scale without the tilt; what the tilt last set
};

} // namespace eng
