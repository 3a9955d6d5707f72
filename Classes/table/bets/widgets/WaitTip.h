// The wait between two rounds at the wheel and dice tables: the waiting picture in the middle of the screen with the
// round clock beside it counting down the seconds to the next round, from one less than the server gives (the
// round starts as it reaches 0), staying at 0 should the round be late. A second wait while one is shown keeps the
// first; the betting phase takes it away.
#pragma once

#include <eng/scene/Node.h>

#include "table/Countdown.h"

namespace hall::bets {

class WaitTip : public eng::Node {
public:
    static constexpr const char* kPicture = "ttz_status_6.png";
    static constexpr const char* kClock = "ttz_clock.png";
    static constexpr const char* kDigits = "fonts/ttz_num_clock.png";
    static constexpr int kCellWidth = 15, kCellHeight = 20;
    static constexpr float kDigitsY = 31;
    enum Tag : int { kPictureTag = 1, kClockTag = 2, kDigitsTag = 3 };

    static eng::RefPtr<WaitTip> create() { return eng::make<WaitTip>(); }
    WaitTip() : count_(*this, "wait_tip") {}
    bool init() override;

    void showWaitTip(int seconds);
    void removeWaitTip();
    bool showing() const { return getChildByTag(kPictureTag) != nullptr; }
    int remaining() const { return count_.remaining(); }
    eng::Node* digits() const;

private:
    eng::Size visible_;
    table::Countdown count_;
};

} // namespace hall::bets
