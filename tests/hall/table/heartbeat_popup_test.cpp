// The heartbeat's sends and its giving up on a stepped 1 s tick, and the pop-up stack the back key walks.
#include "table/Heartbeat.h"
#include "table/PopupStack.h"

#include <gtest/gtest.h>

#include <vector>

namespace hall::table {
namespace {

struct HeartFixture : ::testing::Test {
    eng::Scheduler scheduler;
    int tick = 0;
    std::vector<int> sentAt;
    std::vector<int> lostAt;
    Heartbeat heart{scheduler, [this] { sentAt.push_back(tick); }, [this] { lostAt.push_back(tick); }};
    void ticks(int count) {
        for (int i = 0; i < count; ++i) {
            ++tick;
            scheduler.update(1.0f);
        }
    }
};

TEST_F(HeartFixture, SendsAtStartThenEvery31TicksAndGivesUpOnThe61stSilentTick) {
    heart.start();
    ticks(60);
    EXPECT_EQ(sentAt, (std::vector<int>{0, 31}));
    EXPECT_TRUE(lostAt.empty());
    ticks(1);
    EXPECT_EQ(lostAt, (std::vector<int>{61}));
    EXPECT_FALSE(heart.isTicking());
    ticks(100);
    EXPECT_EQ(lostAt.size(), 1u);
    EXPECT_EQ(sentAt.size(), 2u);
}

TEST_F(HeartFixture, AnAnswerKeepsTheConnectionAlive) {
    heart.start();
    for (int round = 0; round < 5; ++round) {
        ticks(50);
        heart.receiveHeart();
    }
    EXPECT_TRUE(lostAt.empty());
    EXPECT_EQ(sentAt, (std::vector<int>{0, 31, 62, 93, 124, 155, 186, 217, 248}));
    ticks(60);
    EXPECT_TRUE(lostAt.empty());
    ticks(1);
    EXPECT_EQ(lostAt, (std::vector<int>{311}));
}

TEST_F(HeartFixture, StopEndsTheTickForGood) {
    heart.start();
    ticks(5);
    heart.stop();
    heart.start(); // sends once more, but the tick stays off
    ticks(200);
    EXPECT_EQ(sentAt, (std::vector<int>{0, 5}));
    EXPECT_TRUE(lostAt.empty());
}

TEST(PopupStack, CleanAllRemovesEveryListedTagOnceAndReportsWhetherAnyWent) {
    PopupStack stack;
    EXPECT_FALSE(stack.cleanAll([](int) { return true; }));
    stack.push(30);
    stack.push(23);
    stack.push(39);
    stack.clean(23);
    stack.clean(77); // not listed: nothing changes
    std::vector<int> asked;
    bool removed = stack.cleanAll([&](int tag) {
        asked.push_back(tag);
        return tag == 39; // the shop closed itself already; its child is gone
    });
    EXPECT_TRUE(removed);
    EXPECT_EQ(asked, (std::vector<int>{30, 39}));
    EXPECT_TRUE(stack.empty());
}

} // namespace
} // namespace hall::table
