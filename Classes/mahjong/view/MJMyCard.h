// One tile of my hand (the tables' own-hand tile with the two-player pictures, the egg of the block prop and the
// ready mark) and the row of my exposed melds at the left of the hand.
#pragma once

#include <eng/scene/Node.h>

#include "mahjong/protocol/Shapes.h"
#include "mahjong/view/MJCardStand.h"
#include "mahjong/view/MJTileArt.h"
#include "table/mahjong/hand/HandTile.h"
#include "table/mahjong/hand/OwnMeldRow.h"

namespace hall::mahjong {

class MJMyCard : public mjtable::HandTile {
public:
    enum class Tag : int { Egg = 5, Grey = kGreyTag, TingMark = 8 };
    static constexpr float kWidth = 52, kHeight = 78;

    static eng::RefPtr<MJMyCard> create(int tile, bool drawn = false, const TilePictureSet& set = kTwoPlayerTiles) {
        return eng::make<MJMyCard>(tile, drawn, &set);
    }
    using table::TileSprite::init;
    bool init(int tile, bool drawn, const TilePictureSet* set);

    // The drawn tile's drop: from 80 above, down with a small bounce.
    void catchShake() override;
    // The ready look: untouchable, unselected, the ready mark for a second, then dimmed.
    void setTingMode();
    void setEggCover(bool on, int seconds, bool startHidden);
};

// The row of my exposed melds: small tiles, faces shown, left to right from its left position.
class MJMyCardStand : public mjtable::OwnMeldRow<MJCardStand, StandType::kPeng>, public TileSetUser {
public:
    static constexpr float kGap = 6;
    static eng::RefPtr<MJMyCardStand> create() { return eng::make<MJMyCardStand>(); }

    void addStand(int style, std::uint8_t tile, bool show);
    void addStand(const tagWeaveItem& item, bool show);
    void standJiaGang(std::uint8_t tile, bool show);
    // Rebuilt from the hand model's melds of view 0, shown.
    void updateAllStand(const WeaveRow& melds, int count);

private:
    void place(const eng::RefPtr<MJCardStand>& stand, bool show);
};

} // namespace hall::mahjong
