// The clock of the offline game: the service's progress steps, the local player's 0.1 s request delay and the
// computer opponent's thinking time all wait on an OfflineScheduler. The table gives one that runs on the engine's
// scheduler; tests and the practice game server give a ManualScheduler and move its time themselves, so that a hand
// plays out as fast as they like.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <utility>

namespace hall::mahjong {

class OfflineScheduler {
public:
    using Handle = std::uint64_t;
    virtual ~OfflineScheduler() = default;
    // Runs `task` once, `seconds` from now, on the thread that runs the game.
    virtual Handle after(double seconds, std::function<void()> task) = 0;
    // Forgets a task that has not run yet; a handle that ran or was cancelled changes nothing.
    virtual void cancel(Handle handle) = 0;
};

// At most one pending task: starting it again replaces the pending one. The task never outlives the timer, which
// cancels it when it goes; the scheduler must outlive the timer.
class OfflineTimer {
public:
    explicit OfflineTimer(OfflineScheduler& scheduler) : scheduler_(scheduler) {}
    ~OfflineTimer() { stop(); }
    OfflineTimer(const OfflineTimer&) = delete;
    OfflineTimer& operator=(const OfflineTimer&) = delete;

    void start(double seconds, std::function<void()> task);
    void stop();
    bool pending() const { return pending_; }

private:
    OfflineScheduler& scheduler_;
    OfflineScheduler::Handle handle_ = 0;
    bool pending_ = false;
};

// A scheduler whose time moves only when told: tasks run in the order of their times, equal times in the order they
// were scheduled.
class ManualScheduler : public OfflineScheduler {
public:
    Handle after(double seconds, std::function<void()> task) override;
    void cancel(Handle handle) override;

    // Moves time to the next task and runs it; false when nothing is pending.
    bool runNext();
    // Runs every task due within `seconds` from now, then sets the time to that point.
    void advance(double seconds);
    double now() const { return now_; }
    std::size_t pendingCount() const { return tasks_.size(); }
    // When the next task is due; only meaningful while one is pending.
    double nextDue() const;

private:
    // Keyed by (due time, order of scheduling) so that equal times keep their order.
    std::map<std::pair<double, Handle>, std::function<void()>> tasks_;
    std::map<Handle, double> dueOf_;
    double now_ = 0;
    Handle next_ = 1;
};

} // namespace hall::mahjong
