// The Sichuan tiles' names, suit tests, hand order and face picture names.
#include "sichuan/rules/XLCHCardRules.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

#include "sichuan/rules/Tiles.h"

namespace hall::sichuan {

namespace {

constexpr const char* kUnknown = "未知";

// Matched by whole value, so a mask of several offered operations such as 6 (2 | 4) finds no
// entry.
constexpr std::array<std::pair<std::uint32_t, const char*>, 10> kActionNames{{
    {0, "过"},
    {1, "吃"},
    {2, "碰"},
    {4, "面下杠"},
    {8, "直杠"},
    {16, "暗杠"},
    {32, "听"},
    {64, "吃胡"},
    {128, "自摸"},
    {256, "抢杠胡"},
}};

constexpr std::array<const char*, Tile::kRanks> kRankNames{"一", "二", "三", "四", "五", "六", "七", "八", "九"};
constexpr std::array<const char*, Tile::kSuits> kSuitNames{"万", "条", "筒"};

// The table's pictures number the characters by their code, the bamboo and dots from 5 and 9 on.
struct FacePictures {
    const char* big;
    const char* small;
    // Brings the hexadecimal suit steps to two-digit decimal numbers: bamboo 0x11 is 17, less 6
    // gives 11; dots 0x21 is 33, less 12 gives 21.
    int offset; // subtracted from the code
};
// Indexed by suit number less one; each pattern must take exactly one int, since faceName passes
// it straight to snprintf.
constexpr std::array<FacePictures, Tile::kSuits> kFaces{{
    {"game_mjd__%02d.png", "game_mjz__%02d.png", 0},
    {"four_mj_b%02d.png", "four_mj_m%02d.png", 6},
    {"four_mj_b%02d.png", "four_mj_m%02d.png", 12},
}};

std::string faceName(std::uint8_t code, bool big) {
    const int kind = kindIndex(code);
    // A negative kind must stop here, before it is cast to an unsigned index into kFaces.
    if (kind < 0) return {};
    const FacePictures& face = kFaces[static_cast<std::size_t>(kind / Tile::kRanks)];
    char name[32];
    std::snprintf(name, sizeof name, big ? face.big : face.small, code - face.offset);
    return name;
}

} // namespace

const char* XLCHCardRules::getActionName(std::uint32_t code) {
    for (const auto& [value, name] : kActionNames)
        if (value == code) return name;
    return kUnknown;
}

const char* XLCHCardRules::getCardName(std::uint8_t code) {
    if (!isTile(code)) return kUnknown;
    // Built once, on the first valid call, and kept for the whole run, so the returned pointers
    // stay valid.
    static const auto names = [] {
        std::array<std::string, Tile::kKinds> all;
        for (std::size_t i = 0; i < all.size(); ++i)
            all[i] = std::string(kRankNames[i % Tile::kRanks]) + kSuitNames[i / Tile::kRanks];
        return all;
    }();
    return names[static_cast<std::size_t>(kindIndex(code))].c_str();
}

// Without the isSuit test, suit 0 would match every code that is no tile, as suitOf gives 0 for
// those.
bool XLCHCardRules::isCardTypeByData(std::uint8_t code, int suit) { return isSuit(suit) && suitOf(code) == suit; }

bool XLCHCardRules::isCardTypeByData_1(std::uint8_t a, std::uint8_t b) {
    return isTile(a) && isTile(b) && suitOf(a) == suitOf(b);
}

int XLCHCardRules::sortHandCard(std::span<std::uint8_t> hand, int missingSuit) {
    // Empty entries leave the sorted range first; as the lowest code, 0 would otherwise sort to
    // the front.
    const auto end = std::stable_partition(hand.begin(), hand.end(), [](std::uint8_t code) { return code != 0; });
    const bool missing = isSuit(missingSuit);
    std::stable_sort(hand.begin(), end, [&](std::uint8_t a, std::uint8_t b) {
        const bool lateA = missing && suitOf(a) == missingSuit, lateB = missing && suitOf(b) == missingSuit;
        // With missing suit 1, {0x21, 0x01, 0, 0x11} becomes {0x11, 0x21, 0x01, 0} and the answer
        // is 3.
        return lateA != lateB ? lateB : a < b;
    });
    return static_cast<int>(end - hand.begin());
}

std::string XLCHCardRules::getCardBigStringByData(std::uint8_t code) { return faceName(code, true); }
std::string XLCHCardRules::getCardMinStringByData(std::uint8_t code) { return faceName(code, false); }

} // namespace hall::sichuan
