// The props bar's bookkeeping without a screen: which props it keeps, the use limit, the cost in cards and gems,
// the finger that slides off a button, and the cool-down's count of ticks.
#include <gtest/gtest.h>

#include "table/props/PropRules.h"

namespace hall::table {
namespace {

PropLedger twoPlayerLedger() { return PropLedger(PropSlots{{1, 4, 5}, {1, 4}}); }

GameDJInfo::Fields prop(int id, std::vector<int> cards, int price = 1) {
    return {.id = id, .enabled = 1, .price = price, .cards = std::move(cards)};
}

TEST(PropLedger, KeepsOnlyThePropsOfItsSlotsAndTheNewestConfiguration) {
    PropLedger ledger = twoPlayerLedger();
    EXPECT_EQ(ledger.slots().slotOf(5), 2); // the swap has a slot but is not offered
    EXPECT_FALSE(ledger.addConfig(prop(5, {1})));
    EXPECT_FALSE(ledger.addConfig(prop(7, {1})));
    EXPECT_EQ(ledger.getDJInfo(5), nullptr);
    ledger.setOwned(5, 9);
    EXPECT_EQ(ledger.getOwned(5), 0);

    ASSERT_TRUE(ledger.addConfig(prop(1, {1, 1})));
    ASSERT_TRUE(ledger.addConfig({.id = 1, .enabled = 0, .cards = {2, -3, 4}}));
    const GameDJInfo* info = ledger.getDJInfo(1);
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(ledger.isEnabled(1)); // the second configuration replaced the first
    EXPECT_EQ(info->getCardsNum(), 3);
    EXPECT_EQ(info->getCards(1), 0); // a cost that is not positive counts 0
    EXPECT_EQ(info->getCards(3), 0);

    std::vector<int> many(25, 1);
    ledger.addConfig(prop(4, many));
    EXPECT_EQ(ledger.getDJInfo(4)->getCardsNum(), 20);
}

TEST(PropLedger, AHandAllowsAsManyUsesAsItsCardsEntries) {
    PropLedger ledger = twoPlayerLedger();
    ledger.addConfig(prop(4, {1, 1, 1}));
    for (int use = 0; use < 3; ++use) {
        EXPECT_FALSE(ledger.isUsedTimeOut(4)) << use;
        ledger.addUse(4);
    }
    EXPECT_TRUE(ledger.isUsedTimeOut(4));
    ledger.clearUses();
    EXPECT_FALSE(ledger.isUsedTimeOut(4));
    EXPECT_TRUE(ledger.isUsedTimeOut(1)); // no configuration: nothing to use
}

TEST(PropLedger, OwnedCardsAndGemsAtTheirPricePayForTheNextUse) {
    struct Case {
        std::vector<int> cards;
        int price, owned, uses;
        std::int64_t gems;
        bool affordable;
    };
    const Case cases[] = {
        {{1, 2}, 1, 0, 0, 1, true},  // 0 + 1 x 1 >= 1
        {{1, 2}, 1, 0, 1, 1, false}, // the second use needs 2
        {{1, 2}, 0, 0, 1, 2, true},  // a price of 0 counts as 1
        {{3}, 3, 0, 0, 1, true},     // each gem stands for 3 cards
        {{7}, 3, 0, 0, 2, false},    // 6 < 7
        {{2}, 1, 2, 0, 0, true},     // owned cards alone
        {{2}, 1, 1, 0, -5, false},   // a negative gem count pays nothing
    };
    for (const Case& c : cases) {
        PropLedger ledger = twoPlayerLedger();
        ledger.addConfig(prop(1, c.cards, c.price));
        ledger.setOwned(1, c.owned);
        for (int i = 0; i < c.uses; ++i) ledger.addUse(1);
        EXPECT_EQ(ledger.affordable(1, c.gems), c.affordable)
            << "price " << c.price << " owned " << c.owned << " uses " << c.uses << " gems " << c.gems;
    }
}

TEST(PressTracker, AFingerThatSlidesOffUsesNothingWhereverItGoes) {
    PressTracker press({eng::Rect(575, 203, 70, 70), eng::Rect(645, 203, 70, 70)});
    EXPECT_EQ(press.began({10, 10}), -1); // not on the bar
    EXPECT_EQ(press.ended({600, 230}), -1);

    EXPECT_EQ(press.began({600, 230}), 0);
    EXPECT_FALSE(press.moved({610, 240})); // still on it
    EXPECT_TRUE(press.moved({600, 100}));  // off: released
    EXPECT_EQ(press.pressed(), -1);
    EXPECT_FALSE(press.moved({600, 230})); // back on it: nothing is pressed any more
    EXPECT_FALSE(press.moved({680, 230}));
    EXPECT_EQ(press.ended({600, 230}), -1); // lifted on the button it left

    EXPECT_EQ(press.began({680, 230}), 1);
    EXPECT_EQ(press.ended({690, 240}), 1); // lifted on the pressed button: used
    EXPECT_EQ(press.pressed(), -1);
    EXPECT_EQ(press.began({680, 230}), 1);
    EXPECT_EQ(press.ended({600, 230}), -1); // lifted on another button
}

TEST(PropCooldown, NSecondsEndOnTheNPlusFirstTickAndNoneAtZeroOrLess) {
    for (int seconds : {-3, 0}) {
        PropCooldown cooldown;
        EXPECT_FALSE(cooldown.start(seconds)) << seconds;
        EXPECT_FALSE(cooldown.active()) << seconds;
    }
    for (int seconds : {1, 5}) {
        PropCooldown cooldown;
        ASSERT_TRUE(cooldown.start(seconds));
        for (int tick = 1; tick <= seconds; ++tick) {
            EXPECT_FALSE(cooldown.tick()) << seconds << " tick " << tick;
            EXPECT_TRUE(cooldown.active());
        }
        EXPECT_TRUE(cooldown.tick()) << seconds;
        EXPECT_FALSE(cooldown.active());
        EXPECT_FALSE(cooldown.tick());
    }
    PropCooldown cooldown;
    cooldown.start(5);
    EXPECT_FALSE(cooldown.start(0)); // a later cool-down of nothing ends the running one
    EXPECT_FALSE(cooldown.active());
}

} // namespace
} // namespace hall::table
