// The opponents' meld pieces, meld rows and won rows, by view.
#include "sichuan/view/desk/XLCHOpponentMelds.h"

#include <eng/action/Composite.h>
#include <eng/action/Instant.h>
#include <eng/action/Transform.h>
#include <eng/scene/Director.h>

#include <algorithm>

#include "sichuan/view/card/XLCHCard.h"
#include "utils/audio/Audio.h"
#include "utils/text/Printed.h"

namespace hall::sichuan {

namespace {
// The lean and the rise from one lower tile of a side meld to the next, before scaling.
constexpr float kSideStep = 6.5f, kSideRise = 21;
float sideScale(int i) { return 1 - 0.02f * static_cast<float>(i); }
// The lower piece i of a side seat's meld: from `first`, each step scaled by the piece before it.
eng::Vec2 sidePiece(eng::Vec2 first, float dx, int i) {
    // For the right seat's piece 2 the steps are (-6.5, 21) and (-6.37, 20.58), which end at
    // (-12.87, 41.58). Piece 0 stays at `first`.
    eng::Vec2 at = first;
    for (int k = 0; k < i; ++k) at += eng::Vec2(dx, kSideRise) * sideScale(k);
    return at;
}
// Null when the sprite cannot be made. Mirroring lets the left seat use the right seat's shade
// picture.
eng::RefPtr<eng::Sprite> frame(const std::string& name, bool mirror = false) {
    eng::RefPtr<eng::Sprite> sprite = eng::Sprite::createWithSpriteFrameName(name);
    if (sprite) sprite->setFlippedX(mirror);
    return sprite;
}
} // namespace

// --- meld pieces ---

bool XLCHCardStand1::init() {
    if (!XLCHCardStand::init()) return false;
    // Has to follow the base init, which sets the size of my own melds.
    setInitialSize(kSize);
    return true;
}

XLCHCardStand::Piece XLCHCardStand1::piece(int index, std::uint8_t tile) const {
    // The fourth tile has a fixed point near the middle piece, which starts at (-6.5, 21). Its z
    // of 4 lies above the lower pieces' 3, 2 and 1, where the nearest tile covers the ones farther
    // up.
    if (index == 3)
        return {
            XLCHCard::getOtherPlayer1ComboCard(tile), frame("four_mj_1_com_c00.png"), {1.13f, 27.38f}, 1, {0, 0}, 4};
    return {XLCHCard::getOtherPlayer1ComboCard(tile),
            frame("four_mj_1_com_c00.png"),
            sidePiece({0, 0}, -kSideStep, index),
            sideScale(index),
            {0, 0},
            3 - index};
}

XLCHCardStand::Piece XLCHCardStand3::piece(int index, std::uint8_t tile) const {
    // The left seat's pieces are anchored at their bottom right corner, so x here is a right edge.
    // That is why the lower row starts at kSize.width and leans right as it rises, mirroring the
    // right seat.
    if (index == 3)
        return {XLCHCard::getOtherPlayer3ComboCard(tile),
                frame("four_mj_1_com_c00.png", true),
                {49.87f, 32.08f},
                0.98f,
                {1, 0},
                4};
    return {XLCHCard::getOtherPlayer3ComboCard(tile),
            frame("four_mj_1_com_c00.png", true),
            sidePiece({kSize.width, 0}, kSideStep, index),
            sideScale(index),
            {1, 0},
            3 - index};
}

bool XLCHCardStand2::init() {
    if (!XLCHCardStand::init()) return false;
    setInitialSize(kInitialSize);
    return true;
}

XLCHCardStand::Piece XLCHCardStand2::piece(int index, std::uint8_t tile) const {
    // Pictures depend on the slot, so it must be known before any piece is laid; setInfo stores it
    // first.
    const int p = getSlot();
    if (index == 3)
        return {XLCHCard::getOtherPlayer2ComboCard(p, 1, tile),
                XLCHCard::getComboCardZZPlayer2(p, 1),
                {21.5f, 8},
                1,
                {0, 0},
                4};
    // This seat's tiles run from right to left: index 0 at x 43, index 1 at 21.5 and index 2 at 0.
    // In slot 3 the overlap turns round, with z 3, 2, 1 in place of 0, 1, 2.
    return {XLCHCard::getOtherPlayer2ComboCard(p, index, tile),
            XLCHCard::getComboCardZZPlayer2(p, index),
            {static_cast<float>(2 - index) * 21.5f, 0},
            1,
            {0, 0},
            p == 3 ? 3 - index : index};
}

// --- meld rows ---

mjtable::MeldSlots XLCHOpponentCardStand::slotsFor(int view, float visibleHeight) {
    // The side rows mirror each other around x = 400, from 736 and 64, and both lean inwards by 21
    // as they rise by 67. Their z falls from 10 by 1 a meld, so nearer melds cover farther ones.
    // The opposite row goes left in steps of 69: 506, 437, 368, 299.
    const float half = visibleHeight / 2;
    switch (view) {
    case 2:
        return {.first = {506, half + 188}, .step = {-69, 0}};
    case 3:
        return {.first = {64, half - 52}, .step = {21, 67}, .shrink = 0.07f, .anchor = {1, 0}, .z0 = 10, .zStep = -1};
    default:
        return {.first = {736, half - 52}, .step = {-21, 67}, .shrink = 0.07f, .z0 = 10, .zStep = -1};
    }
}

bool XLCHOpponentCardStand::init(int view) {
    if (!mjtable::MeldRow::init()) return false;
    // A view outside 1 to 3 falls back to 1, so the switches on view_ and the index into the
    // model's weaves stay in range.
    view_ = view >= 1 && view <= 3 ? view : 1;
    setSlots(slotsFor(view_, eng::Director::instance().getVisibleSize().height));
    clear();
    return true;
}

// Each view needs its own class because the class decides how the pieces are laid.
eng::RefPtr<XLCHCardStand> XLCHOpponentCardStand::makeStand(int standType, std::uint8_t tile, int slot) const {
    switch (view_) {
    case 2:
        return XLCHCardStand2::createFromStandType(standType, tile, slot, false);
    case 3:
        return XLCHCardStand3::createFromStandType(standType, tile, slot, false);
    default:
        return XLCHCardStand1::createFromStandType(standType, tile, slot, false);
    }
}

void XLCHOpponentCardStand::addStand(int standType, std::uint8_t tile, bool visible) {
    // The current count is the new meld's slot, so the stand has to be made before addMeld puts it
    // in the row.
    eng::RefPtr<XLCHCardStand> stand = makeStand(standType, tile, getCurStandNum());
    if (!stand) return;
    // Earlier stands are shown before a hidden one joins, so no meld from an unfinished show stays
    // hidden behind the new one.
    if (!visible) displayAllStand();
    stand->setAllCardVisable(visible);
    addMeld(stand, visible ? "game_p_tanpai" : "");
}

void XLCHOpponentCardStand::addStand(const XLCH_StuCardGroup& meld) {
    addStand(XLCHCardStand::standTypeOfOperation(meld.operation), meld.tile, true);
}

// Rebuilds the row from the model and shows every meld at once. The count is clamped to
// kMaxWeaves, which keeps a larger one from reading past the list.
void XLCHOpponentCardStand::updateAllStand(const XLCHGameLogicData& data) {
    clear();
    const int count = std::min<int>(data.weaveCount[static_cast<std::size_t>(view_)], kMaxWeaves);
    for (int i = 0; i < count; ++i) addStand(data.weaves[static_cast<std::size_t>(view_)][static_cast<std::size_t>(i)]);
}

// Matches by the base tile alone, whatever the stand's type, and returns the first hit. Tile 0
// finds nothing.
XLCHCardStand* XLCHOpponentCardStand::getStandJiaGang(std::uint8_t tile) const {
    for (int k = 0; k < getCurStandNum(); ++k)
        if (XLCHCardStand* stand = standAt(k); stand && tile != 0 && stand->getBaseCardData() == tile) return stand;
    return nullptr;
}

void XLCHOpponentCardStand::standJiaGang(std::uint8_t tile) {
    if (XLCHCardStand* stand = getStandJiaGang(tile)) stand->standJiaGang(true);
}

// Unlike getStandJiaGang this goes through the whole row and does not stop at the first match.
void XLCHOpponentCardStand::delJiaGangCard(std::uint8_t tile) {
    for (int k = 0; k < getCurStandNum(); ++k)
        if (XLCHCardStand* stand = standAt(k); stand && tile != 0 && stand->getBaseCardData() == tile)
            stand->delStandJiaGangCard();
}

// Visibility is held by each stand's pieces, not by the stand node, so it is the pieces that must
// be shown again.
void XLCHOpponentCardStand::displayAllStand() {
    for (int k = 0; k < getCurStandNum(); ++k)
        if (XLCHCardStand* stand = standAt(k)) stand->setAllCardVisable(true);
}

void XLCHOpponentCardStand::changeSelStandCardStatus(std::uint8_t tile, bool on) {
    for (int k = 0; k < getCurStandNum(); ++k)
        if (XLCHCardStand* stand = standAt(k)) stand->changeSelStandCardStatus(tile, on);
}

// For the opposite seat this is the x position of its last stand, not a distance. The side seats
// and an empty row give 0.
float XLCHOpponentCardStand::getAllStandWidth() const {
    return view_ == 2 && getCurStandNum() > 0 ? getLastStandPos().x : 0;
}

// --- won rows ---

XLCHHuRowLook XLCHHuRowLook::of(int view, float visibleHeight) {
    // Won tiles lie in groups of four: `offsets` places a tile within its group and `perGroup`
    // shifts each further group. Any view other than 2 or 3 gets the right seat's look.
    const float half = visibleHeight / 2;
    switch (view) {
    case 2:
        return {.view = 2,
                .origin = {232, half + 138},
                .offsets = {{{22, 0}, {0, 0}, {27, 20}, {6, 20}}},
                .perGroup = {0, 10},
                .zOffsets = {3, 2, 1, 0},
                .groupZ = 4,
                .lightFrame = "xlch_game_hu_card_di_2.png",
                .lightInsets = {{{2, 4}, {2, 4}, {3, 4}, {2, 4}}},
                .fallback = {232, half + 138},
                .lightOffset = {13, 15}};
    case 3:
        return {.view = 3,
                .origin = {120, half - 116 + 11},
                .offsets = {{{7, 25}, {0, 0}, {45, 25}, {39, -1}}},
                .perGroup = {-3, 1},
                .tileZ = 1,
                .lightFrame = "xlch_game_hu_card_di_3.png",
                .lightInsets = {{{4, 4}, {4, 4}, {4, 4}, {3.5f, 3}}},
                .fallback = {120, half - 116},
                .lightOffset = {21, 16},
                .dropHeight = 50,
                .bounce = 16};
    default:
        return {.view = 1,
                .origin = {560, half + 145},
                .offsets = {{{27, 0}, {23, 17}, {0, 0}, {-4, 17}}},
                .perGroup = {4, 11},
                .zOffsets = {2, 0, 3, 1},
                .lightFrame = "xlch_game_hu_card_di_1.png",
                .lightInsets = {{{4, 4}, {4, 4}, {4, 4}, {4, 4}}},
                .fallback = {573, half + 155},
                .lightOffset = {15, 12}};
    }
}

// Tile 5 of view 2 is the second of group 1: (232, half + 138) + (0, 0) + (0, 10) = (232, half +
// 148). The lights and the drop use this too, so the resting place is defined once.
eng::Vec2 XLCHHuRowLook::tileAt(int n) const {
    return origin + offsets[static_cast<std::size_t>(n % 4)] + perGroup * static_cast<float>(n / 4);
}

bool XLCHOpponentCardHu::init(int view) {
    if (!eng::Node::init()) return false;
    look_ = XLCHHuRowLook::of(view, eng::Director::instance().getVisibleSize().height);
    return true;
}

// The operation plays no part. A full row returns before anything changes, so further wins are
// dropped.
void XLCHOpponentCardHu::addHuCard(std::uint32_t, std::uint8_t tile, bool visible) {
    const int n = getCurHuNum();
    if (n >= static_cast<int>(kMaxWonTiles)) return;
    // A tile added hidden waits for lastCardDown. When another win comes first it is shown here,
    // because afterwards getLastCard finds only the newer tile. It already lies at its resting
    // place, so it needs no move.
    if (eng::Sprite* last = getLastCard(); last && !last->isVisible()) {
        last->stopAllActions();
        last->setVisible(true);
        refreashCardDiLight();
    }
    const int q = n % 4, g = n / 4;
    eng::RefPtr<eng::Sprite> sprite = look_.view == 2   ? XLCHCard::getOtherPlayer2HuCard(q, tile)
                                      : look_.view == 3 ? XLCHCard::getOtherPlayer3HuCard(q, tile)
                                                        : XLCHCard::getOtherPlayer1HuCard(q, tile);
    if (!sprite) return;
    const eng::Vec2 at = look_.tileAt(n);
    // The base of 20 keeps the tiles above their lights, which are added at z 10.
    const int z = 20 + look_.zOffsets[q] + look_.groupZ * g + look_.tileZ * n;
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(at);
    sprite->setVisible(visible);
    // The same-tile overlay is a child of the tile, so it follows the drop; it stays hidden until
    // changeSelHuCardStatus shows it.
    if (eng::RefPtr<eng::Sprite> overlay = frame(printed("four_mj_%d_hu_b%d.png", look_.view, q))) {
        overlay->setAnchorPoint({0, 0});
        overlay->setVisible(false);
        overlay->setOpacity(127);
        sprite->addChild(overlay, 0, kOverlayTag);
    }
    addChild(sprite, z, kFirstTileTag + n);
    // The mark is a sibling of the tile, not a child, so it stays at the resting place while the
    // tile drops.
    if (eng::RefPtr<eng::Sprite> mark = frame(printed("four_mj_%d_hu_c%d.png", look_.view, q))) {
        mark->setAnchorPoint({0, 0});
        mark->setPosition(at);
        mark->setVisible(false);
        addChild(mark, z, kFirstMarkTag + n);
    }
    // Recorded only once the tile has its node, so a missing picture leaves the row as it was and
    // index k keeps matching tag kFirstTileTag + k. A hidden tile gets no light yet; that comes
    // when it lands.
    tiles_.push_back(tile);
    if (visible) refreashCardDiLight();
}

eng::Sprite* XLCHOpponentCardHu::getLastCard() const {
    return getChildByTag<eng::Sprite>(kFirstTileTag + getCurHuNum() - 1);
}

eng::Sprite* XLCHOpponentCardHu::getLastCardZZ_1() const {
    return getChildByTag<eng::Sprite>(kFirstMarkTag + getCurHuNum() - 1);
}

void XLCHOpponentCardHu::lastCardDown(bool mark) {
    eng::Sprite* last = getCurHuNum() > 0 ? getLastCard() : nullptr;
    if (!last) return;
    const eng::Vec2 at = look_.tileAt(getCurHuNum() - 1);
    // Stopping the old actions lets a repeated call restart the drop. The last move goes to the
    // absolute place, so the tile lands exactly there whatever the bounce was. In view 3 it starts
    // 50 above, rises 16 to 66 and then comes down.
    last->stopAllActions();
    last->setVisible(true);
    last->setPosition(at + eng::Vec2(0, look_.dropHeight));
    last->runAction(eng::Sequence::create(
        eng::DelayTime::create(kDropDelay), eng::MoveBy::create(kRiseSeconds, {0, look_.bounce}),
        eng::MoveTo::create(kLandSeconds, at), eng::CallFunc::create(this, [this] { refreashCardDiLight(); })));
    // The mark is shown or hidden at once, without waiting for the landing.
    if (eng::Sprite* zz = getLastCardZZ_1()) zz->setVisible(mark);
}

eng::Vec2 XLCHOpponentCardHu::getLastCardPoint() const {
    const eng::Sprite* last = getCurHuNum() > 0 ? getLastCard() : nullptr;
    // Uses the tile's present position, so during a drop the point lies above the final one. An
    // empty row gives the look's fallback.
    return (last ? last->getPosition() : look_.fallback) + look_.lightOffset;
}

void XLCHOpponentCardHu::refreashCardDiLight() {
    for (int k = 0; k < kLitTiles; ++k) {
        const eng::Node* tile = getChildByTag(kFirstTileTag + k);
        // A place without a tile, or one that already has its light, is skipped, so this can be
        // called after every win without stacking lights.
        if (!tile || getChildByTag(kFirstLightTag + k)) continue;
        if (eng::RefPtr<eng::Sprite> light = frame(look_.lightFrame)) {
            light->setAnchorPoint({0, 0});
            // In view 3 the fourth tile rests at (159, half - 106), and its inset of (3.5, 3) puts
            // the light at (155.5, half - 109).
            light->setPosition(look_.tileAt(k) - look_.lightInsets[k]); // where the tile rests, even mid-drop
            addChild(light, 10, kFirstLightTag + k);
        }
    }
}

void XLCHOpponentCardHu::changeSelHuCardStatus(std::uint8_t tile, bool on) {
    // Every overlay is set on each call, so marking one tile also unmarks the others; tile 0
    // unmarks the whole row.
    for (int k = 0; k < getCurHuNum(); ++k)
        if (eng::Node* sprite = getChildByTag(kFirstTileTag + k))
            if (eng::Node* overlay = sprite->getChildByTag(kOverlayTag))
                overlay->setVisible(on && tile != 0 && tiles_[static_cast<std::size_t>(k)] == tile);
}

void XLCHOpponentCardHu::clear() {
    tiles_.clear();
    // Tiles, marks and lights are all children of this node and go together; the look stays, so
    // the next win starts again at place 0.
    removeAllChildren();
}

} // namespace hall::sichuan
