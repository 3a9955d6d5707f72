// The opponent's hand: tiles, slots, draws, discards, claims, shown hands, the see-through and the egg.
#include "mahjong/view/MJPlayerCardLayer.h"

#include <eng/action/Appearance.h>
#include <eng/action/Composite.h>
#include <eng/action/Ease.h>
#include <eng/action/Instant.h>
#include <eng/action/Transform.h>
#include <eng/scene/Director.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "mahjong/logic/HandHost.h"
#include "mahjong/rules/MJCard.h"
#include "mahjong/view/MJGameThrowCard.h"
#include "mahjong/view/MJTileArt.h"
#include "utils/audio/Audio.h"

namespace hall::mahjong {

namespace {
// Shows the opponent's hand by keeping three things in step: the tile list cards_, the positions
// in slots_ and the tile sprites, whose tag is their index plus 8. A change normally edits the
// list, calls setCardPosition to work out the slots, then either moves the existing sprites with
// sortHandCard or replaces them with recreateSprites. Index 0 is the rightmost tile and higher
// indexes run leftwards, starting where the melds end. The display mode decides whether a sprite
// is matched by place or by tile code, and whether it is drawn as a back or a face.
constexpr float kDropHeight = 45, kDropSeconds = 0.2f, kBounce = 10, kBounceSeconds = 0.08f;
constexpr float kDealScale = 0.53f, kDealRate = 1.2f;
constexpr float kEggLift = 16;

// Collects the sprites into a list of its own, so callers can remove or retag children while
// looping over it. The tag range keeps index = tag - 8 inside arrays of kMaxHandTiles entries.
std::vector<MJPlayerCard*> handSprites(const eng::Node& layer) {
    std::vector<MJPlayerCard*> sprites;
    for (const auto& child : layer.getChildren())
        if (child->getTag() >= 8 && child->getTag() < 8 + static_cast<int>(kMaxHandTiles))
            if (auto* card = dynamic_cast<MJPlayerCard*>(child.get())) sprites.push_back(card);
    std::stable_sort(sprites.begin(), sprites.end(),
                     [](const MJPlayerCard* a, const MJPlayerCard* b) { return a->getTag() < b->getTag(); });
    return sprites;
}
} // namespace

// --- a tile ---

bool MJPlayerCard::init(int tile, const TilePictureSet* set) {
    const TilePicture picture = MJCard::cardPicture(TileFamily::Player, static_cast<std::uint8_t>(tile), *set);
    if (!initTile(picture.body, picture.face, picture.faceY)) return false;
    setAnchorPoint({1, 0});
    setCascadeOpacityEnabled(true);
    tile_ = tile;
    light_ = set->playerLight;
    return true;
}

void MJPlayerCard::setSelect(bool selected) {
    setScale(selected ? kSelectedScale : 1);
    // The old light goes first even when selecting, so selecting a tile twice does not stack two
    // lights.
    removeChildByTag(Tag::Light);
    if (!selected) return;
    if (eng::RefPtr<eng::Sprite> light = eng::Sprite::createWithSpriteFrameName(light_)) {
        light->setAnchorPoint({0.5f, 0});
        light->setPosition(getContentSize().width / 2, -2);
        addChild(light, 8, static_cast<int>(Tag::Light));
    }
}

void MJPlayerCard::catchShake() {
    // The final position must be set beforehand. The tile starts 45 above it, falls 45, then rises
    // 10 and drops 10, so the moves cancel out and it ends exactly on its slot. A change to one
    // distance needs the same change to its counterpart.
    setPosition(getFinalPosition() + eng::Vec2(0, kDropHeight));
    setVisible(true);
    runMotion(eng::Sequence::create(
        eng::Ease::create(eng::MoveBy::create(kDropSeconds, {0, -kDropHeight}), eng::EaseCurve::In, 2),
        eng::MoveBy::create(kBounceSeconds, {0, kBounce}), eng::MoveBy::create(kBounceSeconds, {0, -kBounce})));
}

void MJPlayerCard::setEggCover(bool on, int seconds) {
    // Both values are stored before anything is drawn because recreateSprites reads them to put
    // the cover on a replacement sprite. When the cover runs out, its callback comes back here
    // with false and resets them.
    eggCovered_ = on;
    coverTime_ = on ? seconds : 0;
    if (!on) return uncoverEgg(*this, static_cast<int>(Tag::Egg));
    coverWithEgg(*this, "game_zd_card_1.png", {0, -1}, 6, static_cast<int>(Tag::Egg), seconds, true,
                 [this] { setEggCover(false, 0); });
}

// --- the tile list ---

void MJPlayerCardLogic::updateHandCardData(const MJGameLogicData& data) {
    reload(static_cast<int>(data.displayMode), data.hands[1], data.handCount[1], data.opponentVisibleCount);
}

void MJPlayerCardLogic::addBuHuaData(const FlowerTiles& flowers, int count) {
    // Flowers add up over the hand; those beyond kMaxFlowers are dropped.
    for (int i = 0; i < count && flowerCount_ < static_cast<int>(kMaxFlowers); ++i)
        flowers_[flowerCount_++] = flowers[i];
}

// --- the melds row ---

void MJPlayerCardStand::setPostionRight(eng::Vec2 right) {
    right_ = right;
    setSlots({.first = right, .step = {-kSlotStep, 0}, .anchor = {1, 0}, .capacity = kMaxMelds});
}

void MJPlayerCardStand::addStandCard(const eng::RefPtr<MJCardStand>& stand, bool animate) {
    addMeld(stand, "game_effect_19", animate ? kDropLift : 0, kDropSeconds);
}

void MJPlayerCardStand::addStand(int style, std::uint8_t tile, bool animate) {
    addStandCard(MJCardStand::createFromStandType(style, tile, false, false, tileSet()), animate);
}

void MJPlayerCardStand::addStand(const tagWeaveItem& item, bool animate) {
    addStandCard(MJCardStand::create(item, false, false, tileSet()), animate);
}

void MJPlayerCardStand::addStandEnd(const tagWeaveItem& item) {
    addStandCard(MJCardStand::create(item, true, false, tileSet()), false);
}

// Finds the pung that a fourth tile can be added to, or null. The test and the upgrade both search
// through here, so they pick the same meld.
MJCardStand* MJPlayerCardStand::pengOf(std::uint8_t tile) const {
    for (int i = 0; i < getCurStandNum(); ++i)
        if (auto* stand = meldAt<MJCardStand>(i);
            stand && stand->getStandType() == StandType::kPeng && stand->getBaseCardData() == tile)
            return stand;
    return nullptr;
}

bool MJPlayerCardStand::isStandJiaGang(std::uint8_t tile) const { return pengOf(tile) != nullptr; }

void MJPlayerCardStand::standJiaGang(std::uint8_t tile) {
    if (MJCardStand* stand = pengOf(tile)) stand->standJiaGang(true);
}

void MJPlayerCardStand::updateAllStand(const WeaveRow& melds, int count) {
    // Clearing first makes this a rebuild from the model, so repeating the call does not double
    // the melds.
    clear();
    for (int i = 0; i < count && i < kMaxMelds; ++i) addStand(melds[i], false);
}

// --- the hand ---

bool MJPlayerCardLayer::init() {
    visible_ = eng::Director::instance().getVisibleSize();
    rowY_ = visible_.height - kRowFromTop;
    eng::RefPtr<MJPlayerCardStand> stand = MJPlayerCardStand::create();
    stand->setPostionRight({kRight, rowY_});
    addChild(stand, Z::Stand, Tag::Stand);
    // This comes after the melds row is added, so clear finds it by tag, and after rowY_ is set,
    // which the slots need.
    clear();
    return true;
}

const MJGameLogicData* MJPlayerCardLayer::model() const { return logic_ ? &logic_->getGameLogicData() : nullptr; }

bool MJPlayerCardLayer::girl() const {
    const PlayerInfo* player = logic_ ? logic_->getUserInfoByViewId(1) : nullptr;
    return player && player->female;
}

void MJPlayerCardLayer::setCardPosition() {
    const int n = cards_.getCurCardNum();
    // The drawn tile is the last index and stands a further 8 to the left. With three tiles, no
    // melds' width and no selection, the slots are at x 586 and 559, and the drawn one at 532 - 8
    // = 524.
    const int g = drawnGap_ && n > 0 ? 1 : 0;
    float x = kRight - (getStandCard() ? getStandCard()->getAllStandWidth() : 0);
    slots_ = {};
    for (int i = 0; i < n - g; ++i) {
        slots_[i] = {x, rowY_};
        // Tiles are anchored at their right edge and a selected one is scaled by 1.15, so it grows
        // leftwards and needs 27 * 1.15 = 31.05. The tiles after it shift; it stays put itself.
        x -= i == selected_ ? kSelectedStep : kStep;
    }
    if (g == 1) slots_[n - 1] = {x - kDrawnGap, rowY_};
}

void MJPlayerCardLayer::sortHandCard(bool animate) {
    const int n = cards_.getCurCardNum();
    // The tag changes together with the slot, because getCardByIndx finds a sprite by its tag.
    auto place = [&](MJPlayerCard* card, int index) {
        card->setFinalPosition(slots_[index], true);
        card->setTag(index + 8);
        if (animate)
            card->moveToFinalPosition();
        else
            card->moveEnd();
    };
    if (cards_.getDisplayMode() == 0) {
        // Backs close up into the gaps and slide there, shown all the way; a back already on its own slot (a
        // tile just dealt there, still hidden) is placed and shown at once.
        int free = -1;
        // Say index 2 of five backs was removed, leaving n = 4. free becomes 2, the back at 3
        // moves to 2, and the one at 4 moves to 3. Going upwards means the target tag is already
        // vacant, and a moved back is not visited again.
        for (int index = 0; index < static_cast<int>(kMaxHandTiles); ++index) {
            MJPlayerCard* card = getCardByIndx(index);
            if (!card) {
                if (free < 0) free = index;
                continue;
            }
            if (free >= 0 && free < n) {
                card->setVisible(true);
                place(card, free);
                ++free;
            } else if (index < n) {
                card->setFinalPosition(slots_[index], true);
                card->moveEnd();
            } else {
                // No place below n is left for this back, so it is surplus to the count in the
                // list.
                removeChild(card);
            }
        }
        return;
    }
    cards_.initSearchData();
    // In mode 1 the known tiles come first, so backs fill the places after them: with five tiles
    // and two known, backs take indexes 2, 3 and 4. A sprite that gets no place either way is
    // removed.
    int nextBack = cards_.getDisplayMode() == 1 ? cards_.getDisplayCardNum() : n;
    for (MJPlayerCard* card : handSprites(*this)) {
        int index = cards_.searchCardIndx(static_cast<std::uint8_t>(card->getCardData()), -1);
        if (index < 0 && cards_.getDisplayMode() == 1 && card->getCardData() == 0 && nextBack < n) index = nextBack++;
        if (index < 0) {
            removeChild(card);
            continue;
        }
        place(card, index);
    }
}

void MJPlayerCardLayer::recreateSprites() {
    // Egg covers are noted by place before the old sprites go, and handed to whichever tile is
    // then drawn at that place.
    std::array<std::pair<bool, int>, kMaxHandTiles> eggs{};
    for (MJPlayerCard* card : handSprites(*this)) {
        const int index = card->getTag() - 8;
        eggs[index] = {card->getEggCovered(), card->getCurCoverTime()};
        removeChild(card);
    }
    for (int i = 0; i < cards_.getCurCardNum(); ++i) {
        // Code 0 makes a back. Mode 2 shows the whole hand, mode 1 the leading known tiles, mode 0
        // none.
        const bool known =
            cards_.getDisplayMode() == 2 || (cards_.getDisplayMode() == 1 && i < cards_.getDisplayCardNum());
        eng::RefPtr<MJPlayerCard> card = MJPlayerCard::create(known ? cards_.getCardData(i) : 0, tileSet());
        if (!card) continue;
        card->setFinalPosition(slots_[i]);
        addChild(card, Z::Card, i + 8);
        if (eggs[i].first) card->setEggCover(true, eggs[i].second);
    }
}

void MJPlayerCardLayer::catchCard(std::uint8_t tile) {
    // The gap flag and the new tile must both be in before setCardPosition, or the last slot would
    // lack its distance from the hand.
    drawnGap_ = true;
    cards_.addCard(tile);
    setCardPosition();
    const int last = cards_.getCurCardNum() - 1;
    removeChildByTag(last + 8);
    // The face is used in mode 2 alone; in mode 1 a fresh draw still appears as a back although
    // the list receives its code.
    if (eng::RefPtr<MJPlayerCard> card = MJPlayerCard::create(cards_.getDisplayMode() == 2 ? tile : 0, tileSet())) {
        card->setFinalPosition(slots_[last]);
        addChild(card, Z::Card, last + 8);
        card->catchShake();
    }
    Audio::getInstance()->playEffect("game_p_select_card");
}

// Returns how many tiles were really added, which is fewer than count once the list reports the
// deal as over. count should not exceed 4, because clearSendCard removes just four flying tags.
int MJPlayerCardLayer::sendCard(int count, float seconds) {
    clearSendCard();
    int added = 0;
    while (added < count && !cards_.isSendCardOver()) {
        cards_.addCard(0);
        ++added;
    }
    if (added == 0) return 0;
    // A full hand means its last tile counts as the drawn one and stands apart.
    if (cards_.getCurCardNum() == static_cast<int>(kMaxHandTiles)) drawnGap_ = true;
    setCardPosition();
    const eng::Vec2 start(visible_.width / 2 + 26, visible_.height / 2 + 39);
    for (int j = 0; j < added; ++j) {
        // The new tiles are the tail of the list: with 8 in hand after adding 4, they take indexes
        // 4 to 7.
        const int index = cards_.getCurCardNum() - added + j;
        if (eng::RefPtr<eng::Sprite> flying = backNode(TileBack::NormalFP, tileSet())) {
            flying->setAnchorPoint({1, 0});
            flying->setPosition(start);
            addChild(flying, Z::Flying, static_cast<int>(Tag::FirstFlying) + j);
            flying->runAction(eng::Spawn::create(
                eng::Ease::create(eng::MoveTo::create(seconds, slots_[index]), eng::EaseCurve::Out, kDealRate),
                eng::ScaleTo::create(seconds, kDealScale)));
        }
        if (eng::RefPtr<MJPlayerCard> card = MJPlayerCard::create(0, tileSet())) {
            card->setFinalPosition(slots_[index]);
            // The real tile waits hidden on its slot while the flying back travels there;
            // sendCardArrive then shows it through sortHandCard.
            card->setVisible(false);
            addChild(card, Z::Card, index + 8);
        }
    }
    runAction(eng::Sequence::create(eng::DelayTime::create(seconds), eng::CallFunc::create(this, [this] {
                                        clearSendCard();
                                        sendCardArrive();
                                    })));
    Audio::getInstance()->playEffect("game_p_sendcard");
    return added;
}

void MJPlayerCardLayer::clearSendCard() {
    for (int j = 0; j < 4; ++j) removeChildByTag(static_cast<int>(Tag::FirstFlying) + j);
}

void MJPlayerCardLayer::clearHandCard() {
    for (MJPlayerCard* card : handSprites(*this)) removeChild(card);
}

void MJPlayerCardLayer::gameStart() {
    // This also cancels an arrival still pending from sendCard, so the next lines do its work:
    // they remove the flying backs and show the hidden tiles.
    stopAllActions();
    clearSendCard();
    // The check compares tile counts, not the tiles themselves; a mismatch rebuilds melds and hand
    // from the model.
    if (model() && !cards_.isHandCardCorrect(*model())) updateAllCard();
    sortHandCard(false);
}

void MJPlayerCardLayer::gameSendCard(const MSG_S_SendCard& record) {
    if (record.flowers.count > 0) {
        cards_.addBuHuaData(record.flowers.laidOut, record.flowers.count);
        addBuHuaFlower();
    }
    catchCard(record.tile);
}

void MJPlayerCardLayer::addBuHuaFlower() {
    if (parent_) parent_->statusSetFlowers(1);
    Audio::getInstance()->playGameBuHuaEffect(girl());
}

void MJPlayerCardLayer::throwOutCard(std::uint8_t tile) {
    // Picks the tile to take out according to what is known. Mode 2 needs an exact match and
    // otherwise does nothing, mode 1 falls back to the last tile, and mode 0 uses the selected
    // tile or, without one, the last.
    const int n = cards_.getCurCardNum();
    int index = -1;
    cards_.initSearchData();
    if (cards_.getDisplayMode() == 2) {
        index = cards_.searchCardIndx(tile, 1);
        if (index < 0) return;
    } else if (cards_.getDisplayMode() == 1) {
        index = cards_.searchCardIndx(tile, 1);
        if (index < 0) index = n - 1;
    } else {
        index = selected_ >= 0 && selected_ < n ? selected_ : n - 1;
    }
    if (index < 0) return;
    // The start point is read before the list shrinks, since setCardPosition below overwrites
    // slots_.
    const eng::Vec2 from = slots_[index] + kDiscardOffset;
    if (MJGameThrowCard* desk = parent_ ? parent_->getThrowCardOnDesk() : nullptr)
        desk->throwPlayerCardToDesk(tile, from);
    if (MJPlayerCard* card = getCardByIndx(index)) removeChild(card);
    cards_.deleteCardIndx(index);
    cards_.sortCardData();
    // The selection is dropped before the slots are worked out, otherwise its wider step would
    // remain in the row.
    selected_ = -1;
    drawnGap_ = model() && model()->isViewIdCanOutCard(1);
    setCardPosition();
    sortHandCard(true);
    for (MJPlayerCard* card : handSprites(*this)) card->setSelect(false);
}

void MJPlayerCardLayer::gameOpResult(const MSG_S_OperateResult& record) {
    const auto& t = record.tiles;
    MJPlayerCardStand* stand = getStandCard();
    const int op = record.operation;
    // Removes from the hand just the tiles the opponent held itself; a tile claimed from a discard
    // was not in its list.
    auto drop = [&](std::initializer_list<std::uint8_t> tiles) {
        for (std::uint8_t tile : tiles) cards_.deleteCardData(tile);
    };
    if (Op::isChi(static_cast<std::uint8_t>(op))) {
        // The three tiles form the run and the operation tells which one was claimed: a left claim
        // took t[0], so t[1] and t[2] leave the hand. The meld is built from t[0] in each case.
        if (op == Op::kLeftChi) drop({t[1], t[2]});
        if (op == Op::kMiddleChi) drop({t[0], t[2]});
        if (op == Op::kRightChi) drop({t[0], t[1]});
        stand->addStand(StandType::kChi, t[0], true);
    } else if (op == Op::kPeng) {
        drop({t[0], t[1]});
        stand->addStand(StandType::kPeng, t[0], true);
    } else if (op == Op::kGang) {
        // An existing pung of this tile is tested first, because then a single tile leaves the
        // hand and the meld is upgraded in place. Without one, an open kong uses three tiles from
        // the hand and a concealed one four.
        if (stand->isStandJiaGang(t[0])) {
            drop({t[0]});
            stand->standJiaGang(t[0]);
        } else if (record.isPublic) {
            drop({t[0], t[1], t[2]});
            stand->addStand(StandType::kPublicGang, t[0], true);
        } else {
            drop({t[0], t[1], t[2], t[3]});
            stand->addStand(StandType::kConcealedGang, t[0], true);
        }
    } else {
        return;
    }
    // If the count now agrees with the model, the sprites are kept and closed up; otherwise
    // everything is rebuilt from the model. The model therefore has to reflect the claim before
    // this call.
    if (model() && cards_.isHandCardCorrect(*model())) {
        cards_.sortCardData();
        drawnGap_ = model()->isViewIdCanOutCard(1);
        setCardPosition();
        sortHandCard(false);
    } else {
        updateAllCard();
    }
}

void MJPlayerCardLayer::gamePlayDisplayCard(std::span<const std::uint8_t> tiles) {
    if (tiles.empty()) return;
    selected_ = -1;
    cards_.setDisplayAllCardData(static_cast<int>(tiles.size()), tiles.data());
    drawnGap_ = model() && model()->isViewIdCanOutCard(1);
    setCardPosition();
    recreateSprites();
}

void MJPlayerCardLayer::gameSelectCard(int index) {
    // An index outside the hand, or the one already selected, returns without moving anything or
    // playing the sound.
    if (index >= cards_.getCurCardNum() || index == selected_ || index < 0) return;
    selected_ = index;
    setCardPosition();
    for (MJPlayerCard* card : handSprites(*this)) {
        const int i = card->getTag() - 8;
        // Every sprite is placed again because a new selection shifts the tiles to its left: with
        // no melds' width, selecting index 2 moves index 3 from x 505 to 500.95.
        card->setFinalPosition(slots_[i]);
        card->moveEnd();
        card->setSelect(i == selected_);
    }
    Audio::getInstance()->playEffect("game_p_select_card");
}

void MJPlayerCardLayer::gameDJToushiResult(const MSG_S_DJ_TouShi& record) {
    selected_ = -1;
    cards_.setDisplayToushiCardData(record.count, record.tiles.data());
    setCardPosition();
    recreateSprites();
    runAction(eng::Sequence::create(eng::DelayTime::create(record.seconds),
                                    eng::CallFunc::create(this, [this] { gameDJToushiEnd(); })));
}

void MJPlayerCardLayer::gameDJToushiEnd() {
    // The timer may fire after the display has moved on to another mode, and that mode must not be
    // turned back into backs.
    if (!logic_ || logic_->getGameLogicData().displayMode != OpponentDisplay::XRay) return;
    // The model is changed along with the list, because updateAllCard reads the mode from it and
    // would otherwise bring the faces back.
    logic_->getGameLogicData().displayMode = OpponentDisplay::CountOnly;
    cards_.setDisplayNone();
    selected_ = -1;
    setCardPosition();
    recreateSprites();
}

// Covers up to record.covered neighbouring tiles and returns the point at the middle of them. With
// nothing to cover it returns the screen's centre at the row's height.
TablePoint MJPlayerCardLayer::gameDJZheDangResult(const MSG_S_DJ_ZheDang& record) {
    const int n = record.covered, c = cards_.getCurCardNum();
    auto point = [&](int index, float lift) { return TablePoint{slots_[index].x, slots_[index].y + lift}; };
    if (n == 0 || c == 0) return {visible_.width / 2, rowY_};
    if (n >= c) {
        for (int i = 0; i < c; ++i)
            if (MJPlayerCard* card = getCardByIndx(i)) card->setEggCover(true, record.seconds);
        return point(c / 2, 0);
    }
    // The first egg starts at random where the whole run fits: with 13 tiles and 3 covered, 0 to
    // 10. Later ones start just after the last covered tile, so a memory of 4 gives 5, and 12
    // wraps round to 0.
    const int start = eggMemory_ < 0 ? static_cast<int>(lrand48() % (c - n + 1)) : (eggMemory_ + 1) % c;
    int covered = 0;
    // The run ends at the last tile, so covered may be less than n. Starting at 4 with 3 covered,
    // the returned point is at index 5.
    for (int i = start; i < start + n && i < c; ++i, ++covered) {
        if (MJPlayerCard* card = getCardByIndx(i)) card->setEggCover(true, record.seconds);
        eggMemory_ = i;
    }
    return point((start + covered / 2) % c, kEggLift);
}

void MJPlayerCardLayer::updateAllCard() {
    if (!model()) return;
    // The melds come first, since their width decides where the hand's first slot lies.
    getStandCard()->updateAllStand(model()->melds[1], model()->meldCount[1]);
    cards_.updateHandCardData(*model());
    drawnGap_ = model()->isViewIdCanOutCard(1);
    setCardPosition();
    recreateSprites();
}

void MJPlayerCardLayer::gameSecenPlayingData() { updateAllCard(); }

void MJPlayerCardLayer::gameEndDisplayCard() {
    // The hand is emptied even without a model; with one, melds and tiles are then built again in
    // their end-of-hand form.
    clear();
    if (!model()) return;
    for (int i = 0; i < model()->meldCount[1] && i < kMaxMelds; ++i) getStandCard()->addStandEnd(model()->melds[1][i]);
    cards_.setDisplayAllCardData(model()->handCount[1], model()->hands[1].data());
    // The last tile is set apart if the opponent, view 1, won the hand.
    drawnGap_ = model()->winnerView == 1;
    setCardPosition();
    recreateSprites();
}

void MJPlayerCardLayer::clear() {
    // Stops a pending deal arrival or see-through end, which would otherwise act on the next hand.
    stopAllActions();
    selected_ = -1;
    eggMemory_ = -1;
    drawnGap_ = false;
    clearSendCard();
    clearHandCard();
    cards_.clear();
    if (MJPlayerCardStand* stand = getStandCard()) stand->clear();
    // This runs last, when the list and the melds are empty, so no slot of the old hand survives.
    setCardPosition();
}

} // namespace hall::mahjong
