// The practice wheel and dice rooms' settling, read back from their reveal records: my bets on a chosen result come
// back times their areas' multipliers or go to the banker, my settlement is what the round did to my gold, and the
// round's biggest winner carries what it won.
#include <gtest/gtest.h>

#include "AreaTableClient.h"
#include "content/bets/AreaRoomImpl.h"

namespace practice {
namespace {

using testing::AreaTableClient;
using testing::DiceSide;
using testing::kAreaSession;
using testing::WheelSide;

// A room whose first result is chosen, with me in it and a clock run up to its first betting phase.
template <class Side, class Room, class Rules>
struct Fixture {
    World world;
    hall::mahjong::ManualScheduler clock;
    Room room;
    AreaTableClient<Side> table{clock};

    Fixture(Rules rules, typename Side::Table::Result chosen)
        : room(world, clock, 5, typename Side::Table{}, std::move(rules), bets::AreaOptions{.myGold = 1'000'000},
               {chosen}) {
        room.enter([this](std::uint32_t id, const hall::net::Bytes& payload) { table.take(id, payload); });
        room.open(0);
        while (room.phase() != bets::AreaPhase::Betting) clock.runNext();
    }
    void bet(std::uint8_t chip, std::uint8_t area) {
        const auto request = Side::Requests::bet(kAreaSession, chip, area);
        room.request(request.id, request.body);
    }
    void reveal() {
        while (room.phase() != bets::AreaPhase::Reveal) clock.runNext();
    }
};

TEST(AreaSettling, TheWheelPaysTheSlotsAreas) {
    Fixture<WheelSide, wheel::WheelRoom, wheel::WheelRules> f(wheel::wheelRules(), *wheel::slotNamed("w1"));
    f.bet(1, 0);  // 500 on any character, x2
    f.bet(2, 1);  // 1,000 on character one, x8
    f.bet(1, 10); // 500 on the dragons, lost
    f.reveal();
    ASSERT_TRUE(f.table.reveal);
    const auto& r = *f.table.reveal;
    EXPECT_EQ(r.myBets[0], 500u);
    EXPECT_EQ(r.myWinLoss[0], 500);
    EXPECT_EQ(r.myWinLoss[1], 7'000);
    EXPECT_EQ(r.myWinLoss[10], -500);
    EXPECT_EQ(r.mySettlement, 7'000);
    EXPECT_EQ(f.world.player.gold, 1'007'000);
    EXPECT_EQ(f.table.gold, 1'007'000) << "the table's count-up comes to my gold";
    EXPECT_GT(r.bigWinner.userId, 100u) << "somebody won the most";
    EXPECT_GE(r.bigWinner.gold, 7'000);
}

TEST(AreaSettling, TheDicePayTheRollsAreas) {
    Fixture<DiceSide, dice::DiceRoom, dice::DiceRules> f(dice::diceRules(), dice::Roll{1, 2, 4});
    f.bet(2, 0); // 1,000 on small, x2
    f.bet(1, 2); // 500 on big, lost
    f.bet(1, 6); // 500 on a total of 7, x12
    f.bet(0, 1); // 100 on any triple, lost
    f.reveal();
    ASSERT_TRUE(f.table.reveal);
    const auto& r = *f.table.reveal;
    EXPECT_EQ(r.roll(), (dice::Roll{1, 2, 4}));
    EXPECT_EQ(r.myNet[0], 1'000);
    EXPECT_EQ(r.myNet[2], -500);
    EXPECT_EQ(r.myNet[6], 5'500);
    EXPECT_EQ(r.myNet[1], -100);
    EXPECT_EQ(r.myTotal, 5'900);
    EXPECT_EQ(f.world.player.gold, 1'005'900);
    EXPECT_EQ(f.table.gold, 1'005'900);
    EXPECT_EQ(r.bankerTakesAll, 0) << "bets won";
}

TEST(AreaSettling, ATripleTakesSmallAndBigAndATakenTableSaysSo) {
    Fixture<DiceSide, dice::DiceRoom, dice::DiceRules> f(dice::diceRules(), dice::Roll{6, 6, 6});
    f.bet(2, 0); // small
    f.bet(2, 2); // big
    f.reveal();
    const auto& r = *f.table.reveal;
    EXPECT_EQ(r.myNet[0], -1'000);
    EXPECT_EQ(r.myNet[2], -1'000);
    EXPECT_EQ(r.myTotal, -2'000);
    // Six, six, six pays only the triples' area (no area pays 18): the banker took all unless somebody bet on it.
    const bool anyTriple = f.room.areaTotals()[1] > 0;
    EXPECT_EQ(r.bankerTakesAll, anyTriple ? 0 : 1);
}

} // namespace
} // namespace practice
