// The opening of a hand: dice and swap values out of range name no picture, the deal runs four passes from the
// banker, and the swapped tiles travel by the direction.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "sichuan/rules/HandStart.h"

namespace hall::sichuan::start {
namespace {

// Checks the opening of a hand through functions that take plain numbers. Lookups from a raw
// number return an optional, so a value outside its range comes back empty and has to be tested
// before it is dereferenced. The swap is checked as a permutation of the four seats, with
// swapGiver as the inverse of swapReceiver, and the deal as a rotation of the seats that begins
// with the banker.
TEST(HandStart, OnlyDiceOneToSixNameAFace) {
    for (int value = 1; value <= 6; ++value) {
        EXPECT_EQ(diceValue(value), value);
        EXPECT_EQ(diceFaceFrame(value), "ThrowDiceResult_0" + std::to_string(value) + ".png");
    }
    // 0 and 7 sit just outside the two ends of the range. A file name built from 7 would still
    // look well formed, so the refusal has to come from the range check and not from the text.
    for (int value : {0, 7, 10, -1, 255, 1 << 30}) {
        EXPECT_FALSE(diceValue(value)) << value;
        EXPECT_FALSE(diceFaceFrame(value)) << value;
    }
}

TEST(HandStart, OnlyDirectionsOneToThreeNameATipAndArts) {
    struct Case {
        int value;
        const char* tip;
        const char* left;
    };
    for (const Case& c : {Case{1, "xlch_game_swap_type_1.png", "swap_clockwise_90_left"},
                          Case{2, "xlch_game_swap_type_2.png", "swap_anticlockwise_90_left"},
                          Case{3, "xlch_game_swap_type_3.png", "swap_anticlockwise_180_left"}}) {
        // A fatal assertion, because the optional is dereferenced two lines further on and an
        // empty one must end the test first.
        ASSERT_TRUE(swapDirection(c.value)) << c.value;
        EXPECT_EQ(swapTypeFrame(c.value), c.tip);
        EXPECT_STREQ(swapArts(*swapDirection(c.value)).left, c.left);
    }
    EXPECT_STREQ(swapArts(SwapDirection::kClockwise).right, "swap_clockwise_90_right");
    for (int value : {0, 4, -1, 9, 255}) {
        EXPECT_FALSE(swapDirection(value)) << value;
        EXPECT_FALSE(swapTypeFrame(value)) << value;
    }
}

TEST(HandStart, SwappedTilesGoByTheDirection) {
    // Seats count against the clock: 0 me, 1 right, 2 opposite, 3 left.
    struct Case {
        SwapDirection direction;
        // Indexed by the giver's seat. For kClockwise, {3, 0, 1, 2} sends my tiles (seat 0) to
        // seat 3 on my left, and those of seat 1 on my right to me.
        std::array<int, kSeats> receiverOf;
    };
    for (const Case& c :
         {Case{SwapDirection::kClockwise, {3, 0, 1, 2}}, Case{SwapDirection::kAnticlockwise, {1, 2, 3, 0}},
          Case{SwapDirection::kAcross, {2, 3, 0, 1}}}) {
        std::array<int, kSeats> received{};
        for (int giver = 0; giver < kSeats; ++giver) {
            const std::optional<int> to = swapReceiver(giver, c.direction);
            ASSERT_TRUE(to);
            EXPECT_EQ(*to, c.receiverOf[giver]) << giver;
            // Giver and receiver must undo each other under the same direction: clockwise, seat 0
            // gives to seat 3, so swapGiver(3) has to answer 0.
            EXPECT_EQ(swapGiver(*to, c.direction), giver);
            ++received[*to];
        }
        EXPECT_EQ(received, (std::array<int, kSeats>{1, 1, 1, 1})); // every seat gets exactly one set
    }
    for (int seat : {-1, 4, 100}) {
        EXPECT_FALSE(swapReceiver(seat, SwapDirection::kAcross)) << seat;
        EXPECT_FALSE(swapGiver(seat, SwapDirection::kClockwise)) << seat;
    }
}

TEST(HandStart, TheDealStartsAtTheBankerAndFillsEachHandToItsTarget) {
    EXPECT_EQ(dealOrder(0), (std::array<int, kSeats>{0, 1, 2, 3}));
    // Position i holds seat (banker + i) % 4, so banker 2 gives 2, 3, then 4 % 4 = 0 and 5 % 4 =
    // 1.
    EXPECT_EQ(dealOrder(2), (std::array<int, kSeats>{2, 3, 0, 1}));
    EXPECT_EQ(dealOrder(3), (std::array<int, kSeats>{3, 0, 1, 2}));
    EXPECT_FALSE(dealOrder(4));
    EXPECT_FALSE(dealOrder(-1));

    EXPECT_EQ(dealTarget(true), 14);
    EXPECT_EQ(dealTarget(false), 13);
}

} // namespace
} // namespace hall::sichuan::start
