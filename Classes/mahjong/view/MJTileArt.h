// Tile pictures of the two-player table as nodes: the body with its face laid on it, for every tile that is not a
// sprite of its own (melds, flying tiles, the claim panel's choices). The own, opponent and desk tiles are
// table::TileSprite subclasses built from the same names.
#pragma once

#include <eng/sprite/Sprite.h>

#include <functional>

#include "mahjong/rules/MJCard.h"
#include "table/mahjong/view/TileArt.h"

namespace hall::mahjong {

// The tile pictures a view draws with: the two-player table's unless the table that shows the view names its own
// (the tournament's bodies differ, its faces do not).
class TileSetUser {
public:
    const TilePictureSet& tileSet() const { return *set_; }
    void setTileSet(const TilePictureSet& set) { set_ = &set; }

private:
    const TilePictureSet* set_ = &kTwoPlayerTiles;
};

// A tile of the family showing the code (its back for code 0 where the family has one); null when its body is
// missing.
eng::RefPtr<eng::Sprite> tileNode(TileFamily family, std::uint8_t code, const TilePictureSet& set = kTwoPlayerTiles);
// A face-down tile.
eng::RefPtr<eng::Sprite> backNode(TileBack back, const TilePictureSet& set = kTwoPlayerTiles);
// The body and face of a picture, built: the face anchored middle-bottom at half the body's width and its height.
eng::RefPtr<eng::Sprite> pictureNode(const TilePicture& picture);
mjtable::TilePlacement placementOf(const TilePicture& picture);

// The egg of the block prop over a tile, both hands alike: shown (created at `at` the first time, transparent when
// `startHidden`), it fades in after half a second, stays `seconds`, fades out in a second, and then `off` runs.
void coverWithEgg(eng::Sprite& tile, const char* frame, eng::Vec2 at, int z, int tag, int seconds, bool startHidden,
                  std::function<void()> off);
void uncoverEgg(eng::Sprite& tile, int tag);

} // namespace hall::mahjong
