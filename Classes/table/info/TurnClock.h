// The turn clock every table shows beside its turn pointer: a digit label counting down once a second on the
// scheduler of the node that owns it. The tick belongs to that node, so removing the node stops it; a warning
// rule decides on each tick whether the clock's sound plays.
#pragma once

#include <eng/scene/Node.h>
#include <eng/text/AtlasLabel.h>

#include <functional>
#include <string>

#include "table/Countdown.h"

namespace hall::table {

class TurnClock {
public:
    static constexpr float kTickSeconds = Countdown::kTickSeconds;
    // What a tick shows and whether it warns: called after the count dropped, with the seconds now left.
    using OnTick = std::function<void(int remaining)>;

    // The digits: a character-map label, "%02d", created in `owner` at `at` the first time.
    struct Digits {
        std::string atlas;
        int cellWidth = 0, cellHeight = 0;
        eng::Vec2 at;
        int z = 0, tag = 0;
    };

    TurnClock(eng::Node& owner, Digits digits) : owner_(owner), digits_(std::move(digits)), count_(owner, kTickKey) {}
    // Where the digits stand (taken once the owner knows the visible size).
    void setDigitsPosition(eng::Vec2 at) { digits_.at = at; }

    // Stops the tick, shows `seconds`, and counts down from there while above 0; nothing counts below 1.
    void start(int seconds, OnTick onTick);
    void stop() { count_.stop(); }
    // Hides the digits and stops at 0.
    void hide();
    int remaining() const { return count_.remaining(); }
    void setRemaining(int seconds) {
        count_.setRemaining(seconds);
        shown_ = seconds;
    }
    bool running() const { return count_.running(); }
    eng::AtlasLabel* digits() const;

    static std::string text(int seconds);

private:
    static constexpr const char* kTickKey = "turn_clock";
    void tick(int remaining);

    eng::Node& owner_;
    Digits digits_;
    Countdown count_;
    int shown_ = 0;
    OnTick onTick_;
};

} // namespace hall::table
