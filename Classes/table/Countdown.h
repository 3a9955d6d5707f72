// A count of whole seconds on the scheduler of the node that shows it: the turn clocks, the waiting panels' ready,
// matching and swap countdowns and the change-table countdown of every table. The tick belongs to the owner node, so
// removing or clearing the node stops it; what a tick shows and what happens at 0 are the owner's.
#pragma once

#include <eng/scene/Node.h>

#include <functional>
#include <string>

namespace hall::table {

class Countdown {
public:
    static constexpr float kTickSeconds = 1.0f;
    // Called on every tick, after the count dropped by one (it never goes below 0), with the seconds now left; at 0
    // the countdown has stopped itself before the call.
    using OnTick = std::function<void(int remaining)>;

    // `key` names the tick on the owner's scheduler; two countdowns of one node need two keys.
    Countdown(eng::Node& owner, std::string key) : owner_(owner), key_(std::move(key)) {}

    // Stops a running count and counts down from `seconds` (nothing runs below 1): the first tick comes a second
    // later, or at once with `tickAtOnce`.
    void start(int seconds, bool tickAtOnce, OnTick onTick);
    void stop() { owner_.unschedule(key_); }
    bool running() const { return owner_.isScheduled(key_); }
    int remaining() const { return remaining_; }
    void setRemaining(int seconds) { remaining_ = seconds; }

private:
    void tick();

    eng::Node& owner_;
    std::string key_;
    int remaining_ = 0;
    OnTick onTick_;
};

} // namespace hall::table
