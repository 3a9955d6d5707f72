// The Sichuan table's tile pictures: every place of the four-seat table that draws a tile builds it here. The table
// is drawn in a fixed perspective, so a tile has a different base in each seat's view and often per position within
// a view, with the face laid over it by its own placement; each builder is a table or formula of placements on the
// mahjong tables' one tile builder. The class is never instantiated: it adds the builders to the tile rules.
#pragma once

#include <eng/sprite/Sprite.h>

#include <cstdint>
#include <string>

#include "sichuan/rules/XLCHCardRules.h"
#include "table/mahjong/view/TileArt.h"

namespace hall::sichuan {

struct XLCHCard : XLCHCardRules {
    XLCHCard() = delete;

    // The meld slots and positions that have pictures; a slot past the last is drawn as the last.
    static constexpr int kComboSlots = 4;
    static constexpr int kComboPositions = 3;
    // The won-tile places that repeat along a won row.
    static constexpr int kHuPlaces = 4;

    // The face of a tile in a size (the big or small face names of the rules, or their copies in the table's tile
    // sheet); empty for a code that is no tile.
    static std::string faceOf(mjtable::FaceSize size, std::uint8_t code);
    // The table's tile sheet "four_mj" holds copies of the two-player pictures its tiles borrow (the characters'
    // faces "game_mjd__NN.png" as "four_mj_bNN.png", "game_mjz__NN.png" as "four_mj_mNN.png", the grey
    // "game_mjd_bg2.png" as "four_mj_my_hand_bg2.png") and of the opponents' standing backs from the tiles' rising
    // animation ("xlch_cf_05.png" as "four_mj_cf_05.png", "xlch_turnover_other_04.png" as
    // "four_mj_turnover_other_04.png"), so that a tile's body and face come from one texture and a row of tiles, or
    // a seat's standing tiles and melds, is one draw. The copy's name when the loaded sheets have it, else the
    // picture's own name.
    static std::string sheetCopyOf(const std::string& picture);

    // The placements behind the builders below.
    static mjtable::TilePlacement normalPlacement();
    static mjtable::TilePlacement tingPlacement();
    static mjtable::TilePlacement comboPlacement(int slot, int position);
    static mjtable::TilePlacement normalHuPlacement(int index);
    static mjtable::TilePlacement otherComboPlacement(int view, int slot, int position);
    static mjtable::TilePlacement otherHuPlacement(int view, int index);
    // The standing back of an opponent's view (1-3; an empty frame for any other view).
    static mjtable::TilePlacement otherHandPlacement(int view);

    // An upright own tile.
    static eng::RefPtr<eng::Sprite> getCardNormal(std::uint8_t tile);
    // A small upright tile of the hint lists.
    static eng::RefPtr<eng::Sprite> getTingCard(std::uint8_t tile);
    // An own tile face down.
    static eng::RefPtr<eng::Sprite> getMyCardBackFP();
    // A tile of my meld row at a slot (0 leftmost) and position (0-2); tile 0 is its back.
    static eng::RefPtr<eng::Sprite> getComboCard(int slot, int position, std::uint8_t tile);
    // The shades laid over a meld tile of mine and of the opposite seat, the highlight of a same tile.
    static eng::RefPtr<eng::Sprite> getComboCardZZ(int slot, int position);
    static eng::RefPtr<eng::Sprite> getComboCardZZPlayer2(int slot, int position);
    // A tile of my won row; the place repeats every four tiles.
    static eng::RefPtr<eng::Sprite> getCardNormalHu(int index, std::uint8_t tile);
    // Meld tiles of the right, opposite and left seats; tile 0 is a back.
    static eng::RefPtr<eng::Sprite> getOtherPlayer1ComboCard(std::uint8_t tile);
    static eng::RefPtr<eng::Sprite> getOtherPlayer2ComboCard(int slot, int position, std::uint8_t tile);
    static eng::RefPtr<eng::Sprite> getOtherPlayer3ComboCard(std::uint8_t tile);
    // Won tiles of the right, opposite and left seats.
    static eng::RefPtr<eng::Sprite> getOtherPlayer1HuCard(int index, std::uint8_t tile);
    static eng::RefPtr<eng::Sprite> getOtherPlayer2HuCard(int index, std::uint8_t tile);
    static eng::RefPtr<eng::Sprite> getOtherPlayer3HuCard(int index, std::uint8_t tile);
    // The standing back of an opponent's hand tile in view 1, 2 or 3; null for any other view.
    static eng::RefPtr<eng::Sprite> getOtherPlayerHandCard(int view);
    // A side seat's tile on its way in the swap.
    static eng::RefPtr<eng::Sprite> getOtherPlayerSwapCard();
    // One draw of the C library's 48-bit generator.
    static long GetRandValue();
};

} // namespace hall::sichuan
