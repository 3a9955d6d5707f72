// The practice betting rooms' shared desk: the banker queue's answers, and the bankers' turns with their step-down.
#include <gtest/gtest.h>

#include "content/bets/RoomDesk.h"
#include "content/bets/RoomQueue.h"
#include "content/wheel/WheelTable.h"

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

// I bank, step down, bank again later: the wish to step down belongs to one turn, so the second turn lasts until I
// ask again, and a turn ends after its rounds or when the banker's gold falls short.
TEST(RoomDeskBankers, TurnsAndTheStepDownOfEach) {
    World world;
    world.player.gold = 5'000'000;
    hall::mahjong::RandomSource random(3);
    const wheel::WheelTable game;
    RoomDesk desk(world, random, game.regulars(),
                  DeskRules{.seats = 8, .bankerMinGold = 1'000'000, .bankerTerm = 3, .systemBankerId = 9},
                  BankerMode::Me, false);
    desk.enterMe(true);
    const std::int32_t me = desk.myId();
    desk.chooseBanker();
    EXPECT_EQ(desk.bankerId(), 9) << "the system banks while nobody queues";

    EXPECT_EQ(desk.applyOrWithdraw(true).detail, 1);
    desk.chooseBanker();
    EXPECT_EQ(desk.bankerId(), me);
    EXPECT_FALSE(desk.isSeated(me));
    desk.bankerServed();
    EXPECT_EQ(desk.applyOrWithdraw(false).kind, QueueAnswerKind::Cancelled);
    desk.chooseBanker();
    EXPECT_EQ(desk.bankerId(), 9) << "stepped down after the round";

    desk.applyOrWithdraw(true);
    desk.chooseBanker();
    EXPECT_EQ(desk.bankerId(), me);
    desk.bankerServed();
    desk.chooseBanker();
    EXPECT_EQ(desk.bankerId(), me) << "the last turn's wish to step down is gone";
    desk.applyOrWithdraw(false);
    desk.chooseBanker();
    EXPECT_EQ(desk.bankerId(), 9) << "and a new one is heard";

    // A turn runs its rounds, and ends early when the banker's gold no longer covers the least.
    desk.applyOrWithdraw(true);
    desk.chooseBanker();
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(desk.bankerId(), me) << round;
        desk.bankerServed();
        desk.chooseBanker();
    }
    EXPECT_EQ(desk.bankerId(), 9) << "three rounds make a turn";
    desk.applyOrWithdraw(true);
    desk.chooseBanker();
    EXPECT_EQ(desk.bankerId(), me);
    desk.addGold(me, -4'500'000);
    desk.chooseBanker();
    EXPECT_EQ(desk.bankerId(), 9) << "gold below the banker's least";
    EXPECT_EQ(desk.applyOrWithdraw(true).detail, static_cast<std::uint8_t>(QueueRefusal::GoldShort));
}

} // namespace
} // namespace practice::bets
