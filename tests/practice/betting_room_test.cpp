// The practice betting rooms' shared desk: the banker queue's answers.
#include <gtest/gtest.h>

#include "content/bets/RoomQueue.h"

namespace practice::bets {
namespace {

TEST(RoomQueueAnswers, ApplyWithdrawAndTakeTheNext) {
    RoomQueue queue;
    EXPECT_EQ(queue.apply(101, 500, 100, false).detail, 1);
    const QueueAnswer second = queue.apply(102, 500, 100, false);
    EXPECT_EQ(second.kind, QueueAnswerKind::Applied);
    EXPECT_EQ(second.detail, 2);
    struct Case {
        std::int32_t id;
        std::int64_t gold;
        bool banker;
        QueueRefusal reason;
    };
    for (const Case& c :
         {Case{101, 500, false, QueueRefusal::AlreadyQueued}, Case{103, 99, false, QueueRefusal::GoldShort},
          Case{104, 500, true, QueueRefusal::AlreadyBanker}}) {
        const QueueAnswer refused = queue.apply(c.id, c.gold, 100, c.banker);
        EXPECT_EQ(refused.kind, QueueAnswerKind::Refused) << c.id;
        EXPECT_EQ(refused.detail, static_cast<std::uint8_t>(c.reason)) << c.id;
    }
    for (std::int32_t id = 200; queue.ids().size() < RoomQueue::kLongest; ++id) queue.apply(id, 500, 100, false);
    EXPECT_EQ(queue.apply(300, 500, 100, false).detail, static_cast<std::uint8_t>(QueueRefusal::QueueFull));

    EXPECT_TRUE(queue.withdraw(102));
    EXPECT_FALSE(queue.withdraw(102));
    EXPECT_EQ(queue.placeOf(200), 2);
    // 101 has lost its gold since it applied: it leaves the queue and 200 is next.
    const auto next = queue.takeNext([](std::int32_t id) { return id == 101 ? 50 : 500; }, 100);
    EXPECT_EQ(next, 200);
    EXPECT_EQ(queue.placeOf(101), 0);
    EXPECT_EQ(queue.placeOf(201), 1);
}

} // namespace
} // namespace practice::bets
