// The easing curves and the action that applies one to another action's progress.
#include <eng/action/Composite.h>
#include <eng/action/Ease.h>

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// Bends the progress of a wrapped interval action. Ease forwards start and stop to the inner
// action, and on each update it maps linear time through easeValue before passing it on. Curve,
// rate and the mirrored flag are kept as given, so clones and reversed copies can be built from
// them. The inner action is started inside Ease's own start, which therefore has to come before
// updates.
constexpr float kPi = 3.14159265358979f;
constexpr float kOvershoot = 1.70158f; // a back ease pulls back by about 10 %
constexpr float kOvershootInOut = kOvershoot * 1.525f;

float powerInOut(float t, float rate) {
    t *= 2;
    return t < 1 ? 0.5f * std::pow(t, rate) : 1 - 0.5f * std::pow(2 - t, rate);
}

float backIn(float t, float s) { return t * t * ((s + 1) * t - s); }
float backOut(float t, float s) {
    t -= 1;
    return t * t * ((s + 1) * t + s) + 1;
}

// At t = 0 the power is still 2^-10, about 0.001, so the start is pinned to exactly 0; expoOut
// pins its end likewise.
float expoIn(float t) { return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1)); }
float expoOut(float t) { return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t); }

} // namespace

float easeValue(EaseCurve curve, float t, float rate) {
    t = std::clamp(t, 0.0f, 1.0f);
    // Out divides by the rate, so zero must not get through; a rate of 1 makes the three power
    // curves linear.
    if (rate <= 0) rate = 1;
    switch (curve) {
    case EaseCurve::In:
        return std::pow(t, rate);
    case EaseCurve::Out:
        return std::pow(t, 1 / rate);
    case EaseCurve::InOut:
        return powerInOut(t, rate);
    case EaseCurve::SineIn:
        return t >= 1 ? 1 : 1 - std::cos(t * kPi / 2);
    case EaseCurve::SineOut:
        return std::sin(t * kPi / 2);
    case EaseCurve::SineInOut:
        return t >= 1 ? 1 : -0.5f * (std::cos(kPi * t) - 1);
    case EaseCurve::BackIn:
        return t >= 1 ? 1 : backIn(t, kOvershoot);
    case EaseCurve::BackOut:
        return t >= 1 ? 1 : backOut(t, kOvershoot);
    case EaseCurve::BackInOut:
        if (t >= 1) return 1;
        return t < 0.5f ? 0.5f * backIn(2 * t, kOvershootInOut) : 0.5f * backOut(2 * t - 1, kOvershootInOut) + 0.5f;
    case EaseCurve::ExponentialIn:
        return expoIn(t);
    case EaseCurve::ExponentialOut:
        return expoOut(t);
    case EaseCurve::ExponentialInOut:
        if (t <= 0 || t >= 1) return t;
        return t < 0.5f ? 0.5f * expoIn(2 * t) : 0.5f + 0.5f * expoOut(2 * t - 1);
    }
    return t;
}

bool Ease::init(RefPtr<ActionInterval> inner, EaseCurve curve, float rate, bool mirrored) {
    if (!inner) return false;
    inner_ = std::move(inner);
    curve_ = curve;
    rate_ = rate;
    mirrored_ = mirrored;
    return initWithDuration(inner_->getDuration());
}

RefPtr<Action> Ease::clone() const {
    return make<Ease>(actionCast<ActionInterval>(inner_->clone()), curve_, rate_, mirrored_);
}

RefPtr<Action> Ease::reverse() const {
    RefPtr<Action> back = inner_->reverse();
    auto* interval = dynamic_cast<ActionInterval*>(back.get());
    if (!interval) return nullptr;
    // The reversed inner action at 1 - f(1 - t) stands where the original stood at f(1 - t), so
    // the motion is retraced with its timing. For In with rate 2, t = 0.25 gives 1 - 0.5625 =
    // 0.4375.
    return make<Ease>(RefPtr<ActionInterval>(interval), curve_, rate_, !mirrored_);
}

void Ease::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void Ease::stop() {
    if (target_) inner_->stop();
    ActionInterval::stop();
}

void Ease::update(float t) {
    inner_->update(mirrored_ ? 1 - easeValue(curve_, 1 - t, rate_) : easeValue(curve_, t, rate_));
}

} // namespace eng
