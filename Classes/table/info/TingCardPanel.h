// The panel over a ready hand that lists the tiles it waits for: each tile's picture with its fan value (or the
// number a table gives it) and how many of it are still unseen, greyed when none is left, in a frame whose pointer
// stands over the tile or the place the hand asked for. The frame keeps inside the table's width where it can.
// The two-player and the Sichuan tables give their own tile pictures.
#pragma once

#include <eng/scene/Node.h>
#include <eng/sprite/Sprite.h>

#include <vector>

namespace hall::table {

class TingCardPanel : public eng::Node {
public:
    // Sizes of the frame: one tile fills 165, each further tile adds a cell of 112.
    static constexpr float kFirstWidth = 165, kCellWidth = 112, kHeight = 64;
    // The frame keeps this far from the left and within this right edge of the table.
    static constexpr float kLeftLimit = 6, kRightLimit = 784;
    enum class Tag : int { Frame = 6, Pointer = 7 };

    struct WinningTile {
        eng::RefPtr<eng::Sprite> picture; // the tile, laid in the frame
        long number = 0;                  // the fan total
        int remaining = 0;                // copies still unseen
    };
    // Where a table shows no fan values, each cell has the unseen count alone, a line higher.
    enum class Lines { FansAndCount, CountOnly };

    // Width of the frame for n tiles.
    static float widthFor(int count);
    // Left edge of a frame of that width aimed at x: the left limit is tested first, so a frame wider than the
    // table starts at the left limit while its middle is left of the table's.
    static float leftFor(float x, float width);

    static eng::RefPtr<TingCardPanel> create(std::vector<WinningTile> tiles, eng::Vec2 point,
                                             Lines lines = Lines::FansAndCount) {
        return eng::make<TingCardPanel>(std::move(tiles), point, lines);
    }
    bool init() override { return false; }
    bool init(std::vector<WinningTile> tiles, eng::Vec2 point, Lines lines = Lines::FansAndCount);

    eng::Node* frame() const { return getChildByTag(Tag::Frame); }
    float frameLeft() const { return left_; }
    void clear() { removeFromParent(); }

private:
    void addTile(eng::Node& frame, int index, WinningTile& tile, Lines lines);

    float left_ = 0;
};

} // namespace hall::table
