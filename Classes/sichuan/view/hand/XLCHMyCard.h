// One tile of my hand at the Sichuan table: the tables' own-hand tile on the table's upright tile picture, its grey
// overlay covering the tile's 49 x 77, the ready-hand arrow over a tile whose discard keeps my hand ready, the
// after-win look and the drop of a drawn tile.
#pragma once

#include "table/mahjong/hand/HandTile.h"
#include "table/mahjong/view/TileArt.h"

namespace hall::sichuan {

class XLCHMyCard : public mjtable::HandTile {
public:
    enum class Tag : int { Face = mjtable::kFaceTag, Grey = kGreyTag, TingArrow = 9 };
    static constexpr float kWidth = 49, kHeight = 77; // what the grey covers
    static constexpr int kFaceZ = 4;

    // A tile of the hand; no face for a code that is no tile.
    static eng::RefPtr<XLCHMyCard> create(int tile) { return eng::make<XLCHMyCard>(tile); }
    using table::TileSprite::init;
    bool init(int tile);

    eng::Sprite* getCardTxt() const { return getChildByTag<eng::Sprite>(static_cast<int>(Tag::Face)); }
    // The drawn tile falls from 100 above, tilted, and rights itself.
    void catchShake() override;
    // The look of a hand whose owner has won: untouchable, unselected, fully covered.
    void setTingMode();
    // Shows or hides the ready-hand arrow.
    void setSelTingFlag(bool on);
    static void nodeClear(eng::Node* node) {
        if (node) node->removeFromParent();
    }
};

} // namespace hall::sichuan
