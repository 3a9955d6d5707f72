// Moves, scales, turns, slants, curves and hops. The additive ones keep the value they set last, so that a change
// made meanwhile by someone else (another action, a direct setPosition) is carried along instead of undone.
#include <eng/action/Transform.h>
#include <eng/scene/Node.h>

#include <cmath>

namespace eng {

namespace {

constexpr float kPi = 3.14159265358979f;

// What someone else changed since we last set `previous`, folded into our own starting point.
void carryAlong(Vec2& start, Vec2 previous, Vec2 current) { start += current - previous; }

// The same for a factor: a scale someone else multiplied in meanwhile multiplies our base.
float carryFactor(float base, float previous, float current) {
    return previous != 0 && current != previous ? base * (current / previous) : base;
}

Vec2 scaleOf(const Node& n) { return {n.getScaleX(), n.getScaleY()}; }

} // namespace

// --- MoveBy / MoveTo ---

bool MoveBy::init(float duration, Vec2 delta) {
    delta_ = delta;
    return initWithDuration(duration);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getPosition();
}

void MoveBy::update(float t) {
    if (!target_) return;
    carryAlong(start_, previous_, target_->getPosition());
    previous_ = start_ + delta_ * t;
    target_->setPosition(previous_);
}

bool MoveTo::init(float duration, Vec2 goal) {
    goal_ = goal;
    return MoveBy::init(duration, {});
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    delta_ = goal_ - target->getPosition();
}

// --- ScaleBy / ScaleTo ---

bool ScaleBy::init(float duration, float factorX, float factorY) {
    factor_ = {factorX, factorY};
    return initWithDuration(duration);
}

RefPtr<Action> ScaleBy::reverse() const {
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
    target_->setScaleX(start_.x + (goal_.x - start_.x) * t);
    target_->setScaleY(start_.y + (goal_.y - start_.y) * t);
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
    if (delta_ == -180) delta_ = 180;
}

void RotateTo::update(float t) {
    if (!target_) return;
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
}

void SkewBy::update(float t) {
    if (!target_) return;
    target_->setSkewX(start_.x + delta_.x * t);
    target_->setSkewY(start_.y + delta_.y * t);
}

bool SkewTo::init(float duration, float sx, float sy) {
    goal_ = {sx, sy};
    return SkewBy::init(duration, 0, 0);
}

void SkewTo::startWithTarget(Node* target) {
    SkewBy::startWithTarget(target);
    delta_ = goal_ - start_;
}

// --- Bezier ---

Vec2 bezierPoint(Vec2 start, const BezierPath& path, float t) {
    const float u = 1 - t;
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

void BezierBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getPosition();
}

void BezierBy::update(float t) {
    if (!target_) return;
    carryAlong(start_, previous_, target_->getPosition());
    previous_ = start_ + bezierPoint({}, path_, t);
    target_->setPosition(previous_);
}

bool BezierTo::init(float duration, const BezierPath& path) {
    goal_ = path;
    return BezierBy::init(duration, path);
}

void BezierTo::startWithTarget(Node* target) {
    BezierBy::startWithTarget(target);
    const Vec2 from = target->getPosition();
    path_ = {goal_.control1 - from, goal_.control2 - from, goal_.end - from};
}

// --- Jump ---

bool JumpBy::init(float duration, Vec2 delta, float height, unsigned jumps) {
    delta_ = delta;
    height_ = height;
    jumps_ = jumps == 0 ? 1 : jumps;
    return initWithDuration(duration);
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getPosition();
}

void JumpBy::update(float t) {
    if (!target_) return;
    carryAlong(start_, previous_, target_->getPosition());
    // Each hop is a parabola 0 -> height -> 0 over its share of the time.
    const float hop = std::fmod(t * float(jumps_), 1.0f);
    const float lift = t >= 1 ? 0 : height_ * 4 * hop * (1 - hop);
    previous_ = start_ + delta_ * t + Vec2(0, lift);
    target_->setPosition(previous_);
}

bool JumpTo::init(float duration, Vec2 goal, float height, unsigned jumps) {
    goal_ = goal;
    return JumpBy::init(duration, {}, height, jumps);
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    delta_ = goal_ - target->getPosition();
}

// --- OrbitTurn ---

float OrbitTurn::foreshortening(float degrees) {
    constexpr float kThinnest = 1e-3f;
    const float c = std::cos(degrees * kPi / 180);
    return std::fabs(c) < kThinnest ? std::copysign(kThinnest, c) : c;
}

bool OrbitTurn::init(float duration, float startDegrees, float deltaDegrees, Axis axis) {
    startAngle_ = startDegrees;
    deltaAngle_ = deltaDegrees;
    axis_ = axis;
    return initWithDuration(duration);
}

void OrbitTurn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The node may already be seen at the start angle (the second half of a turn and its reverse).
    previous_ = axis_ == Axis::Horizontal ? target->getScaleY() : target->getScaleX();
    base_ = previous_ / foreshortening(startAngle_);
    previous_ = base_ * foreshortening(startAngle_);
}

void OrbitTurn::update(float t) {
    if (!target_) return;
    const bool vertical = axis_ == Axis::Vertical;
    base_ = carryFactor(base_, previous_, vertical ? target_->getScaleX() : target_->getScaleY());
    previous_ = base_ * foreshortening(startAngle_ + deltaAngle_ * t);
    if (vertical) {
        target_->setScaleX(previous_);
    } else {
        target_->setScaleY(previous_);
    }
}

} // namespace eng
