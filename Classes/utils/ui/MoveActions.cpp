// The spiral and the parabola.
#include "utils/ui/MoveActions.h"

#include <eng/scene/Director.h>
#include <eng/scene/Node.h>

#include <cmath>

namespace hall {

namespace {

// Moves a node by frame-driven formulas: a turn about a centre with a changing radius, and a
// throw. Both work out the position afresh from a stored start point at every update instead of
// shifting the node from where it stands, so rounding does not build up and other moves of the
// node are overwritten.
constexpr double kDegreesPerRadian = 57.29577951308232;
// The throw's angle is converted with this rounded pi, so its paths are as the tables were tuned to.
constexpr double kRoundedPi = 3.14;

} // namespace

// --- spiral ---

bool MyCircleMoveAct::initWithDuration(float duration, eng::Vec2 centre, float radiusStep, float angle, bool clamp) {
    if (!ActionInterval::initWithDuration(duration)) return false;
    centre_ = centre;
    radiusStep_ = radiusStep;
    radiusFactor_ = 1;
    angle_ = angle;
    clamp_ = clamp;
    frames_ = 0;
    // The turn is spread over the frames the duration lasts; a duration of 0 turns all at once.
    const double frameSeconds = eng::Director::instance().getAnimationInterval();
    // For 360 degrees in 2 seconds at 60 frames a second this is 180 degrees a second, so 3
    // degrees or about 0.052 radians a frame. With duration 0 the frame time cancels out below and
    // one step makes the whole turn.
    const double perSecond = duration > 0 ? angle / duration : angle / frameSeconds;
    angleStep_ = float(perSecond * frameSeconds / kDegreesPerRadian);
    return true;
}

eng::RefPtr<MyCircleMoveAct> MyCircleMoveAct::create(float duration, eng::Vec2 centre, float radiusStep, float angle,
                                                     bool clamp) {
    return eng::make<MyCircleMoveAct>(duration, centre, radiusStep, angle, clamp);
}

eng::RefPtr<eng::Action> MyCircleMoveAct::clone() const {
    return create(getDuration(), centre_, radiusStep_, angle_, clamp_);
}

void MyCircleMoveAct::startWithTarget(eng::Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target ? target->getPosition() : eng::Vec2();
}

void MyCircleMoveAct::update(float) {
    if (!target_) return;
    ++frames_;
    radiusFactor_ += radiusStep_;
    // With a step of -0.3 the factor runs 0.7, 0.4, 0.1, 0, 0. Unclamped it would turn negative
    // and carry the node to the far side of the centre.
    if (clamp_ && radiusStep_ < 0 && radiusFactor_ < 0) radiusFactor_ = 0;
    // The turn follows the count of updates, not the time. A node starting 100 to the right of the
    // centre, at 3 degrees and -0.01 a frame, stands 70 above it after 30 frames.
    const double turn = double(frames_) * angleStep_;
    const double dx = start_.x - centre_.x, dy = start_.y - centre_.y;
    const double rx = dx * std::cos(turn) - dy * std::sin(turn);
    const double ry = dx * std::sin(turn) + dy * std::cos(turn);
    target_->setPosition(float(centre_.x + rx * radiusFactor_), float(centre_.y + ry * radiusFactor_));
}

// --- parabola ---

eng::RefPtr<MyParabolaMove> MyParabolaMove::create(eng::Vec2 start, float speed, float angle, float gravity,
                                                   float duration) {
    const double a = angle * kRoundedPi / 180;
    // Speed 100 at -60 degrees gives about -50 sideways and 86.6 upwards; an angle of 0 goes to
    // the right.
    float vx = float(std::fabs(speed * std::cos(a)));
    if (a < 0) vx = -vx;
    const float vy = float(std::fabs(speed * std::sin(a)));
    return eng::make<MyParabolaMove>(duration, start, float(a), gravity, vx, vy);
}

bool MyParabolaMove::initWithDuration(float duration, eng::Vec2 start, float /*angleRadians*/, float gravity, float vx,
                                      float vy) {
    if (!ActionInterval::initWithDuration(duration)) return false;
    start_ = start;
    gravity_ = gravity;
    vx_ = vx;
    vy_ = vy;
    return true;
}

eng::RefPtr<eng::Action> MyParabolaMove::clone() const {
    // The velocities already hold the angle and initWithDuration ignores it, so 0 is passed.
    return eng::make<MyParabolaMove>(getDuration(), start_, 0.0f, gravity_, vx_, vy_);
}

void MyParabolaMove::startWithTarget(eng::Node* target) {
    ActionInterval::startWithTarget(target);
    s_ = 0;
    firstUpdate_ = true;
}

void MyParabolaMove::update(float progress) {
    if (!target_) return;
    // The first update leaves the sum at 0 and so puts the node exactly on the start point:
    // progress values 0.1, 0.2, 0.3 give sums 0, 0.2, 0.5.
    if (firstUpdate_)
        firstUpdate_ = false;
    else
        s_ += progress;
    const double s = s_;
    // With upward speed 100 and gravity 50 the throw peaks at 100 when the sum is 2 and is back at
    // its starting height at 4.
    const double y = double(vy_) * s - double(gravity_) * 0.5 * s * s;
    target_->setPosition(start_.x + vx_ * s_, float(start_.y + y));
}

} // namespace hall
