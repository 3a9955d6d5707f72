// Per-frame, repeating and one-shot timers keyed by (target, key). The director steps it with each frame's delta;
// tests step it directly. Entries may be added or removed from inside callbacks.
//
// Timing: a timer first runs once `delay` has passed (or one `interval` when delay is 0), then every `interval`.
// A frame longer than the interval runs the timer as often as the frame covers (each run is handed the interval),
// but never more than its remaining repeat count. Interval-0 timers run once a frame with the frame's delta.
// Entries added during a frame first run in the next frame; entries removed during a frame do not run again.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

// Repeat count of a timer that runs until it is unscheduled.
inline constexpr unsigned kRepeatForever = 0xfffffffeu;

class Scheduler {
public:
    using Callback = std::function<void(float dt)>;

    Scheduler();
    ~Scheduler();

    // interval 0 runs every frame; repeat counts runs after the first (kRepeatForever for no end).
    // Scheduling a key again while it lives changes its interval, repeat and delay and takes the new callback and
    // starts its timing afresh. `paused` pauses the whole target, as pauseTarget does.
    void schedule(const void* target, const std::string& key, Callback callback, float interval, unsigned repeat,
                  float delay, bool paused = false);
    void unschedule(const void* target, const std::string& key);
    bool isScheduled(const void* target, const std::string& key) const;
    // Per-frame update entries run before timers, in ascending priority.
    void scheduleUpdate(const void* target, int priority, Callback callback, bool paused = false);
    void unscheduleUpdate(const void* target);
    void unscheduleAllFor(const void* target);
    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    bool isTargetPaused(const void* target) const;

    // Runs `fn` on the next update on the main thread; safe to call from any thread.
    void performInMainThread(std::function<void()> fn);
    // Runs what other threads queued; update() does this first. The director calls it alone while stopped.
    void runMainThreadQueue();
    // Drops every timer, update entry, pause and queued main-thread call (between tests).
    void unscheduleAll();

    // Global time scale (1 normal).
    void setTimeScale(float scale) { timeScale_ = scale; }
    float getTimeScale() const { return timeScale_; }

    void update(float dt);
    std::size_t timerCount() const; // live timers and update entries, for leak checks

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    float timeScale_ = 1.0f;
};

// The timers of an object that is not a node, keyed under this group and all unscheduled when it goes, so that
// none can call into a destroyed object. Keep one as a member of the object whose callbacks it runs.
class TimerGroup {
public:
    TimerGroup(); // on the director's scheduler
    explicit TimerGroup(Scheduler& scheduler) : scheduler_(&scheduler) {}
    ~TimerGroup() { scheduler_->unscheduleAllFor(this); }
    TimerGroup(const TimerGroup&) = delete;
    TimerGroup& operator=(const TimerGroup&) = delete;

    // As Scheduler::schedule: `repeat` runs after the first, the first after `delay` (or one interval).
    void schedule(const std::string& key, Scheduler::Callback callback, float interval,
                  unsigned repeat = kRepeatForever, float delay = 0) {
        scheduler_->schedule(this, key, std::move(callback), interval, repeat, delay);
    }
    void scheduleOnce(const std::string& key, Scheduler::Callback callback, float delay) {
        schedule(key, std::move(callback), 0, 0, delay);
    }
    void unschedule(const std::string& key) { scheduler_->unschedule(this, key); }
    bool isScheduled(const std::string& key) const { return scheduler_->isScheduled(this, key); }
    void unscheduleAll() { scheduler_->unscheduleAllFor(this); }

private:
    Scheduler* scheduler_;
};

} // namespace eng
