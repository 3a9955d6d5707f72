// The scheduler on its own, stepped by hand: timing, repeats, catch-up, changes from inside callbacks, pauses,
// update priorities and the main-thread queue.
#include <eng/scene/Scheduler.h>

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

using eng::kRepeatForever;
using eng::Scheduler;

// Two separate objects are needed because the scheduler tells targets apart by address. The tests
// never use the values, only the fact that the addresses differ.
const int kTarget = 0, kOther = 1; // their addresses are the targets
const void* const A = &kTarget;
const void* const B = &kOther;

// Steps in equal frames, which is not the same as one long frame: the timing cases expect a single
// long update to run a timer several times over.
void step(Scheduler& s, int frames, float dt) {
    for (int i = 0; i < frames; ++i) s.update(dt);
}

// The case fields are filled by position, so their order matters to the table below. A `repeat` of
// n counts the runs after the first, so n = 2 expects three runs. A `delay` of 0 makes the first
// wait the plain interval.
struct TimingCase {
    const char* what;
    float interval;
    unsigned repeat;
    float delay;
    float dt;
    int frames;
    int expectedRuns;
};

class SchedulerTiming : public ::testing::TestWithParam<TimingCase> {};

TEST_P(SchedulerTiming, RunsAsOftenAsTheTimeCovers) {
    const TimingCase& c = GetParam();
    Scheduler s;
    int runs = 0;
    s.schedule(
        A, "t", [&](float) { ++runs; }, c.interval, c.repeat, c.delay);
    step(s, c.frames, c.dt);
    EXPECT_EQ(runs, c.expectedRuns) << c.what;
}

// In "delay then interval", 8 frames of 0.5 s make 4 s, so runs fall at 2, 3 and 4 s. In "catch-up
// stops at the repeat count", 5 s would cover fifty waits of 0.1 s, but a repeat of 3 allows four
// runs. In the 30 fps case the tenth run is due exactly in the last frame, so float rounding in
// the summed 1/30 steps must not push it one frame later.
INSTANTIATE_TEST_SUITE_P(Cases, SchedulerTiming,
                         ::testing::Values(TimingCase{"every frame", 0, kRepeatForever, 0, 1.0f / 30, 5, 5},
                                           TimingCase{"0.1 s at 30 fps fires on exact multiples", 0.1f, kRepeatForever,
                                                      0, 1.0f / 30, 30, 10},
                                           TimingCase{"not before the interval", 0.1f, kRepeatForever, 0, 1.0f / 30, 2,
                                                      0},
                                           TimingCase{"repeat 2 runs three times", 0.1f, 2, 0, 0.1f, 10, 3},
                                           TimingCase{"one-shot after its delay", 0, 0, 0.5f, 0.1f, 4, 0},
                                           TimingCase{"one-shot once only", 0, 0, 0.5f, 0.1f, 20, 1},
                                           TimingCase{"delay then interval", 1, kRepeatForever, 2, 0.5f, 8, 3},
                                           TimingCase{"long frame catches up", 0.1f, kRepeatForever, 0, 1.0f, 1, 10},
                                           TimingCase{"catch-up stops at the repeat count", 0.1f, 3, 0, 5.0f, 1, 4},
                                           TimingCase{"one-shot in a long frame runs once", 0, 0, 0.1f, 5.0f, 2, 1}));

TEST(Scheduler, CallbackIsHandedTheWaitOfEachRun) {
    Scheduler s;
    std::vector<float> got;
    s.schedule(
        A, "t", [&](float dt) { got.push_back(dt); }, 0.25f, kRepeatForever, 1.0f);
    s.update(1.6f); // the delayed first run, then two catch-up runs
    // Each run gets the wait it was scheduled with, not the frame's 1.6 s. Runs at 1.0, 1.25 and
    // 1.5 leave 0.1 s over, and all the expected values are exact in binary, so plain equality
    // works.
    EXPECT_EQ(got, (std::vector<float>{1.0f, 0.25f, 0.25f}));
    s.update(0.1f); // the lateness carries over: the next run is due at 1.75, not 1.85
    EXPECT_EQ(got.size(), 3u);
    s.update(0.05f);
    EXPECT_EQ(got.size(), 4u);
}

TEST(Scheduler, TimerUnschedulesItselfInTheMiddleOfACatchUp) {
    Scheduler s;
    int runs = 0;
    s.schedule(
        A, "t",
        [&](float) {
            // The update covers ten runs, so the catch-up loop has to notice the removal after the
            // second one. The callback is also still executing when its own timer goes.
            if (++runs == 2) s.unschedule(A, "t");
        },
        0.1f, kRepeatForever, 0);
    s.update(1.0f);
    EXPECT_EQ(runs, 2);
    EXPECT_FALSE(s.isScheduled(A, "t"));
    EXPECT_EQ(s.timerCount(), 0u);
}

TEST(Scheduler, CallbacksMayRemoveOthersAndAddNewOnes) {
    Scheduler s;
    std::vector<std::string> order;
    s.schedule(
        A, "first",
        [&](float) {
            order.emplace_back("first");
            s.unschedule(B, "second");
            // The new timer is due every frame, so if the running update picked it up, "third"
            // would already appear in the first check.
            s.schedule(
                B, "third", [&](float) { order.emplace_back("third"); }, 0, kRepeatForever, 0);
        },
        0, 0, 0);
    s.schedule(
        B, "second", [&](float) { order.emplace_back("second"); }, 0, kRepeatForever, 0);
    s.update(0.1f);
    EXPECT_EQ(order, (std::vector<std::string>{"first"})) << "removed one does not run; new one waits a frame";
    s.update(0.1f);
    // "first" has repeat 0 and is gone after its single run, so only the timer it added is left
    // for this update.
    EXPECT_EQ(order, (std::vector<std::string>{"first", "third"}));
}

TEST(Scheduler, OneShotMayScheduleItsOwnKeyAgain) {
    Scheduler s;
    int runs = 0;
    std::function<void(float)> again = [&](float) {
        // The key is taken again while its old one-shot is still in its final run. Cleaning up the
        // finished timer must not remove the new one stored under the same key, or the count would
        // stop at 1.
        if (++runs < 3) s.schedule(A, "again", again, 0, 0, 0.1f);
    };
    s.schedule(A, "again", again, 0, 0, 0.1f);
    // Ten frames leave room for more than the three runs, so a timer that failed to stop would
    // show up in the count.
    step(s, 10, 0.1f);
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(s.timerCount(), 0u);
}

TEST(Scheduler, ReschedulingAKeyReplacesCallbackAndTiming) {
    Scheduler s;
    std::string hit;
    s.schedule(
        A, "k", [&](float) { hit = "old"; }, 1, kRepeatForever, 0);
    // This brings the old timer to 0.1 s before its run. If the replacement inherited that
    // progress, the next update of 0.5 s would fire it.
    s.update(0.9f);
    s.schedule(
        A, "k", [&](float) { hit = "new"; }, 1, kRepeatForever, 0);
    s.update(0.5f);
    EXPECT_EQ(hit, "") << "timing starts again";
    s.update(0.5f);
    EXPECT_EQ(hit, "new");
    EXPECT_EQ(s.timerCount(), 1u);
}

TEST(Scheduler, PausedTargetsKeepTheirRemainingTime) {
    Scheduler s;
    int a = 0, b = 0;
    s.schedule(
        A, "t", [&](float) { ++a; }, 1, kRepeatForever, 0);
    s.schedule(
        B, "t", [&](float) { ++b; }, 1, kRepeatForever, 0);
    // Both timers now have 0.4 s of their 1 s interval left.
    s.update(0.6f);
    s.pauseTarget(A);
    // B goes from 0.6 to 5.6 s and so runs five times in this one update, while A's elapsed time
    // stands still.
    s.update(5);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 5);
    s.resumeTarget(A);
    // Exactly A's remaining 0.4 s: a timer that started over on resume would not run here, and one
    // that had counted the paused time would have run more than once.
    s.update(0.4f);
    EXPECT_EQ(a, 1);
    // A is running at this point, so it is this call's last argument that pauses the target. With
    // interval 0 the timer would otherwise run in the very next update.
    s.schedule(
        A, "late", [&](float) { ++a; }, 0, kRepeatForever, 0, /*paused=*/true);
    s.update(0.1f);
    EXPECT_TRUE(s.isTargetPaused(A));
    EXPECT_EQ(a, 1);
}

TEST(Scheduler, UpdatesRunByPriorityBeforeTimers) {
    Scheduler s;
    std::vector<std::string> order;
    // The timer is registered first and still expected last, so the order comes from the kind of
    // callback and the priority, not from registration.
    s.schedule(
        A, "timer", [&](float) { order.emplace_back("timer"); }, 0, kRepeatForever, 0);
    s.scheduleUpdate(A, 5, [&](float) { order.emplace_back("5"); });
    s.scheduleUpdate(B, -1, [&](float) { order.emplace_back("-1"); });
    s.update(0.1f);
    EXPECT_EQ(order, (std::vector<std::string>{"-1", "5", "timer"}));
    order.clear();
    s.unscheduleUpdate(B);
    s.update(0.1f);
    EXPECT_EQ(order, (std::vector<std::string>{"5", "timer"}));
}

TEST(Scheduler, UnscheduleAllForClearsOneTargetOnly) {
    Scheduler s;
    s.schedule(
        A, "x", [](float) {}, 1, kRepeatForever, 0);
    s.schedule(
        A, "y", [](float) {}, 1, kRepeatForever, 0);
    s.scheduleUpdate(A, 0, [](float) {});
    // The same key as one of A's timers: keys belong to their target, so clearing A must leave
    // this one alone.
    s.schedule(
        B, "x", [](float) {}, 1, kRepeatForever, 0);
    s.unscheduleAllFor(A);
    EXPECT_EQ(s.timerCount(), 1u);
    EXPECT_TRUE(s.isScheduled(B, "x"));
}

TEST(Scheduler, TimeScaleStretchesTime) {
    Scheduler s;
    int runs = 0;
    s.schedule(
        A, "t", [&](float) { ++runs; }, 1, kRepeatForever, 0);
    // At half speed each update of 1 s advances the timer by 0.5 s, so the 1 s interval is reached
    // only on the second one.
    s.setTimeScale(0.5f);
    s.update(1.0f);
    EXPECT_EQ(runs, 0);
    s.update(1.0f);
    EXPECT_EQ(runs, 1);
}

TEST(Scheduler, WorkFromOtherThreadsRunsOnTheNextUpdateInOrder) {
    Scheduler s;
    std::vector<int> got;
    std::vector<std::thread> threads;
    threads.reserve(4);
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&s, &got, t] {
            // Thread number and item number are packed into one value. With i below 100, dividing
            // by 1000 gives back the thread and the remainder gives the item: 2057 is item 57 of
            // thread 2.
            for (int i = 0; i < 100; ++i) s.performInMainThread([&got, t, i] { got.push_back(t * 1000 + i); });
        });
    // Joining first guarantees that all 400 items are queued before the update. `got` needs no
    // lock, since the queued functions touch it only inside update(), on this thread.
    for (auto& th : threads) th.join();
    EXPECT_TRUE(got.empty());
    // A step of zero seconds must still empty the queue.
    s.update(0);
    ASSERT_EQ(got.size(), 400u);
    // Each thread's items keep their order.
    std::vector<int> last(4, -1);
    for (int v : got) {
        // Only the order within a thread is checked, because the threads may interleave in any
        // way.
        EXPECT_GT(v % 1000, last[v / 1000]);
        last[v / 1000] = v % 1000;
    }
}

} // namespace

namespace {

TEST(Scheduler, TimerGroupTakesItsTimersWithIt) {
    Scheduler s;
    int runs = 0;
    s.schedule(
        A, "x", [](float) {}, 1, kRepeatForever, 0);
    {
        eng::TimerGroup group(s);
        group.schedule(
            "poll", [&](float) { ++runs; }, 0.1f);
        group.scheduleOnce(
            "once", [&](float) { runs += 100; }, 0.25f);
        EXPECT_TRUE(group.isScheduled("poll"));
        // After 0.3 s "poll" has run three times and "once" a single time at 0.25 s, which gives 3
        // + 100 = 103.
        step(s, 3, 0.1f);
        EXPECT_EQ(runs, 103);
        EXPECT_FALSE(group.isScheduled("once"));
        group.unschedule("poll");
        step(s, 2, 0.1f);
        EXPECT_EQ(runs, 103);
        // Leaves a live timer in the group when the scope closes, so that the group's destructor
        // has something to remove.
        group.schedule(
            "poll", [&](float) { ++runs; }, 0.1f);
    }
    step(s, 3, 0.1f);
    EXPECT_EQ(runs, 103) << "the group's owner is gone: nothing may call into it";
    EXPECT_EQ(s.timerCount(), 1u) << "other targets keep theirs";
}

} // namespace

namespace {

// Many targets unscheduled between updates: the others keep their timing and the counts stay right.
TEST(Scheduler, ManyTargetsUnscheduledBetweenUpdates) {
    Scheduler s;
    constexpr int kCount = 200;
    // The element addresses serve as targets, so the vector must not grow while the timers exist.
    std::vector<int> targets(kCount), runs(kCount);
    for (int i = 0; i < kCount; ++i) {
        s.schedule(
            &targets[std::size_t(i)], "a", [&runs, i](float) { ++runs[std::size_t(i)]; }, 0.1f, kRepeatForever, 0);
        s.schedule(
            &targets[std::size_t(i)], "b", [&runs, i](float) { runs[std::size_t(i)] += 1000; }, 1, kRepeatForever, 0);
    }
    // Every "a" runs once here. The "b" timers need a full second and have not run yet.
    step(s, 1, 0.1f);
    for (int i = 0; i < kCount; i += 2) s.unscheduleAllFor(&targets[std::size_t(i)]);
    for (int i = 1; i < kCount; i += 4) s.unschedule(&targets[std::size_t(i)], "b");
    // The 100 odd targets keep "a", and the 50 of them with i % 4 == 3 also keep "b": 150 timers.
    EXPECT_EQ(s.timerCount(), std::size_t(kCount / 2 + kCount / 4));
    step(s, 9, 0.1f);
    for (int i = 0; i < kCount; ++i) {
        // Even targets stopped after the first step with 1 run. The rest reach 10 runs of "a" in
        // one second, and those that kept "b" add 1000 for its single run.
        const int expected = i % 2 == 0 ? 1 : i % 4 == 1 ? 10 : 1010;
        EXPECT_EQ(runs[std::size_t(i)], expected) << i;
    }
}

} // namespace
