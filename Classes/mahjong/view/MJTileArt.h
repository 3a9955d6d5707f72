// Tile pictures of the two-player table as nodes: the body with its face laid on it, for every tile that is not a
// sprite of its own (melds, flying tiles, the claim panel's choices). The own, opponent and desk tiles are
// table::TileSprite subclasses built from the same names.
#pragma once

#include <eng/sprite/Sprite.h>

#include "mahjong/rules/MJCard.h"

namespace hall::mahjong {

// A tile of the family showing the code (its back for code 0 where the family has one); null when its body is
// missing.
eng::RefPtr<eng::Sprite> tileNode(TileFamily family, std::uint8_t code);
// A face-down tile.
eng::RefPtr<eng::Sprite> backNode(TileBack back);
// The body and face of a picture, built.
eng::RefPtr<eng::Sprite> pictureNode(const TilePicture& picture);

} // namespace hall::mahjong
