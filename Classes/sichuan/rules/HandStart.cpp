// The opening of a Sichuan hand as plain rules.
#include "sichuan/rules/HandStart.h"

#include <cstdio>

namespace hall::sichuan::start {

namespace {
constexpr int kHand = 13;
constexpr int kBankerHand = 14;
constexpr int kDiceFaces = 6;

// The pattern must take exactly one int. Text beyond 63 characters would be cut off by snprintf.
std::string formatted(const char* pattern, int value) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

// How far round the table (against the clock) the tiles travel.
int swapStep(SwapDirection direction) {
    switch (direction) {
    case SwapDirection::kClockwise:
        // Three seats forward in a ring of four is the same as one seat back.
        return kSeats - 1;
    case SwapDirection::kAnticlockwise:
        return 1;
    case SwapDirection::kAcross:
        break;
    }
    // Across is half of the four seats. It sits after the switch so that every path returns a
    // value.
    return 2;
}

bool isSeat(int seat) { return seat >= 0 && seat < kSeats; }
} // namespace

std::optional<int> diceValue(int value) {
    if (value < 1 || value > kDiceFaces) return std::nullopt;
    return value;
}

std::optional<std::string> diceFaceFrame(int value) {
    const std::optional<int> checked = diceValue(value);
    if (!checked) return std::nullopt;
    // The literal 0 in the name works because the checked value is a single digit.
    return formatted("ThrowDiceResult_0%d.png", *checked);
}

std::optional<SwapDirection> swapDirection(int value) {
    // The range is checked before the cast, since a cast alone would accept any number as a
    // direction.
    if (value < 1 || value > 3) return std::nullopt;
    return static_cast<SwapDirection>(value);
}

std::optional<std::string> swapTypeFrame(int value) {
    const std::optional<SwapDirection> checked = swapDirection(value);
    if (!checked) return std::nullopt;
    return formatted("xlch_game_swap_type_%d.png", static_cast<int>(*checked));
}

SwapArts swapArts(SwapDirection direction) {
    switch (direction) {
    case SwapDirection::kClockwise:
        return {"swap_clockwise_90_left", "swap_clockwise_90_right"};
    case SwapDirection::kAnticlockwise:
        return {"swap_anticlockwise_90_left", "swap_anticlockwise_90_right"};
    case SwapDirection::kAcross:
        break;
    }
    return {"swap_anticlockwise_180_left", "swap_anticlockwise_180_right"};
}

std::optional<int> swapReceiver(int giver, SwapDirection direction) {
    if (!isSeat(giver)) return std::nullopt;
    // Clockwise from seat 3: (3 + 3) % 4 = 2.
    return (giver + swapStep(direction)) % kSeats;
}

std::optional<int> swapGiver(int receiver, SwapDirection direction) {
    if (!isSeat(receiver)) return std::nullopt;
    // Undoes swapReceiver: clockwise into seat 2 gives (2 + 4 - 3) % 4 = 3. Adding kSeats first
    // keeps the left side of % from going negative.
    return (receiver + kSeats - swapStep(direction)) % kSeats;
}

std::optional<std::array<int, kSeats>> dealOrder(int bankerSeat) {
    if (!isSeat(bankerSeat)) return std::nullopt;
    std::array<int, kSeats> order{};
    // The banker comes first, then rising seats with wrap-around: banker 2 gives 2, 3, 0, 1.
    for (int k = 0; k < kSeats; ++k) order[k] = (bankerSeat + k) % kSeats;
    return order;
}

// The banker's hand is one tile larger, 14 against 13.
int dealTarget(bool banker) { return banker ? kBankerHand : kHand; }

} // namespace hall::sichuan::start
