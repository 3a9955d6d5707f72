// Easing: an interval action whose progress is bent by a curve. One Ease class carries every curve; the named
// kinds (EaseOut, EaseSineInOut, ...) are shorthands for creating it.
#pragma once

#include <eng/action/Action.h>

namespace eng {

enum class EaseCurve {
    In,    // t^rate
    Out,   // t^(1/rate)
    InOut, // t^rate in each half, mirrored
    SineIn,
    SineOut,
    SineInOut,
    BackIn, // pulls back a little before going, overshoots a little at the end (Out), or both
    BackOut,
    BackInOut,
    ExponentialIn,
    ExponentialOut,
    ExponentialInOut,
};

// The curve's value at t in 0..1; every curve gives 0 at 0 and 1 at 1.
float easeValue(EaseCurve curve, float t, float rate = 2);

class Ease : public ActionInterval {
public:
    bool init(RefPtr<ActionInterval> inner, EaseCurve curve, float rate = 2, bool mirrored = false);
    static RefPtr<Ease> create(RefPtr<ActionInterval> inner, EaseCurve curve, float rate = 2) {
        return make<Ease>(std::move(inner), curve, rate);
    }

    RefPtr<Action> clone() const override;
    // Plays the reversed inner action so that the motion retraces the eased path exactly.
    RefPtr<Action> reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    EaseCurve curve() const { return curve_; }
    float rate() const { return rate_; }
    ActionInterval* inner() const { return inner_.get(); }

private:
    RefPtr<ActionInterval> inner_;
    EaseCurve curve_ = EaseCurve::In;
    float rate_ = 2;
    bool mirrored_ = false; // progress 1 - f(1 - t): the curve seen from its end
};

// Shorthands. Each makes an Ease of its curve.
template <EaseCurve C>
struct EaseKind {
    static RefPtr<Ease> create(RefPtr<ActionInterval> inner) { return Ease::create(std::move(inner), C); }
};
template <EaseCurve C>
struct EaseRateKind {
    static RefPtr<Ease> create(RefPtr<ActionInterval> inner, float rate) {
        return Ease::create(std::move(inner), C, rate);
    }
};

using EaseIn = EaseRateKind<EaseCurve::In>;
using EaseOut = EaseRateKind<EaseCurve::Out>;
using EaseInOut = EaseRateKind<EaseCurve::InOut>;
using EaseSineIn = EaseKind<EaseCurve::SineIn>;
using EaseSineOut = EaseKind<EaseCurve::SineOut>;
using EaseSineInOut = EaseKind<EaseCurve::SineInOut>;
using EaseBackIn = EaseKind<EaseCurve::BackIn>;
using EaseBackOut = EaseKind<EaseCurve::BackOut>;
using EaseBackInOut = EaseKind<EaseCurve::BackInOut>;
using EaseExponentialIn = EaseKind<EaseCurve::ExponentialIn>;
using EaseExponentialOut = EaseKind<EaseCurve::ExponentialOut>;
using EaseExponentialInOut = EaseKind<EaseCurve::ExponentialInOut>;

} // namespace eng
