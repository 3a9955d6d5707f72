// My hand's tile sprite and my melds row.
#include "mahjong/view/MJMyCard.h"

#include <eng/action/Appearance.h>
#include <eng/action/Composite.h>
#include <eng/action/Ease.h>
#include <eng/action/Instant.h>
#include <eng/action/Transform.h>

#include "mahjong/rules/MJCard.h"
#include "mahjong/view/MJTileArt.h"
#include "utils/audio/Audio.h"

namespace hall::mahjong {

namespace {
// The drop and its ease rate, then one bounce up and down; catchShake plays them in that order.
constexpr float kDropHeight = 80, kDropSeconds = 0.2f, kDropRate = 1.2f;
constexpr float kBounce = 15, kBounceSeconds = 0.08f;
constexpr float kTingMarkSeconds = 1;
} // namespace

// Fails when the base sprite cannot be built from the picture for this tile value in the given
// set. The anchor goes to the lower left corner, so positions given to a hand tile are the corners
// of its slot, not their centres.
bool MJMyCard::init(int tile, bool drawn, const TilePictureSet* set) {
    const TilePicture picture = MJCard::cardPicture(TileFamily::Normal, static_cast<std::uint8_t>(tile), *set);
    if (!initTile(picture.body, picture.face, picture.faceY)) return false;
    setAnchorPoint({0, 0});
    setCascadeOpacityEnabled(true);
    takeTile(tile, drawn);
    return true;
}

// Starts from the final position, so that must be set before the call. The moves add up to the
// drop alone, -80 + 15 - 15 = -80, and the tile comes to rest exactly on its slot.
void MJMyCard::catchShake() {
    setPosition(getFinalPosition() + eng::Vec2(0, kDropHeight));
    setVisible(true);
    runMotion(eng::Sequence::create(
        eng::Ease::create(eng::MoveBy::create(kDropSeconds, {0, -kDropHeight}), eng::EaseCurve::In, kDropRate),
        eng::MoveBy::create(kBounceSeconds, {0, kBounce}), eng::MoveBy::create(kBounceSeconds, {0, -kBounce})));
}

void MJMyCard::setTingMode() {
    setUnTouchMode(true);
    setSelect(false);
    // A repeated call replaces the mark instead of stacking a second one under the same tag.
    removeChildByTag(Tag::TingMark);
    if (eng::RefPtr<eng::Sprite> mark = eng::Sprite::createWithSpriteFrameName("game_hp_04.png")) {
        mark->setPosition(getContentSize().width / 2, getContentSize().height / 2);
        addChild(mark, 8, static_cast<int>(Tag::TingMark));
        // The mark carries the timer, and the same callback that takes it away dims the tile, so
        // the two looks do not overlap.
        mark->runAction(
            eng::Sequence::create(eng::DelayTime::create(kTingMarkSeconds), eng::CallFunc::create(this, [this] {
                                      removeChildByTag(Tag::TingMark);
                                      setCardGray(kDimmed);
                                  })));
    }
}

// Flag, remaining time and picture change together here. The callback given to coverWithEgg comes
// back through this method with on false, so an egg that ends by itself is cleared the same way as
// one taken off by a caller.
void MJMyCard::setEggCover(bool on, int seconds, bool startHidden) {
    setEggCovered(on);
    setCurCoverTime(on ? seconds : 0);
    if (!on) return uncoverEgg(*this, static_cast<int>(Tag::Egg));
    coverWithEgg(*this, "game_zd_card_0.png", {0, 0}, 5, static_cast<int>(Tag::Egg), seconds, startHidden,
                 [this] { setEggCover(false, 0, false); });
}

// --- the melds row ---

void MJMyCardStand::place(const eng::RefPtr<MJCardStand>& stand, bool show) {
    // A stand that could not be created is dropped here, which lets both addStand forms pass their
    // result on unchecked.
    if (!stand) return;
    // Each meld one stand's width and a gap past the last, from the row's left position.
    setSlots({.first = getPostionLeft(), .step = {stand->getContentSize().width + kGap, 0}, .capacity = kMaxMelds});
    OwnMeldRow::place(stand, show, "game_effect_19");
}

void MJMyCardStand::addStand(int style, std::uint8_t tile, bool show) {
    place(MJCardStand::createFromStandType(style, tile, true, false, tileSet()), show);
}

void MJMyCardStand::addStand(const tagWeaveItem& item, bool show) {
    place(MJCardStand::create(item, true, false, tileSet()), show);
}

// An added gang grows out of an existing peng, so the stand already in the row is changed in place
// and takes no new slot. Without a peng of this tile nothing happens.
void MJMyCardStand::standJiaGang(std::uint8_t tile, bool show) {
    if (MJCardStand* stand = pengOf(tile)) stand->standJiaGang(show);
}

// The row is emptied first, so a repeated call does not double the melds. The order in the model
// becomes the order from left to right, and entries past kMaxMelds are left out even if count is
// larger.
void MJMyCardStand::updateAllStand(const WeaveRow& melds, int count) {
    clear();
    for (int i = 0; i < count && i < kMaxMelds; ++i) addStand(melds[i], true);
}

} // namespace hall::mahjong
