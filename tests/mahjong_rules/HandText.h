// Hands written as text for the rules' tests: digits are characters 1-9, E S W N the winds, C F P the red, green
// and white dragons; spaces are ignored. "111 234 EEE CC" is a hand of eleven tiles.
#pragma once

#include "mahjong/rules/Records.h"
#include "mahjong/rules/Tiles.h"

#include <stdexcept>
#include <string_view>
#include <vector>

namespace hall::mahjong::testing {

inline std::uint8_t tile(char letter) {
    if (letter >= '1' && letter <= '9') return static_cast<std::uint8_t>(letter - '0');
    switch (letter) {
    case 'E':
        return 0x11;
    case 'S':
        return 0x12;
    case 'W':
        return 0x13;
    case 'N':
        return 0x14;
    case 'C':
        return 0x15;
    case 'F':
        return 0x16;
    case 'P':
        return 0x17;
    }
    throw std::invalid_argument("not a tile letter");
}

inline CardCounts hand(std::string_view text) {
    CardCounts counts{};
    for (char letter : text)
        if (letter != ' ') ++counts[MJTiles::SwitchToCardIndex(tile(letter))];
    return counts;
}

// A meld as the table stores it: kind, the claimed (centre) tile, exposed or not.
inline tagWeaveItem meld(std::uint8_t kind, char centre, bool exposed = true) {
    tagWeaveItem item;
    item.kind = kind;
    item.centre = tile(centre);
    item.isPublic = exposed ? 1 : 0;
    MJTiles::GetWeaveCard(kind, item.centre, item.tiles);
    return item;
}

inline std::vector<std::uint8_t> tiles(std::string_view text) {
    std::vector<std::uint8_t> codes;
    for (char letter : text)
        if (letter != ' ') codes.push_back(tile(letter));
    return codes;
}

} // namespace hall::mahjong::testing
