// Per-frame, repeating and one-shot timers keyed by (target, key). The director steps it with each frame's delta;
// tests step it directly. Entries may be added or removed from inside callbacks.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class Scheduler {
public:
    using Callback = std::function<void(float dt)>;

    Scheduler();
    ~Scheduler();

    // interval 0 runs every frame; repeat counts runs after the first (kRepeatForever for no end).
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

} // namespace eng
