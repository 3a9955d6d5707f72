// The ready hand's winning-tiles panel: its size and place, and one cell for each tile.
#include "table/info/TingCardPanel.h"

#include <algorithm>
#include <string>

#include "utils/ui/MyPixoUtils.h"

namespace hall::table {

namespace {
// Builds the panel once, in init: the frame's width follows from the number of tiles, its left
// edge from the point it belongs to, and addTile then fills one cell per tile. Cells, title and
// numbers are placed in the frame's coordinates and so move with it, while the pointer belongs to
// the panel node.
const char* const kFrame = "game_hp_02.png";
const char* const kPointer = "game_hp_01.png";
const char* const kTitle = "game_hp_03.png";
const char* const kShade = "game_mjz_bg2.png";
const eng::Rect kFrameInsets{8, 0, 8, 64};
constexpr eng::Vec2 kTitleAt{10, 18};
constexpr float kPointerLift = 2;
// A cell: the tile's left edge, the numbers' right edge and their captions' left edge, from the cell's start.
constexpr float kTileX = 66, kNumberRight = 130, kCaptionLeft = 132;
// The lone count's height is the midpoint of the two lines, (35 + 11) / 2 = 23.
constexpr float kTileY = 32, kFanY = 35, kCountY = 11, kCountAloneY = 23;
constexpr int kDigitWidth = 12, kDigitHeight = 17;

// The font and the two captions of a cell: bright while some of the tile is left, grey when none is.
struct CellLook {
    const char* font;
    const char* fanUnit;
    const char* countUnit;
};
constexpr CellLook kLeft{"fonts/game_hp_txt_06.png", "game_hp_txt_03.png", "game_hp_txt_04.png"};
constexpr CellLook kNoneLeft{"fonts/game_hp_txt_05.png", "game_hp_txt_01.png", "game_hp_txt_02.png"};
} // namespace

// The first cell has its own width and every further tile adds one kCellWidth, so three tiles take
// kFirstWidth + 2 * kCellWidth. An empty list still gets the width of one tile.
float TingCardPanel::widthFor(int count) { return count <= 1 ? kFirstWidth : kCellWidth * (count - 1) + kFirstWidth; }

// Centres the panel on `x` and pushes it back inside when an edge passes a limit; the left limit
// is tested first.
float TingCardPanel::leftFor(float x, float width) {
    const float left = x - width / 2;
    if (left < kLeftLimit) return kLeftLimit;
    if (x + width / 2 > kRightLimit) return kRightLimit - width;
    return left;
}

bool TingCardPanel::init(std::vector<WinningTile> tiles, eng::Vec2 point, Lines lines) {
    if (!eng::Node::init()) return false;
    const int count = static_cast<int>(tiles.size());
    const float width = widthFor(count);
    left_ = leftFor(point.x, width);
    eng::RefPtr<eng::Scale9Sprite> frame = MyPixoUtils::add9ImageWithFrameName(
        this, kFrame, {left_, point.y}, {width, kHeight}, kFrameInsets, {0, 0}, 0, static_cast<int>(Tag::Frame));
    // The frame is the parent of everything but the pointer, so without it init fails.
    if (!frame) return false;
    // Uses the point itself and not the panel's left edge, so it still marks the right spot after
    // the panel was pushed sideways.
    MyPixoUtils::addImageWithFrameName(this, kPointer, {point.x, point.y + kPointerLift}, {0.5f, 1}, 1,
                                       static_cast<int>(Tag::Pointer));
    MyPixoUtils::addImageWithFrameName(frame.get(), kTitle, kTitleAt, {0, 0}, 0, -1);
    for (int i = 0; i < count; ++i) addTile(*frame, i, tiles[static_cast<std::size_t>(i)], lines);
    return true;
}

void TingCardPanel::addTile(eng::Node& frame, int index, WinningTile& tile, Lines lines) {
    // Cell starts are one kCellWidth apart, so the third tile's picture begins at 2 * kCellWidth +
    // 66.
    const float cell = kCellWidth * static_cast<float>(index);
    const bool noneLeft = tile.remaining <= 0;
    if (tile.picture) {
        tile.picture->setAnchorPoint({0, 0.5f});
        tile.picture->setPosition(cell + kTileX, kTileY);
        // The shade is the tile picture's child, so it covers that tile alone. A tile without a
        // picture still gets its numbers.
        if (noneLeft) MyPixoUtils::addImageWithFrameName(tile.picture.get(), kShade, {0, 0}, {0, 0}, 1, -1);
        frame.addChild(tile.picture, 2);
    }
    const CellLook& look = noneLeft ? kNoneLeft : kLeft;
    const auto addLine = [&](long value, const char* unit, float y) {
        // Anchored at its right edge, so longer numbers grow to the left and the caption stays 2
        // beyond them.
        MyPixoUtils::addLabelAtlas(&frame, std::to_string(value), look.font, kDigitWidth, kDigitHeight, U'0',
                                   {cell + kNumberRight, y}, {1, 0}, 3, -1);
        MyPixoUtils::addImageWithFrameName(&frame, unit, {cell + kCaptionLeft, y}, {0, 0}, 3, -1);
    };
    if (lines == Lines::CountOnly) {
        addLine(tile.remaining, look.countUnit, kCountAloneY);
        return;
    }
    addLine(tile.number, look.fanUnit, kFanY);
    addLine(tile.remaining, look.countUnit, kCountY);
}

} // namespace hall::table
