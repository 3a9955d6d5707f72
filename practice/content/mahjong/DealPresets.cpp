// The practice game table's preset deals.
#include "content/mahjong/DealPresets.h"

#include "mahjong/offline/PresetWall.h"
#include "mahjong/rules/MJCard.h"
#include "mahjong/rules/RandomSource.h"

namespace practice::mahjong {

namespace {

using hall::mahjong::presetWall;
using hall::mahjong::tilesFromText;

// Dice 1 and 1 make me (chair 0) the banker, 1 and 2 the computer.
std::optional<DealPreset> laidOut(std::string_view hand0, std::string_view hand1, std::string_view draws,
                                  std::uint8_t die2) {
    const auto mine = tilesFromText(hand0), theirs = tilesFromText(hand1), drawn = tilesFromText(draws);
    if (!mine || !theirs || !drawn) return std::nullopt;
    const auto wall = presetWall(*mine, *theirs, *drawn);
    if (!wall) return std::nullopt;
    return DealPreset{*wall, 1, die2};
}

// A shuffle found to end drawn under passive play whatever the computer's delays.
constexpr std::uint32_t kDrawnShuffle = 13;

} // namespace

std::optional<DealPreset> dealPreset(std::string_view name) {
    if (name == "claim") return laidOut("CC FF 567 89 ESWN", "111 222 333 444 C", "F", 2);
    if (name == "ting" || name == "win") return laidOut("123 456 789 EEE S", "CC FF PP WW N 1359", "N W S", 1);
    if (name == "match-win") return laidOut("123 456 789 ES CC", "147 258 369 SW NN", "C P E", 2);
    if (name == "match-lose") return laidOut("55 66 77 88 99 SWN", "111 222 333 444 C", "P E P", 2);
    if (name == "drawn") {
        hall::mahjong::RandomSource random(kDrawnShuffle);
        DealPreset preset;
        hall::mahjong::MJCard::RandCardData(random, preset.wall);
        return preset;
    }
    return std::nullopt;
}

} // namespace practice::mahjong
