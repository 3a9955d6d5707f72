// The names of the pictures that show a tile of the two-player table: a body (base frame) with a face frame laid
// on it, anchored at the middle of its bottom edge, half the body's width across and at the family's face height.
// Views build the sprites from these names; which body a table uses is data, so another table with its own bodies
// names them in a set of its own.
#pragma once

#include <cstdint>
#include <string>

namespace hall::mahjong {

// The body families: upright own tiles, large lying tiles, small lying tiles, the opponent's upright tiles shown
// face up, and the desk's discards.
enum class TileFamily { Normal, NormalHu, Stand, Player, OnDesk };

// The tile bodies and backs of one table. Faces are shared by every table.
struct TilePictureSet {
    const char* normal;       // upright own tile
    const char* normalHu;     // large lying tile: melds, win and claim animations
    const char* stand;        // small lying tile: melds rows, end-of-hand panel
    const char* player;       // the opponent's tile shown face up
    const char* onDesk;       // a discard on the desk
    const char* standBack;    // small lying tile face down (also the large back, scaled)
    const char* playerBack;   // the opponent's upright tile from behind
    const char* onDeskBack;   // a desk tile face down
    const char* normalBackFP; // a face-down tile of the upright size
    const char* choice;       // the card behind a meld to choose, in the claim panel
    const char* playerLight;  // the glow under the opponent's tile held up
};

inline constexpr TilePictureSet kTwoPlayerTiles{
    .normal = "game_mjd_bg1.png",
    .normalHu = "game_mjd_bg3.png",
    .stand = "game_mjx_bg2.png",
    .player = "game_mjx_bg1.png",
    .onDesk = "game_mjz_bg1.png",
    .standBack = "game_mjx_bg3.png",
    .playerBack = "game_mjx_bg4.png",
    .onDeskBack = "game_mjz_bg3.png",
    .normalBackFP = "game_mjd_fp.png",
    .choice = "game_mjd_bg4.png",
    .playerLight = "game_mjx_bg_light.png",
};

// What a view draws for one tile. An empty face means the body alone; `faceDown` means the family shows its back
// (the body then names the back picture); `scale` is the scale of the body.
struct TilePicture {
    std::string body;
    std::string face;
    float faceY = 0;
    float scale = 1;
    bool faceDown = false;
};

// The backs that are not a face-up family's code-0 picture.
enum class TileBack { Normal, NormalFP, Stand, Player, OnDesk };

struct MJTilePictures {
    // The picture of a tile code in a family. Code 0 gives the back in the stand, player and desk families and the
    // body alone in the two large ones; flowers have no face in the stand and desk families; any code outside the
    // tile ranges leaves the body without a face.
    static TilePicture cardPicture(TileFamily family, std::uint8_t code, const TilePictureSet& set = kTwoPlayerTiles);
    static TilePicture backPicture(TileBack back, const TilePictureSet& set = kTwoPlayerTiles);
    // The face frame of a code in a family ("" when the code has none there).
    static std::string faceFrame(TileFamily family, std::uint8_t code);
};

} // namespace hall::mahjong
