// The heartbeat every game table keeps on its game connection: on a 1 s tick it sends a heartbeat when started and
// then every 31 ticks, and it gives up when the server stays silent for 61 ticks after its last answer. What is sent
// and what giving up shows are the table's: the two-player, tournament and Sichuan tables pass their own.
#pragma once

#include <eng/scene/Scheduler.h>

#include <functional>

namespace hall::table {

class Heartbeat {
public:
    static constexpr float kTick = 1.0f;
    static constexpr int kSendEvery = 30;    // ticks counted down between two heartbeats (one goes every 31 s)
    static constexpr int kSilenceTicks = 60; // ticks counted down after each answer before giving up

    // `send` puts one heartbeat request on the connection; `lost` tells the player the connection is gone.
    Heartbeat(eng::Scheduler& scheduler, std::function<void()> send, std::function<void()> lost);
    Heartbeat(const Heartbeat&) = delete;
    Heartbeat& operator=(const Heartbeat&) = delete;

    // Sends at once and resets both countdowns; the tick is scheduled on the first start only.
    void start();
    // Stops the tick for good: a later start sends once but does not bring the tick back, so a table that gave up
    // stays given up.
    void stop();
    // An answer came: the silence countdown starts again.
    void receiveHeart() { silence_ = kSilenceTicks; }

    bool isTicking() const { return timers_.isScheduled(kTickKey); }
    int sendCountdown() const { return sendCountdown_; }
    int silenceCountdown() const { return silence_; }

private:
    static inline const std::string kTickKey = "heart-tick";
    void tick();

    std::function<void()> send_;
    std::function<void()> lost_;
    int sendCountdown_ = kSendEvery;
    int silence_ = kSilenceTicks;
    bool scheduled_ = false;
    eng::TimerGroup timers_;
};

} // namespace hall::table
