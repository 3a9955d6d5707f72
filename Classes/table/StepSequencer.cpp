// The step sequencer: one pending hold at a time, under one timer key.
#include "table/StepSequencer.h"

namespace hall::table {

namespace {
const std::string kHoldKey = "step-hold";
} // namespace

StepSequencer::StepSequencer(eng::Scheduler& scheduler, StepTable steps)
    : steps_(std::move(steps)), timers_(scheduler) {}

void StepSequencer::queue(std::initializer_list<StepCode> codes) {
    queue_.insert(queue_.end(), codes.begin(), codes.end());
    if (current_ == kIdle) nextProcess();
}

void StepSequencer::nextProcess() {
    timers_.unschedule(kHoldKey);
    const bool wasRunning = current_ != kIdle;
    current_ = kIdle;
    while (!queue_.empty()) {
        StepCode code = queue_.front();
        queue_.pop_front();
        auto found = steps_.find(code);
        if (found == steps_.end()) continue;
        current_ = code;
        // Copied: the action may replace the table or clear this sequencer.
        StepSpec spec = found->second;
        if (spec.action) spec.action();
        // The action ended the step itself (a clear, or a nested nextProcess that moved on).
        if (current_ != code || timers_.isScheduled(kHoldKey)) return;
        if (spec.holdWhenRun)
            delayToNextProcess(spec.holdWhenRun());
        else if (spec.hold)
            delayToNextProcess(*spec.hold);
        return;
    }
    if (wasRunning && drained_) drained_();
}

void StepSequencer::delayToNextProcess(float seconds) {
    timers_.unschedule(kHoldKey);
    timers_.scheduleOnce(
        kHoldKey, [this](float) { nextProcess(); }, seconds);
}

void StepSequencer::clear() {
    timers_.unschedule(kHoldKey);
    queue_.clear();
    current_ = kIdle;
}

} // namespace hall::table
