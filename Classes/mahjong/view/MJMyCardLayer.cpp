// My hand: slots, selection, the touch rules, discards, the draw and the deal, greying and the ting choice.
#include "mahjong/view/MJMyCardLayer.h"

#include <eng/action/Composite.h>
#include <eng/action/Ease.h>
#include <eng/action/Instant.h>
#include <eng/action/Transform.h>
#include <eng/scene/Director.h>
#include <eng/ui/Menu.h>

#include <algorithm>
#include <vector>

#include "app/config/Settings.h"
#include "mahjong/logic/HandHost.h"
#include "mahjong/view/MJGameThrowCard.h"
#include "mahjong/view/MJMyCardOprate.h"
#include "mahjong/view/MJTileArt.h"
#include "table/OneShot.h"
#include "table/mahjong/hand/HandSprites.h"
#include "utils/audio/Audio.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::mahjong {

namespace {
constexpr float kHoldScale = 1.3f;
constexpr float kDealEaseRate = 1.5f;
// The pause between a draw in the ready state and the automatic discard.
constexpr float kAutoDiscardDelay = 1.0f;
const char* const kSelectSound = "game_p_select_card";

} // namespace

std::vector<MJMyCard*> MJMyCardLayer::handSprites() const {
    return mjtable::handTiles<MJMyCard>(*this, static_cast<int>(Tag::FirstCard), static_cast<int>(kMaxHandTiles));
}

// Builds the fixed children before clear() runs, so the melds row and the claim panel can already
// be found by their tags.
bool MJMyCardLayer::init() {
    if (!eng::Layer::init()) return false;
    listenToTouches(true);
    visible_ = eng::Director::instance().getVisibleSize();
    // Reaches from x 226 to 706 and from the bottom edge to 35 below the middle; a visible height
    // of 640 gives a top of 285.
    readyRect_ = eng::Rect(226, 0, 480, visible_.height / 2 - 35);
    // The setting and the rule are opposites: click mode on means that double press is off.
    rules_.setDoublePressMode(!Settings::getInstance()->getClickMode());
    eng::RefPtr<MJMyCardStand> stand = MJMyCardStand::create();
    stand->setPostionLeft(kStandLeft);
    addChild(stand, Z::Stand, Tag::Stand);
    eng::RefPtr<MJMyCardOprate> operate = MJMyCardOprate::create();
    operate->setMyCardLayer(this);
    addChild(operate, Z::Operate, Tag::Operate);
    addChild(eng::Node::create(), Z::FlowerEffects, Tag::FlowerEffects);
    clear();
    return true;
}

// The claim rules are copied on to the panel, which exists once init() has run; call this after
// create() so that they reach it.
void MJMyCardLayer::setHandRules(const MyHandRules& rules) {
    handRules_ = rules;
    if (MJMyCardOprate* operate = getMyCardOperate()) operate->setRules(rules.claims);
}

MJMyCardOprate* MJMyCardLayer::getMyCardOperate() const { return getChildByTag<MJMyCardOprate>(Tag::Operate); }

// Null until setGameLogic() has been called, which is why the users of the model test it first.
const MJGameLogicData* MJMyCardLayer::model() const { return logic_ ? &logic_->getGameLogicData() : nullptr; }

bool MJMyCardLayer::isMeOutCardStatus() const { return model() && model()->isViewIdCanOutCard(0); }

bool MJMyCardLayer::meReady() const { return logic_ && logic_->isMeTingStatus(); }

void MJMyCardLayer::sendSelect(int index) {
    if (logic_) logic_->sendSelectCard(static_cast<std::uint8_t>(index));
}

void MJMyCardLayer::setOpAction(std::uint32_t mask) {
    if (MJMyCardOprate* operate = getMyCardOperate()) operate->setOpAction(static_cast<int>(mask));
}

// Reads the last layout, so setCardPosition() has to run after a change of tiles, gap or selection
// before this is asked.
eng::Vec2 MJMyCardLayer::getMyCardPoint(int index) const { return slots_.slot(index); }

// --- layout and selection ---

void MJMyCardLayer::setCardPosition() {
    const MJMyCardStand* stand = getMyStandCard();
    slots_.layOut(cards_.getCurCardNum(), drawnGap_, selected_, stand ? stand->getAllStandWidth() : 0);
}

void MJMyCardLayer::sortHandCard(bool animate, float seconds) {
    mjtable::sortHandSprites<MJMyCard>(*this, cards_, slots_, static_cast<int>(Tag::FirstCard), animate, seconds);
}

// Gives -1 when the slot has no sprite or its tile is in untouch mode, so the touch rules treat a
// blocked tile like a miss.
int MJMyCardLayer::hitCard(eng::Vec2 point) const {
    const int i = slots_.indexAt(point, cards_.getCurCardNum());
    const MJMyCard* card = getMyCardByIndx(i);
    return card && !card->getUnTouchMode() ? i : -1;
}

// Selecting the tile that is already selected lays the hand out again but sends nothing and plays
// no sound. With fromMove the sound still plays, but the selection is not sent.
void MJMyCardLayer::setCardSelect(int index, bool fromMove) {
    if (index < 0 || index >= cards_.getCurCardNum()) return;
    if (outMode_ == kOutTing) {
        // During the ting choice a tile that would not leave a ready hand cannot be selected;
        // touching it drops the present selection as well.
        if (!model() || !cards_.isTingCardIndx(index, *model())) {
            setCardSelectNone(false);
            return;
        }
        if (index != selected_) {
            if (!fromMove) sendSelect(index);
            displayTingCardInfo(index);
            Audio::getInstance()->playEffect(kSelectSound);
        }
    } else if (index != selected_) {
        if (!fromMove) sendSelect(index);
        Audio::getInstance()->playEffect(kSelectSound);
    }
    // The index must be stored before the layout, which reads it to raise and widen that slot.
    selected_ = index;
    setCardPosition();
    for (MJMyCard* card : handSprites()) {
        // Tags are index + 10, so tag 13 is the tile on slot 3.
        const int i = card->getTag() - 10;
        card->setFinalPosition(slots_.slot(i));
        card->moveEnd();
        card->setSelect(i == selected_);
    }
    // Slots give lower left corners; half a tile (26, 39) is added to get the centre, so a slot at
    // (100, 18) gives (126, 57).
    holdPoint_ = slots_.slot(index) + eng::Vec2(MJMyCard::kWidth / 2, MJMyCard::kHeight / 2);
}

// The selection is cleared before the layout so that the raised slot closes up, and the sprites
// are then brought to the new slots.
void MJMyCardLayer::setCardSelectNone(bool animate) {
    selected_ = -1;
    setCardPosition();
    sortHandCard(animate);
    clearHoldCard();
    for (MJMyCard* card : handSprites()) card->setSelect(false);
    if (outMode_ == kOutTing) clearTingCardInfo();
}

// --- touches ---

bool MJMyCardLayer::onTouchBegan(eng::Touch& touch) {
    const eng::Vec2 p = touch.getLocation();
    const eng::Rect& rect = slots_.rect();
    // A ready hand no longer selects tiles: the touch shows the winning tiles and is taken before
    // canTouch_ is looked at, so this works while the hand is locked.
    if (meReady() && (rect.contains(p) || (handRules_.tingOverTable && readyRect_.contains(p)))) {
        displayTingCardOverInfo();
        pressing_ = true;
        return true;
    }
    // Selection needs an unlocked hand and no other press in progress; pressing_ is what keeps a
    // second finger out.
    if (!canTouch_ || pressing_) return false;
    mjtable::HandTouch::Steps steps;
    // The rules only decide: they fill in the steps, and applyHandSteps carries them out on this
    // layer. A point outside the hand is passed as index -1 without a hit test.
    const bool taken = rules_.began({rect.contains(p), rect.contains(p) ? hitCard(p) : -1}, selected_, steps);
    mjtable::applyHandSteps(*this, steps, p);
    pressing_ = taken;
    return taken;
}

void MJMyCardLayer::onTouchMoved(eng::Touch& touch) {
    const eng::Vec2 p = touch.getLocation();
    if (meReady()) {
        // Leaving the area removes the panel for the rest of this touch; moving back in does not
        // show it again.
        if (!slots_.rect().contains(p) && !(handRules_.tingOverTable && readyRect_.contains(p))) clearTingCardInfo();
        return;
    }
    if (!canTouch_) return;
    const bool inside = slots_.rect().contains(p);
    mjtable::HandTouch::Steps steps;
    rules_.moved({inside, inside ? hitCard(p) : -1}, selected_, steps);
    mjtable::applyHandSteps(*this, steps, p);
}

void MJMyCardLayer::onTouchEnded(eng::Touch& touch) {
    // Released before the early return, so a touch that ends after the hand was locked does not
    // leave later touches blocked.
    pressing_ = false;
    if (meReady()) clearTingCardInfo();
    if (!canTouch_) return;
    const eng::Vec2 p = touch.getLocation();
    const bool inside = slots_.rect().contains(p);
    mjtable::HandTouch::Steps steps;
    rules_.ended({inside, inside ? hitCard(p) : -1}, selected_, steps);
    mjtable::applyHandSteps(*this, steps, p);
}

// Shows an enlarged copy under the finger while the tile itself stays in the hand with its hold
// look. An old copy is removed first, even when the index turns out to be out of range.
void MJMyCardLayer::holdCardOn(int index, eng::Vec2 point) {
    clearHoldCard();
    if (index < 0 || index >= cards_.getCurCardNum()) return;
    if (eng::RefPtr<MJMyCard> copy = MJMyCard::create(cards_.getCardData(index), false, tileSet())) {
        // Centred, unlike the tiles in the hand, so that the copy sits on the finger and grows
        // evenly when scaled.
        copy->setAnchorPoint({0.5f, 0.5f});
        copy->setScale(kHoldScale);
        copy->setPosition(point);
        addChild(copy, Z::DragCopy, Tag::DragCopy);
    }
    if (MJMyCard* card = getMyCardByIndx(selected_)) card->setHoldOn(true);
    holdPoint_ = point;
    sendSelect(index);
}

void MJMyCardLayer::holdCardMove(eng::Vec2 point) {
    if (eng::Node* copy = getChildByTag(Tag::DragCopy)) copy->setPosition(point);
    // Kept up to date even when there is no copy to move.
    holdPoint_ = point;
}

void MJMyCardLayer::holdCardOff() {
    clearHoldCard();
    if (MJMyCard* card = getMyCardByIndx(selected_)) card->setHoldOn(false);
}

// --- discards ---

void MJMyCardLayer::selectCardThrowOut(int index, eng::Vec2 from) {
    // A discard needs both my turn in the model and an armed mode.
    if (!isMeOutCardStatus() || outMode_ == kOutNone) return;
    // Read before throwOutCard(), which deletes the entry; afterwards the same index would name
    // another tile.
    const std::uint8_t tile = cards_.getCardData(index);
    if (tile == 0 || !logic_) return;
    // Kept from before the throw, since changeTingSelectModeToNormal() below overwrites outMode_.
    const int mode = outMode_;
    throwOutCard(index, from);
    logic_->sendSelectCard(static_cast<std::uint8_t>(index));
    if (mode == kOutNormal) {
        logic_->sendOutCard(tile);
    } else {
        changeTingSelectModeToNormal();
        logic_->sendTing(tile);
    }
    // Must come last: leaving the ting choice sets the mode to normal. With kOutNone a second
    // discard is refused until the mode is set again, as catchCardEndCheck() does on my turn.
    outMode_ = kOutNone;
}

// Moves the tile from hand to desk without telling the game logic; the requests are sent by
// selectCardThrowOut(). An index without a tile changes nothing.
void MJMyCardLayer::throwOutCard(int index, eng::Vec2 from) {
    const std::uint8_t tile = cards_.getCardData(index);
    if (tile == 0) return;
    // The sprite is removed while its tag still agrees with the index, before the deletion and the
    // sort shift the entries.
    if (MJMyCard* card = getMyCardByIndx(index)) removeChild(card);
    cards_.deleteCardIndx(index);
    cards_.sortCardData();
    selected_ = -1;
    // The drawn tile joins the others after a discard, so the gap closes whichever tile was
    // thrown.
    drawnGap_ = false;
    setCardPosition();
    sortHandCard(true);
    if (MJGameThrowCard* desk = parent_ ? parent_->getThrowCardOnDesk() : nullptr) desk->throwMyCardToDesk(tile, from);
}

// Throws the rightmost tile, which right after catchCard() is the one just drawn: with 14 tiles
// that is index 13. It goes through selectCardThrowOut(), so the turn and the mode are checked and
// the request is sent.
void MJMyCardLayer::autoThrowOutCardFinal() {
    const int last = cards_.getCurCardNum() - 1;
    if (!getMyCardByIndx(last)) return;
    holdPoint_ = slots_.slot(last) + eng::Vec2(MJMyCard::kWidth / 2, MJMyCard::kHeight / 2);
    selectCardThrowOut(last, holdPoint_);
}

// Finds the tile by its value and throws it without sending a request. The search state is reset
// first, so earlier searches do not affect the result; a tile not in the hand is ignored.
void MJMyCardLayer::autoThrowOutCardByData(std::uint8_t tile) {
    cards_.initSearchData();
    const int index = cards_.searchCardIndx(tile, 1);
    if (index < 0) return;
    selected_ = index;
    holdPoint_ = slots_.slot(index) + eng::Vec2(MJMyCard::kWidth / 2, MJMyCard::kHeight / 2);
    throwOutCard(index, holdPoint_);
}

void MJMyCardLayer::catchCardEndCheck() {
    // The mode has to be armed before the automatic discard below, which selectCardThrowOut()
    // would otherwise refuse.
    if (isMeOutCardStatus()) outMode_ = kOutNormal;
    const std::uint32_t mask = model() ? model()->offeredMask : 0;
    // The turn is checked again when the delay is over, because the discard itself runs through
    // selectCardThrowOut().
    if (meReady() && mask != Op::kGang && mask != Op::kChiHu && mask != Op::kZiMo)
        timeToRunAction(kAutoDiscardDelay, [this] { autoThrowOutCardFinal(); });
}

// --- draw and deal ---

eng::RefPtr<MJMyCard> MJMyCardLayer::addCardSprite(std::uint8_t tile, int index, bool drawn) {
    eng::RefPtr<MJMyCard> card = MJMyCard::create(tile, drawn, tileSet());
    if (!card) return nullptr;
    // The slots must already be laid out for the new tile count, or the sprite gets a stale place.
    card->setFinalPosition(getMyCardPoint(index));
    addChild(card, Z::Card, index + 10);
    return card;
}

// The gap flag and the new tile both go in before the layout, which depends on them. The hand is
// not sorted here, so the drawn tile stays apart at the right end; as the 14th tile it has index
// 13 and tag 23.
void MJMyCardLayer::catchCard(std::uint8_t tile) {
    drawnGap_ = true;
    cards_.addCard(tile);
    setCardPosition();
    if (eng::RefPtr<MJMyCard> card = addCardSprite(tile, cards_.getCurCardNum() - 1, true)) card->catchShake();
    Audio::getInstance()->playEffect(kSelectSound);
}

// Deals up to count tiles and returns how many were really added. It stops early at a full hand or
// when the next tile is 0: with a limit of 14 and 13 tiles held, a call for 4 deals one.
int MJMyCardLayer::sendCard(int count, float seconds) {
    // Tile backs still in flight from the batch before are removed, since this batch uses the same
    // tags again.
    for (int tag = static_cast<int>(Tag::FirstFlying); tag < static_cast<int>(Tag::FirstFlying) + 4; ++tag)
        removeChildByTag(tag);
    std::vector<std::uint8_t> dealt;
    while (static_cast<int>(dealt.size()) < count && cards_.getCurCardNum() < MJMyCardLogic::kMaxTiles) {
        const std::uint8_t tile = cards_.getNextSendCard();
        if (tile == 0) break;
        cards_.addCard(tile);
        dealt.push_back(tile);
    }
    if (dealt.empty()) return 0;
    // A full hand includes the tile to be discarded, so the gap opens as it does after a draw.
    if (cards_.getCurCardNum() == MJMyCardLogic::kMaxTiles) drawnGap_ = true;
    // Sorting and layout come before the flights, because each back flies to the slot its tile has
    // in the sorted hand.
    cards_.sortCardData();
    setCardPosition();
    const int added = static_cast<int>(dealt.size());
    const eng::Vec2 start(visible_.width / 2 - MJMyCard::kWidth / 2, visible_.height / 2 - MJMyCard::kHeight / 2);
    for (int j = 0; j < added; ++j) {
        const int index = cards_.searchCardIndx(dealt[j], 1);
        if (index < 0) continue;
        if (eng::RefPtr<eng::Sprite> flying = backNode(TileBack::NormalFP, tileSet())) {
            flying->setAnchorPoint({0, 0});
            flying->setPosition(start);
            addChild(flying, Z::Flying, static_cast<int>(Tag::FirstFlying) + j);
            flying->runAction(eng::Sequence::create(
                eng::Ease::create(eng::MoveTo::create(seconds, slots_.slot(index)), eng::EaseCurve::Out, kDealEaseRate),
                eng::RemoveSelf::create()));
        }
        if (eng::RefPtr<MJMyCard> card = MJMyCard::create(dealt[j], false, tileSet())) {
            card->setFinalPosition(slots_.slot(index));
            // The real tile waits hidden on its slot while the back flies there.
            card->setVisible(false);
            // New tags run on after those in use, in dealing order and not yet in sorted order: 4
            // tiles held and 4 dealt give 8 - 4 + j + 10, so 14 to 17.
            addChild(card, Z::Card, cards_.getCurCardNum() - added + j + 10);
        }
    }
    // Given the same duration as the flights, so that the hand settles as the backs arrive.
    sortHandCard(true, seconds);
    Audio::getInstance()->playEffect(kSelectSound);
    return added;
}

// --- greying ---

void MJMyCardLayer::handCardGrayAll(int opacity) {
    for (MJMyCard* card : handSprites()) card->setCardGray(opacity);
}

void MJMyCardLayer::handCardGrayByIndx(int index, int opacity) {
    if (MJMyCard* card = getMyCardByIndx(index)) card->setCardGray(opacity);
}

// Works out which of my tiles the one offered claim would use and sets their grey value to 0. Any
// other result of getCurActionOnly() leaves the hand as it is.
void MJMyCardLayer::handCardGrayOnlyOperate() {
    const MJMyCardOprate* operate = getMyCardOperate();
    if (!operate || !model()) return;
    const int only = operate->getCurActionOnly();
    const std::uint8_t c = model()->currentTile;
    std::vector<std::uint8_t> used;
    switch (only) {
    // The name tells where the claimed tile sits in the run. For a claimed 3, left needs 4 and 5,
    // middle needs 2 and 4, and right needs 1 and 2.
    case Op::kLeftChi:
        used = {static_cast<std::uint8_t>(c + 1), static_cast<std::uint8_t>(c + 2)};
        break;
    case Op::kMiddleChi:
        used = {static_cast<std::uint8_t>(c - 1), static_cast<std::uint8_t>(c + 1)};
        break;
    case Op::kRightChi:
        used = {static_cast<std::uint8_t>(c - 2), static_cast<std::uint8_t>(c - 1)};
        break;
    case Op::kPeng:
        used = {c, c};
        break;
    case Op::kGang: {
        // The first gang option is preferred, as a gang from my own hand need not involve the
        // current tile.
        const std::uint8_t tile = model()->gangOptions.count > 0 ? model()->gangOptions.tiles[0] : c;
        // Four entries cover a concealed gang; a gang on a discard has fewer copies in the hand,
        // and the searches left over change nothing.
        used = {tile, tile, tile, tile};
        break;
    }
    default:
        return;
    }
    // Reset once for the whole list and not for each tile, so that equal entries of a peng or gang
    // belong to one run of searches.
    cards_.initSearchData();
    for (std::uint8_t tile : used) handCardGrayByIndx(cards_.searchCardIndx(tile, -1), 0);
}

// --- ting ---

void MJMyCardLayer::changeToTingSelectMode() {
    // The old selection is dropped first, since it may be a tile that is not allowed in the ting
    // choice.
    setCardSelectNone(false);
    for (MJMyCard* card : handSprites())
        card->setUnTouch(!model() || !cards_.isTingCardIndx(card->getTag() - 10, *model()));
    clearTingCancleMenu();
    eng::RefPtr<eng::MenuItem> item =
        MyPixoUtils::addMenuItemSprite("game_op_quxiao.png", {0.5f, 0.5f}, handRules_.tingCancel,
                                       [this](eng::MenuItem*) { changeTingSelectModeToNormal(); });
    if (item) {
        // Button and menu carry the same tag at two levels; changeTingCanclePos() finds the menu
        // by it and then the button inside.
        item->setTag(Tag::TingCancel);
        eng::RefPtr<eng::Menu> menu = eng::Menu::create(item);
        // With the menu at the origin, the places in the hand rules hold directly as positions on
        // this layer.
        menu->setPosition(0, 0);
        addChild(menu, Z::TingCancel, Tag::TingCancel);
    }
    outMode_ = kOutTing;
}

// Serves both the cancel button and a finished ting discard. It goes back to normal and not to
// none, so after a cancel a plain discard is still possible.
void MJMyCardLayer::changeTingSelectModeToNormal() {
    outMode_ = kOutNormal;
    for (MJMyCard* card : handSprites()) card->setUnTouch(false);
    clearTingCancleMenu();
    clearTingCardInfo();
}

void MJMyCardLayer::changeTingCanclePos(bool left) {
    if (eng::Node* menu = getChildByTag(Tag::TingCancel))
        if (eng::Node* item = menu->getChildByTag(Tag::TingCancel))
            item->setPosition(left ? handRules_.tingCancelLeft : handRules_.tingCancelRight);
}

// The winning-tiles panel belongs to the table's display; the hand only chooses what it shows and where.
void MJMyCardLayer::displayTingCardInfo(int index) {
    // The old panel goes before the checks, so a tile without winning tiles leaves no panel from
    // the previous choice.
    clearTingCardInfo();
    if (!model() || !parent_) return;
    const tagTingHuCard& entry = cards_.getSelectTingHuCardData(index, *model());
    if (entry.count == 0) return;
    // Centred over the tile: the slot's left edge plus half a tile width, 26.
    if (eng::RefPtr<eng::Node> panel =
            parent_->createTingCardInfo(entry, slots_.slot(index).x + MJMyCard::kWidth / 2, kTingInfoY, true))
        addChild(panel, Z::TingInfo, Tag::TingInfo);
}

// Shows what the ready hand as a whole is waiting for, centred on the screen, where
// displayTingCardInfo() shows what one possible discard would lead to.
void MJMyCardLayer::displayTingCardOverInfo() {
    clearTingCardInfo();
    if (!model() || !parent_ || model()->winningTiles.count == 0) return;
    if (eng::RefPtr<eng::Node> panel =
            parent_->createTingCardInfo(model()->winningTiles, visible_.width / 2, kTingOverY, false))
        addChild(panel, Z::TingInfo, Tag::TingInfo);
}

// --- the one pending callback ---

void MJMyCardLayer::timeToRunAction(float seconds, std::function<void()> callback) {
    table::timeToRunAction(*this, seconds, std::move(callback));
}

void MJMyCardLayer::stopAllTimeAction() { table::stopAllTimeAction(*this); }

} // namespace hall::mahjong
