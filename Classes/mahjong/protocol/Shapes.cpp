// Reading and checking the shapes inside the game records.
#include "mahjong/protocol/Shapes.h"

namespace hall::mahjong::shape {

tagWeaveItem weave(net::ByteReader& in) {
    tagWeaveItem item;
    item.kind = in.u8();
    item.centre = in.u8();
    item.isPublic = in.u8();
    item.tiles = bytes<4>(in);
    item.provider = in.u32();
    return item;
}

WeaveRow weaveRow(net::ByteReader& in) {
    WeaveRow row;
    for (tagWeaveItem& item : row) item = weave(in);
    return row;
}

tagTingHuCard tingHu(net::ByteReader& in) {
    tagTingHuCard card;
    card.count = in.u8();
    card.tiles = bytes<kMaxWinningTiles>(in);
    for (std::uint32_t& fan : card.fans) fan = in.u32();
    card.remaining = bytes<kMaxWinningTiles>(in);
    return card;
}

tagTingCard tingTable(net::ByteReader& in) {
    tagTingCard table;
    table.count = in.u8();
    table.discards = bytes<kMaxTingDiscards>(in);
    for (tagTingHuCard& entry : table.entries) entry = tingHu(in);
    return table;
}

tagGangCard gangOptions(net::ByteReader& in) {
    tagGangCard options;
    options.count = in.u8();
    options.tiles = bytes<kMaxGangOptions>(in);
    return options;
}

bool valid(const tagWeaveItem& item) {
    return isMeldKind(item.kind) && isTileOrNone(item.centre) && allTiles(item.tiles);
}

bool valid(const WeaveRow& row, std::size_t count) {
    if (count > row.size()) return false;
    for (std::size_t i = 0; i < count; ++i)
        if (!valid(row[i])) return false;
    return true;
}

bool valid(const tagTingHuCard& card) { return card.count <= kMaxWinningTiles && allTiles(card.tiles); }

bool valid(const tagTingCard& table) {
    if (table.count > kMaxTingDiscards || !allTiles(table.discards)) return false;
    for (const tagTingHuCard& entry : table.entries)
        if (!valid(entry)) return false;
    return true;
}

bool valid(const tagGangCard& options) { return options.count <= kMaxGangOptions && allTiles(options.tiles); }

} // namespace hall::mahjong::shape
