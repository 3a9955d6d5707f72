// What the Sichuan table knows of a tile without drawing it: its name and the names of the operations, its suit
// tests, the order of a hand (the missing suit at the right end) and the names of its face pictures, which are made
// from checked codes only. The table's tile builders stand on this (their class keeps the table's name, XLCHCard).
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace hall::sichuan {

struct XLCHCardRules {
    // "过", "碰", "自摸" ... for an operation code; "未知" for any other value.
    static const char* getActionName(std::uint32_t code);
    // "一万" ... "九筒"; "未知" for a code that is no tile.
    static const char* getCardName(std::uint8_t code);
    // Whether the tile belongs to the suit (1 characters, 2 bamboo, 3 dots); false for any other suit number.
    static bool isCardTypeByData(std::uint8_t code, int suit);
    // Whether two valid tiles are of one suit.
    static bool isCardTypeByData_1(std::uint8_t a, std::uint8_t b);
    // Sorts a hand in place: the tiles to the front in their order, the empty entries (0) behind them; then by code,
    // with the tiles of a chosen missing suit (1-3) after all others. Answers the number of tiles.
    static int sortHandCard(std::span<std::uint8_t> hand, int missingSuit);
    // The face pictures of a tile, big and small; empty for a code that is no tile.
    static std::string getCardBigStringByData(std::uint8_t code);
    static std::string getCardMinStringByData(std::uint8_t code);
};

} // namespace hall::sichuan
