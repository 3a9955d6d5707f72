// Checking the shapes inside the game records.
#include "mahjong/protocol/Shapes.h"

namespace hall::mahjong::shape {

// An unused slot, kind 0, still has its centre and tiles checked, so stale bytes in it make the
// record drop.
bool valid(const tagWeaveItem& item) {
    return isMeldKind(item.kind) && isTileOrNone(item.centre) && allTiles(item.tiles);
}

bool valid(const WeaveRow& row, std::size_t count) {
    // Must come before the loop, which indexes the row by `count`.
    if (count > row.size()) return false;
    for (std::size_t i = 0; i < count; ++i)
        if (!valid(row[i])) return false;
    return true;
}

bool valid(const tagTingHuCard& card) { return card.count <= kMaxWinningTiles && allTiles(card.tiles); }

bool valid(const tagTingCard& table) {
    // Entries beyond `count` are checked too, so they must hold valid values.
    if (table.count > kMaxTingDiscards || !allTiles(table.discards)) return false;
    for (const tagTingHuCard& entry : table.entries)
        if (!valid(entry)) return false;
    return true;
}

bool valid(const tagGangCard& options) { return options.count <= kMaxGangOptions && allTiles(options.tiles); }

} // namespace hall::mahjong::shape
