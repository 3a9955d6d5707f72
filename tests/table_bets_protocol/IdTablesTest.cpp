// The wheel's and dice's id tables: the dice ids are the wheel's plus 1000, except the repeat bets.
#include <gtest/gtest.h>

#include "table/bets/protocol/IdTables.h"

namespace hall::bets {
namespace {

// Checks the wheel's id table by number and then derives the dice's table from it. Each table
// holds an ordered list of registered ids and a list of roles: idOf goes from a role to its id,
// and roleOf from a received id to its role, both giving an empty optional when there is no match.
// The two are not full inverses, since roleOf does not answer for request ids.
TEST(BetIdTables, TheWheelRegistersItsThirtySixIdsInOrder) {
    BetIdTable wheel = wheelIdTable();
    ASSERT_EQ(wheel.registered.size(), 36u);
    EXPECT_EQ(wheel.registered.front(), 100u);
    EXPECT_EQ(wheel.registered[6], 2003u);
    EXPECT_EQ(wheel.registered.back(), 2902u);
    EXPECT_EQ(wheel.roleOf(2121), BetRole::BetResult);
    EXPECT_EQ(wheel.roleOf(2410), std::nullopt) << "registered only to be dropped";
    EXPECT_EQ(wheel.roleOf(2120), std::nullopt) << "a request id is no received role";
    EXPECT_EQ(wheel.roleOf(2212), BetRole::BankerQueue) << "an id used both ways answers its received role";
    EXPECT_EQ(wheel.idOf(BetRole::Deal), std::nullopt) << "the wheel has no deal phase";
}

TEST(BetIdTables, TheDiceIdsAreTheWheelsPlusAThousandButTheRepeatBets) {
    BetIdTable wheel = wheelIdTable();
    BetIdTable dice = diceIdTable();
    // Fatal, because the loop below indexes both lists with the same i.
    ASSERT_EQ(dice.registered.size(), wheel.registered.size());
    for (std::size_t i = 0; i < wheel.registered.size(); ++i) {
        std::uint32_t id = wheel.registered[i];
        // Ids up to 110 are common to both tables and stay as they are: 100 remains 100, while
        // 2003 becomes 3003.
        EXPECT_EQ(dice.registered[i], id <= 110 ? id : id + 1000) << i;
    }
    ASSERT_EQ(dice.roles.size(), wheel.roles.size());
    for (const BetRoleId& w : wheel.roles) {
        SCOPED_TRACE(static_cast<int>(w.role));
        std::uint32_t shifted = w.id <= 110 ? w.id : w.id + 1000;
        // The repeat bets break the rule: 1125 + 1000 would be 2125, but the dice use 3125.
        EXPECT_EQ(dice.idOf(w.role), w.role == BetRole::SendRepeatBets ? 3125u : shifted);
    }
    EXPECT_EQ(wheel.idOf(BetRole::SendRepeatBets), 1125u);
    EXPECT_EQ(dice.idOf(BetRole::SendRepeatBets), 3125u);
    EXPECT_EQ(dice.idOf(BetRole::SendLogin), 3001u);
    EXPECT_EQ(dice.idOf(BetRole::SendVoiceText), 3412u);
}

} // namespace
} // namespace hall::bets
