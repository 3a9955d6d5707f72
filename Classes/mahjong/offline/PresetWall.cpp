// Walls laid out by hand for a preset deal.
#include "mahjong/offline/PresetWall.h"

#include <algorithm>

#include "mahjong/rules/Tiles.h"

namespace hall::mahjong {

namespace {

// The place in the string is the offset from 0x11: 'N' stands at 3 and gives 0x14.
std::optional<std::uint8_t> honourOf(char letter) {
    constexpr std::string_view kHonours = "ESWNCFP"; // 0x11 to 0x17
    const std::size_t at = kHonours.find(letter);
    if (at == std::string_view::npos) return std::nullopt;
    return static_cast<std::uint8_t>(0x11 + at);
}

} // namespace

// Reads digits as the suit tiles 1 to 9, letters as honours, and H with a digit from 1 to 8 as a
// flower. "19E H3" gives 1, 9, 0x11 and kSpring + 2. Any other character makes the whole text
// fail; an empty text gives an empty list.
std::optional<TileList> tilesFromText(std::string_view text) {
    TileList tiles;
    bool flower = false;
    for (char letter : text) {
        if (letter == ' ') continue;
        if (letter == 'H') {
            flower = true;
            continue;
        }
        if (flower) {
            if (letter < '1' || letter > '8') return std::nullopt;
            tiles.push_back(static_cast<std::uint8_t>(Tile::kSpring + (letter - '1')));
            flower = false;
        } else if (letter >= '1' && letter <= '9') {
            tiles.push_back(static_cast<std::uint8_t>(letter - '0'));
        } else if (const auto honour = honourOf(letter)) {
            tiles.push_back(*honour);
        } else {
            return std::nullopt;
        }
    }
    // An H at the end still waits for its digit.
    if (flower) return std::nullopt;
    return tiles;
}

std::optional<std::array<std::uint8_t, kWallSize>> presetWall(const TileList& hand0, const TileList& hand1,
                                                              const TileList& draws, const TileList& bottom) {
    // The deal gives chair 0 thirteen tiles, then chair 1, then the banker's extra one, so both
    // hands need thirteen tiles for `draws` to begin with that extra tile.
    TileList order = hand0; // in drawing order
    order.insert(order.end(), hand1.begin(), hand1.end());
    order.insert(order.end(), draws.begin(), draws.end());
    TileList rest(MJWall::m_byCardDataArray.begin(), MJWall::m_byCardDataArray.end());
    for (const TileList* list : {static_cast<const TileList*>(&order), &bottom})
        for (std::uint8_t tile : *list) {
            const auto found = std::find(rest.begin(), rest.end(), tile);
            // Each tile named is taken out of the full set, so asking for more copies than it has
            // fails.
            if (found == rest.end()) return std::nullopt;
            rest.erase(found);
        }
    // Unnamed flowers go below the other unnamed tiles and so are drawn after them.
    std::stable_partition(rest.begin(), rest.end(), [](std::uint8_t tile) { return MJTiles::IsHuaCard(tile); });
    std::array<std::uint8_t, kWallSize> wall{};
    std::size_t at = 0;
    for (std::uint8_t tile : bottom) wall[at++] = tile;
    for (std::uint8_t tile : rest) wall[at++] = tile;
    // Reversed because the wall is drawn from its end: hand0[0] lands in the last place, while
    // bottom[0] at index 0 is the last tile drawn.
    std::copy(order.rbegin(), order.rend(), wall.begin() + static_cast<std::ptrdiff_t>(at));
    return wall;
}

} // namespace hall::mahjong
