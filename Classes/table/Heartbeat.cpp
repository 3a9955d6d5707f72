// The heartbeat's tick: one send countdown, one silence countdown.
#include "table/Heartbeat.h"

namespace hall::table {

// One scheduled tick drives both countdowns, which start refills together, while an answer refills
// only the silence.
Heartbeat::Heartbeat(eng::Scheduler& scheduler, std::function<void()> send, std::function<void()> lost)
    : send_(std::move(send)), lost_(std::move(lost)), timers_(scheduler) {}

void Heartbeat::start() {
    if (send_) send_();
    sendCountdown_ = kSendEvery;
    silence_ = kSilenceTicks;
    if (scheduled_) return;
    scheduled_ = true;
    timers_.schedule(
        kTickKey, [this](float) { tick(); }, kTick);
}

void Heartbeat::stop() { timers_.unschedule(kTickKey); }

void Heartbeat::tick() {
    // Zero is tested before counting down, so a refill of 30 sends on the 31st tick.
    if (sendCountdown_ <= 0) {
        sendCountdown_ = kSendEvery;
        if (send_) send_();
    } else {
        --sendCountdown_;
    }
    if (silence_ <= 0) {
        // With the tick unscheduled, lost_ is not called again each second.
        stop();
        if (lost_) lost_();
    } else {
        --silence_;
    }
}

} // namespace hall::table
