// My meld row's melds: their tile codes by stand type and the tiles laid by slot.
#include "sichuan/view/card/XLCHCardStand.h"

#include "sichuan/view/card/XLCHCard.h"

namespace hall::sichuan {

// An added kong read from a meld's operation maps to the same type as a direct one, since both lie
// as four open tiles. kAddedKong is set by standJiaGang, which works on a stand that is already
// laid.
int XLCHCardStand::standTypeOfOperation(std::uint32_t operation) {
    if (operation == Op::kAddedKong || operation == Op::kDirectKong) return StandType::kExposedKong;
    if (operation == Op::kConcealedKong) return StandType::kConcealedKong;
    return StandType::kPeng;
}

// Three tiles take 3 * 36 = 108 of width in slots 0 to 2 and 3 * 35 = 105 in later ones, as
// laidSize reports.
float XLCHCardStand::tileSpacing(int slot) { return slot <= 2 ? 36 : 35; }
float XLCHCardStand::topInset(int slot) { return slot <= 0 ? 3.5f : slot == 1 ? 3.f : 0.f; }

eng::RefPtr<XLCHCardStand> XLCHCardStand::create(const XLCH_StuCardGroup& meld, int slot, bool flag) {
    return createFromOpType(meld.operation, meld.tile, slot, flag);
}

eng::RefPtr<XLCHCardStand> XLCHCardStand::createFromOpType(std::uint32_t operation, std::uint8_t tile, int slot,
                                                           bool flag) {
    return createFromStandType(standTypeOfOperation(operation), tile, slot, flag);
}

eng::RefPtr<XLCHCardStand> XLCHCardStand::createFromStandType(int standType, std::uint8_t tile, int slot, bool flag) {
    eng::RefPtr<XLCHCardStand> stand = create();
    if (stand) stand->setInfo(standType, tile, slot, flag);
    return stand;
}

bool XLCHCardStand::init() {
    if (!eng::Node::init()) return false;
    setContentSize(kInitialSize);
    return true;
}

// The order matters: setBaseCardData chooses the codes by standType_, and initCard then lays them
// using slot_, tiles_ and count_. A negative slot counts as 0.
void XLCHCardStand::setInfo(int standType, std::uint8_t tile, int slot, bool) {
    slot_ = slot < 0 ? 0 : slot;
    standType_ = standType;
    setBaseCardData(tile);
    initCard();
}

// Sets the codes and the count but draws nothing; the pieces change when initCard runs. With the
// tile kept only on top, a concealed kong of tile 5 becomes {0, 0, 0, 5}, so getBaseCardData
// returns 0 for it.
void XLCHCardStand::setBaseCardData(std::uint8_t tile) {
    switch (standType_) {
    case StandType::kConcealedKong:
        tiles_ = concealedKeepsTile() ? std::array<std::uint8_t, 4>{tile, tile, tile, tile}
                                      : std::array<std::uint8_t, 4>{0, 0, 0, tile};
        count_ = 4;
        break;
    case StandType::kExposedKong:
    case StandType::kAddedKong:
        tiles_ = {tile, tile, tile, tile};
        count_ = 4;
        break;
    default:
        tiles_ = {tile, tile, tile, 0};
        count_ = 3;
        break;
    }
}

XLCHCardStand::Piece XLCHCardStand::piece(int index, std::uint8_t tile) const {
    const float spacing = tileSpacing(slot_);
    // The top tile borrows the middle tile's picture, index 1, and lies at x 32.5, 33 and 36 in
    // slots 0, 1 and 2. Its z of 4 is above the lower tiles, which get at most 3.
    if (index == 3)
        return {XLCHCard::getComboCard(slot_, 1, tile),
                XLCHCard::getComboCardZZ(slot_, 1),
                {spacing - topInset(slot_), 11},
                1,
                {0, 0},
                4};
    // The row leans towards the middle of the screen: the last slot's tiles overlap the other way.
    return {XLCHCard::getComboCard(slot_, index, tile),
            XLCHCard::getComboCardZZ(slot_, index),
            {static_cast<float>(index) * spacing, 0},
            1,
            {0, 0},
            slot_ <= 2 ? index : 3 - index};
}

eng::Size XLCHCardStand::laidSize() const { return {3 * tileSpacing(slot_), kHeight}; }

// A missing tile picture leaves no child under the tag, so lookups by tag have to expect null. The
// shade is a child of its tile, so it moves and hides with it; it starts at opacity 0 and is
// revealed by changing the opacity alone.
void XLCHCardStand::addPiece(int index, std::uint8_t tile, int tag) {
    Piece p = piece(index, tile);
    if (!p.tile) return;
    p.tile->setAnchorPoint(p.anchor);
    p.tile->setPosition(p.at);
    if (p.scale != 1) p.tile->setScale(p.scale);
    if (p.shade) {
        p.shade->setAnchorPoint({0, 0});
        p.shade->setPosition(0, 0);
        p.shade->setOpacity(0);
        p.tile->addChild(p.shade, 0, kShadeTag);
    }
    addChild(p.tile, p.z, tag);
}

// Starts from an empty node, so calling setInfo again replaces the old pieces.
void XLCHCardStand::initCard() {
    removeAllChildren();
    const bool backs = standType_ == StandType::kConcealedKong;
    // Backs are drawn from code 0 even when a subclass keeps the real tile in all four codes.
    for (int i = 0; i < 3; ++i) addPiece(i, backs ? 0 : tiles_[i], kFirstTileTag + i);
    if (count_ == 4) addPiece(3, tiles_[3], kTopTileTag);
    setContentSize(laidSize());
}

void XLCHCardStand::standJiaGang(bool visible) {
    standType_ = StandType::kAddedKong;
    tiles_[3] = tiles_[0];
    count_ = 4;
    // Any earlier fourth tile goes first, so a repeated call leaves one child under the tag. The
    // lower three are not laid again.
    removeChildByTag(kTopTileTag);
    addPiece(3, tiles_[3], kTopTileTag);
    if (eng::Node* top = getChildByTag(kTopTileTag)) top->setVisible(visible);
}

void XLCHCardStand::delStandJiaGangCard() { removeChildByTag(kTopTileTag); }

void XLCHCardStand::setAllCardVisable(bool visible) {
    for (const auto& child : getChildren()) child->setVisible(visible);
}

// The three lower tiles only: the fourth of a kong lies over the middle one and keeps its own look.
void XLCHCardStand::changeSelStandCardStatus(std::uint8_t tile, bool on) {
    for (int i = 0; i < 3; ++i) {
        eng::Node* sprite = getChildByTag(kFirstTileTag + i);
        // Tile 0 never marks anything; otherwise it would match the zero codes under the backs of
        // my concealed kong.
        if (eng::Node* shade = sprite ? sprite->getChildByTag(kShadeTag) : nullptr)
            shade->setOpacity(on && tile != 0 && tiles_[i] == tile ? kMarkedOpacity : 0);
    }
}

void XLCHCardStand::clear() {
    count_ = 0;
    removeAllChildren();
}

} // namespace hall::sichuan
