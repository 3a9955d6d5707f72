// The reward dialogs' rules apart from their screens: amounts, the activity bar's fill, the daily cells, and the
// God-of-Wealth draw's tiers, prize order, automatic pick and the flags of successive draws.
#include "rewards/common/RewardFormats.h"
#include "rewards/wealth/WealthDrawModel.h"

#include <gtest/gtest.h>

namespace hall::rewards {
namespace {

TEST(RewardFormats, WealthAmounts) {
    struct Case {
        bool phone;
        long long amount;
        const char* digits;
        bool wan;
    };
    for (const Case& c : {Case{false, 15000, "1.5", true},
                          {false, 10999, "1", true},
                          {false, 9999, "9999", false},
                          {false, 25000, "2.5", true},
                          {false, 20500, "2", true},
                          {true, 505, "5", false},
                          {true, 550, "5.5", false},
                          {true, 500, "5", false}}) {
        const WanAmount text = wealthAmount(c.phone, c.amount);
        EXPECT_EQ(text.digits, c.digits) << c.amount;
        EXPECT_EQ(text.wan, c.wan) << c.amount;
    }
}

TEST(RewardFormats, TicketsStickGoldAndBalances) {
    EXPECT_EQ(ticketYuan(150), "1.5");
    EXPECT_EQ(ticketYuan(105), "1");
    EXPECT_EQ(ticketYuan(200), "2");
    EXPECT_EQ(stickAmount(150000).digits, "15");
    EXPECT_TRUE(stickAmount(150000).wan);
    EXPECT_EQ(stickAmount(99999).digits, "99999");
    EXPECT_EQ(drawLotsBalance(123456, 99999, 10000000), "12.3W");
    EXPECT_EQ(drawLotsBalance(120500, 99999, 10000000), "12W");
    EXPECT_EQ(drawLotsBalance(99999, 99999, 10000000), "99999");
    EXPECT_EQ(drawLotsBalance(12345678, 99999, 10000000), "1234W");
}

// The fill never divides by a total of 0 or less and never runs past the bar.
TEST(RewardFormats, ActivityFill) {
    struct Case {
        int value, total;
        float width;
    };
    for (const Case& c : {Case{0, 100, 0},
                          {1, 100, 95},
                          {50, 100, 293},
                          {100, 100, 586},
                          {250, 100, 586},
                          {5, 0, 0},
                          {5, -3, 0},
                          {-5, 100, 95}})
        EXPECT_FLOAT_EQ(activityFillWidth(c.value, c.total, 586, 95), c.width) << c.value << "/" << c.total;
}

TEST(RewardFormats, DailyCells) {
    EXPECT_TRUE(dailyCell(1, 3, false).grey);
    EXPECT_TRUE(dailyCell(2, 3, false).grey);
    EXPECT_FALSE(dailyCell(3, 3, false).grey);
    EXPECT_TRUE(dailyCell(3, 3, false).today);
    EXPECT_TRUE(dailyCell(3, 3, true).grey);
    EXPECT_FALSE(dailyCell(4, 3, false).grey);
}

BCSconfig tier(int counter, int need, int prizes = 5) {
    BCSconfig config;
    config.Curlimit = counter;
    config.Maxlimit = need;
    for (int i = 0; i < prizes; ++i) {
        BCSInfoItem item;
        item.ID = 10 + i;
        item.Type = 4;
        item.Reward = 1000 * (i + 1);
        config.items.push_back(item);
    }
    return config;
}

TEST(WealthDrawModel, FullnessNeverDividesByTheNeed) {
    EXPECT_TRUE(tierFull(tier(0, 0)));
    EXPECT_EQ(tierPercent(tier(0, 0)), 100);
    EXPECT_EQ(tierPercent(tier(15, 30)), 50);
    EXPECT_EQ(tierPercent(tier(31, 30)), 100);
    EXPECT_EQ(tierPercent(tier(-4, 30)), 0);
    EXPECT_FALSE(tierFull(tier(29, 30)));
}

TEST(WealthDrawModel, FullTiersStopAtTheListsEnd) {
    GetBCSListInfoRsp list;
    list.tiers = {1, 2, 3, 0, 5};
    list.configs[1] = tier(30, 30);
    list.configs[2] = tier(1, 30);
    list.configs[3] = tier(50, 40);
    list.configs[5] = tier(9, 9);
    EXPECT_EQ(fullTiers(&list), (std::vector<int>{1, 3}));
    list.configs.erase(2);
    EXPECT_EQ(fullTiers(&list), (std::vector<int>{1}));
    EXPECT_TRUE(fullTiers(nullptr).empty());
}

TEST(WealthDrawModel, TheWonPrizeGoesUnderThePickedBall) {
    WealthPrizes prizes;
    prizes.assign(tier(1, 1).items);
    ASSERT_TRUE(prizes.placeWon(0, 13));
    EXPECT_EQ(prizes.prizes()[0].id, 13);
    // A later pick starts from the server's order again.
    ASSERT_TRUE(prizes.placeWon(4, 11));
    EXPECT_EQ(prizes.prizes()[4].id, 11);
    EXPECT_EQ(prizes.prizes()[0].id, 10);
    // An id the tier does not list moves nothing and names no prize.
    EXPECT_FALSE(prizes.placeWon(2, 99));
    EXPECT_EQ(prizes.find(99), nullptr);
    EXPECT_EQ(prizes.prizes()[2].id, 12);
}

TEST(WealthDrawModel, ShortAndLongTiers) {
    WealthPrizes three;
    three.assign(tier(1, 1, 3).items);
    EXPECT_EQ(three.slots(), 3u);
    EXPECT_FALSE(three.placeWon(4, 10)); // no ball at slot 4
    for (unsigned r : {0u, 4u, 7u, 1000001u}) EXPECT_LT(*autoPickSlot(r, 3), 3u);
    EXPECT_FALSE(autoPickSlot(5, 0));
    WealthPrizes seven;
    seven.assign(tier(1, 1, 7).items);
    EXPECT_EQ(seven.slots(), 5u);
    EXPECT_EQ(seven.find(16), nullptr); // the sixth and seventh prizes are not shown
}

TEST(WealthDrawModel, EachDrawWaitsAfreshForItsOwnAnswer) {
    WealthDrawState state;
    state.beginDraw();
    for (int i = 0; i < WealthDrawState::kExtraWaits; ++i)
        EXPECT_EQ(state.check(), WealthDrawState::Check::KeepWaiting);
    EXPECT_EQ(state.check(), WealthDrawState::Check::TimedOut);
    // The next draw gets its whole wait again.
    state.beginDraw();
    EXPECT_EQ(state.check(), WealthDrawState::Check::KeepWaiting);
    state.answer(true);
    EXPECT_EQ(state.check(), WealthDrawState::Check::Won);
    // A second draw does not take the first draw's answer for its own.
    state.beginDraw();
    EXPECT_EQ(state.check(), WealthDrawState::Check::KeepWaiting);
    state.answer(false);
    EXPECT_EQ(state.check(), WealthDrawState::Check::Refused);
}

} // namespace
} // namespace hall::rewards
