// The banker table's id table.
#include <gtest/gtest.h>

#include <set>

#include "banker/protocol/MessageIds.h"

namespace hall::banker {
namespace {

using bets::BetRole;

// A set drops duplicates, so equal sizes prove the ids distinct. The size is asserted first
// because the test then reads entry 10.
TEST(BankerIds, FortySevenRegisteredIdsInOrder) {
    bets::BetIdTable table = idTable();
    ASSERT_EQ(table.registered.size(), 47u);
    EXPECT_EQ(std::set<std::uint32_t>(table.registered.begin(), table.registered.end()).size(), 47u);
    EXPECT_TRUE(std::is_sorted(table.registered.begin(), table.registered.end()));
    EXPECT_EQ(table.registered[10], Msg::kLoginSuccess);
    EXPECT_EQ(table.registered.back(), Msg::kGoldPresent);
}

// Request roles are skipped in the loop, as their ids are sent and needn't be registered. The
// other roles must map both ways.
TEST(BankerIds, EveryRoleHasItsIdAndTheDroppedIdsNone) {
    bets::BetIdTable table = idTable();
    for (const bets::BetRoleId& entry : table.roles) {
        if (!bets::isRequestRole(entry.role)) {
            EXPECT_TRUE(table.registers(entry.id)) << entry.id << " is received but not registered";
            EXPECT_EQ(table.roleOf(entry.id), entry.role) << entry.id;
        }
    }
    // These ids stay registered but have no role, so a lookup must give nullopt instead of a
    // neighbour's role.
    for (std::uint32_t dropped : {102u, 103u, 104u, 105u, 106u, 108u, 1401u, 1412u, 1601u, 1602u, 1603u}) {
        EXPECT_TRUE(table.registers(dropped));
        EXPECT_EQ(table.roleOf(dropped), std::nullopt) << dropped;
    }
    // Fixed numbers, so a changed constant shows even when the table still agrees with itself.
    EXPECT_EQ(table.idOf(BetRole::Deal), 1101u);
    EXPECT_EQ(table.idOf(BetRole::SendRepeatBets), 1125u);
    EXPECT_EQ(table.idOf(BetRole::SendLogin), 1001u);
    EXPECT_EQ(table.idOf(BetRole::Waiting), std::nullopt) << "the banker table has no wait phase";
}

} // namespace
} // namespace hall::banker
