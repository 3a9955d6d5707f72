// The store's display rules: balances' units, short amounts, row counts, the pictures each goods type takes, the VIP
// bar's length (short lists and zero targets included) and the card kinds.
#include "net/records/shop/VipCards.h"
#include "store/core/StoreRules.h"

#include <gtest/gtest.h>

#include <cmath>

namespace hall::store {
namespace {

TEST(StoreRules, BalanceUnitsChangeAtAHundredThousandAndAHundredMillion) {
    EXPECT_EQ(unitPictureFor(99999), "");
    EXPECT_EQ(unitPictureFor(100000), "bcs_wan.png");
    EXPECT_EQ(unitPictureFor(99999999), "bcs_wan.png");
    EXPECT_EQ(unitPictureFor(100000000), "bcs_yi.png");
}

TEST(StoreRules, ShortTexts) {
    struct Case {
        long long gold;
        const char* text;
        float scale;
    };
    for (const Case& c : {Case{9999, "9999", 0.6f},
                          {999, "999", 0.8f},
                          {50000, "5W", 0.8f},
                          {12000000, "1200W", 0.6f},
                          {159999, "15W", 0.8f}}) {
        const GridText grid = gridGoldText(c.gold);
        EXPECT_EQ(grid.text, c.text) << c.gold;
        EXPECT_FLOAT_EQ(grid.scale, c.scale) << c.gold;
    }
    for (auto [hundredths, text] : {std::pair{650, "6.5"}, {500, "5"}, {1005, "10"}, {605, "6"}, {99, "0.9"}})
        EXPECT_EQ(moneyText(hundredths), text) << hundredths;
    for (auto [amount, text] : {std::pair{10000, "10000"}, {50000, "5w"}, {10001, "1w"}})
        EXPECT_EQ(discountAmountText(amount), text) << amount;
    for (auto [gold, text] : {std::pair{99999, "99999"}, {100000, "10W"}, {159999, "15W"}})
        EXPECT_EQ(cardGoldText(gold), text) << gold;
}

TEST(StoreRules, RowsOfThree) {
    for (auto [count, rows] : {std::pair{0u, 0u}, {1u, 1u}, {3u, 1u}, {4u, 2u}, {7u, 3u}})
        EXPECT_EQ(rowsFor(count), rows) << count;
}

TEST(StoreRules, TheDiscountNamesEachItemByItsOwnType) {
    // Both plates take the gift plate's captions for SP and QT cards.
    EXPECT_EQ(discountCardCaption(kSP), "dt_mrth_txt_5c.png");
    EXPECT_EQ(discountCardCaption(kQT), "dt_mrth_txt_5b.png");
    EXPECT_EQ(discountCardCaption(kZD), "dt_mrth_txt_5d.png");
    EXPECT_EQ(discountCardCaption(99), "dt_mrth_txt_5a.png");
    // A gem gift shows a gem and card goods their card, not the TS card or gold.
    EXPECT_EQ(discountGiftIcon(kGems), "com_icon_gem.png");
    EXPECT_EQ(discountGiftIcon(kGold), "com_icon_gold.png");
    EXPECT_EQ(discountGiftIcon(kHP), "com_icon_hpk.png");
    EXPECT_EQ(discountGoodsIcon(kGems), "com_icon_more_gem.png");
    EXPECT_EQ(discountGoodsIcon(kGold), "com_icon_more_gold.png");
    EXPECT_EQ(discountGoodsIcon(kTS), "com_icon_tsk.png");
    EXPECT_EQ(discountGoodsIcon(kZD), "com_icon_zdk.png");
}

TEST(StoreRules, AnUnknownAwardShowsNoOtherAwardsPictures) {
    EXPECT_EQ(firstRechargeAward(kTickets).amountPicture, "mrdl_dd_tsq_a.png");
    EXPECT_TRUE(firstRechargeAward(kTickets).money);
    EXPECT_EQ(firstRechargeAward(kTS).icon, "com_icon_tsk.png");
    const AwardLook unknown = firstRechargeAward(77);
    EXPECT_EQ(unknown.icon, "");
    EXPECT_EQ(unknown.amountPicture, "");
}

std::vector<BuyVipItem> levels(std::initializer_list<std::pair<int, int>> vipAndNeed) {
    std::vector<BuyVipItem> items;
    for (auto [vip, need] : vipAndNeed) {
        BuyVipItem item;
        item.vip = vip;
        item.need = need;
        items.push_back(item);
    }
    return items;
}

TEST(StoreRules, TheVipBarFillsItsSegment) {
    const auto four = levels({{1, 6}, {2, 30}, {3, 98}, {4, 328}});
    struct Case {
        int level, fee, max;
        float length;
    };
    for (const Case& c : {
             Case{0, 0, 648, 0},                // below the first level, nothing paid: no fill
             Case{0, 1, 648, 20},               // a tiny part shows 20 points
             Case{0, 6, 648, 84},               // the first segment full
             Case{0, 100, 648, 84},             // more than the target stays in the segment
             Case{1, 30, 648, 84 + 172},        // on the first level, up to the second's need
             Case{1, 18, 648, 84 + 172 * 0.6f}, // ... part of the way
             Case{2, 98, 648, 256 + 174},       // on the second level, up to the third's need
             Case{3, 648, 648, 430 + 165},      // higher, up to "nmax"
         }) {
        EXPECT_NEAR(vipBarLength(four, c.level, c.fee, c.max), c.length, 0.01f) << c.level << " " << c.fee;
    }
}

TEST(StoreRules, TheVipBarReadsOnlyTheItemsPresentAndNeverDividesByZero) {
    EXPECT_EQ(vipBarLength({}, 1, 10, 100), 0);
    // One item: on its level the target past the list is "nmax".
    EXPECT_NEAR(vipBarLength(levels({{1, 6}}), 1, 50, 100), 84 + 86, 0.01f);
    // Two items: on the second's level the next need is missing, so "nmax".
    EXPECT_NEAR(vipBarLength(levels({{1, 6}, {2, 30}}), 2, 100, 400), 256 + 174 * 0.25f, 0.01f);
    // Targets of 0 or less count as reached: the length is finite and inside its segment.
    for (int target : {0, -5}) {
        const float length = vipBarLength(levels({{1, target}, {2, target}}), 0, 7, target);
        EXPECT_TRUE(std::isfinite(length));
        EXPECT_FLOAT_EQ(length, 84);
        EXPECT_FLOAT_EQ(vipBarLength(levels({{1, 6}}), 5, 7, target), 595);
    }
    EXPECT_FLOAT_EQ(vipBarLength(levels({{1, 6}}), 0, -20, 100), 0);
}

TEST(StoreRules, TheAwardButtonReadsOnlyTheItemsPresent) {
    const auto four = levels({{1, 6}, {2, 30}, {3, 98}, {4, 328}});
    EXPECT_EQ(vipAwardButton(four, 2, 1), AwardButton::Collect);
    EXPECT_EQ(vipAwardButton(four, 4, 2), AwardButton::Collected);
    EXPECT_EQ(vipAwardButton(four, 3, 2), AwardButton::Upgrade);
    EXPECT_EQ(vipAwardButton(levels({{1, 6}, {2, 30}}), 2, 2), AwardButton::Collected);
    EXPECT_EQ(vipAwardButton({}, 2, 2), AwardButton::Upgrade);
}

TEST(StoreRules, ALevelCardsAwardLinesFillItsThreeRowsFromTheMiddle) {
    const std::vector<std::pair<std::size_t, std::vector<float>>> cases{
        {3, {65, 100, 135}}, {2, {82.5f, 117.5f}}, {1, {100}}, {4, {65, 100, 135, 170}}};
    for (const auto& [count, heights] : cases)
        for (std::size_t j = 0; j < count; ++j) EXPECT_FLOAT_EQ(vipAwardLineY(j, count), heights[j]) << count;
}

TEST(StoreRules, LevelPicturesAndCardKinds) {
    EXPECT_EQ(vipLevelPicture(0), -1);
    EXPECT_EQ(vipLevelPicture(1), 0);
    EXPECT_EQ(vipLevelPicture(2), 1);
    EXPECT_EQ(vipLevelPicture(11), 10);
    EXPECT_EQ(vipLevelPicture(30), 10);
    EXPECT_TRUE(cardLook(kFCard).known);
    EXPECT_EQ(cardLook(kZCard).picture, "lob_vip_zzk.png");
    EXPECT_EQ(cardLook(kLCard).badge, "lob_vip_mrlq.png");
    const CardLook other = cardLook(70);
    EXPECT_FALSE(other.known);
    EXPECT_EQ(other.picture, "lob_vip_fk.png");
}

} // namespace
} // namespace hall::store
