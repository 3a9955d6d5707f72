// The scheduler: per-frame update entries by priority, keyed timers with catch-up, pauses per target, and the
// queue through which other threads hand work to the main thread.
#include <eng/scene/Scheduler.h>

#include <eng/scene/Director.h>

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace eng {

namespace {

// A timer that is due within this much counts as due: 3 × (1/30 s) must fire a 0.1 s timer.
constexpr double kDueSlack = 1e-6;

struct TimerKey {
    const void* target;
    std::string key;
    bool operator==(const TimerKey&) const = default;
};

struct TimerKeyHash {
    std::size_t operator()(const TimerKey& k) const {
        return std::hash<const void*>()(k.target) ^ (std::hash<std::string>()(k.key) * 1099511628211ull);
    }
};

} // namespace

struct Scheduler::Impl {
    // Callbacks are shared so that a timer may be rescheduled or removed from inside its own callback while the
    // running copy stays alive.
    struct Timer {
        TimerKey id;
        std::shared_ptr<Callback> callback;
        double interval = 0;
        double untilDue = 0;   // time left before the next run
        double thisWait = 0;   // what the next run is handed
        unsigned runsLeft = 0; // runs after the next one; kRepeatForever for no end
        bool dead = false;
    };
    struct UpdateEntry {
        const void* target;
        int priority;
        std::shared_ptr<Callback> callback;
        bool dead = false;
    };

    std::vector<std::unique_ptr<Timer>> timers; // in order of scheduling
    std::unordered_map<TimerKey, Timer*, TimerKeyHash> timerIndex;
    std::vector<std::unique_ptr<UpdateEntry>> updates; // ascending priority, stable
    std::unordered_map<const void*, UpdateEntry*> updateIndex;
    std::unordered_set<const void*> pausedTargets;
    // Live timers per target, so that clearing the timers of one target does not walk everyone's.
    std::unordered_map<const void*, std::vector<Timer*>> timersOfTarget;
    int updating = 0; // > 0 while update() walks the lists: removal only marks entries dead
    bool needsSweep = false;
    std::size_t deadCount = 0;    // entries marked dead and not yet swept
    bool updatesUnsorted = false; // update entries were added behind a walk

    std::mutex queueMutex;
    std::vector<std::function<void()>> queue;

    bool isPaused(const void* target) const { return !pausedTargets.empty() && pausedTargets.count(target); }

    void killTimer(Timer* t) {
        auto own = timersOfTarget.find(t->id.target);
        if (own != timersOfTarget.end()) {
            std::erase(own->second, t);
            if (own->second.empty()) timersOfTarget.erase(own);
        }
        timerIndex.erase(t->id);
        markDead(t->dead, t->callback);
    }
    void killUpdate(UpdateEntry* u) {
        updateIndex.erase(u->target);
        markDead(u->dead, u->callback);
    }
    // The callback goes at once (with whatever it holds); a copy that is running stays alive until it returns.
    // The entry itself is swept later: every removal sweeping the whole list would make tearing down a big scene
    // quadratic.
    void markDead(bool& dead, std::shared_ptr<Callback>& callback) {
        dead = true;
        callback.reset();
        needsSweep = true;
        ++deadCount;
        if (!updating && deadCount > 32 && deadCount * 2 > timers.size() + updates.size()) sweep();
    }
    void sweep() {
        if (!needsSweep) return;
        needsSweep = false;
        deadCount = 0;
        std::erase_if(timers, [](const auto& t) { return t->dead; });
        std::erase_if(updates, [](const auto& u) { return u->dead; });
    }

    static void startTiming(Timer& t, float interval, unsigned repeat, float delay) {
        t.interval = std::max(0.0f, interval);
        t.thisWait = delay > 0 ? delay : t.interval;
        t.untilDue = t.thisWait;
        t.runsLeft = repeat;
    }

    void runUpdates(float dt) {
        const std::size_t count = updates.size();
        for (std::size_t i = 0; i < count; ++i) {
            UpdateEntry* u = updates[i].get();
            if (u->dead || isPaused(u->target)) continue;
            std::shared_ptr<Callback> keep = u->callback;
            (*keep)(dt);
        }
    }

    void runTimers(float dt) {
        const std::size_t count = timers.size();
        for (std::size_t i = 0; i < count; ++i) {
            Timer* t = timers[i].get();
            if (t->dead || isPaused(t->id.target)) continue;
            t->untilDue -= dt;
            if (t->interval == 0 && t->untilDue <= kDueSlack) {
                fire(t, t->thisWait > 0 ? float(t->thisWait) : dt);
                continue;
            }
            // Catch-up: as many runs as this frame covers, stopping if the timer is removed, paused or
            // rescheduled by its own callback.
            while (!t->dead && t->untilDue <= kDueSlack && !isPaused(t->id.target)) {
                const double wait = t->thisWait;
                const double lateness = t->untilDue;
                const std::shared_ptr<Callback> identity = t->callback;
                fire(t, float(wait));
                if (t->dead || t->callback != identity) break;
                if (t->interval == 0) break;
                t->untilDue = lateness + t->interval;
            }
        }
    }

    // Runs the timer once, then counts the run off (or retires the timer).
    void fire(Timer* t, float wait) {
        std::shared_ptr<Callback> keep = t->callback;
        const bool last = t->runsLeft == 0;
        if (!last) {
            if (t->runsLeft != kRepeatForever) --t->runsLeft;
            t->thisWait = t->interval;
            t->untilDue = t->interval;
        }
        // A one-shot retires before it runs, so that its callback may schedule the same key afresh.
        if (last) killTimer(t);
        (*keep)(wait);
    }
};

Scheduler::Scheduler() : impl_(std::make_unique<Impl>()) {}
Scheduler::~Scheduler() = default;

void Scheduler::schedule(const void* target, const std::string& key, Callback callback, float interval, unsigned repeat,
                         float delay, bool paused) {
    if (paused) impl_->pausedTargets.insert(target);
    TimerKey id{target, key};
    auto found = impl_->timerIndex.find(id);
    Impl::Timer* t = nullptr;
    if (found != impl_->timerIndex.end()) {
        t = found->second;
    } else {
        auto timer = std::make_unique<Impl::Timer>();
        timer->id = id;
        t = timer.get();
        impl_->timers.push_back(std::move(timer));
        impl_->timerIndex.emplace(std::move(id), t);
        impl_->timersOfTarget[target].push_back(t);
    }
    t->callback = std::make_shared<Callback>(std::move(callback));
    Impl::startTiming(*t, interval, repeat, delay);
}

void Scheduler::unschedule(const void* target, const std::string& key) {
    auto found = impl_->timerIndex.find(TimerKey{target, key});
    if (found != impl_->timerIndex.end()) impl_->killTimer(found->second);
}

bool Scheduler::isScheduled(const void* target, const std::string& key) const {
    return impl_->timerIndex.count(TimerKey{target, key}) != 0;
}

void Scheduler::scheduleUpdate(const void* target, int priority, Callback callback, bool paused) {
    if (paused) impl_->pausedTargets.insert(target);
    auto found = impl_->updateIndex.find(target);
    if (found != impl_->updateIndex.end()) {
        if (found->second->priority == priority) {
            found->second->callback = std::make_shared<Callback>(std::move(callback));
            return;
        }
        impl_->killUpdate(found->second);
    }
    auto entry = std::make_unique<Impl::UpdateEntry>(
        Impl::UpdateEntry{target, priority, std::make_shared<Callback>(std::move(callback))});
    impl_->updateIndex[target] = entry.get();
    auto& list = impl_->updates;
    // After every live entry of the same or lower priority; entries of this frame's walk stay where they are
    // because insertion goes behind them only when the walk has not reached that place.
    auto at = std::upper_bound(list.begin(), list.end(), priority,
                               [](int p, const std::unique_ptr<Impl::UpdateEntry>& u) { return p < u->priority; });
    if (impl_->updating) {
        list.push_back(std::move(entry)); // resorted after the walk
        impl_->updatesUnsorted = true;
    } else {
        list.insert(at, std::move(entry));
    }
}

void Scheduler::unscheduleUpdate(const void* target) {
    auto found = impl_->updateIndex.find(target);
    if (found != impl_->updateIndex.end()) impl_->killUpdate(found->second);
}

void Scheduler::unscheduleAllFor(const void* target) {
    unscheduleUpdate(target);
    impl_->pausedTargets.erase(target);
    auto own = impl_->timersOfTarget.find(target);
    if (own == impl_->timersOfTarget.end()) return;
    const std::vector<Impl::Timer*> doomed = std::move(own->second);
    impl_->timersOfTarget.erase(own);
    for (Impl::Timer* t : doomed) impl_->killTimer(t);
}

void Scheduler::unscheduleAll() {
    for (auto& t : impl_->timers) {
        t->dead = true;
        t->callback.reset();
    }
    for (auto& u : impl_->updates) {
        u->dead = true;
        u->callback.reset();
    }
    impl_->timerIndex.clear();
    impl_->updateIndex.clear();
    impl_->pausedTargets.clear();
    impl_->timersOfTarget.clear();
    impl_->needsSweep = true;
    if (!impl_->updating) impl_->sweep();
    std::lock_guard lock(impl_->queueMutex);
    impl_->queue.clear();
}

void Scheduler::pauseTarget(const void* target) { impl_->pausedTargets.insert(target); }
void Scheduler::resumeTarget(const void* target) { impl_->pausedTargets.erase(target); }
bool Scheduler::isTargetPaused(const void* target) const { return impl_->isPaused(target); }

void Scheduler::performInMainThread(std::function<void()> fn) {
    std::lock_guard lock(impl_->queueMutex);
    impl_->queue.push_back(std::move(fn));
}

void Scheduler::runMainThreadQueue() {
    std::vector<std::function<void()>> work;
    {
        std::lock_guard lock(impl_->queueMutex);
        work.swap(impl_->queue);
    }
    for (auto& fn : work) fn();
}

void Scheduler::update(float dt) {
    runMainThreadQueue();
    dt *= timeScale_;
    ++impl_->updating;
    impl_->runUpdates(dt);
    impl_->runTimers(dt);
    --impl_->updating;
    if (!impl_->updating) {
        impl_->sweep();
        // Update entries added during the walk went to the back; restore the priority order.
        if (std::exchange(impl_->updatesUnsorted, false))
            std::stable_sort(impl_->updates.begin(), impl_->updates.end(),
                             [](const auto& a, const auto& b) { return a->priority < b->priority; });
    }
}

TimerGroup::TimerGroup() : scheduler_(&Director::instance().getScheduler()) {}

std::size_t Scheduler::timerCount() const { return impl_->timerIndex.size() + impl_->updateIndex.size(); }

} // namespace eng
