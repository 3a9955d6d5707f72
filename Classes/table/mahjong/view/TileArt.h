// Tile pictures from placements, for every mahjong table: a base frame and a face frame laid over it with its own
// anchor, scale, skew, rotation and offset. A table draws in a perspective where each seat's view, and often each
// position within a view, has its own base and face placement; the tables keep those as data (tables and formulas of
// placements) and this one builder turns a placement and a face into a sprite.
#pragma once

#include <eng/sprite/Sprite.h>

#include <cstdint>
#include <string>

namespace hall::mjtable {

// The two face sizes a table names pictures for: the big face of upright and large tiles, the small one of lying
// and far tiles.
enum class FaceSize { Big, Small };

// Where the face sits on its base: `at` in points from the base's lower left corner, plus `widthShare` of the base's
// width along x (0.5 centres it whatever the base's width).
struct FacePlacement {
    FaceSize size = FaceSize::Big;
    eng::Vec2 anchor{0.5f, 0};
    eng::Vec2 at;
    float widthShare = 0;
    eng::Vec2 scale{1, 1};
    eng::Vec2 skew; // degrees, x and y
    float rotation = 0;
    int z = 1;
};

// One tile picture: its base, what tile 0 shows instead (a back, with no face; an empty name keeps the base), the
// base flipped horizontally (its face is not), the face's placement and the scale of the whole tile.
struct TilePlacement {
    std::string frame;
    std::string backFrame;
    bool mirror = false;
    FacePlacement face;
    float scale = 1;
};

// A game's face picture of a tile code in a size; empty for a code that has no face there.
using FaceNamer = std::string (*)(FaceSize size, std::uint8_t code);

// The child tag of the face on its base.
inline constexpr int kFaceTag = 1;

// The base with the face laid on it; the base alone when the face is empty or missing; null when the base is
// missing.
eng::RefPtr<eng::Sprite> buildTile(const TilePlacement& placement, const std::string& face);
// The picture of a code: tile 0 shows the back frame when the placement names one (no face), otherwise the base with
// the game's face of the code.
eng::RefPtr<eng::Sprite> buildTile(const TilePlacement& placement, std::uint8_t code, FaceNamer faces);
// What the code's sprite shows: the base or back frame, and the face (empty for none).
struct TileFrames {
    std::string base;
    std::string face;
};
TileFrames framesOf(const TilePlacement& placement, std::uint8_t code, FaceNamer faces);

// Sets up a base already made (a tile sprite class initialises its own) as the placement says, with the face laid on
// it. The face is replaced when there is one already.
void dressTile(eng::Sprite& base, const TilePlacement& placement, const std::string& face);
// Lays (or replaces, or with an empty name removes) the face of a base.
void layFace(eng::Sprite& base, const FacePlacement& placement, const std::string& face);

} // namespace hall::mjtable
