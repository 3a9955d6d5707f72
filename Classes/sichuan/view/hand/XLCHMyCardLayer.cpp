// My Sichuan hand: slots, selection, the touch rules, the swap pick, discards, greying and the drag copy.
#include "sichuan/view/hand/XLCHMyCardLayer.h"

#include <eng/action/Composite.h>
#include <eng/action/Instant.h>
#include <eng/action/Transform.h>
#include <eng/scene/Director.h>

#include <algorithm>

#include "app/config/Settings.h"
#include "sichuan/logic/XLCHGameLogic.h"
#include "sichuan/rules/XLCHCardRules.h"
#include "sichuan/view/XLCHGameLayer.h"
#include "sichuan/view/effects/XLCHSwapCardAnima.h"
#include "sichuan/view/hand/XLCHMyCardHu.h"
#include "sichuan/view/hand/XLCHMyCardOprate.h"
#include "sichuan/view/hand/XLCHMyCardStand.h"
#include "sichuan/view/info/XLCHGamePlayTingCardInfo.h"
#include "table/OneShot.h"
#include "table/mahjong/hand/HandSprites.h"
#include "utils/audio/Audio.h"

namespace hall::sichuan {

namespace {
const char* const kSelectSound = "game_p_select_card";
constexpr float kDragScale = XLCHMyCard::kSelectedScale;
// The area that, besides the hand itself, answers a press after my win; its top edge lies 35 below
// the middle of the screen.
constexpr float kAfterWinX = 226, kAfterWinWidth = 480, kAfterWinBelowMiddle = 35;
} // namespace

bool XLCHMyCardLayer::init() {
    if (!eng::Layer::init()) return false;
    listenToTouches(true);
    visible_ = eng::Director::instance().getVisibleSize();
    afterWinRect_ = eng::Rect(kAfterWinX, 0, kAfterWinWidth, visible_.height / 2 - kAfterWinBelowMiddle);
    // The setting and the mode are opposites: click mode on means double press off.
    rules_.setDoublePressMode(!Settings::getInstance()->getClickMode());
    addChild(XLCHMyCardStand::create(), static_cast<int>(Z::Stand), static_cast<int>(Tag::Stand));
    addClaimPanel();
    addChild(XLCHMyCardHu::create(), static_cast<int>(Z::HuRow), static_cast<int>(Tag::HuRow));
    layDownPositions();
    clear();
    return true;
}

void XLCHMyCardLayer::addClaimPanel() {
    eng::RefPtr<XLCHMyCardOprate> panel = XLCHMyCardOprate::create();
    if (!panel) return;
    panel->setMyCardLayer(this);
    addChild(panel, static_cast<int>(Z::Operate), static_cast<int>(Tag::Operate));
}

// The panel is created in init, before any logic is known, so it gets the logic here.
void XLCHMyCardLayer::setGameLogic(XLCHGameLogic* logic) {
    logic_ = logic;
    if (XLCHMyCardOprate* panel = getMyCardOperate()) panel->setGameLogic(logic);
}

XLCHMyCardOprate* XLCHMyCardLayer::getMyCardOperate() const {
    return getChildByTag<XLCHMyCardOprate>(static_cast<int>(Tag::Operate));
}

XLCHMyCardStand* XLCHMyCardLayer::getMyStandCard() const {
    return getChildByTag<XLCHMyCardStand>(static_cast<int>(Tag::Stand));
}

XLCHMyCardHu* XLCHMyCardLayer::getMyHuCard() const { return getChildByTag<XLCHMyCardHu>(static_cast<int>(Tag::HuRow)); }

void XLCHMyCardLayer::setOpAction(std::uint32_t mask) {
    if (XLCHMyCardOprate* panel = getMyCardOperate()) panel->setOpAction(mask);
}

void XLCHMyCardLayer::clearClaim() {
    if (XLCHMyCardOprate* panel = getMyCardOperate()) panel->clear();
}

std::vector<XLCHMyCard*> XLCHMyCardLayer::handSprites() const {
    return mjtable::handTiles<XLCHMyCard>(*this, static_cast<int>(Tag::FirstCard), kSlotCount);
}

// Null until a logic is set. The questions below then answer 0 or false, so no touch is taken and
// no discard is allowed before that.
const XLCHGameLogicData* XLCHMyCardLayer::model() const { return logic_ ? &logic_->getGameLogicData() : nullptr; }
int XLCHMyCardLayer::missingSuit() const { return model() ? model()->getMyDQResult() : 0; }
bool XLCHMyCardLayer::meWon() const { return logic_ && logic_->isMeTingStatus(); }
bool XLCHMyCardLayer::playing() const { return logic_ && logic_->getGameStatus() == XLCHGameStatus::kPlaying; }
bool XLCHMyCardLayer::swapPhase() const { return model() && model()->phase == HandPhase::kSwap; }
bool XLCHMyCardLayer::isMeOutCardStatus() const { return model() && model()->isViewIdCanOutCard(0); }

// With a table the highlight request goes to the whole table, without one only to my won tiles and
// melds. Callers pass tile 0 with false to take the highlight off.
void XLCHMyCardLayer::highlightEverywhere(std::uint8_t tile, bool on) {
    if (parent_)
        parent_->changeAllDeskSameCard(tile, on);
    else
        updateSelCardSameCard(tile, on);
}

void XLCHMyCardLayer::updateSelCardSameCard(std::uint8_t tile, bool on) {
    if (XLCHMyCardHu* won = getMyHuCard()) won->changeSelHuCardStatus(tile, on);
    if (XLCHMyCardStand* stand = getMyStandCard()) stand->changeSelStandCardStatus(tile, on);
}

// --- layout and selection ---

void XLCHMyCardLayer::setCardPosition() {
    // This only computes the slots; no sprite moves. Callers follow it with sortHandCard, or give
    // the sprites their final positions themselves. In the swap phase the picks are raised in
    // place of the selected tile.
    const XLCHMyCardStand* stand = getMyStandCard();
    const float melds = stand ? stand->getAllStandWidth() : 0;
    const int n = cards_.getCurCardNum();
    if (swapPhase()) {
        slots_.layOut(n, drawnApart_, -1, melds, picks_); // an empty pick (-1) raises nothing
    } else {
        slots_.layOut(n, drawnApart_, selected_, melds);
    }
}

// Places the sprites by the slots as last laid out, so setCardPosition has to run first whenever
// the hand, the melds or the selection changed.
void XLCHMyCardLayer::sortHandCard(bool animate, float seconds) {
    mjtable::sortHandSprites<XLCHMyCard>(*this, cards_, slots_, static_cast<int>(Tag::FirstCard), animate, seconds);
}

// Answers -1 for a point on no tile and also for a tile set untouchable, as setTingMode does after
// a win.
int XLCHMyCardLayer::getTouchCardIndx(eng::Vec2 point) const {
    const int i = slots_.indexAt(point, cards_.getCurCardNum());
    const XLCHMyCard* card = getMyCardByIndx(i);
    return card && !card->getUnTouchMode() ? i : -1;
}

void XLCHMyCardLayer::setCardSelect(int index, bool fromMove) {
    if (index < 0 || index >= cards_.getCurCardNum()) return;
    if (swapPhase()) {
        // A finger sliding across the hand must not toggle picks on its way, so only a real press
        // counts in the swap phase.
        if (!fromMove) selectSwapPick(index);
        return;
    }
    // While a discard is armed and the ready table has entries, selecting a tile that keeps the
    // hand ready opens its winning tiles, and selecting another closes the panel. Selecting the
    // same tile again leaves the open panel alone.
    if (outMode_ == kOutNormal && model() && model()->tingTable.count > 0) {
        if (cards_.isTingCardIndx(index, *model())) {
            if (index != selected_) {
                displayTingCardInfo(index);
                Audio::getInstance()->playEffect(kSelectSound);
            }
        } else {
            clearTingCardInfo();
        }
    }
    if (index != selected_) Audio::getInstance()->playEffect(kSelectSound);
    selected_ = index;
    setCardPosition();
    // Raising one tile can shift the others, so every sprite gets its new place, not just the
    // selected one.
    for (XLCHMyCard* card : handSprites()) {
        const int i = card->getTag() - static_cast<int>(Tag::FirstCard);
        card->setFinalPosition(slots_.slot(i));
        card->moveEnd();
        card->setSelect(i == selected_);
    }
    highlightEverywhere(cards_.getCardData(index), true);
    holdPoint_ = slots_.slot(index) + kThrowFrom;
}

// Pressing a picked tile drops it and leaves a gap that the next pick fills: {2, 3, 4} becomes {2,
// -1, 4}. With three picks of one suit, a tile of another suit starts over, so pressing 9 gives
// {9, -1, -1}; a fourth tile of the same suit changes nothing. Three picks of mixed suits also
// stay until one is dropped.
void XLCHMyCardLayer::selectSwapPick(int index) {
    auto picked = std::find(picks_.begin(), picks_.end(), index);
    if (picked != picks_.end()) {
        *picked = -1;
        swapButton(false);
    } else {
        Audio::getInstance()->playEffect(kSelectSound);
        auto empty = std::find(picks_.begin(), picks_.end(), -1);
        if (empty != picks_.end())
            *empty = index;
        else if (!changeSwapCardSelIndex(index))
            picks_ = {index, -1, -1};
        swapButton(checkSelCardIsHuaSe());
    }
    setCardPosition();
    for (XLCHMyCard* card : handSprites()) {
        card->setFinalPosition(slots_.slot(card->getTag() - static_cast<int>(Tag::FirstCard)));
        card->moveEnd();
    }
    // The hold point follows the rightmost pick and stays where it was when none is left.
    int last = -1;
    for (int p : picks_) last = std::max(last, p);
    if (last >= 0) holdPoint_ = slots_.slot(last) + kThrowFrom;
}

void XLCHMyCardLayer::swapButton(bool enabled) {
    if (swapListener_) swapListener_(enabled);
}

// All checks come before the message, so a refused swap changes nothing. The animation is started
// while the picks are still set, because changeHandCardDelSwapCard empties them through
// setCardSelectNone.
bool XLCHMyCardLayer::confirmSwap() {
    std::array<std::uint8_t, 3> tiles{};
    if (!logic_ || !checkSelCardIsHuaSe() || !checkSwapCardIndex(tiles)) return false;
    logic_->getGameMsg()->sendStartChangeCardMsg(tiles);
    if (XLCHSwapCardAnima* swap = parent_ ? parent_->getSwapCardAnima() : nullptr) swap->myHandCardIn();
    changeHandCardDelSwapCard(tiles);
    return true;
}

// Selection and picks are emptied before the layout so that every tile lies flat. It also removes
// the drag copy, the highlight and the winning-tiles panel.
void XLCHMyCardLayer::setCardSelectNone(bool animate) {
    selected_ = -1;
    picks_ = {-1, -1, -1};
    setCardPosition();
    sortHandCard(animate, 0);
    clearHoldCard();
    for (XLCHMyCard* card : handSprites()) card->setSelect(false);
    highlightEverywhere(0, false);
    // The picks are empty by now, so the check fails and the button goes off.
    if (swapPhase()) swapButton(checkSelCardIsHuaSe());
    clearTingCardInfo();
}

// --- swap three ---

bool XLCHMyCardLayer::checkSelCardIsHuaSe() const {
    // An empty pick has to be ruled out first, since -1 is no index to read a tile from. After
    // that, comparing the first pick with the other two is enough.
    if (std::find(picks_.begin(), picks_.end(), -1) != picks_.end()) return false;
    const std::uint8_t first = cards_.getCardData(picks_[0]);
    return XLCHCardRules::isCardTypeByData_1(first, cards_.getCardData(picks_[1])) &&
           XLCHCardRules::isCardTypeByData_1(first, cards_.getCardData(picks_[2]));
}

// False only when three picks of one suit are complete and this tile is of another suit;
// selectSwapPick then starts over with it.
bool XLCHMyCardLayer::changeSwapCardSelIndex(int index) const {
    if (!checkSelCardIsHuaSe()) return true;
    return XLCHCardRules::isCardTypeByData_1(cards_.getCardData(picks_[0]), cards_.getCardData(index));
}

bool XLCHMyCardLayer::checkSwapCardIndex(std::array<std::uint8_t, 3>& tiles) const {
    if (std::find(picks_.begin(), picks_.end(), -1) != picks_.end()) return false;
    // The codes come in the order of the picks, not of the hand.
    for (std::size_t i = 0; i < 3; ++i) tiles[i] = cards_.getCardData(picks_[i]);
    return true;
}

// The slot of the average index, rounded down, moved one tile width to the right: picks 3, 7 and 9
// give 19 / 3 = 6. An empty pick counts as index 0.
eng::Vec2 XLCHMyCardLayer::getSwapCardPoint() const {
    int sum = 0;
    for (int p : picks_) sum += std::max(p, 0);
    return slots_.slot(sum / 3) + eng::Vec2(49, 0);
}

void XLCHMyCardLayer::raisePicks(const std::array<std::uint8_t, 3>& tiles, int count) {
    picks_ = {-1, -1, -1};
    cards_.initSearchData();
    // The count is held to 0 to 3, so a larger one cannot read past the three codes; places beyond
    // it stay empty.
    for (int i = 0; i < std::clamp(count, 0, 3); ++i) picks_[i] = cards_.searchCardIndx(tiles[i], -1);
    setCardPosition();
    for (XLCHMyCard* card : handSprites()) {
        card->setFinalPosition(slots_.slot(card->getTag() - static_cast<int>(Tag::FirstCard)));
        card->moveEnd();
    }
}

void XLCHMyCardLayer::showDefaultSwapCard(const std::array<std::uint8_t, 3>& tiles, int count) {
    raisePicks(tiles, count);
    swapButton(checkSelCardIsHuaSe());
}

// Does nothing once the hand logic reports the swapped tiles as taken out. Touches stay off
// afterwards until addSwapCard brings the new tiles.
void XLCHMyCardLayer::changeHandCardDelSwapCard(const std::array<std::uint8_t, 3>& tiles) {
    if (cards_.isDelSwapCard()) return;
    cards_.initSearchData();
    for (std::uint8_t tile : tiles) {
        const int index = cards_.searchCardIndx(tile, 1);
        if (index < 0) continue;
        // A sprite is found by its hand index, so sprite and tile go together, and the sorting,
        // which changes the indices, waits until all three are done.
        if (XLCHMyCard* card = getMyCardByIndx(index)) removeChild(card);
        cards_.deleteCardIndx(index);
    }
    cards_.sortCardData(missingSuit());
    // The banker's last tile stays apart: it is still the tile to discard first.
    setCardSelectNone(false);
    canTouch_ = false;
}

void XLCHMyCardLayer::addSwapCard() {
    picks_ = {-1, -1, -1};
    if (!model()) return;
    for (std::uint8_t tile : model()->tilesReceived) {
        // A code of 0 stands for no tile, and a full hand takes no more, which keeps the sprite
        // tags within their 14 places.
        if (tile == 0 || cards_.getCurCardNum() >= kSlotCount) continue;
        cards_.addCard(tile);
        // The slots are laid again for each tile, so that the new last index has its slot before
        // the sprite is made.
        setCardPosition();
        addCardSprite(tile, cards_.getCurCardNum() - 1);
    }
    cards_.sortCardData(missingSuit());
    setCardPosition();
    sortHandCard(false, 0);
    // The tiles are looked up by code after the sorting, when their indices are final.
    showDefaultAddCardAction(model()->tilesReceived, 3);
    canTouch_ = true;
}

// Each received tile starts 15 above its slot, waits half a second and sinks into place in another
// half. Only the sprites are lifted; the slots stay flat.
void XLCHMyCardLayer::showDefaultAddCardAction(const std::array<std::uint8_t, 3>& tiles, int count) {
    constexpr float kWait = 0.5f, kDown = 0.5f;
    cards_.initSearchData();
    for (int i = 0; i < std::clamp(count, 0, 3); ++i) {
        const int index = cards_.searchCardIndx(tiles[i], -1);
        picks_[i] = index;
        if (XLCHMyCard* card = getMyCardByIndx(index)) {
            card->setPosition(slots_.slot(index) + eng::Vec2(0, kSlots.pickRaise));
            card->runMotion(eng::Sequence::create(eng::DelayTime::create(kWait),
                                                  eng::MoveBy::create(kDown, {0, -kSlots.pickRaise})));
        }
    }
    picks_ = {-1, -1, -1};
}

// --- touches ---

mjtable::HandSpot XLCHMyCardLayer::spotOf(eng::Vec2 point) const {
    // A point inside the hand with index -1 is a touch on a gap or an untouchable tile, which the
    // touch rules see apart from one outside the hand.
    const bool inside = slots_.rect().contains(point);
    return {inside, inside ? getTouchCardIndx(point) : -1};
}

bool XLCHMyCardLayer::onTouchBegan(eng::Touch& touch) {
    const eng::Vec2 p = touch.getLocation();
    if (meWon() && (slots_.rect().contains(p) || afterWinRect_.contains(p))) {
        displayTingCardOverInfo(-1);
        pressing_ = true;
        return true;
    }
    // A press already under way refuses a second finger.
    if (!playing() || !canTouch_ || pressing_) return false;
    mjtable::HandTouch::Steps steps;
    // The rules only decide: they fill in the steps, and applyHandSteps carries them out on this
    // layer. Moves and releases work the same way.
    const bool taken = rules_.began(spotOf(p), selected_, steps);
    mjtable::applyHandSteps(*this, steps, p);
    pressing_ = taken;
    return taken;
}

void XLCHMyCardLayer::onTouchMoved(eng::Touch& touch) {
    const eng::Vec2 p = touch.getLocation();
    if (meWon()) {
        // Sliding off hides the panel, and sliding back does not bring it up again; that takes a
        // new press.
        if (!slots_.rect().contains(p) && !afterWinRect_.contains(p)) clearTingCardInfo();
        return;
    }
    if (!playing() || !canTouch_) return;
    mjtable::HandTouch::Steps steps;
    rules_.moved(spotOf(p), selected_, steps);
    mjtable::applyHandSteps(*this, steps, p);
}

void XLCHMyCardLayer::onTouchEnded(eng::Touch& touch) {
    // Cleared before any early return. If the phase changed during a press and this stayed set,
    // onTouchBegan would refuse every later touch.
    pressing_ = false;
    if (meWon()) clearTingCardInfo();
    if (!playing() || !canTouch_) return;
    const eng::Vec2 p = touch.getLocation();
    mjtable::HandTouch::Steps steps;
    rules_.ended(spotOf(p), selected_, steps);
    mjtable::applyHandSteps(*this, steps, p);
}

// --- the drag copy ---

void XLCHMyCardLayer::holdCardOn(int index, eng::Vec2 point) {
    // The copy has a single tag, so an older one goes before a new one is made.
    clearHoldCard();
    if (index < 0 || index >= cards_.getCurCardNum()) return;
    const std::uint8_t tile = cards_.getCardData(index);
    if (eng::RefPtr<XLCHMyCard> copy = XLCHMyCard::create(tile)) {
        // Anchored at its middle, unlike the tiles in the hand, so that it stays centred under the
        // finger.
        copy->setAnchorPoint({0.5f, 0.5f});
        copy->setScale(kDragScale);
        copy->setPosition(point);
        addChild(copy, static_cast<int>(Z::DragCopy), static_cast<int>(Tag::DragCopy));
    }
    highlightEverywhere(tile, true);
    if (XLCHMyCard* card = getMyCardByIndx(selected_)) card->setHoldOn(true);
    holdPoint_ = point;
}

void XLCHMyCardLayer::holdCardMove(eng::Vec2 point) {
    if (eng::Node* copy = getChildByTag(static_cast<int>(Tag::DragCopy))) copy->setPosition(point);
    holdPoint_ = point;
}

void XLCHMyCardLayer::holdCardOff() {
    clearHoldCard();
    if (XLCHMyCard* card = getMyCardByIndx(selected_)) card->setHoldOn(false);
}

// --- discards ---

void XLCHMyCardLayer::selectCardThrowOut(int index, eng::Vec2 from) {
    // Needs my turn, an armed discard and a logic to send through; otherwise the tile stays in the
    // hand.
    if (!isMeOutCardStatus() || outMode_ != kOutNormal || !logic_) return;
    // The code is read before throwOutCard takes the tile out, because the message still needs it.
    const std::uint8_t tile = cards_.getCardData(index);
    if (tile == 0) return;
    throwOutCard(index, from);
    changeTingSelectModeToNormal();
    logic_->getGameMsg()->sendGameOutCardMsg(tile);
    // Disarmed at once, so another press cannot send a second discard before the mode is set
    // again.
    outMode_ = kOutNone;
}

// Takes the tile out and starts its flight but sends nothing; selectCardThrowOut does the sending.
void XLCHMyCardLayer::throwOutCard(int index, eng::Vec2 from) {
    const std::uint8_t tile = cards_.getCardData(index);
    if (tile == 0) return;
    if (XLCHMyCard* card = getMyCardByIndx(index)) removeChild(card);
    cards_.deleteCardIndx(index);
    cards_.sortCardData(missingSuit());
    // Both are reset before the layout, so that no tile stays raised and the drawn one closes up
    // with the rest.
    selected_ = -1;
    drawnApart_ = false;
    setCardPosition();
    sortHandCard(true, 0);
    highlightEverywhere(0, false);
    if (parent_) parent_->myDiscardFlies(tile, from);
}

// Discards the last tile of the hand through selectCardThrowOut, so turn and mode are still
// checked and the message is sent. With an empty hand the index is -1, no sprite is found and
// nothing happens.
void XLCHMyCardLayer::autoThrowOutCardFinal() {
    const int last = cards_.getCurCardNum() - 1;
    selected_ = last;
    if (!getMyCardByIndx(last)) return;
    holdPoint_ = slots_.slot(last) + kThrowFrom;
    selectCardThrowOut(last, holdPoint_);
}

// Unlike autoThrowOutCardFinal, this checks neither turn nor mode and sends no message. A tile not
// in the hand only clears the selection.
void XLCHMyCardLayer::autoThrowOutCardByData(std::uint8_t tile) {
    cards_.initSearchData();
    const int index = cards_.searchCardIndx(tile, 1);
    selected_ = index;
    if (index < 0) return;
    holdPoint_ = slots_.slot(index) + kThrowFrom;
    throwOutCard(index, holdPoint_);
}

// --- looks ---

void XLCHMyCardLayer::handCardGrayAll(int opacity) {
    for (XLCHMyCard* card : handSprites()) card->setCardGray(opacity);
}

void XLCHMyCardLayer::handCardGrayByIndx(int index, int opacity) {
    if (XLCHMyCard* card = getMyCardByIndx(index)) card->setCardGray(opacity);
}

// With two tiles of the missing suit left, those two stay clear and all others are dimmed; once
// the last of them is gone, nothing is dimmed. Each sprite is judged by its own code, so its place
// in the hand does not matter.
void XLCHMyCardLayer::handCardGrayAllByQueSe() {
    const int suit = missingSuit();
    bool anyMissing = false;
    for (int i = 0; i < cards_.getCurCardNum(); ++i)
        anyMissing = anyMissing || XLCHCardRules::isCardTypeByData(cards_.getCardData(i), suit);
    for (XLCHMyCard* card : handSprites()) {
        const bool missing = XLCHCardRules::isCardTypeByData(static_cast<std::uint8_t>(card->getCardData()), suit);
        card->setCardGray(anyMissing && !missing ? XLCHMyCard::kDimmed : 0);
    }
}

// Every tile is set, not just the fitting ones, so arrows from an earlier call go off. The index
// comes from the sprite's tag, so the sprites must be in step with the hand.
void XLCHMyCardLayer::changeToTingSelectMode() {
    setCardSelectNone(false);
    for (XLCHMyCard* card : handSprites())
        card->setSelTingFlag(model() &&
                             cards_.isTingCardIndx(card->getTag() - static_cast<int>(Tag::FirstCard), *model()));
}

void XLCHMyCardLayer::displayTingCardInfo(int index) {
    // The old panel goes first, so a tile with nothing to show also closes the one of the tile
    // before.
    clearTingCardInfo();
    if (!model()) return;
    const XLCH_tagTingHuCard& entry = cards_.getSelectTingHuCardData(index, *model());
    if (entry.count == 0) return;
    if (auto panel = XLCHGamePlayTingCardInfo::create(this, entry, tingInfoPoint(index), true))
        addChild(panel, static_cast<int>(Z::TingInfo), static_cast<int>(Tag::TingInfo));
}

void XLCHMyCardLayer::displayTingCardOverInfo(int index) {
    clearTingCardInfo();
    if (!model() || model()->waitingTiles.count == 0) return;
    const int count = cards_.getCurCardNum();
    // With 13 tiles this takes tile 7, with 10 tiles tile 5. Index 0 also falls to the middle.
    const int over = index > 0 ? index : (count % 2 == 1 ? count / 2 + 1 : count / 2);
    if (auto panel = XLCHGamePlayTingCardInfo::create(this, model()->waitingTiles, tingInfoPoint(over), false))
        addChild(panel, static_cast<int>(Z::TingInfo), static_cast<int>(Tag::TingInfo));
}

void XLCHMyCardLayer::changeTingSelectModeToNormal() {
    for (XLCHMyCard* card : handSprites()) card->setSelTingFlag(false);
    clearTingCardInfo();
}

// --- the one pending callback ---

void XLCHMyCardLayer::timeToRunAction(float seconds, std::function<void()> callback) {
    // The wait is tied to this layer, and stopAllTimeAction cancels through the same helpers.
    table::timeToRunAction(*this, seconds, std::move(callback));
}

void XLCHMyCardLayer::stopAllTimeAction() { table::stopAllTimeAction(*this); }

} // namespace hall::sichuan
