// Fades, tints and blinks.
#include <eng/action/Appearance.h>
#include <eng/scene/Node.h>

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// Interpolates a node's opacity, colour or visibility over an interval action's progress. Each
// action reads its starting value from the target in startWithTarget, after the base has bound it,
// and update computes from that value rather than the last one shown, so rounding doesn't build
// up. After stop the target is null and update does nothing.
std::uint8_t mix(int from, int to, float t) {
    return std::uint8_t(std::clamp(int(std::lround(float(from) + float(to - from) * t)), 0, 255));
}

} // namespace

bool FadeTo::init(float duration, std::uint8_t opacity) {
    goal_ = opacity;
    return initWithDuration(duration);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getOpacity();
}

void FadeTo::update(float t) {
    if (target_) target_->setOpacity(mix(start_, goal_, t));
}

RefPtr<Action> FadeIn::reverse() const { return FadeOut::create(duration_); }

bool TintTo::init(float duration, Color3B color) {
    goal_ = color;
    return initWithDuration(duration);
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getColor();
}

void TintTo::update(float t) {
    if (target_) target_->setColor({mix(start_.r, goal_.r, t), mix(start_.g, goal_.g, t), mix(start_.b, goal_.b, t)});
}

bool TintBy::init(float duration, int dr, int dg, int db) {
    dr_ = dr;
    dg_ = dg;
    // The changes stay plain ints, so start plus change may leave 0..255 and mix clamps the
    // result: 200 with +100 is 250 halfway and 255 at the end.
    db_ = db;
    return initWithDuration(duration);
}

void TintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getColor();
}

void TintBy::update(float t) {
    if (!target_) return;
    target_->setColor(
        {mix(start_.r, start_.r + dr_, t), mix(start_.g, start_.g + dg_, t), mix(start_.b, start_.b + db_, t)});
}

bool Blink::init(float duration, unsigned times) {
    // At least one blink.
    times_ = std::max(1u, times);
    return initWithDuration(duration);
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    wasVisible_ = target->isVisible();
}

void Blink::stop() {
    // A blink stopped while hidden gets its old visibility back; the base stop clears target_, so
    // this comes first.
    if (target_) target_->setVisible(wasVisible_);
    ActionInterval::stop();
}

void Blink::update(float t) {
    if (!target_) return;
    // Without this case fmod would give 0 at the end and leave the node hidden.
    if (t >= 1) {
        target_->setVisible(wasVisible_);
        return;
    }
    const float beat = std::fmod(t * float(times_), 1.0f);
    // Each beat is hidden first, then shown: with 2 blinks, t = 0.1 gives 0.2, hidden, and t = 0.3
    // gives 0.6, shown.
    target_->setVisible(beat >= 0.5f);
}

} // namespace eng
