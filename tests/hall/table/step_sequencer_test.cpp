// The step sequencer on a stepped scheduler: order, holds, cuts, and steps that clear or queue from their action.
#include "table/StepSequencer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace hall::table {
namespace {

struct Fixture : ::testing::Test {
    eng::Scheduler scheduler;
    StepSequencer sequencer{scheduler};
    std::vector<std::pair<float, int>> ran; // (time, code)
    float now = 0;

    StepSpec step(int code, std::optional<float> hold) {
        return {[this, code] { ran.emplace_back(now, code); }, hold};
    }
    void advance(float seconds) {
        for (long i = 0; i < std::lround(seconds * 100); ++i) {
            now += 0.01f;
            scheduler.update(0.01f);
        }
    }
};

TEST_F(Fixture, StepsRunInOrderEachAfterTheHoldOfTheOneBefore) {
    sequencer.setSteps({{4, step(4, 1.5f)}, {5, step(5, 2.5f)}, {6, step(6, 3.0f)}, {9, step(9, std::nullopt)}});
    sequencer.queue({4, 5, 6, 9});
    advance(8);
    ASSERT_EQ(ran.size(), 4u);
    std::vector<int> codes;
    for (auto [time, code] : ran) codes.push_back(code);
    EXPECT_EQ(codes, (std::vector<int>{4, 5, 6, 9}));
    EXPECT_NEAR(ran[1].first, 1.5f, 0.02f);
    EXPECT_NEAR(ran[2].first, 4.0f, 0.02f);
    EXPECT_NEAR(ran[3].first, 7.0f, 0.02f);
    // The last step has no hold: it keeps the sequencer until someone moves it on.
    EXPECT_EQ(sequencer.getCurProcess(), 9);
    sequencer.nextProcess();
    EXPECT_EQ(sequencer.getCurProcess(), kIdle);
}

TEST_F(Fixture, StepsQueuedDuringAWaitingStepRunAfterIt) {
    sequencer.setSteps({{1, step(1, std::nullopt)}, {2, step(2, 0.5f)}, {3, step(3, 0.8f)}});
    sequencer.queue({1});
    advance(1);
    sequencer.queue({2});
    sequencer.queue({3});
    EXPECT_EQ(ran.size(), 1u);
    sequencer.nextProcess(); // the deal ended
    advance(2);
    ASSERT_EQ(ran.size(), 3u);
    EXPECT_EQ(ran[1].second, 2);
    EXPECT_EQ(ran[2].second, 3);
    EXPECT_NEAR(ran[2].first - ran[1].first, 0.5f, 0.02f);
    advance(1);
    EXPECT_EQ(sequencer.getCurProcess(), kIdle);
}

TEST_F(Fixture, ClearCutsThePendingHoldAndDropsTheQueue) {
    sequencer.setSteps({{2, step(2, 0.5f)}, {3, step(3, 0.8f)}});
    sequencer.queue({2, 3});
    advance(0.2f);
    sequencer.clear();
    advance(2);
    EXPECT_EQ(ran.size(), 1u);
    EXPECT_EQ(sequencer.getCurProcess(), kIdle);
    EXPECT_EQ(sequencer.queued(), 0u);
}

TEST_F(Fixture, TheDrainedCallRunsWhenTheLastHoldEndsButNotOnAClear) {
    int drained = 0;
    sequencer.setOnDrained([&drained] { ++drained; });
    sequencer.setSteps({{2, step(2, 0.5f)}, {3, step(3, 0.5f)}});
    sequencer.queue({2, 3});
    advance(0.7f);
    EXPECT_EQ(drained, 0) << "a step is still holding";
    advance(0.5f);
    EXPECT_EQ(drained, 1);
    EXPECT_EQ(sequencer.getCurProcess(), kIdle);
    sequencer.queue({2, 3});
    advance(0.2f);
    sequencer.clear();
    advance(2);
    sequencer.nextProcess(); // idle and empty: nothing ran, nothing drained
    EXPECT_EQ(drained, 1);
}

TEST_F(Fixture, AStepThatClearsTheSequencerLeavesItIdleAndEmpty) {
    sequencer.setSteps({{9, {[this] { sequencer.clear(); }, std::nullopt}}, {7, step(7, 1.0f)}});
    sequencer.queue({9, 7});
    EXPECT_EQ(sequencer.getCurProcess(), kIdle);
    EXPECT_EQ(sequencer.queued(), 0u);
    advance(2);
    EXPECT_TRUE(ran.empty());
    // Moving on from an idle, empty sequencer is harmless.
    sequencer.nextProcess();
    EXPECT_EQ(sequencer.getCurProcess(), kIdle);
}

TEST_F(Fixture, UnknownCodesAreDroppedAndTheNextStepRuns) {
    sequencer.setSteps({{10, step(10, 4.0f)}});
    sequencer.queue({42, 10});
    ASSERT_EQ(ran.size(), 1u);
    EXPECT_EQ(sequencer.getCurProcess(), 10);
}

TEST_F(Fixture, DelayToNextProcessReplacesTheHold) {
    sequencer.setSteps({{2, step(2, 5.0f)}, {3, step(3, std::nullopt)}});
    sequencer.queue({2, 3});
    sequencer.delayToNextProcess(0.3f);
    advance(0.5f);
    ASSERT_EQ(ran.size(), 2u);
    EXPECT_NEAR(ran[1].first, 0.3f, 0.02f);
}

TEST_F(Fixture, AHoldWorkedOutWhenTheStepRunsLastsAsLongAsItsActionReports) {
    // The action starts an animation whose length is known only once it has started.
    float animation = 0;
    StepSpec win{[this, &animation] {
                     ran.emplace_back(now, 9);
                     animation += 1.25f;
                 },
                 std::nullopt, [&animation] { return animation; }};
    sequencer.setSteps({{9, win}, {12, step(12, 2.0f)}});
    sequencer.queue({9, 9, 12});
    advance(5);
    ASSERT_EQ(ran.size(), 3u);
    EXPECT_NEAR(ran[1].first, 1.25f, 0.02f); // the first animation's length
    EXPECT_NEAR(ran[2].first, 3.75f, 0.02f); // then the second, measured when it ran: 2.5 s
}

} // namespace
} // namespace hall::table
