// The action bases: target binding, the interval action's progress stepping and the instant action's single step.
#include <eng/action/Action.h>

#include <algorithm>

namespace eng {

namespace {
// Elapsed time within this much of the duration counts as the end, so 30 steps of 1/30 s finish a 1 s action.
constexpr float kEndSlack = 1e-5f;
} // namespace

void Action::startWithTarget(Node* target) {
    originalTarget_ = target;
    target_ = target;
}

void Action::stop() { target_ = nullptr; }

bool ActionInterval::initWithDuration(float duration) {
    duration_ = std::max(0.0f, duration);
    elapsed_ = 0;
    firstTick_ = true;
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
    firstTick_ = true;
}

void ActionInterval::step(float dt) {
    if (firstTick_) {
        firstTick_ = false;
        elapsed_ = 0;
    } else {
        elapsed_ += std::max(0.0f, dt);
    }
    if (elapsed_ + kEndSlack >= duration_) elapsed_ = duration_;
    update(duration_ > 0 ? std::clamp(elapsed_ / duration_, 0.0f, 1.0f) : 1.0f);
}

void ActionInstant::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float /*dt*/) {
    done_ = true;
    update(1);
}

} // namespace eng
