// The manual clock runs tasks in time order and the one-shot timer keeps at most one pending, cancelled with it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "mahjong/offline/OfflineScheduler.h"

namespace hall::mahjong {
namespace {

TEST(ManualScheduler, RunsTasksInTimeOrderEqualTimesAsScheduled) {
    ManualScheduler clock;
    std::string order;
    clock.after(1.0, [&] { order += 'b'; });
    clock.after(0.1, [&] { order += 'a'; });
    clock.after(1.0, [&] { order += 'c'; });
    const auto dropped = clock.after(0.5, [&] { order += 'x'; });
    clock.cancel(dropped);
    // The cancelled x was due at 0.5, inside this advance, so its absence shows that the cancel
    // held.
    clock.advance(0.9);
    EXPECT_EQ(order, "a");
    EXPECT_DOUBLE_EQ(clock.now(), 0.9);
    // Each call moves the clock to the next due time, so the loop ends at 1.0, when b and c have
    // run.
    while (clock.runNext()) {}
    EXPECT_EQ(order, "abc");
    EXPECT_DOUBLE_EQ(clock.now(), 1.0);
}

TEST(ManualScheduler, TaskScheduledFromATaskCountsFromItsOwnTime) {
    ManualScheduler clock;
    double ranAt = -1;
    // The inner task is due at 2.0 + 0.5; counted from the end of the advance it would miss this
    // run and leave ranAt at -1.
    clock.after(2.0, [&] { clock.after(0.5, [&] { ranAt = clock.now(); }); });
    clock.advance(10);
    EXPECT_DOUBLE_EQ(ranAt, 2.5);
}

TEST(OfflineTimer, RestartReplacesThePendingTaskAndDestructionCancelsIt) {
    ManualScheduler clock;
    int first = 0, second = 0;
    {
        OfflineTimer timer(clock);
        timer.start(1.0, [&] { ++first; });
        timer.start(2.0, [&] { ++second; });
        EXPECT_EQ(clock.pendingCount(), 1u);
        clock.advance(5);
        EXPECT_FALSE(timer.pending());
        // Due at 6.0, within the last advance to 10, so only the timer's destruction at the brace
        // keeps first at 0.
        timer.start(1.0, [&] { ++first; });
    }
    clock.advance(5);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(clock.pendingCount(), 0u);
}

} // namespace
} // namespace hall::mahjong
