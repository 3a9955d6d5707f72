// The Sichuan tiles' names, suit tests, hand order and face picture names.
#include <gtest/gtest.h>

#include <array>

#include "sichuan/rules/XLCHCardRules.h"

namespace hall::sichuan {
namespace {

using R = XLCHCardRules;

// Exercises the static helpers of XLCHCardRules, which work on bare byte codes. The lookups check
// their input and still return a value for a bad code: a fallback name, false from the suit tests,
// or an empty string for a picture. sortHandCard is the one that changes its argument: it reorders
// the caller's array in place and returns how many tiles it holds.
TEST(XLCHCardRules, NamesTheOperationsAndTheTiles) {
    // Apart from 0, the named codes are single bits. So 3, which joins 1 and 2, and 512, beyond
    // the last named bit, both get the fallback name.
    const std::pair<std::uint32_t, const char*> actions[] = {
        {0, "过"},  {1, "吃"},    {2, "碰"},     {4, "面下杠"},   {8, "直杠"}, {16, "暗杠"},
        {32, "听"}, {64, "吃胡"}, {128, "自摸"}, {256, "抢杠胡"}, {3, "未知"}, {512, "未知"}};
    for (const auto& [code, name] : actions) EXPECT_STREQ(R::getActionName(code), name) << code;
    EXPECT_STREQ(R::getCardName(0x01), "一万");
    EXPECT_STREQ(R::getCardName(0x15), "五条");
    EXPECT_STREQ(R::getCardName(0x29), "九筒");
    for (const std::uint8_t code : {0x00, 0x0A, 0x10, 0x31}) EXPECT_STREQ(R::getCardName(code), "未知") << int(code);
}

TEST(XLCHCardRules, TestsSuitsOnlyOfTilesAndSuitNumbers) {
    // The suit number is the high half of the code plus one: 0x05 has 0 there and is suit 1, while
    // 0x27 has 2 and is suit 3.
    EXPECT_TRUE(R::isCardTypeByData(0x05, 1));
    EXPECT_TRUE(R::isCardTypeByData(0x13, 2));
    EXPECT_TRUE(R::isCardTypeByData(0x27, 3));
    EXPECT_FALSE(R::isCardTypeByData(0x27, 2));
    for (const int suit : {0, 4, -1})
        for (const std::uint8_t code : {0x01, 0x11, 0x21}) EXPECT_FALSE(R::isCardTypeByData(code, suit));
    EXPECT_TRUE(R::isCardTypeByData_1(0x11, 0x19));
    EXPECT_FALSE(R::isCardTypeByData_1(0x11, 0x21));
    // The two codes are equal and share a high half, yet the answer is false, because a code that
    // is no tile has no suit to compare.
    EXPECT_FALSE(R::isCardTypeByData_1(0x0A, 0x0A));
}

TEST(XLCHCardRules, SortsTheMissingSuitToTheRightEndAndTheGapsBehind) {
    std::array<std::uint8_t, 5> hand{0x23, 0x12, 0, 0x05, 0x11};
    // With suit 2 missing, 0x11 and 0x12 move behind 0x05 and 0x23, and each part stays in
    // ascending order. The zero is a gap: it goes last and is left out of the returned count of 4.
    EXPECT_EQ(R::sortHandCard(hand, 2), 4);
    EXPECT_EQ(hand, (std::array<std::uint8_t, 5>{0x05, 0x23, 0x11, 0x12, 0}));
    std::array<std::uint8_t, 5> plain{0x23, 0x12, 0, 0x05, 0x11};
    // Suit 0 means that no suit is missing, so the tiles sort by code alone, with the gap still at
    // the end.
    EXPECT_EQ(R::sortHandCard(plain, 0), 4);
    EXPECT_EQ(plain, (std::array<std::uint8_t, 5>{0x05, 0x11, 0x12, 0x23, 0}));
    std::array<std::uint8_t, 3> empty{};
    EXPECT_EQ(R::sortHandCard(empty, 1), 0);
}

TEST(XLCHCardRules, NamesFacePicturesFromCheckedCodesOnly) {
    EXPECT_EQ(R::getCardBigStringByData(0x07), "game_mjd__07.png");
    EXPECT_EQ(R::getCardMinStringByData(0x07), "game_mjz__07.png");
    // The first suit uses other name prefixes than the remaining two, but each name ends in the
    // two hex digits of the code.
    EXPECT_EQ(R::getCardBigStringByData(0x11), "four_mj_b11.png");
    EXPECT_EQ(R::getCardMinStringByData(0x29), "four_mj_m29.png");
    for (const std::uint8_t code : {0x00, 0x0A, 0x31, 0xFF}) {
        EXPECT_EQ(R::getCardBigStringByData(code), "") << int(code);
        EXPECT_EQ(R::getCardMinStringByData(code), "") << int(code);
    }
}

} // namespace
} // namespace hall::sichuan
