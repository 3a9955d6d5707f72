// The kit's seconds count on its node's scheduler: the first tick at once or a second later, the stop at 0 before
// the last call, a restart that replaces the running count, two counts of one node apart, and nothing below 1.
#include "table/Countdown.h"

#include <gtest/gtest.h>

#include <vector>

#include "hall/dialogs/DialogFixture.h"

namespace hall::table {
namespace {

class CountdownTest : public hall::testing::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        owner_ = eng::Node::create();
        scene_->addChild(owner_);
    }
    void TearDown() override {
        if (owner_) owner_->removeFromParent();
        owner_ = nullptr;
        DialogTest::TearDown();
    }
    eng::RefPtr<eng::Node> owner_;
};

TEST_F(CountdownTest, CountsOncePerSecondAndStopsItselfAtZero) {
    Countdown count(*owner_, "a");
    std::vector<std::pair<int, bool>> ticks; // what was left, and whether it still ran
    count.start(3, false, [&](int left) { ticks.emplace_back(left, count.running()); });
    EXPECT_TRUE(ticks.empty()) << "the first tick comes a second later";
    EXPECT_EQ(count.remaining(), 3);
    step(3.1f);
    EXPECT_EQ(ticks, (std::vector<std::pair<int, bool>>{{2, true}, {1, true}, {0, false}}));
    step(3.0f);
    EXPECT_EQ(ticks.size(), 3u);
    EXPECT_FALSE(count.running());

    ticks.clear();
    count.start(2, true, [&](int left) { ticks.emplace_back(left, count.running()); });
    EXPECT_EQ(ticks, (std::vector<std::pair<int, bool>>{{1, true}})) << "a first tick at once";
    step(1.1f);
    EXPECT_EQ(ticks.back(), (std::pair<int, bool>{0, false}));
}

TEST_F(CountdownTest, ARestartReplacesTheCountAndTwoKeysRunApart) {
    Countdown first(*owner_, "first"), second(*owner_, "second");
    std::vector<int> a, b;
    first.start(10, false, [&](int left) { a.push_back(left); });
    second.start(2, false, [&](int left) { b.push_back(left); });
    step(2.1f);
    EXPECT_EQ(a, (std::vector<int>{9, 8}));
    EXPECT_EQ(b, (std::vector<int>{1, 0}));
    first.start(5, false, [&](int left) { a.push_back(-left); });
    step(1.1f);
    EXPECT_EQ(a.back(), -4) << "the restarted count";
    first.stop();
    step(3.0f);
    EXPECT_EQ(a.back(), -4);

    for (int none : {0, -3}) {
        first.start(none, true, [&](int left) { a.push_back(100 + left); });
        EXPECT_FALSE(first.running()) << none;
        EXPECT_EQ(first.remaining(), none);
    }
    EXPECT_EQ(a.back(), -4) << "nothing counts below 1";
    first.start(4, false, [&](int left) { a.push_back(left); });
    owner_->removeFromParent();
    step(2.0f);
    EXPECT_EQ(a.back(), -4) << "a node taken off the scene stops its counts";
    owner_ = nullptr;
}

} // namespace
} // namespace hall::table
