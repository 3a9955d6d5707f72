// The deal of a two-player-style mahjong table: seven passes, each two tiles to the banker, 0.2 s, two to the other
// seat, 0.3 s; then the hand's sequencer moves on. Each seat takes tiles only while it holds fewer than it was dealt,
// so the seventh pass gives the banker two and the other seat one. Every such table deals alike; each says where its
// views are, which view is the banker's and whom to tell when the deal is over.
#pragma once

#include <eng/scene/Scheduler.h>

#include <functional>

namespace hall::mahjong {

class HandTableView;

class HandDeal {
public:
    static constexpr int kPasses = 7;
    static constexpr int kTilesPerPass = 2;
    static constexpr float kTileMove = 0.25f;
    static constexpr float kAfterBanker = 0.2f;
    static constexpr float kAfterOther = 0.3f;

    // `view` gives the table's views, or null while they are not built (a pass then deals nothing).
    HandDeal(eng::Scheduler& scheduler, std::function<HandTableView*()> view, std::function<int()> bankerView,
             std::function<void()> dealt);

    void start();
    void clear();
    int passes() const { return passes_; }

private:
    void nextSend();
    void dealTo(int view);

    std::function<HandTableView*()> view_;
    std::function<int()> bankerView_;
    std::function<void()> dealt_;
    int passes_ = 0;
    eng::TimerGroup timers_;
};

} // namespace hall::mahjong
