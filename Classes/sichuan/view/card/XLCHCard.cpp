// The Sichuan tile pictures as placements: frames per view and position, face placements by formula.
#include "sichuan/view/card/XLCHCard.h"

#include <eng/sprite/SpriteFrame.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "utils/text/Printed.h"

namespace hall::sichuan {

using mjtable::FacePlacement;
using mjtable::FaceSize;
using mjtable::TilePlacement;

namespace {

// The index's place along a won row: 0-3, whatever its sign.
int huPlace(int index) { return ((index % XLCHCard::kHuPlaces) + XLCHCard::kHuPlaces) % XLCHCard::kHuPlaces; }
// Meld slots and positions are clamped, where won places wrap: slot 5 becomes 3 and slot -1
// becomes 0. The numbers go straight into frame names, so this keeps them to pictures that exist.
int comboSlot(int slot) { return std::clamp(slot, 0, XLCHCard::kComboSlots - 1); }
int comboPosition(int position) { return std::clamp(position, 0, XLCHCard::kComboPositions - 1); }

// An empty face name gives the picture by itself, as needed for backs and shades.
eng::RefPtr<eng::Sprite> frameAlone(const std::string& frame) {
    return mjtable::buildTile(TilePlacement{.frame = frame}, std::string());
}

// The face is looked up through faceOf with the size the placement names, so a placement alone
// decides between big and small faces.
eng::RefPtr<eng::Sprite> build(const TilePlacement& placement, std::uint8_t tile) {
    return mjtable::buildTile(placement, tile, &XLCHCard::faceOf);
}

// A side seat's tile lying across the view: the face turned a quarter towards the seat, centred on the picture's
// face band (the band is on the right of the pictures as drawn, on the left once mirrored).
FacePlacement sideFace(int view, float skewY, eng::Vec2 at, eng::Vec2 scale) {
    // With the anchor at the face's middle, the quarter turn pivots there and the given point
    // stays the face's centre. View 1 turns by -90 degrees and any other view by 90, so callers
    // pass only the side views.
    return {.size = FaceSize::Small,
            .anchor = {0.5f, 0.5f},
            .at = at,
            .scale = scale,
            .skew = {0, skewY},
            .rotation = view == 1 ? -90.f : 90.f};
}

// The side seats' won tiles have pictures of their own for both sides, the face band on the right.
constexpr eng::Vec2 kSideHuFace{24, 14};

// The side seats use one picture for every slot and position, so both numbers are ignored there.
// The left seat mirrors the right one's picture, and its face moves from x 22.5 to 13.5 with the
// opposite skew.
TilePlacement otherCombo(int view, int slot, int position) {
    if (view != 2) {
        const bool left = view == 3;
        return {.frame = "four_mj_1_com_a00.png",
                .backFrame = "four_mj_1_com_b00.png",
                .mirror = left,
                .face =
                    left ? sideFace(3, -15, {13.5f, 13}, {0.72f, 0.9f}) : sideFace(1, 15, {22.5f, 13}, {0.72f, 0.9f})};
    }
    const int s = comboSlot(slot), p = comboPosition(position);
    // Counts the tiles along the row, three to a slot, from 0 to 11. Slot 1, position 2 gives 5: x
    // is 17 - 3 = 14 and the skew 7.5 - 12 = -4.5.
    const float k = static_cast<float>(p + 3 * s);
    // The row follows two lines, one for slots 0 and 1 and one for slots 2 and 3. Slot 2, position
    // 0 has k = 6 and starts the second: x is 13 - 1.2 = 11.8 and the skew 9 - 10.5 = -1.5.
    const bool near = s <= 1;
    return {.frame = printed("four_mj_2_com_a%d%d.png", s, p),
            .backFrame = printed("four_mj_2_com_b%d%d.png", s, p),
            .face = {.size = FaceSize::Small,
                     .at = {near ? 17 - 0.6f * k : 13 - 0.2f * k, 11},
                     .scale = {0.72f, 0.5f},
                     .skew = {near ? 1.5f * k - 12 : 1.5f * k - 10.5f, 0}}};
}

// The view goes into the frame name and each side has its own pictures, so nothing is mirrored
// here. Any view other than 1 and 2 is placed as the left seat.
TilePlacement otherHu(int view, int index) {
    const int m = huPlace(index);
    const bool odd = m % 2 == 1;
    TilePlacement placement{.frame = printed("four_mj_%d_hu_a%d.png", view, m)};
    if (view == 1) {
        placement.face =
            odd ? sideFace(1, 11, kSideHuFace, {0.51f, 0.68f}) : sideFace(1, 11, kSideHuFace, {0.53f, 0.7f});
    } else if (view == 2) {
        // Two things vary separately: odd places shift and lean a little more, and places 2 and 3
        // are drawn smaller. Index 5 wraps to place 1, giving x 11.2, scale 0.76 by 0.52 and skew
        // 11.5.
        placement.face = {.size = FaceSize::Small,
                          .at = {odd ? 11.2f : 11, 11},
                          .scale = m <= 1 ? eng::Vec2(0.76f, 0.52f) : eng::Vec2(0.74f, 0.5f),
                          .skew = {10 + 1.5f * static_cast<float>(m % 2), 0}};
    } else {
        placement.face =
            m == 2 ? sideFace(3, -11, kSideHuFace, {0.94f, 0.98f}) : sideFace(3, -11, kSideHuFace, {0.96f, 1});
    }
    return placement;
}

} // namespace

// The code is turned into the rules' picture name first and only then swapped for the sheet's
// copy, so the rules need not know about this table's sheet.
std::string XLCHCard::faceOf(FaceSize size, std::uint8_t code) {
    return sheetCopyOf(size == FaceSize::Big ? getCardBigStringByData(code) : getCardMinStringByData(code));
}

std::string XLCHCard::sheetCopyOf(const std::string& picture) {
    // A leading part of the two-player name and what it becomes in the table's sheet.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kCopies{{
        {"game_mjd__", "four_mj_b"},
        {"game_mjz__", "four_mj_m"},
        {"game_mjd_bg2.png", "four_mj_my_hand_bg2.png"},
        {"xlch_cf_05.png", "four_mj_cf_05.png"},
        {"xlch_turnover_other_04.png", "four_mj_turnover_other_04.png"},
    }};
    // Only the matched beginning is replaced: "game_mjd__05.png" becomes "four_mj_b05.png". No
    // entry is the beginning of another, so at most one can match and the search ends there even
    // when the copy is not loaded. The cache is asked on every call, so the answer can change as
    // sheets are loaded or freed; do not keep it across such a change.
    for (const auto& [from, to] : kCopies) {
        if (!picture.starts_with(from)) continue;
        std::string copy = std::string(to) + picture.substr(from.size());
        if (eng::SpriteFrameCache::instance().getSpriteFrameByName(copy)) return copy;
        break;
    }
    return picture;
}

TilePlacement XLCHCard::normalPlacement() {
    return {.frame = "four_mj_my_hand.png",
            .face = {.size = FaceSize::Big, .at = {0, 5}, .widthShare = 0.5f, .scale = {0.97f, 0.97f}, .z = 0}};
}

TilePlacement XLCHCard::tingPlacement() {
    return {.frame = "game_mjz_bg1.png", .face = {.size = FaceSize::Small, .at = {0, 12}, .widthShare = 0.5f, .z = 0}};
}

// The tiles of the first three slots are counted in one run: slot 1, position 2 gives j = 5, so x
// is 19 - 1 = 18 and the skew 12 - 7.5 = 4.5. The fourth slot counts from its own first tile, so
// its position 2 has x 20 and skew -3.
TilePlacement XLCHCard::comboPlacement(int slot, int position) {
    const int s = comboSlot(slot), p = comboPosition(position);
    const float j = static_cast<float>(p + 3 * s);
    const bool row = s <= 2; // the first three slots lean along one line, the fourth stands by itself
    return {.frame = printed("four_mj_0_com_a%d%d.png", s, p),
            .backFrame = printed("four_mj_0_com_b%d%d.png", s, p),
            .face = {.size = FaceSize::Big,
                     .at = {row ? 19 - 0.2f * j : 19 + 0.5f * static_cast<float>(p), 18},
                     .scale = {0.68f, 0.56f},
                     .skew = {row ? 12 - 1.5f * j : -1.5f * static_cast<float>(p), 0}}};
}

// Index 6 wraps to place 2: even, so x is 23.2 and the skew -10, and in the farther pair, so y is
// 13 and the scale 0.63 by 0.48.
TilePlacement XLCHCard::normalHuPlacement(int index) {
    const int m = huPlace(index);
    const bool near = m <= 1, odd = m % 2 == 1;
    return {.frame = printed("four_mj_0_hu_a%d.png", m),
            .face = {.size = FaceSize::Big,
                     .at = {odd ? 24.2f : 23.2f, near ? 16.f : 13.f},
                     .scale = near ? eng::Vec2(0.65f, 0.5f) : eng::Vec2(0.63f, 0.48f),
                     .skew = {odd ? -10.5f : -10.f, 0}}};
}

TilePlacement XLCHCard::otherComboPlacement(int view, int slot, int position) {
    return otherCombo(view, slot, position);
}
TilePlacement XLCHCard::otherHuPlacement(int view, int index) { return otherHu(view, index); }

eng::RefPtr<eng::Sprite> XLCHCard::getCardNormal(std::uint8_t tile) { return build(normalPlacement(), tile); }
eng::RefPtr<eng::Sprite> XLCHCard::getTingCard(std::uint8_t tile) { return build(tingPlacement(), tile); }
eng::RefPtr<eng::Sprite> XLCHCard::getMyCardBackFP() { return frameAlone("turnover_my_00.png"); }

eng::RefPtr<eng::Sprite> XLCHCard::getComboCard(int slot, int position, std::uint8_t tile) {
    return build(comboPlacement(slot, position), tile);
}
// The shade's slot and position are clamped just as the tile's are, so both name the same place
// even for numbers out of range.
eng::RefPtr<eng::Sprite> XLCHCard::getComboCardZZ(int slot, int position) {
    return frameAlone(printed("four_mj_0_com_c%d%d.png", comboSlot(slot), comboPosition(position)));
}
eng::RefPtr<eng::Sprite> XLCHCard::getComboCardZZPlayer2(int slot, int position) {
    return frameAlone(printed("four_mj_2_com_c%d%d.png", comboSlot(slot), comboPosition(position)));
}
eng::RefPtr<eng::Sprite> XLCHCard::getCardNormalHu(int index, std::uint8_t tile) {
    return build(normalHuPlacement(index), tile);
}

// The slot and position passed as 0 have no effect, since a side seat's meld tiles all look alike;
// the same holds for the left seat.
eng::RefPtr<eng::Sprite> XLCHCard::getOtherPlayer1ComboCard(std::uint8_t tile) {
    return build(otherCombo(1, 0, 0), tile);
}
eng::RefPtr<eng::Sprite> XLCHCard::getOtherPlayer2ComboCard(int slot, int position, std::uint8_t tile) {
    return build(otherCombo(2, slot, position), tile);
}
eng::RefPtr<eng::Sprite> XLCHCard::getOtherPlayer3ComboCard(std::uint8_t tile) {
    return build(otherCombo(3, 0, 0), tile);
}
eng::RefPtr<eng::Sprite> XLCHCard::getOtherPlayer1HuCard(int index, std::uint8_t tile) {
    return build(otherHu(1, index), tile);
}
eng::RefPtr<eng::Sprite> XLCHCard::getOtherPlayer2HuCard(int index, std::uint8_t tile) {
    return build(otherHu(2, index), tile);
}
eng::RefPtr<eng::Sprite> XLCHCard::getOtherPlayer3HuCard(int index, std::uint8_t tile) {
    return build(otherHu(3, index), tile);
}

// The left seat shows the right seat's back mirrored. My own view 0 falls to the default, whose
// empty frame tells the caller there is nothing to draw.
TilePlacement XLCHCard::otherHandPlacement(int view) {
    switch (view) {
    case 1:
        return {.frame = sheetCopyOf("xlch_cf_05.png")};
    case 2:
        return {.frame = sheetCopyOf("xlch_turnover_other_04.png")};
    case 3:
        return {.frame = sheetCopyOf("xlch_cf_05.png"), .mirror = true};
    default:
        return {};
    }
}

// The empty frame must be caught before the builder is called; it becomes a null sprite, which
// callers have to test for.
eng::RefPtr<eng::Sprite> XLCHCard::getOtherPlayerHandCard(int view) {
    const TilePlacement placement = otherHandPlacement(view);
    return placement.frame.empty() ? nullptr : mjtable::buildTile(placement, std::string());
}

eng::RefPtr<eng::Sprite> XLCHCard::getOtherPlayerSwapCard() { return frameAlone("four_mj_1_swap_0.png"); }

// The result lies between 0 and 2^31 - 1, so a caller can take a remainder without meeting a
// negative number. The generator's state is shared by the whole process.
long XLCHCard::GetRandValue() { return lrand48(); }

} // namespace hall::sichuan
