// The rows the money dialogs of the game tables write their numbers in: pieces (digits of a character-map font,
// pictures) set side by side, each anchored at its left middle where the one before it ends, vertically centred in
// the row's box; and the in-table shop's amount text, written in full below ten thousand and in ten-thousands from
// there.
#pragma once

#include <eng/scene/Node.h>

#include <cstdint>
#include <string>
#include <vector>

namespace hall::table {

// A character-map font: its picture, cell size and first character.
struct DigitFont {
    std::string picture;
    int cellWidth = 0;
    int cellHeight = 0;
    char32_t first = U'0';
};

// One piece of a row: a node, and the room before it.
struct RowPiece {
    eng::RefPtr<eng::Node> node;
    float gapBefore = 0;
};

// The row's box is the pieces' total width by `height` (by the tallest piece when height is 0).
eng::RefPtr<eng::Node> makeRow(const std::vector<RowPiece>& pieces, float height = 0);

eng::RefPtr<eng::Node> digits(const std::string& text, const DigitFont& font);
// A picture of a loaded sheet, or null.
eng::RefPtr<eng::Node> picture(const std::string& frame, bool flippedX = false);

// The amount text of a gold offer: below 10,000 the amount in full and the suffix picture (when named); from 10,000
// the amount / 10,000 at the art's scale (0.93 at the mahjong tables), the ten-thousand picture and the suffix
// picture. The box is the row's width by the number's height (below 10,000) or the ten-thousand picture's (from
// 10,000).
inline constexpr float kTenThousandScale = 0.93f;
struct AmountArt {
    DigitFont font;
    std::string tenThousand;
    std::string suffix;
    float tenThousandScale = kTenThousandScale;
};
inline constexpr std::int64_t kTenThousand = 10000;
eng::RefPtr<eng::Node> shopGoldNameText(std::int64_t amount, const AmountArt& art);

} // namespace hall::table
