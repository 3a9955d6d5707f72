// The step sequencer every table shares: a queue of step codes that plays the animations of a hand in order, however
// fast the records arrive. Each game describes its steps as data (an action and how long the step holds the queue);
// the two-player, tournament and Sichuan tables are thin users with their own step tables.
#pragma once

#include <eng/scene/Scheduler.h>

#include <deque>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>

namespace hall::table {

// A step's code; 0 is idle.
using StepCode = int;
inline constexpr StepCode kIdle = 0;

struct StepSpec {
    std::function<void()> action;
    // Seconds the step holds the queue before the next one runs. None: the step ends when someone calls
    // nextProcess (a deal animation that reports when it has dealt), or it clears the sequencer itself.
    std::optional<float> hold;
    // When set, the hold is worked out after the action has run (a step that lasts as long as the animation it
    // started reports) and takes the place of `hold`.
    std::function<float()> holdWhenRun;
};

class StepSequencer {
public:
    using StepTable = std::map<StepCode, StepSpec>;

    // The table may be filled later (its actions usually capture the owner); the scheduler must outlive this.
    explicit StepSequencer(eng::Scheduler& scheduler, StepTable steps = {});
    StepSequencer(const StepSequencer&) = delete;
    StepSequencer& operator=(const StepSequencer&) = delete;

    void setSteps(StepTable steps) { steps_ = std::move(steps); }
    // Called when a step's hold ends with nothing left to run (not on clear): a show that tidies up after itself.
    void setOnDrained(std::function<void()> drained) { drained_ = std::move(drained); }

    // Appends the steps; when idle, the first runs at once.
    void queue(std::initializer_list<StepCode> codes);
    // Appends one step without starting it, even when idle (the caller decides when the queue moves).
    void append(StepCode code) { queue_.push_back(code); }
    // Ends the current step and runs the next queued one; with nothing queued the sequencer goes idle. The step is
    // taken off the queue before its action runs, so an action that clears or queues is safe. A code without an
    // entry in the table is dropped and the next one runs.
    void nextProcess();
    // Cuts any pending hold, then runs nextProcess after `seconds`.
    void delayToNextProcess(float seconds);
    // Cuts any pending hold, drops every queued step and goes idle.
    void clear();

    StepCode getCurProcess() const { return current_; }
    void setCurProcess(StepCode code) { current_ = code; }
    std::size_t queued() const { return queue_.size(); }
    const std::deque<StepCode>& pending() const { return queue_; }

private:
    StepTable steps_;
    std::function<void()> drained_;
    std::deque<StepCode> queue_;
    StepCode current_ = kIdle;
    eng::TimerGroup timers_;
};

} // namespace hall::table
