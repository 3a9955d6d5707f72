// The game tables' shop parts that need no table: the purchase decision a tap makes, the card days of the relief
// dialog, and the shop's amount text around ten thousand.
#include <gtest/gtest.h>

#include <eng/sprite/SpriteFrame.h>
#include <eng/text/AtlasLabel.h>

#include "../../dialogs/DialogFixture.h"
#include "table/shop/ReliefDialog.h"
#include "table/shop/ShopPurchase.h"
#include "table/shop/ShopRow.h"

namespace hall::table {
namespace {

struct Sold {
    std::vector<std::pair<BuyType, std::int32_t>> bought;
    int asked = 0;
    ShopPurchase purchase{
        ShopPurchase::Seller{.buy = [this](BuyType type, std::int32_t id) { bought.emplace_back(type, id); },
                             .askToPay = [this](BuyType, const std::function<void()>&) { ++asked; }}};
};

TEST(ShopPurchaseTest, GemsThatReachThePriceBuyAtOnceFewerAskToPayAndTheOfferIsKept) {
    Sold shop;
    EXPECT_EQ(shop.purchase.getBuyType(), BuyType::Nothing);
    EXPECT_EQ(shop.purchase.getShopPropID(), -1);

    // Exactly the price buys.
    EXPECT_TRUE(shop.purchase.choose(BuyType::Gold, {.id = 3, .gems = 10}, 10));
    ASSERT_EQ(shop.bought.size(), 1u);
    EXPECT_EQ(shop.bought[0], std::make_pair(BuyType::Gold, 3));
    EXPECT_EQ(shop.asked, 0);

    // One gem short: no request, the question instead; the offer stays kept for the platform payment.
    EXPECT_FALSE(shop.purchase.choose(BuyType::Prop, {.id = 22, .gems = 11, .feeId = "p22"}, 10));
    EXPECT_EQ(shop.bought.size(), 1u);
    EXPECT_EQ(shop.asked, 1);
    EXPECT_EQ(shop.purchase.getBuyType(), BuyType::Prop);
    EXPECT_EQ(shop.purchase.getShopPropID(), 22);
    EXPECT_EQ(shop.purchase.getFeeId(), "p22");
}

TEST(ReliefDialogTest, ACardsStartedDayCountsWhole) {
    const std::pair<std::int32_t, int> cases[] = {{0, 0}, {-5, 0}, {1, 1}, {86400, 1}, {86401, 2}, {172800, 2}};
    for (const auto& [seconds, days] : cases) EXPECT_EQ(cardDays(seconds), days) << seconds;
    EXPECT_TRUE((ReliefOffer{.taken = 2, .allowed = 3}).reliefLeft());
    EXPECT_FALSE((ReliefOffer{.taken = 3, .allowed = 3}).reliefLeft());
    EXPECT_FALSE((ReliefOffer{}).reliefLeft());
}

using ShopRowTest = hall::testing::DialogTest;

TEST_F(ShopRowTest, AmountsBelowTenThousandAreWrittenInFullFromThereInTenThousands) {
    eng::SpriteFrameCache::instance().addSpriteFramesWithFile("game_shop.plist");
    const AmountArt art{
        {"lobFont/game_shop_name_num.png", 18, 27, U'0'}, "game_shop_give_wan.png", "game_shop_gold_text.png"};
    eng::RefPtr<eng::Node> below = shopGoldNameText(9999, art);
    ASSERT_EQ(below->getChildrenCount(), 2u);
    auto* digits = dynamic_cast<eng::AtlasLabel*>(below->getChildren()[0].get());
    ASSERT_NE(digits, nullptr);
    EXPECT_EQ(digits->getText(), "9999");
    EXPECT_FLOAT_EQ(below->getContentSize().height, 27);

    eng::RefPtr<eng::Node> from = shopGoldNameText(120000, art);
    ASSERT_EQ(from->getChildrenCount(), 3u);
    auto* tens = dynamic_cast<eng::AtlasLabel*>(from->getChildren()[0].get());
    ASSERT_NE(tens, nullptr);
    EXPECT_EQ(tens->getText(), "12");
    EXPECT_FLOAT_EQ(tens->getScale(), kTenThousandScale);
    // The pieces follow each other: the ten-thousand picture starts where the scaled digits end.
    const eng::Node& wan = *from->getChildren()[1];
    EXPECT_FLOAT_EQ(wan.getPositionX(), 2 * 18 * kTenThousandScale);
    EXPECT_FLOAT_EQ(from->getContentSize().height, wan.getContentSize().height);
    EXPECT_EQ(dynamic_cast<eng::AtlasLabel*>(shopGoldNameText(10000, art)->getChildren()[0].get())->getText(), "1");
}

} // namespace
} // namespace hall::table
