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
constexpr float kDropHeight = 80, kDropSeconds = 0.2f, kDropRate = 1.2f;
constexpr float kBounce = 15, kBounceSeconds = 0.08f;
constexpr float kRise = 100, kRiseSeconds = 0.15f;
constexpr float kInsertWait = 0.1f, kInsertDrop = 0.2f;
constexpr float kTingMarkSeconds = 1;

float insertSeconds(float distance) {
    if (distance > 550) return 0.35f;
    if (distance > 450) return 0.3f;
    if (distance > 300) return 0.25f;
    if (distance > 200) return 0.2f;
    return 0.15f;
}
} // namespace

bool MJMyCard::init(int tile, bool drawn, const TilePictureSet* set) {
    const TilePicture picture = MJCard::cardPicture(TileFamily::Normal, static_cast<std::uint8_t>(tile), *set);
    if (!initTile(picture.body, picture.face, picture.faceY)) return false;
    setAnchorPoint({0, 0});
    setCascadeOpacityEnabled(true);
    tile_ = tile;
    drawn_ = drawn;
    return true;
}

void MJMyCard::setSelect(bool selected) {
    setScale(selected ? kSelectedScale : 1);
    if (!selected) setOpacity(255);
}

void MJMyCard::setHoldOn(bool held) { setOpacity(held ? kHeldOpacity : 255); }

void MJMyCard::catchShake() {
    setPosition(getFinalPosition() + eng::Vec2(0, kDropHeight));
    setVisible(true);
    runMotion(eng::Sequence::create(
        eng::Ease::create(eng::MoveBy::create(kDropSeconds, {0, -kDropHeight}), eng::EaseCurve::In, kDropRate),
        eng::MoveBy::create(kBounceSeconds, {0, kBounce}), eng::MoveBy::create(kBounceSeconds, {0, -kBounce})));
}

void MJMyCard::insertToFinalPosition() {
    drawn_ = false;
    const eng::Vec2 goal = getFinalPosition();
    const float distance = getPosition().distance(goal);
    runMotion(eng::Sequence::create(
        eng::MoveBy::create(kRiseSeconds, {0, kRise}),
        eng::Ease::create(eng::MoveTo::create(insertSeconds(distance), goal + eng::Vec2(0, kRise)), eng::EaseCurve::Out,
                          2),
        eng::DelayTime::create(kInsertWait),
        eng::Ease::create(eng::MoveTo::create(kInsertDrop, goal), eng::EaseCurve::In, 3)));
}

void MJMyCard::setCardGray(int opacity) {
    greyOpacity_ = opacity;
    auto* grey = getChildByTag<eng::Sprite>(Tag::Grey);
    if (!grey && opacity > 0) {
        eng::RefPtr<eng::Sprite> made = eng::Sprite::createWithSpriteFrameName("game_mjd_bg2.png");
        if (!made) return;
        made->setAnchorPoint({0, 0});
        addChild(made, 6, static_cast<int>(Tag::Grey));
        grey = made.get();
    }
    if (grey) grey->setOpacity(static_cast<std::uint8_t>(std::clamp(opacity, 0, 255)));
}

void MJMyCard::setUnTouch(bool untouchable) {
    untouchable_ = untouchable;
    setCardGray(untouchable ? 255 : 0);
}

void MJMyCard::setTingMode() {
    untouchable_ = true;
    setSelect(false);
    removeChildByTag(Tag::TingMark);
    if (eng::RefPtr<eng::Sprite> mark = eng::Sprite::createWithSpriteFrameName("game_hp_04.png")) {
        mark->setPosition(getContentSize().width / 2, getContentSize().height / 2);
        addChild(mark, 8, static_cast<int>(Tag::TingMark));
        mark->runAction(
            eng::Sequence::create(eng::DelayTime::create(kTingMarkSeconds), eng::CallFunc::create(this, [this] {
                                      removeChildByTag(Tag::TingMark);
                                      setCardGray(kDimmed);
                                  })));
    }
}

void MJMyCard::setEggCover(bool on, int seconds, bool startHidden) {
    eggCovered_ = on;
    coverTime_ = on ? seconds : 0;
    if (!on) return uncoverEgg(*this, static_cast<int>(Tag::Egg));
    coverWithEgg(*this, "game_zd_card_0.png", {0, 0}, 5, static_cast<int>(Tag::Egg), seconds, startHidden,
                 [this] { setEggCover(false, 0, false); });
}

// --- the melds row ---

void MJMyCardStand::place(const eng::RefPtr<MJCardStand>& stand, bool show) {
    if (!stand) return;
    const float x = count_ * (stand->getContentSize().width + kGap) + left_.x;
    last_ = {x, left_.y};
    stand->setAnchorPoint({0, 0});
    stand->setPosition(last_);
    stand->setAllCardVisable(show);
    width_ = x + stand->getContentSize().width;
    addChild(stand, 0, count_ + 10);
    ++count_;
    if (show) Audio::getInstance()->playEffect("game_effect_19");
}

void MJMyCardStand::addStand(int style, std::uint8_t tile, bool show) {
    place(MJCardStand::createFromStandType(style, tile, true, false, tileSet()), show);
}

void MJMyCardStand::addStand(const tagWeaveItem& item, bool show) {
    place(MJCardStand::create(item, true, false, tileSet()), show);
}

bool MJMyCardStand::isStandJiaGang(std::uint8_t tile) const {
    for (int i = 0; i < count_; ++i)
        if (MJCardStand* stand = getStandCard(i);
            stand && stand->getStandType() == StandType::kPeng && stand->getBaseCardData() == tile)
            return true;
    return false;
}

int MJMyCardStand::getGangStandIndx(std::uint8_t tile) const {
    for (int i = 0; i < count_; ++i)
        if (MJCardStand* stand = getStandCard(i); stand && stand->isGangStand() && stand->getBaseCardData() == tile)
            return i;
    return -1;
}

void MJMyCardStand::standJiaGang(std::uint8_t tile, bool show) {
    for (int i = 0; i < count_; ++i)
        if (MJCardStand* stand = getStandCard(i);
            stand && stand->getStandType() == StandType::kPeng && stand->getBaseCardData() == tile) {
            stand->standJiaGang(show);
            return;
        }
}

void MJMyCardStand::displayAllStand() {
    for (int i = 0; i < count_; ++i)
        if (MJCardStand* stand = getStandCard(i)) stand->setAllCardVisable(true);
}

eng::Vec2 MJMyCardStand::getStandPoint(int index) const {
    MJCardStand* stand = getStandCard(index);
    return stand ? stand->getPosition() : left_;
}

void MJMyCardStand::updateAllStand(const WeaveRow& melds, int count) {
    clear();
    for (int i = 0; i < count && i < kMaxMelds; ++i) addStand(melds[i], true);
}

void MJMyCardStand::clear() {
    count_ = 0;
    width_ = 0;
    removeAllChildren();
}

} // namespace hall::mahjong
