// The table's JSON configurations: props, owned props and the three kinds of shop offer.
#include <gtest/gtest.h>

#include "mahjong/protocol/Configs.h"

namespace hall::mahjong {
namespace {

// Covers the cap on a prop's cards and what an object may leave out: 25 cards go in and 20 come
// back, and the second object has nothing but an id, so its card list must come out empty.
TEST(PropConfig, ReadsEachObjectAndAtMostTwentyCards) {
    std::string cards = "[";
    // Each number but the last is followed by a comma and 25 by the closing bracket, giving
    // "[1,2,...,25]".
    for (int i = 1; i <= 25; ++i) cards += std::to_string(i) + (i < 25 ? "," : "]");
    auto props = readPropConfig(R"([{"id":1,"enabled":1,"bc":2,"price":300,"value":4,"cc":60,"tt":5,"cards":)" + cards +
                                R"(},{"id":4}])");
    ASSERT_TRUE(props);
    ASSERT_EQ(props->size(), 2u);
    const GameDJConfig& xRay = (*props)[0];
    EXPECT_EQ(xRay.id, 1);
    EXPECT_EQ(xRay.enabled, 1);
    EXPECT_EQ(xRay.bc, 2);
    EXPECT_EQ(xRay.price, 300);
    EXPECT_EQ(xRay.value, 4);
    EXPECT_EQ(xRay.cc, 60);
    EXPECT_EQ(xRay.tt, 5);
    ASSERT_EQ(xRay.cards.size(), 20u);
    // A last card of 20 shows that the first twenty are kept in order and 21 to 25 are dropped.
    EXPECT_EQ(xRay.cards.back(), 20);
    EXPECT_EQ((*props)[1].id, 4);
    EXPECT_TRUE((*props)[1].cards.empty());
}

// Callers can tell two failures apart: text that does not parse gives no value, while sound JSON
// that is not an array gives a list with no props.
TEST(PropConfig, NotJsonIsNothingAndNoArrayIsEmpty) {
    EXPECT_FALSE(readPropConfig("[{\"id\":1"));
    EXPECT_FALSE(readPropConfig(""));
    EXPECT_TRUE(readPropConfig("{\"id\":1}")->empty());
    EXPECT_FALSE(readOwnedProps("{"));
    // Owned props are looked up by key, "1" for xRay and "4" for block; the extra key "5" does not
    // make the read fail.
    auto owned = readOwnedProps(R"({"1":3,"4":7,"5":9})");
    ASSERT_TRUE(owned);
    EXPECT_EQ(owned->xRay, 3);
    EXPECT_EQ(owned->block, 7);
}

// The third offer has no "g", which reads as gold 0 instead of dropping the offer or the list.
TEST(ShopOffers, GoldOffersKeepTheirOrder) {
    auto offers = readGoldOffers(R"([{"id":1,"g":10000,"b":10},{"id":2,"g":60000,"b":50},{"id":3}])", {});
    ASSERT_TRUE(offers);
    ASSERT_EQ(offers->size(), 3u);
    EXPECT_EQ((*offers)[0].gold, 10000);
    EXPECT_EQ((*offers)[1].id, 2);
    EXPECT_EQ((*offers)[1].gem, 50);
    EXPECT_EQ((*offers)[2].gold, 0);
    EXPECT_FALSE(readGoldOffers("not json", {}));
}

// The two flags decide what "j" becomes: with both off each feeId is "0", with the first alone the
// number 34 becomes "34", and with both on the text "P12" is kept.
TEST(ShopOffers, FeeCodeFollowsThePhonesRule) {
    const std::string text = R"([{"id":1,"j":"P12"},{"id":2,"j":34}])";
    auto none = readGoldOffers(text, {false, false});
    EXPECT_EQ((*none)[0].feeId, "0");
    EXPECT_EQ((*none)[1].feeId, "0");
    auto asNumber = readGoldOffers(text, {true, false});
    EXPECT_EQ((*asNumber)[1].feeId, "34");
    auto asText = readGoldOffers(text, {true, true});
    EXPECT_EQ((*asText)[0].feeId, "P12");
}

// The "dj" values are taken by position, so [2,3,1,9] fills DJ_TS, DJ_ZD and DJ_HP and the fourth
// does no harm, while [5] sets DJ_TS and leaves DJ_ZD at 0.
TEST(ShopOffers, PacksAndSingleProps) {
    auto packs = readPropPackOffers(R"([{"id":7,"b":30,"dj":[2,3,1,9]},{"id":8,"dj":[5]}])", {});
    ASSERT_TRUE(packs);
    ASSERT_EQ(packs->size(), 2u);
    EXPECT_EQ((*packs)[0].DJ_TS, 2);
    EXPECT_EQ((*packs)[0].DJ_ZD, 3);
    EXPECT_EQ((*packs)[0].DJ_HP, 1);
    EXPECT_EQ((*packs)[1].DJ_TS, 5);
    EXPECT_EQ((*packs)[1].DJ_ZD, 0);

    auto singles = readSinglePropOffers(R"([{"id":9,"b":5,"djid":4,"num":3}])", {});
    ASSERT_TRUE(singles);
    EXPECT_EQ((*singles)[0].DJID, 4);
    EXPECT_EQ((*singles)[0].DJNum, 3);
    EXPECT_EQ((*singles)[0].gem, 5);
}

} // namespace
} // namespace hall::mahjong
