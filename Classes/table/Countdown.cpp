// The seconds count and its tick.
#include "table/Countdown.h"

namespace hall::table {

void Countdown::start(int seconds, bool tickAtOnce, OnTick onTick) {
    stop();
    remaining_ = seconds;
    onTick_ = std::move(onTick);
    if (seconds < 1) return;
    owner_.schedule([this](float) { tick(); }, kTickSeconds, key_);
    // With 3 seconds the owner hears 2 at once, then 1 and 0.
    if (tickAtOnce) tick();
}

void Countdown::tick() {
    if (remaining_ > 0) --remaining_;
    // Stops before the call, so running() is already false when the owner hears 0.
    if (remaining_ <= 0) stop();
    if (onTick_) onTick_(remaining_);
}

} // namespace hall::table
