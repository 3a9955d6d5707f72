// The red-packet checks of the betting drawer, in their order, with the cost counted in 64 bits; and the players
// list's amounts.
#include <gtest/gtest.h>

#include "chat/bets/panel/BettingChatPanel.h"
#include "chat/bets/panel/RedPacketCheck.h"

namespace hall::chat {
namespace {

// The base room passes with its gold exactly at the minimum and a cost of 10 × 200 = 2,000 against
// 5,000 spendable. The other rows depart from it just as far as their rule needs, so a wrong
// result points to one check.
TEST(RedPacketCheck, RefusesInOrderAndSendsOnlyWhenTheCostIsBelowTheGold) {
    const RedPacketRoom room{
        .perPlayer = 200, .minGold = 5000, .online = 10, .myGold = 5000, .spendable = 5000, .meBanker = false};
    // Works on a copy, so no row's change leaks into the next.
    auto with = [room](auto change) {
        RedPacketRoom changed = room;
        change(changed);
        return changed;
    };
    struct Case {
        const char* what;
        RedPacketRoom room;
        // Says whether a share of zero is itself refused. Where it is not, the cost is 0, and a
        // single spendable gold is enough to pass.
        bool zeroRefused;
        // The number beside the key is the amount the message names: the minimum for the limit,
        // the whole cost when the gold falls short.
        std::optional<RedPacketRefusal> refusal;
    } cases[] = {
        {"gold at the minimum passes", room, true, std::nullopt},
        {"no share per player", with([](auto& r) { r.perPlayer = 0; }), true, RedPacketRefusal{"ttz_fhb_forbid_tip"}},
        {"no share on the banker table costs nothing", with([](auto& r) { r.perPlayer = 0; }), false, std::nullopt},
        {"the banker may not", with([](auto& r) { r.meBanker = true; }), true, RedPacketRefusal{"ttz_fhb_mezj_tip"}},
        {"below the minimum", with([](auto& r) { r.myGold = 4999; }), true,
         RedPacketRefusal{"ttz_fhb_limit_tip", 5000}},
        {"gold equal to the cost", with([](auto& r) { r.spendable = 2000; }), true,
         RedPacketRefusal{"ttz_fhb_no_gold_tip", 2000}},
        {"spendable gold, not my gold, pays", with([](auto& r) { r.myGold = 900000, r.spendable = 100; }), true,
         RedPacketRefusal{"ttz_fhb_no_gold_tip", 2000}},
        // 100,000 players × 50,000 wraps to a small number in 32 bits; it must stay five billion.
        {"a cost past 32 bits", with([](auto& r) { r.online = 100000, r.perPlayer = 50000, r.myGold = 3000000000; }),
         true, RedPacketRefusal{"ttz_fhb_no_gold_tip", 5000000000}},
        {"nobody online on the banker table", with([](auto& r) { r.online = 0, r.spendable = 1; }), false,
         std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(redPacketRefusal(c.room, c.zeroRefused), c.refusal) << c.what;
}

// Amounts below 100,000 are written out with commas. From there they are divided by 10,000, and
// from 100,000,000 by that number, in both cases cut and not rounded: 12,345,678 gives 1,234, and
// 99,999,999 stays at 9,999 and does not tip over into the next unit.
TEST(DrawerAmount, GroupsThenTenThousandsThenHundredMillions) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0"},
        {99999, "99,999"},
        {100000, "10万"},
        {12345678, "1,234万"},
        {99999999, "9,999万"},
        {100000000, "1亿"},
        {123456789012345, "1,234,567亿"},
    };
    for (auto [amount, shown] : cases) EXPECT_EQ(drawerAmount(amount), shown) << amount;
}

} // namespace
} // namespace hall::chat
