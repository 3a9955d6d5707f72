// The purchase answer's wait.
#include "table/shop/PurchaseWait.h"

namespace hall::table {

namespace {
// Keeps the wait as a single one-shot timer under this key, which start sets, answered removes and
// waiting looks up, with no flag beside it.
const char* const kWaitKey = "purchase-wait";
} // namespace

void PurchaseWait::start() {
    timers_->scheduleOnce(
        kWaitKey,
        [this](float) {
            if (noAnswer_) noAnswer_();
        },
        kSeconds);
}

void PurchaseWait::answered() { timers_->unschedule(kWaitKey); }

bool PurchaseWait::waiting() const { return timers_->isScheduled(kWaitKey); }

} // namespace hall::table
