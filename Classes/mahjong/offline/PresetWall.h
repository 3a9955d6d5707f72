// Walls laid out by hand for a preset deal (MJGameOfflineService::presetNextDeal): for replaying a hand, for tests
// and for the practice server's scenarios. Tiles are written as text: digits are characters 1-9, E S W N the
// winds, C F P the red, green and white dragons, 1-8 after an 'H' the flowers; spaces are ignored.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "mahjong/rules/Wall.h"

namespace hall::mahjong {

using TileList = std::vector<std::uint8_t>;

// The tiles a text names, in its order; nullopt when it has a letter that names no tile.
std::optional<TileList> tilesFromText(std::string_view text);

// A wall whose draws come in this order: tiles are drawn from the end, so chair 0 is dealt the last thirteen,
// chair 1 the thirteen before them, the banker the next one, and every later draw the one before that. Every tile
// not named fills the wall below `bottom`'s, flowers lowest, so that no flower comes up unless a caller puts it
// there. Nullopt when a tile is named more often than the set holds it.
std::optional<std::array<std::uint8_t, kWallSize>> presetWall(const TileList& hand0, const TileList& hand1,
                                                              const TileList& draws, const TileList& bottom = {});

} // namespace hall::mahjong
