// The meld view: tiles by style, small or large.
#include "mahjong/view/MJCardStand.h"

#include "mahjong/view/MJTileArt.h"

namespace hall::mahjong {

namespace {
// Any operation other than peng or gang falls through to chi, so a caller must not pass an empty
// or unknown operation and expect no meld. isPublic matters for a gang alone, and an added gang is
// never chosen here.
int styleOfOperation(int operation, bool isPublic) {
    if (operation == Op::kPeng) return StandType::kPeng;
    if (operation == Op::kGang) return isPublic ? StandType::kPublicGang : StandType::kConcealedGang;
    return StandType::kChi;
}
} // namespace

eng::RefPtr<MJCardStand> MJCardStand::createFromStandType(int style, std::uint8_t tile, bool showTop, bool large,
                                                          const TilePictureSet& set) {
    eng::RefPtr<MJCardStand> stand = create();
    if (!stand) return nullptr;
    // The tile set goes in before setInfo, because setInfo builds the sprites at once and initCard
    // reads tileSet() while doing so.
    stand->setTileSet(set);
    stand->setInfo(style, tile, showTop, large);
    return stand;
}

eng::RefPtr<MJCardStand> MJCardStand::create(const tagWeaveItem& item, bool showTop, bool large,
                                             const TilePictureSet& set) {
    // Only the first tile of the record is used. For a chi it has to be the lowest of the run,
    // since setInfo counts upwards from it.
    return createFromStandType(styleOfOperation(item.kind, item.isPublic != 0), item.tiles[0], showTop, large, set);
}

eng::RefPtr<MJCardStand> MJCardStand::createFromOpType(int operation, std::uint8_t tile, bool isPublic, bool showTop,
                                                       bool large, const TilePictureSet& set) {
    return createFromStandType(styleOfOperation(operation, isPublic), tile, showTop, large, set);
}

void MJCardStand::setInfo(int style, std::uint8_t tile, bool showTop, bool large) {
    showTop_ = showTop;
    large_ = large;
    step_ = large ? kLargeStep : kSmallStep;
    top_ = large ? kLargeTop : kSmallTop;
    standType_ = style;
    tiles_ = {};
    if (style == StandType::kChi) {
        count_ = 3;
        // A chi is rebuilt from its base: tile 3 gives {3, 4, 5, 0}. The casts are needed because
        // the addition yields an int, which a braced list will not narrow to a byte.
        tiles_ = {tile, static_cast<std::uint8_t>(tile + 1), static_cast<std::uint8_t>(tile + 2), 0};
    } else {
        // Every style but chi and peng gets four equal tiles, an added gang included.
        count_ = style == StandType::kPeng ? 3 : 4;
        for (int i = 0; i < count_; ++i) tiles_[i] = tile;
    }
    initCard();
}

void MJCardStand::initCard() {
    // Dropping the old sprites first lets setInfo be called again on the same node without
    // stacking a second meld on the first.
    removeAllChildren();
    const TileFamily family = large_ ? TileFamily::NormalHu : TileFamily::Stand;
    const bool concealed = standType_ == StandType::kConcealedGang;
    auto tileAt = [&](int i, bool back) {
        return back ? backNode(large_ ? TileBack::Normal : TileBack::Stand, tileSet())
                    : tileNode(family, tiles_[i], tileSet());
    };
    // The lying tiles stand at x = 0, 27, 54 when small and 0, 52, 104 when large. Each is tagged
    // with its index, and a sprite that could not be made leaves its place empty.
    for (int i = 0; i < 3; ++i)
        if (eng::RefPtr<eng::Sprite> tile = tileAt(i, concealed)) {
            tile->setAnchorPoint({0, 0});
            tile->setPosition(i * step_, 0);
            addChild(tile, 0, i);
        }
    // The fourth tile sits above the middle one, at (27, 10) small or (52, 18) large, with z 1 to
    // draw over the row. In a concealed gang showTop_ decides whether it shows its face or a back.
    if (count_ == 4)
        if (eng::RefPtr<eng::Sprite> tile = tileAt(3, concealed && !showTop_)) {
            tile->setAnchorPoint({0, 0});
            tile->setPosition(step_, top_);
            addChild(tile, 1, 3);
        }
    setContentSize({3 * step_, count_ == 4 ? kHeightFour : kHeightThree});
}

// Changes the meld in place and leaves the three lying tiles alone. Style and count change even
// when the face is hidden, so isGangStand() is true from this call on. Removing tag 3 first keeps
// a repeated call from laying two faces on each other.
void MJCardStand::standJiaGang(bool visible) {
    standType_ = StandType::kAddedGang;
    tiles_[3] = tiles_[0];
    count_ = 4;
    removeChildByTag(3);
    if (eng::RefPtr<eng::Sprite> face = tileNode(TileFamily::Stand, tiles_[0], tileSet())) {
        face->setAnchorPoint({0, 0});
        face->setPosition(kAddedFacePos);
        face->setVisible(visible);
        addChild(face, 1, 3);
    }
}

void MJCardStand::setAllCardVisable(bool visible) {
    for (const auto& child : getChildren()) child->setVisible(visible);
}

// Style and tiles are kept, so getStandType() and getBaseCardData() still answer for the former
// meld; getTileCount() is what tells that nothing is shown.
void MJCardStand::clear() {
    count_ = 0;
    removeAllChildren();
}

} // namespace hall::mahjong
