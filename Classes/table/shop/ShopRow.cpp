// Rows of digits and pictures, and the shop's amount text.
#include "table/shop/ShopRow.h"

#include <eng/sprite/Sprite.h>
#include <eng/text/AtlasLabel.h>

#include <algorithm>

namespace hall::table {

namespace {

// A piece's size as it shows, its scale included.
eng::Size shownSize(const eng::Node& node) {
    const eng::Size size = node.getContentSize();
    return {size.width * node.getScaleX(), size.height * node.getScaleY()};
}

} // namespace

// Works in two passes, because the box's height must be known before a piece can be centred in it:
// the first adds up widths and finds the tallest piece, the second places and attaches. A null
// piece is skipped in both, along with its gap, so a missing picture leaves no hole. A piece 32
// wide followed by one 20 wide with a gap of 5 gives a row 57 wide, the second piece starting at x
// 37.
eng::RefPtr<eng::Node> makeRow(const std::vector<RowPiece>& pieces, float height) {
    eng::RefPtr<eng::Node> row = eng::Node::create();
    float width = 0, tallest = 0;
    for (const RowPiece& piece : pieces) {
        if (!piece.node) continue;
        width += piece.gapBefore + shownSize(*piece.node).width;
        tallest = std::max(tallest, shownSize(*piece.node).height);
    }
    const float boxHeight = height > 0 ? height : tallest;
    float x = 0;
    for (const RowPiece& piece : pieces) {
        if (!piece.node) continue;
        x += piece.gapBefore;
        piece.node->setAnchorPoint({0, 0.5f});
        piece.node->setPosition(x, boxHeight / 2);
        x += shownSize(*piece.node).width;
        row->addChild(piece.node);
    }
    row->setContentSize({width, boxHeight});
    return row;
}

eng::RefPtr<eng::Node> digits(const std::string& text, const DigitFont& font) {
    return eng::AtlasLabel::create(text, font.picture, font.cellWidth, font.cellHeight, font.first);
}

eng::RefPtr<eng::Node> picture(const std::string& frame, bool flippedX) {
    eng::RefPtr<eng::Sprite> sprite = eng::Sprite::createWithSpriteFrameName(frame);
    if (sprite && flippedX) sprite->setFlippedX(true);
    return sprite;
}

// Integer division drops the remainder, so 25,999 shows as 2 and the ten-thousand picture, while
// 9,999 is written in full.
eng::RefPtr<eng::Node> shopGoldNameText(std::int64_t amount, const AmountArt& art) {
    std::vector<RowPiece> pieces;
    float height = 0;
    if (amount < kTenThousand) {
        eng::RefPtr<eng::Node> number = digits(std::to_string(amount), art.font);
        if (number) height = number->getContentSize().height;
        pieces.push_back({number});
    } else {
        eng::RefPtr<eng::Node> number = digits(std::to_string(amount / kTenThousand), art.font);
        if (number) number->setScale(art.tenThousandScale);
        eng::RefPtr<eng::Node> wan = picture(art.tenThousand);
        // The number's height is not used here. If the picture is null, height stays 0 and makeRow
        // falls back to the tallest piece.
        if (wan) height = wan->getContentSize().height;
        pieces.push_back({number});
        pieces.push_back({wan});
    }
    if (!art.suffix.empty()) pieces.push_back({picture(art.suffix)});
    return makeRow(pieces, height);
}

} // namespace hall::table
