// The betting table's round clock: the clock picture with its seconds on it, counting down once a second. While the
// table says the count warns (the betting phase at the banker table), its last seconds pulse and tick, and the last
// one rings. A count above what the clock can show stops it where it stands. The clock has a place of its own and
// may stand elsewhere for a while (in the middle of the table, beside the tip of a player who came in mid-round):
// the next count brings it home.
#pragma once

#include <eng/scene/Node.h>

#include <functional>
#include <string>

#include "table/info/TurnClock.h"

namespace hall::bets {

class DeskClock : public eng::Node {
public:
    static constexpr int kMaxShown = 99;
    static constexpr float kHomeMove = 0.15f;
    static constexpr float kPulseScale = 1.2f, kPulseUp = 0.05f, kPulseDown = 0.2f;

    struct Look {
        std::string picture;
        std::string atlas;
        int cellWidth = 0, cellHeight = 0;
        float digitsY = 0; // the digits' middle above the picture's bottom edge
        int warnFrom = 3;  // the last seconds that pulse and tick
        std::string tickSound, lastSound;
    };
    enum Tag : int { kPicture = 1, kDigits = 2 };

    static eng::RefPtr<DeskClock> create(Look look) {
        eng::RefPtr<DeskClock> clock(new DeskClock(std::move(look)), eng::adopt);
        return clock->init() ? clock : nullptr;
    }
    explicit DeskClock(Look look)
        : look_(std::move(look)), clock_(*this, {.atlas = look_.atlas,
                                                 .cellWidth = look_.cellWidth,
                                                 .cellHeight = look_.cellHeight,
                                                 .z = 1,
                                                 .tag = kDigits}) {}
    // The picture, then the digits at 0; the node takes the picture's size.
    bool init() override;

    // Whether the count's last seconds pulse and sound now; asked on every tick.
    void setWarns(std::function<bool()> warns) { warns_ = std::move(warns); }
    // Where the clock stands when it is home.
    void setHome(eng::Vec2 at);
    eng::Vec2 home() const { return home_; }
    // Stands elsewhere until the next count.
    void standAt(eng::Vec2 at);
    bool isAway() const { return away_; }

    // Stops the count (a clock away goes home); a count above 99 leaves the digits as they are, any other is shown
    // and counted down while above 0.
    void setTimeClock(int seconds);
    // Stops at 0.
    void clear();
    int remaining() const { return clock_.remaining(); }
    bool running() const { return clock_.running(); }
    eng::Node* digits() const;

private:
    void onTick(int remaining);

    Look look_;
    table::TurnClock clock_;
    std::function<bool()> warns_;
    eng::Vec2 home_;
    bool away_ = false;
};

} // namespace hall::bets
