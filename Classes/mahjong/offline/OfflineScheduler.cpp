// The offline game's one-shot timer and the manual clock that tests and the practice server drive.
#include "mahjong/offline/OfflineScheduler.h"

namespace hall::mahjong {

void OfflineTimer::start(double seconds, std::function<void()> task) {
    // Stopping first means a second start cancels the earlier task instead of leaving two
    // scheduled with only the newer handle known.
    stop();
    pending_ = true;
    handle_ = scheduler_.after(seconds, [this, task = std::move(task)] {
        // Cleared before the task runs, so the task may start this timer again; cleared
        // afterwards, it would mark the new start as not pending and stop() would skip it.
        pending_ = false;
        task();
    });
}

void OfflineTimer::stop() {
    if (!pending_) return;
    pending_ = false;
    scheduler_.cancel(handle_);
}

OfflineScheduler::Handle ManualScheduler::after(double seconds, std::function<void()> task) {
    const Handle handle = next_++;
    // A negative delay counts as zero; even then the task waits for runNext() or advance().
    const double due = now_ + (seconds > 0 ? seconds : 0);
    tasks_.emplace(std::pair{due, handle}, std::move(task));
    dueOf_.emplace(handle, due);
    return handle;
}

void ManualScheduler::cancel(Handle handle) {
    auto found = dueOf_.find(handle);
    if (found == dueOf_.end()) return;
    tasks_.erase({found->second, handle});
    dueOf_.erase(found);
}

bool ManualScheduler::runNext() {
    if (tasks_.empty()) return false;
    auto first = tasks_.begin();
    now_ = first->first.first;
    dueOf_.erase(first->first.second);
    // Moved out, with both map entries erased, before it runs, so the task may schedule or cancel
    // freely.
    std::function<void()> task = std::move(first->second);
    tasks_.erase(first);
    task();
    return true;
}

void ManualScheduler::advance(double seconds) {
    // Tasks scheduled along the way count too: in advance(1.0) from 0, a task at 0.4 that asks for
    // 0.5 more gets its second run at 0.9.
    const double until = now_ + seconds;
    while (!tasks_.empty() && tasks_.begin()->first.first <= until) runNext();
    now_ = until;
}

double ManualScheduler::nextDue() const { return tasks_.empty() ? now_ : tasks_.begin()->first.first; }

} // namespace hall::mahjong
