// The two-player rules' records (melds, winning tiles, the ting table, gang options, discards) in the layout walk
// that every mahjong game's records share.
#pragma once

#include "mahjong/rules/Records.h"
#include "table/mahjong/protocol/Layout.h"

namespace hall::mahjong {

namespace wire = mjtable::wire;

// The rules' records, as the game records carry them.
template <class Io>
void layout(Io& io, tagWeaveItem& item) {
    io(item.kind);
    io(item.centre);
    io(item.isPublic);
    io(item.tiles);
    io(item.provider);
}

template <class Io>
void layout(Io& io, tagTingHuCard& card) {
    io(card.count);
    io(card.tiles);
    io(card.fans);
    io(card.remaining);
}

template <class Io>
void layout(Io& io, tagTingCard& table) {
    io(table.count);
    io(table.discards);
    io(table.entries);
}

template <class Io>
void layout(Io& io, tagGangCard& options) {
    io(options.count);
    io(options.tiles);
}

template <class Io>
void layout(Io& io, DiscardCard& discard) {
    io(discard.tile);
    io(discard.taken);
}

} // namespace hall::mahjong
