// One discard of the Sichuan table: a tile lying in the discard area in the perspective of its seat's view, with a
// highlight overlay that marks it as a same tile, and the final position every move of it ends at.
#pragma once

#include <cstdint>
#include <string>

#include "table/mahjong/view/DeskTile.h"
#include "table/mahjong/view/TileArt.h"

namespace hall::sichuan {

class XLCHCardOnDesk : public mjtable::DeskTile {
public:
    static constexpr int kOverlayTag = 10;
    static constexpr std::uint8_t kMarkedOpacity = 127;
    // The variants with pictures: a column 0-5 in views 0 and 2, a row 0-2 in views 1 and 3.
    static constexpr int kColumns = 6, kRows = 3;

    // The tile of a view (0-3) in a variant (the column of its place for views 0 and 2, the row for views 1 and 3;
    // clamped to those that have pictures); null for another view or a missing picture.
    static eng::RefPtr<XLCHCardOnDesk> create(int view, int variant, std::uint8_t tile) {
        return eng::make<XLCHCardOnDesk>(view, variant, tile);
    }
    // The base and face of a view's tile in a variant, and the overlay's frame; an empty frame for another view.
    static mjtable::TilePlacement placement(int view, int variant);
    static std::string overlayFrame(int view, int variant);

    using table::TileSprite::init;
    bool init(int view, int variant, std::uint8_t tile);
    eng::Vec2 getFinlalPosition() const { return getFinalPosition(); }
    // Marks the tile when `on` and it shows `tile`, unmarks it otherwise.
    void changeSelOnDeskCardStatus(std::uint8_t tile, bool on) override;
    bool isMarked() const;
};

} // namespace hall::sichuan
