// The tile kinds a slot of the wheel can show: each kind's code as the server sends it, its lit and dark pictures,
// whether its lit picture is laid small and the voice line naming it. The ring, the result shows and the help and
// history pictures all read this one table.
#pragma once

#include <cstdint>
#include <string>

namespace hall::wheel {

// A slot's tile: a tile code (suit in the high half, rank in the low half) or one of three special codes.
using CAR_TYPE = std::int32_t;

namespace car {
inline constexpr CAR_TYPE kCharacterOne = 1, kCharacterFour = 4;
inline constexpr CAR_TYPE kEast = 17, kNorth = 20;
inline constexpr CAR_TYPE kGreenDragon = 22;
inline constexpr CAR_TYPE kGoldDragon = 38;
inline constexpr CAR_TYPE kBankerTakesAll = 49;
inline constexpr CAR_TYPE kBankerPaysAll = 50;
} // namespace car

struct CarKind {
    CAR_TYPE type = 0;
    const char* lit = "";  // the lit tile
    const char* dark = ""; // the unlit tile
    bool small = false;    // the lit tile is drawn large and laid at kSmallTileScale
    const char* voice =
        ""; // the line naming the tile in its show; empty for the specials, which have shows of their own
};

inline constexpr float kSmallTileScale = 0.37f;

// The kind of a code, or null for a code the wheel does not know.
const CarKind* carKind(CAR_TYPE type);
// The lit and the unlit tile of a code; empty for a code the wheel does not know.
std::string litTile(CAR_TYPE type);
std::string darkTile(CAR_TYPE type);

} // namespace hall::wheel
