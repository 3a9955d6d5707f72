// Actions built from other actions: a pause, one after another, all at once, a counted repeat and an endless one.
#pragma once

#include <eng/action/Action.h>

#include <initializer_list>
#include <vector>

namespace eng {

// Casts the result of clone() or reverse() back to the kind the caller knows it has; null stays null.
template <class T>
RefPtr<T> actionCast(const RefPtr<Action>& action) {
    return RefPtr<T>(dynamic_cast<T*>(action.get()));
}

// Does nothing for its duration; the gap between the steps of a sequence.
class DelayTime : public ActionInterval {
public:
    bool init(float duration) { return initWithDuration(duration); }
    static RefPtr<DelayTime> create(float duration) { return make<DelayTime>(duration); }
    RefPtr<Action> clone() const override { return create(duration_); }
    RefPtr<Action> reverse() const override { return create(duration_); }
};

// Runs its actions one after another. Instant actions fire on the tick that reaches them, so a sequence that
// begins with one fires it on its first tick. Stopping the sequence from inside one of its callbacks ends it there.
class Sequence : public ActionInterval {
public:
    using Steps = std::vector<RefPtr<FiniteTimeAction>>;

    bool init(Steps steps);
    static RefPtr<Sequence> create(Steps steps) { return make<Sequence>(std::move(steps)); }
    template <class... Actions>
    requires(sizeof...(Actions) >= 2) static RefPtr<Sequence> create(Actions&&... actions) {
        return create(Steps{RefPtr<FiniteTimeAction>(std::forward<Actions>(actions))...});
    }

    RefPtr<Action> clone() const override;
    // The steps reversed, each reversed; null when one of them cannot be.
    RefPtr<Action> reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    const Steps& steps() const { return steps_; }

private:
    Steps steps_;
    std::vector<float> starts_; // start time of each step
    std::size_t next_ = 0;      // the step now running or due
    bool nextStarted_ = false;
};

// Runs its actions together; it lasts as long as the longest. Each finishes on its own time.
class Spawn : public ActionInterval {
public:
    using Parts = std::vector<RefPtr<FiniteTimeAction>>;

    bool init(Parts parts);
    static RefPtr<Spawn> create(Parts parts) { return make<Spawn>(std::move(parts)); }
    template <class... Actions>
    requires(sizeof...(Actions) >= 2) static RefPtr<Spawn> create(Actions&&... actions) {
        return create(Parts{RefPtr<FiniteTimeAction>(std::forward<Actions>(actions))...});
    }

    RefPtr<Action> clone() const override;
    RefPtr<Action> reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    Parts parts_;
    std::vector<bool> finished_;
};

// Runs an action a given number of times in a row.
class Repeat : public ActionInterval {
public:
    bool init(RefPtr<FiniteTimeAction> action, unsigned times);
    static RefPtr<Repeat> create(RefPtr<FiniteTimeAction> action, unsigned times) {
        return make<Repeat>(std::move(action), times);
    }

    RefPtr<Action> clone() const override;
    RefPtr<Action> reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    unsigned completedRuns() const { return completed_; }

private:
    // Ends the current run (and starts the next); false when a callback in it took the node away.
    bool finishRun();

    RefPtr<FiniteTimeAction> inner_;
    unsigned times_ = 1;
    unsigned completed_ = 0;
    bool innerRunning_ = false;
};

// Runs an interval action again and again until stopped. A long frame carries the overshoot into the next run.
class RepeatForever : public ActionInterval {
public:
    bool init(RefPtr<ActionInterval> action);
    static RefPtr<RepeatForever> create(RefPtr<ActionInterval> action) {
        return make<RepeatForever>(std::move(action));
    }

    RefPtr<Action> clone() const override;
    RefPtr<Action> reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    ActionInterval* inner() const { return inner_.get(); }

private:
    RefPtr<ActionInterval> inner_;
    float runElapsed_ = 0;
};

} // namespace eng
