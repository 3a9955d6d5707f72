// Moves, scales, turns, slants, curves and hops. The additive ones keep the value they set last, so that a change
// made meanwhile by someone else (another action, a direct setPosition) is carried along instead of undone.
#include <eng/action/Transform.h>
#include <eng/scene/Node.h>

#include <cmath>

namespace eng {

namespace {

// Animates a node's position, scale, rotation and skew as t runs from 0 to 1. startWithTarget
// records the node's current value and update computes the new one from it, so the start has to
// come first. The "By" actions are given a change; most "To" actions turn an absolute goal into
// such a change at the start, when the node's value is known. Position actions share
// PathMove::update, which gets the shape of the path from offsetAt.
constexpr float kPi = 3.14159265358979f;

// The same for a factor: a scale someone else multiplied in meanwhile multiplies our base.
float carryFactor(float base, float previous, float current) {
    // With base 1, previous 2 and current 4, someone doubled the scale, so the base becomes 2.
    // From a previous value of 0 no ratio can be formed, and the base stays as it is.
    return previous != 0 && current != previous ? base * (current / previous) : base;
}

Vec2 scaleOf(const Node& n) { return {n.getScaleX(), n.getScaleY()}; }

} // namespace

// --- PathMove, MoveBy / MoveTo ---

void PathMove::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getPosition();
    drift_ = {};
}

void PathMove::update(float t) {
    if (!target_) return;
    // Whatever separates the node from the position set last was done by others. If this action
    // put it at x = 50 and it now stands at 60, start_ and drift_ both grow by 10, and the rest of
    // the path shifts with them.
    const Vec2 moved = target_->getPosition() - previous_;
    start_ += moved;
    drift_ += moved;
    // With a fixed end the last step lands on that end plus the drift, instead of on a sum of
    // start and offset that may be off by rounding.
    previous_ = t >= 1 && hasEnd_ ? end_ + drift_ : start_ + offsetAt(t);
    target_->setPosition(previous_);
}

bool MoveBy::init(float duration, Vec2 delta) {
    delta_ = delta;
    return initWithDuration(duration);
}

bool MoveTo::init(float duration, Vec2 goal) {
    goal_ = goal;
    setEnd(goal);
    // The zero delta is only a placeholder; startWithTarget works out the real one.
    return MoveBy::init(duration, {});
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // Must follow the base start, which sets start_.
    delta_ = goal_ - start_;
}

// --- ScaleBy / ScaleTo ---

bool ScaleBy::init(float duration, float factorX, float factorY) {
    factor_ = {factorX, factorY};
    return initWithDuration(duration);
}

RefPtr<Action> ScaleBy::reverse() const {
    // A factor of 0 has no inverse, so such an action has no reverse and callers get null.
    if (factor_.x == 0 || factor_.y == 0) return nullptr;
    return create(duration_, 1 / factor_.x, 1 / factor_.y);
}

void ScaleBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = scaleOf(*target);
}

void ScaleBy::update(float t) {
    if (!target_) return;
    const Vec2 now = scaleOf(*target_);
    start_ = {carryFactor(start_.x, previous_.x, now.x), carryFactor(start_.y, previous_.y, now.y)};
    // The factor is blended from 1 towards its full value: factor 3 at t = 0.5 scales the start by
    // 2.
    previous_ = {start_.x * (1 + (factor_.x - 1) * t), start_.y * (1 + (factor_.y - 1) * t)};
    target_->setScaleX(previous_.x);
    target_->setScaleY(previous_.y);
}

bool ScaleTo::init(float duration, float scaleX, float scaleY) {
    goal_ = {scaleX, scaleY};
    return initWithDuration(duration);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = scaleOf(*target);
}

void ScaleTo::update(float t) {
    if (!target_) return;
    // Unlike ScaleBy, this interpolates from the recorded start and does not read the current
    // scale, so a change made meanwhile is overwritten. The last step writes the goal itself, free
    // of rounding.
    target_->setScaleX(t >= 1 ? goal_.x : start_.x + (goal_.x - start_.x) * t);
    target_->setScaleY(t >= 1 ? goal_.y : start_.y + (goal_.y - start_.y) * t);
}

// --- RotateBy / RotateTo ---

bool RotateBy::init(float duration, float degrees) {
    delta_ = degrees;
    return initWithDuration(duration);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getRotation();
}

void RotateBy::update(float t) {
    if (!target_) return;
    // Adds any turn made by others since the last update, so it is kept in the result.
    start_ += target_->getRotation() - previous_;
    previous_ = start_ + delta_ * t;
    target_->setRotation(previous_);
}

bool RotateTo::init(float duration, float degrees) {
    goal_ = degrees;
    return initWithDuration(duration);
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
    // The difference folded into (-180, 180]: the short way round.
    delta_ = std::remainder(goal_ - start_, 360.0f);
    // remainder can return either -180 or 180 for a half turn; choosing 180 makes half turns go
    // the same way whatever the start. From 350 to 10 the difference -340 becomes 20.
    if (delta_ == -180) delta_ = 180;
}

void RotateTo::update(float t) {
    if (!target_) return;
    // The final step stores the goal as given: going from 350 to 10, start plus delta would leave
    // 370.
    target_->setRotation(t >= 1 ? goal_ : start_ + delta_ * t);
}

// --- SkewBy / SkewTo ---

bool SkewBy::init(float duration, float dx, float dy) {
    delta_ = {dx, dy};
    return initWithDuration(duration);
}

void SkewBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = {target->getSkewX(), target->getSkewY()};
    end_ = start_ + delta_;
}

void SkewBy::update(float t) {
    if (!target_) return;
    // Computed from the recorded start alone, so skew set by others during the action is replaced
    // at the next update.
    const Vec2 skew = t >= 1 ? end_ : start_ + delta_ * t;
    target_->setSkewX(skew.x);
    target_->setSkewY(skew.y);
}

bool SkewTo::init(float duration, float sx, float sy) {
    goal_ = {sx, sy};
    return SkewBy::init(duration, 0, 0);
}

void SkewTo::startWithTarget(Node* target) {
    SkewBy::startWithTarget(target);
    // Both values set by the base start came from the zero delta passed in init, so they are
    // replaced here, once start_ is known.
    delta_ = goal_ - start_;
    end_ = goal_;
}

// --- Bezier ---

Vec2 bezierPoint(Vec2 start, const BezierPath& path, float t) {
    const float u = 1 - t;
    // Cubic Bernstein weights, which add up to 1: at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8. At t
    // = 0 only the start counts, at t = 1 only the end.
    const float a = u * u * u, b = 3 * t * u * u, c = 3 * t * t * u, d = t * t * t;
    return start * a + path.control1 * b + path.control2 * c + path.end * d;
}

bool BezierBy::init(float duration, const BezierPath& path) {
    path_ = path;
    return initWithDuration(duration);
}

RefPtr<Action> BezierBy::reverse() const {
    // The same curve walked back, seen from its end.
    const BezierPath back{path_.control2 - path_.end, path_.control1 - path_.end, -path_.end};
    return create(duration_, back);
}

bool BezierTo::init(float duration, const BezierPath& path) {
    goal_ = path;
    setEnd(path.end);
    return BezierBy::init(duration, path);
}

void BezierTo::startWithTarget(Node* target) {
    BezierBy::startWithTarget(target);
    // goal_ keeps the absolute points, so each start derives fresh offsets from the node's
    // position at that time.
    path_ = {goal_.control1 - start_, goal_.control2 - start_, goal_.end - start_};
}

// --- Jump ---

bool JumpBy::init(float duration, Vec2 delta, float height, unsigned jumps) {
    delta_ = delta;
    height_ = height;
    // Zero hops would flatten the arc completely, so at least one is made.
    jumps_ = jumps == 0 ? 1 : jumps;
    return initWithDuration(duration);
}

Vec2 JumpBy::offsetAt(float t) const {
    // Each hop is a parabola 0 -> height -> 0 over its share of the time.
    const float hop = std::fmod(t * float(jumps_), 1.0f);
    // 4 * hop * (1 - hop) peaks at 1 in mid-hop. With two jumps of height 40, t = 0.125 gives hop
    // 0.25 and lift 30, and t = 0.25 gives the full 40.
    const float lift = t >= 1 ? 0 : height_ * 4 * hop * (1 - hop);
    return delta_ * t + Vec2(0, lift);
}

bool JumpTo::init(float duration, Vec2 goal, float height, unsigned jumps) {
    goal_ = goal;
    setEnd(goal);
    return JumpBy::init(duration, {}, height, jumps);
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    delta_ = goal_ - start_;
}

// --- OrbitTurn ---

float OrbitTurn::foreshortening(float degrees) {
    constexpr float kThinnest = 1e-3f;
    const float c = std::cos(degrees * kPi / 180);
    // Near 90 degrees the cosine is held at 0.001 with its sign kept. A factor of 0 would break
    // the division in startWithTarget and leave carryFactor without a ratio.
    return std::fabs(c) < kThinnest ? std::copysign(kThinnest, c) : c;
}

bool OrbitTurn::init(float duration, float startDegrees, float deltaDegrees) {
    startAngle_ = startDegrees;
    deltaAngle_ = deltaDegrees;
    return initWithDuration(duration);
}

void OrbitTurn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The node may already be seen at the start angle (the way back of a tilt).
    previous_ = target->getScaleY();
    // Divides out the start angle to get the untilted scale: a node showing 0.5 at 60 degrees has
    // base 1, and turning by -60 brings it back to 1.
    base_ = previous_ / foreshortening(startAngle_);
}

void OrbitTurn::update(float t) {
    if (!target_) return;
    base_ = carryFactor(base_, previous_, target_->getScaleY());
    previous_ = base_ * foreshortening(startAngle_ + deltaAngle_ * t);
    target_->setScaleY(previous_);
}

} // namespace eng
