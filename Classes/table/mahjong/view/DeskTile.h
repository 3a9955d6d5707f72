// A tile lying on a mahjong table's desk: a tile sprite that knows its code and may mark itself as a same tile.
#pragma once

#include <cstdint>

#include "table/TileSprite.h"

namespace hall::mjtable {

// One tile lying in a discard area.
class DeskTile : public table::TileSprite {
public:
    int getCardData() const { return tile_; }
    void setCardData(int tile) { tile_ = tile; }
    // Marks the tile when `on` and it shows `tile`; tables without same-tile marks leave it alone.
    virtual void changeSelOnDeskCardStatus(std::uint8_t, bool) {}

protected:
    int tile_ = 0;
};

} // namespace hall::mjtable
