// The opening of a Sichuan hand as plain rules: the dice faces, the deal's passes and order, and where the three
// swapped tiles go by the swap's direction. Every value here comes from the server and is checked before it names a
// picture or a seat.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace hall::sichuan::start {

inline constexpr int kSeats = 4;
inline constexpr int kDealPasses = 4;
inline constexpr int kPerPass = 4;

// A die's value when it is one of 1-6; anything else is no throw.
std::optional<int> diceValue(int value);
// The resting face of a die of that value, or none for a value out of range.
std::optional<std::string> diceFaceFrame(int value);

// The swap direction: 1 clockwise (to the seat on the left), 2 anticlockwise (to the seat on the right), 3 across.
enum class SwapDirection { kClockwise = 1, kAnticlockwise = 2, kAcross = 3 };
std::optional<SwapDirection> swapDirection(int value);
// The tip's direction picture, or none for a direction out of range.
std::optional<std::string> swapTypeFrame(int value);
// The left and right turning arts of a direction.
struct SwapArts {
    const char* left;
    const char* right;
};
SwapArts swapArts(SwapDirection direction);
// The seat that receives the tiles a seat gives, and the seat a seat receives from; seats are 0-3 round the table
// against the clock (views or chairs alike), and a seat out of range is none.
std::optional<int> swapReceiver(int giver, SwapDirection direction);
std::optional<int> swapGiver(int receiver, SwapDirection direction);

// The order the seats are dealt to within a pass: from the banker round the table; none for a banker out of range.
std::optional<std::array<int, kSeats>> dealOrder(int bankerSeat);
// A seat's whole dealt hand: 14 for the banker, 13 for the others.
int dealTarget(bool banker);

} // namespace hall::sichuan::start
