// The wait for the game server's answer to a purchase request. A purchase changes nothing at the table until the
// server answers it; when no answer comes within kSeconds the player is told that nothing was bought (their gold,
// gems and the offers are as they were), so a lost request does not look like a purchase still on its way.
#pragma once

#include <eng/scene/Scheduler.h>

#include <functional>
#include <memory>

namespace hall::table {

class PurchaseWait {
public:
    static constexpr float kSeconds = 15;
    inline static const char* const kNoAnswerText = "shop_buy_no_answer";

    // `noAnswer` tells the player; the wait runs on `scheduler`.
    PurchaseWait(eng::Scheduler& scheduler, std::function<void()> noAnswer)
        : timers_(std::make_unique<eng::TimerGroup>(scheduler)), noAnswer_(std::move(noAnswer)) {}

    // A request went out: the wait starts again from now.
    void start();
    // Any purchase answer ends the wait.
    void answered();
    bool waiting() const;

private:
    std::unique_ptr<eng::TimerGroup> timers_;
    std::function<void()> noAnswer_;
};

} // namespace hall::table
