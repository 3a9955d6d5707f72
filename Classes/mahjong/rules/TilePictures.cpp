// Which body and face show a tile in each family.
#include "mahjong/rules/TilePictures.h"
#include "utils/text/Printed.h"

#include <cstdio>

namespace hall::mahjong {

namespace {

// The two name patterns differ in padding: characters take two digits, so face 3 becomes 03, while
// the other faces are already two digits long. Each pattern takes exactly one integer.
struct FamilyLook {
    const char* characterFaces; // faces 01-09
    const char* otherFaces;     // faces 10-24: winds, dragons, flowers
    float faceY;
    bool drawsFlowers;
    bool zeroIsBack;
};

// A new family needs a case here and in bodyOf; without one it falls to the last return and looks
// like Normal.
FamilyLook lookOf(TileFamily family) {
    switch (family) {
    case TileFamily::Normal:
        return {"game_mjd__%02d.png", "game_mjd__%d.png", 4, true, false};
    case TileFamily::NormalHu:
        return {"game_mjd__%02d.png", "game_mjd__%d.png", 19, true, false};
    case TileFamily::Stand:
        return {"game_mjx__%02d.png", "game_mjx__%d.png", 10, false, true};
    case TileFamily::Player:
        return {"game_mjx__%02d.png", "game_mjx__%d.png", 2, true, true};
    case TileFamily::OnDesk:
        return {"game_mjz__%02d.png", "game_mjz__%d.png", 12, false, true};
    }
    return {"game_mjd__%02d.png", "game_mjd__%d.png", 4, true, false};
}

// Returns the set's own pointer; cardPicture copies the text into the picture's string.
const char* bodyOf(TileFamily family, const TilePictureSet& set) {
    switch (family) {
    case TileFamily::Normal:
        return set.normal;
    case TileFamily::NormalHu:
        return set.normalHu;
    case TileFamily::Stand:
        return set.stand;
    case TileFamily::Player:
        return set.player;
    case TileFamily::OnDesk:
        return set.onDesk;
    }
    return set.normal;
}

// The face number of a code: characters keep their code (1-9), winds and dragons code - 7 (10-16), flowers
// code - 16 (17-24); 0 for anything else.
int faceNumber(std::uint8_t code) {
    // The three ranges join into 1-24 without gap or overlap: 0x09 gives 9, 0x11 (17) gives 10,
    // 0x17 (23) gives 16, 0x21 (33) gives 17 and 0x28 (40) gives 24.
    if (code >= 0x01 && code <= 0x09) return code;
    if (code >= 0x11 && code <= 0x17) return code - 7;
    if (code >= 0x21 && code <= 0x28) return code - 16;
    return 0;
}

} // namespace

std::string MJTilePictures::faceFrame(TileFamily family, std::uint8_t code) {
    const FamilyLook look = lookOf(family);
    const int number = faceNumber(code);
    // Numbers from 17 up are flowers. An empty name tells the caller to draw no face, so no frame
    // name is ever formed for a code without one.
    if (number == 0 || (number >= 17 && !look.drawsFlowers)) return {};
    return printed(number < 10 ? look.characterFaces : look.otherFaces, number);
}

TilePicture MJTilePictures::cardPicture(TileFamily family, std::uint8_t code, const TilePictureSet& set) {
    const FamilyLook look = lookOf(family);
    // In Normal and NormalHu code 0 passes this test and ends below with a body and an empty face,
    // and faceDown stays false.
    if (code == 0 && look.zeroIsBack) {
        // Only Stand, Player and OnDesk have zeroIsBack set, so the final branch can only mean
        // OnDesk. Another family given that flag would need its own branch here.
        const TileBack back = family == TileFamily::Stand    ? TileBack::Stand
                              : family == TileFamily::Player ? TileBack::Player
                                                             : TileBack::OnDesk;
        return backPicture(back, set);
    }
    // The face height is filled in even when the face is empty, so a view should test the face
    // name, not the height.
    return {.body = bodyOf(family, set), .face = faceFrame(family, code), .faceY = look.faceY};
}

// Backs leave the face empty and, apart from the enlarged one, keep the default scale of 1.
TilePicture MJTilePictures::backPicture(TileBack back, const TilePictureSet& set) {
    switch (back) {
    case TileBack::Normal:
        // The large back has no picture of its own: it is the small lying back enlarged, so
        // changing standBack in a set changes both.
        return {.body = set.standBack, .scale = 1.92f, .faceDown = true};
    case TileBack::NormalFP:
        return {.body = set.normalBackFP, .faceDown = true};
    case TileBack::Stand:
        return {.body = set.standBack, .faceDown = true};
    case TileBack::Player:
        return {.body = set.playerBack, .faceDown = true};
    case TileBack::OnDesk:
        return {.body = set.onDeskBack, .faceDown = true};
    }
    return {.body = set.standBack, .faceDown = true};
}

} // namespace hall::mahjong
