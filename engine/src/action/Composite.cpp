// Sequences, spawns and repeats: they drive their parts through startWithTarget, update and stop, and check after
// every part whether a callback stopped them or took their node away, so that nothing runs after that.
#include <eng/action/Composite.h>
#include <eng/scene/Node.h>

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// A part that reports no duration (an instant action) takes no time.
float durationOf(const FiniteTimeAction& action) { return std::max(0.0f, action.getDuration()); }

template <class List>
bool reverseAll(const List& in, List& out) {
    for (const auto& part : in) {
        RefPtr<FiniteTimeAction> r = actionCast<FiniteTimeAction>(part->reverse());
        if (!r) return false;
        out.push_back(std::move(r));
    }
    return true;
}

template <class List>
List cloneAll(const List& in) {
    List out;
    out.reserve(in.size());
    for (const auto& part : in) out.push_back(actionCast<FiniteTimeAction>(part->clone()));
    return out;
}

// Whether a callback, run between its making and the question, took the target off the stage or stopped all its
// actions. The manager stops an action removed in the middle of its own step only once the step returns, so a
// composite must notice by itself that the rest of its parts are not to run. Made around the updates that may run
// callbacks (a part's last one, or every one in a spawn), as it costs a look-up; it holds the target meanwhile.
class Interruption {
public:
    explicit Interruption(Node* target)
        : target_(target), wasRunning_(target && target->isRunning()),
          hadActions_(target && target->getNumberOfRunningActions() > 0) {}
    bool happened() const {
        return target_ &&
               ((wasRunning_ && !target_->isRunning()) || (hadActions_ && target_->getNumberOfRunningActions() == 0));
    }

private:
    RefPtr<Node> target_;
    bool wasRunning_, hadActions_;
};

} // namespace

// --- Sequence ---

bool Sequence::init(Steps steps) {
    std::erase(steps, nullptr);
    if (steps.empty()) return false;
    steps_ = std::move(steps);
    float total = 0;
    starts_.clear();
    for (const auto& s : steps_) {
        starts_.push_back(total);
        total += durationOf(*s);
    }
    return initWithDuration(total);
}

RefPtr<Action> Sequence::clone() const { return create(cloneAll(steps_)); }

RefPtr<Action> Sequence::reverse() const {
    Steps reversed;
    if (!reverseAll(steps_, reversed)) return nullptr;
    std::reverse(reversed.begin(), reversed.end());
    return create(std::move(reversed));
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    next_ = 0;
    nextStarted_ = false;
}

void Sequence::stop() {
    if (next_ < steps_.size() && nextStarted_) steps_[next_]->stop();
    nextStarted_ = false;
    ActionInterval::stop();
}

void Sequence::update(float t) {
    RefPtr<Action> keep(this); // a callback may drop the last other reference
    Node* target = target_;
    const float now = t * duration_;
    while (target_ && next_ < steps_.size()) {
        FiniteTimeAction& step = *steps_[next_];
        if (!nextStarted_) {
            step.startWithTarget(target);
            nextStarted_ = true;
        }
        const float begin = starts_[next_], length = durationOf(step);
        if (t < 1 && now < begin + length) {
            step.update(std::clamp((now - begin) / length, 0.0f, 1.0f));
            return;
        }
        const Interruption interruption(target); // a step's last update is where its callbacks run
        step.update(1);
        if (!target_) return; // stopped from inside the step; stop() already stopped it
        step.stop();
        nextStarted_ = false;
        ++next_;
        if (interruption.happened()) return;
    }
}

// --- Spawn ---

bool Spawn::init(Parts parts) {
    std::erase(parts, nullptr);
    if (parts.empty()) return false;
    parts_ = std::move(parts);
    float longest = 0;
    for (const auto& p : parts_) longest = std::max(longest, durationOf(*p));
    return initWithDuration(longest);
}

RefPtr<Action> Spawn::clone() const { return create(cloneAll(parts_)); }

RefPtr<Action> Spawn::reverse() const {
    Parts reversed;
    if (!reverseAll(parts_, reversed)) return nullptr;
    return create(std::move(reversed));
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    finished_.assign(parts_.size(), false);
    for (auto& p : parts_) p->startWithTarget(target);
}

void Spawn::stop() {
    for (std::size_t i = 0; i < parts_.size(); ++i)
        if (i < finished_.size() && !finished_[i]) parts_[i]->stop();
    finished_.assign(parts_.size(), true);
    ActionInterval::stop();
}

void Spawn::update(float t) {
    RefPtr<Action> keep(this);
    const Interruption interruption(target_);
    const float now = t * duration_;
    for (std::size_t i = 0; i < parts_.size() && target_ && !interruption.happened(); ++i) {
        if (finished_[i]) continue;
        FiniteTimeAction& part = *parts_[i];
        const float length = durationOf(part);
        if (t < 1 && now < length) {
            part.update(now / length);
            continue;
        }
        finished_[i] = true;
        part.update(1);
        if (!target_) return;
        part.stop();
    }
}

// --- Repeat ---

bool Repeat::init(RefPtr<FiniteTimeAction> action, unsigned times) {
    if (!action || times == 0) return false;
    inner_ = std::move(action);
    times_ = times;
    return initWithDuration(durationOf(*inner_) * float(times));
}

RefPtr<Action> Repeat::clone() const { return create(actionCast<FiniteTimeAction>(inner_->clone()), times_); }

RefPtr<Action> Repeat::reverse() const {
    RefPtr<FiniteTimeAction> r = actionCast<FiniteTimeAction>(inner_->reverse());
    return r ? create(std::move(r), times_) : nullptr;
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    completed_ = 0;
    inner_->startWithTarget(target);
    innerRunning_ = true;
}

void Repeat::stop() {
    if (innerRunning_) inner_->stop();
    innerRunning_ = false;
    ActionInterval::stop();
}

bool Repeat::finishRun() {
    Node* target = target_;
    const Interruption interruption(target);
    inner_->update(1);
    if (!target_) return false;
    inner_->stop();
    innerRunning_ = false;
    if (++completed_ < times_) {
        inner_->startWithTarget(target);
        innerRunning_ = true;
    }
    return !interruption.happened();
}

void Repeat::update(float t) {
    RefPtr<Action> keep(this);
    const float length = durationOf(*inner_);
    // Whole runs the clock has passed (all of them at the end, or at once for an action that takes no time).
    const unsigned due = (t >= 1 || length <= 0) ? times_ : std::min(times_, unsigned(t * duration_ / length));
    while (target_ && completed_ < due)
        if (!finishRun()) return;
    if (target_ && completed_ < times_ && innerRunning_)
        inner_->update(std::clamp((t * duration_ - float(completed_) * length) / length, 0.0f, 1.0f));
}

// --- RepeatForever ---

bool RepeatForever::init(RefPtr<ActionInterval> action) {
    if (!action) return false;
    inner_ = std::move(action);
    return initWithDuration(inner_->getDuration());
}

RefPtr<Action> RepeatForever::clone() const { return create(actionCast<ActionInterval>(inner_->clone())); }

RefPtr<Action> RepeatForever::reverse() const {
    RefPtr<ActionInterval> r = actionCast<ActionInterval>(inner_->reverse());
    return r ? create(std::move(r)) : nullptr;
}

void RepeatForever::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    runElapsed_ = 0;
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    if (target_) inner_->stop();
    ActionInterval::stop();
}

void RepeatForever::step(float dt) {
    // The first tick shows the start of the run, as every interval action does.
    if (firstTick_) {
        firstTick_ = false;
    } else {
        runElapsed_ += std::max(0.0f, dt);
    }
    RefPtr<Action> keep(this);
    Node* target = target_;
    const float length = std::max(0.0f, inner_->getDuration());
    // A long frame may cover several runs; a run that takes no time goes once a frame.
    constexpr int kMaxRunsPerFrame = 64;
    for (int runs = 0; target_ && (length <= 0 ? runs == 0 : runElapsed_ >= length) && runs < kMaxRunsPerFrame;
         ++runs) {
        const Interruption interruption(target);
        inner_->update(1);
        if (!target_) return;
        inner_->stop();
        inner_->startWithTarget(target);
        runElapsed_ = length <= 0 ? 0 : runElapsed_ - length;
        if (interruption.happened()) return;
    }
    if (length > 0 && runElapsed_ >= length) runElapsed_ = std::fmod(runElapsed_, length);
    if (target_ && length > 0) inner_->update(runElapsed_ / length);
}

} // namespace eng
