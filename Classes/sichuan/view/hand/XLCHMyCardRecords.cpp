// My Sichuan hand's reactions to the table's records: each runs after the hand model took the record and brings the
// tiles, the meld and won rows, the claim panel, the greying and the discard mode into line with it; and the deal,
// the hand laid down after my win and at the end, the rebuilds and the auto-play banner.
#include <eng/action/Appearance.h>
#include <eng/action/Composite.h>
#include <eng/action/Instant.h>
#include <eng/action/Transform.h>
#include <eng/sprite/Scale9Sprite.h>
#include <eng/ui/Menu.h>

#include <algorithm>

#include "sichuan/logic/XLCHGameLogic.h"
#include "sichuan/view/XLCHGameLayer.h"
#include "sichuan/view/card/XLCHCard.h"
#include "sichuan/view/hand/XLCHMyCardHu.h"
#include "sichuan/view/hand/XLCHMyCardLayer.h"
#include "sichuan/view/hand/XLCHMyCardStand.h"
#include "utils/audio/Audio.h"
#include "utils/ui/AnimatePacker.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::sichuan {

namespace {
constexpr int kDimmed = XLCHMyCard::kDimmed;
const char* const kSelectSound = "game_p_select_card";
// Tag bases of the passing overlays: back, face and cover of one tile share an offset below
// kSlotCount. With fourteen slots they span 50 to 63, 180 to 193 and 210 to 223, so the ranges
// must stay apart. The deal counts the offset by new tile, the laying down by hand index.
constexpr int kFirstBack = 50, kFirstFace = 180, kFirstCover = 210;
// The deal: the face grows over the turning tile in 34 ms steps while rising a little; the cover fades.
constexpr float kFaceStep = 0.034f, kFaceRise = 2.8f, kFaceRiseSeconds = 0.238f, kCoverFade = 0.35f;
// A height in the layer, not an offset from the tile's slot; the slot gives the face its x alone.
constexpr float kDealFaceY = 1.2f;
constexpr float kFaceScaleX = 0.97f;
// The first height is set when the face is made; the other seven are stepped through by the deal's
// action.
constexpr float kFaceSteps[] = {0.35f, 0.43f, 0.58f, 0.7f, 0.8f, 0.88f, 0.95f, 0.97f};
// The hand laid down after my win.
constexpr float kDownHide = 0.34f, kDownWait = 0.1f, kDownTurn = 0.12f, kDownFaceY = 5;
// The end display: the lay-down slots and their pictures.
constexpr float kLayDownX[] = {168, 203, 238, 273, 309, 345, 381, 415, 450, 483, 516, 549, 583, 618};
constexpr float kLayDownBelowMiddle = 220;
const char* const kLayDownPicture[] = {"four_mj_0_com_a01.png", "four_mj_0_com_a02.png", "four_mj_0_com_a10.png",
                                       "four_mj_0_com_a32.png", "four_mj_0_com_a31.png", "four_mj_0_com_a30.png",
                                       "four_mj_0_com_a22.png", "four_mj_0_com_a21.png", "four_mj_0_com_a20.png",
                                       "four_mj_0_com_a12.png", "four_mj_0_com_a11.png", "four_mj_0_com_a10.png",
                                       "four_mj_0_com_a02.png", "four_mj_0_com_a01.png"};
constexpr float kLayFaceScaleX = 0.68f, kLayFaceScaleY = 0.56f, kLayFaceY = 18;
// The auto-play banner.
constexpr float kTrustHeight = 130, kTrustButtonY = 48;
std::string bigFace(std::uint8_t code) { return XLCHCard::faceOf(mjtable::FaceSize::Big, code); }
} // namespace

// Needs visible_ to be set, as the row hangs from the middle of the screen: at a visible height of
// 640 the tiles stand at 320 - 220 = 100. kLayDownX must have an entry for each slot.
void XLCHMyCardLayer::layDownPositions() {
    for (int s = 0; s < kSlotCount; ++s) layDown_[s] = {kLayDownX[s], visible_.height / 2 - kLayDownBelowMiddle};
}

// The tag carries the hand index, and gameHuHandCardDown subtracts Tag::FirstCard to get it back.
// The place is read from slots_ here, so setCardPosition has to run before the sprites are made.
// Gives null when the card can't be created.
eng::RefPtr<XLCHMyCard> XLCHMyCardLayer::addCardSprite(std::uint8_t tile, int index) {
    eng::RefPtr<XLCHMyCard> card = XLCHMyCard::create(tile);
    if (!card) return nullptr;
    card->setFinalPosition(slots_.slot(index));
    addChild(card, static_cast<int>(Z::Card), index + static_cast<int>(Tag::FirstCard));
    return card;
}

// The hand's sprites, and the laid-down tiles of an ended hand, which stand under the same tags.
void XLCHMyCardLayer::clearHandCard() {
    // Goes over every slot instead of the current count, because updateAllCard has already
    // refilled the list when the old sprites are removed, and the old hand may have been longer.
    for (int i = 0; i < kSlotCount; ++i) removeChildByTag(i + static_cast<int>(Tag::FirstCard));
}

// Brings back the sprites sendCard hid under its overlays.
void XLCHMyCardLayer::showHandCard() {
    for (XLCHMyCard* card : handSprites()) card->setVisible(true);
}

// The backs and faces of gameHuHandCardDown use the same tags, so one still playing goes too.
void XLCHMyCardLayer::clearSendCard() {
    for (int j = 0; j < kSlotCount; ++j)
        for (int first : {kFirstBack, kFirstFace, kFirstCover}) removeChildByTag(first + j);
}

void XLCHMyCardLayer::rebuildSprites(bool wonLook) {
    clearHandCard();
    // With the won look every tile gets the ting mode except a drawn one standing apart at the
    // end: of 14 tiles with drawnApart_ set, 0 to 12 get it and 13 keeps its normal look.
    for (int i = 0; i < cards_.getCurCardNum(); ++i)
        if (eng::RefPtr<XLCHMyCard> card = addCardSprite(cards_.getCardData(i), i))
            if (wonLook && !(drawnApart_ && i == cards_.getCurCardNum() - 1)) card->setTingMode();
}

// The order matters: the tiles come from the model first, then drawnApart_, then the places, and
// the sprites last, since they take both tile and place as they are made.
void XLCHMyCardLayer::updateAllCard() {
    if (XLCHMyCardStand* stand = getMyStandCard()) stand->updateAllStand(model());
    if (model()) cards_.updateHandCardData(*model());
    drawnApart_ = isMeOutCardStatus();
    setCardPosition();
    rebuildSprites(meWon());
}

// --- the deal ---

int XLCHMyCardLayer::sendCard(int count, float seconds) {
    // Overlays of an earlier deal go first, because the new ones use the same tags from 0 up.
    clearSendCard();
    int added = 0;
    std::array<std::uint8_t, kSlotCount> dealt{};
    // Stops at the wanted count, at the size of dealt, or when the hand is full: asked for 4 with
    // 12 tiles held, it adds 2. A zero tile means there is nothing left to deal. The return value
    // is the number really added.
    while (added < count && added < kSlotCount && cards_.getCurCardNum() < kSlotCount) {
        const std::uint8_t tile = cards_.getNextSendCard();
        if (tile == 0) break;
        cards_.addCard(tile);
        dealt[added++] = tile;
    }
    if (added == 0) return 0;
    // A hand that fills every slot holds one tile more than a waiting hand, and that one stands
    // apart.
    if (cards_.getCurCardNum() == kSlotCount) drawnApart_ = true;
    cards_.sortCardData(missingSuit());
    setCardPosition();
    // Sorting may move any tile to another index, so all sprites are made anew instead of adding
    // the new ones at the end.
    clearHandCard();
    const int n = cards_.getCurCardNum();
    for (int i = 0; i < n; ++i) addCardSprite(cards_.getCardData(i), i);
    // The new tiles stand up where they landed in the sorted hand.
    cards_.initSearchData();
    for (int j = 0; j < added; ++j) {
        // Looked up by tile value, since the order of dealing no longer matches the sorted hand.
        const int index = cards_.searchCardIndx(dealt[j], 1);
        XLCHMyCard* card = getMyCardByIndx(index);
        if (!card) continue;
        // The real sprite stays hidden while back, face and cover play in its place;
        // sendCardArrive shows it again.
        card->setVisible(false);
        const eng::Vec2 slot = slots_.slot(index);
        if (eng::RefPtr<eng::Sprite> back = XLCHCard::getMyCardBackFP()) {
            back->setAnchorPoint({0, 0});
            back->setPosition(slot);
            addChild(back, static_cast<int>(Z::Flying), kFirstBack + j);
            if (eng::RefPtr<eng::Animate> turn = AnimatePacker::getInstance()->getAnimate("TurnoverMyAnim"))
                back->runAction(turn);
        }
        const float backWidth = card->getContentSize().width;
        if (eng::RefPtr<eng::Sprite> face = eng::Sprite::createWithSpriteFrameName(bigFace(dealt[j]))) {
            face->setAnchorPoint({0.5f, 0});
            face->setScale(kFaceScaleX, kFaceSteps[0]);
            face->setVisible(false);
            face->setPosition(slot.x + backWidth / 2, kDealFaceY);
            std::vector<eng::RefPtr<eng::FiniteTimeAction>> grow{eng::DelayTime::create(kFaceStep),
                                                                 eng::Show::create()};
            // Eight waits of 0.034 s make 0.272 s in all. The rise below starts after the first
            // wait and lasts 0.238 s, seven steps, so growing and rising end together.
            for (std::size_t k = 1; k < std::size(kFaceSteps); ++k) {
                grow.emplace_back(eng::ScaleTo::create(0, kFaceScaleX, kFaceSteps[k]));
                grow.emplace_back(eng::DelayTime::create(kFaceStep));
            }
            face->runAction(
                eng::Spawn::create(eng::Sequence::create(grow),
                                   eng::Sequence::create(eng::DelayTime::create(kFaceStep),
                                                         eng::MoveBy::create(kFaceRiseSeconds, {0, kFaceRise}))));
            addChild(face, static_cast<int>(Z::Flying), kFirstFace + j);
        }
        if (eng::RefPtr<eng::Sprite> cover = eng::Sprite::createWithSpriteFrameName("four_mj_my_hand_zz.png")) {
            cover->setAnchorPoint({0, 0});
            cover->setPosition(slot);
            cover->runAction(eng::FadeOut::create(kCoverFade));
            addChild(cover, static_cast<int>(Z::Flying), kFirstCover + j);
        }
    }
    // The caller's time decides when the overlays go, whether or not they have finished: below
    // 0.35 s the cover's fade is cut short.
    runAction(eng::Sequence::create(eng::DelayTime::create(seconds),
                                    eng::CallFunc::create(this, [this] { sendCardArrive(); })));
    Audio::getInstance()->playEffect(kSelectSound);
    return added;
}

// Overlays and real sprites change over in one call, so that no tile is missing or doubled on
// screen.
void XLCHMyCardLayer::sendCardArrive() {
    clearSendCard();
    showHandCard();
}

// --- the records ---

void XLCHMyCardLayer::gameStart() {
    // Ends a deal that may still be running, doing the work of sendCardArrive at once, before the
    // hand is compared with the model.
    stopAllTimeAction();
    clearSendCard();
    showHandCard();
    if (model() && !cards_.isHandCardCorrect(*model())) updateAllCard();
    // View 0 is me. While another player starts, my hand is dimmed and no action is offered;
    // without a model the other branch runs with an empty mask.
    if (model() && model()->currentView != 0) {
        handCardGrayAll(kDimmed);
    } else {
        setOpAction(model() ? model()->actionMask : 0);
        outMode_ = kOutNormal;
    }
    canTouch_ = true;
}

// The drawn tile goes to the end unsorted and keeps the last index, which is what the sprite's
// index and the drawn-apart look count on. drawnApart_ is set before the places are worked out.
void XLCHMyCardLayer::catchCard(std::uint8_t tile) {
    drawnApart_ = true;
    cards_.addCard(tile);
    setCardPosition();
    if (eng::RefPtr<XLCHMyCard> card = addCardSprite(tile, cards_.getCurCardNum() - 1)) {
        card->setCatchCard(true);
        card->catchShake();
    }
    handCardGrayAllByQueSe();
    Audio::getInstance()->playEffect(kSelectSound);
}

void XLCHMyCardLayer::gameSendCard(const XLCH_MSG_SC_SendCard& record) {
    catchCard(record.tile);
    setOpAction(record.mask);
    catchCardEndCheck();
    // The ready-hand choice waits while a self-drawn win is on offer, is left out after my win,
    // and needs at least one entry in the ready-hand table.
    if (!meWon() && model() && model()->tingTable.count > 0 && (record.mask & Op::kSelfDrawn) == 0)
        changeToTingSelectMode();
}

void XLCHMyCardLayer::catchCardEndCheck() {
    if (isMeOutCardStatus()) outMode_ = kOutNormal;
    // After my win the hand discards by itself after a delay, unless the model's mask holds one of
    // the kStopsAutoDiscard bits; an empty mask starts the timer. The mask is the model's, so the
    // model must have taken the record first.
    const std::uint32_t mask = model() ? model()->actionMask : 0;
    if (meWon() && (mask & kStopsAutoDiscard) == 0)
        timeToRunAction(kAutoDiscardDelay, [this] { autoThrowOutCardFinal(); });
}

void XLCHMyCardLayer::gameOpResult(const XLCH_MSG_SC_OperateResult& record) {
    // Timers and claim panel go before the pass check, so a pass also closes the panel, but leaves
    // tiles and modes alone.
    stopAllTimeAction();
    clearClaim();
    const std::uint32_t a = record.operation;
    const std::uint8_t t = record.tile;
    if (a == Op::kPass) return;
    cards_.deleteOpEndHandCard(a, t, missingSuit());
    XLCHMyCardStand* stand = getMyStandCard();
    XLCHMyCardHu* won = getMyHuCard();
    switch (a) {
    case Op::kPeng:
        if (stand) stand->addStand(StandType::kPeng, t, false);
        drawnApart_ = true;
        break;
    case Op::kAddedKong:
        // An added kong goes through standJiaGang instead of adding a meld of its own as the other
        // kongs do.
        if (stand) stand->standJiaGang(t, true);
        drawnApart_ = false;
        break;
    case Op::kDirectKong:
        if (stand) stand->addStand(StandType::kExposedKong, t, false);
        // No tile is left over after a kong: 13 - 3 for a direct one and 14 - 4 for a concealed
        // one both give 10. The next catchCard sets the flag again.
        drawnApart_ = false;
        break;
    case Op::kConcealedKong:
        if (stand) stand->addStand(StandType::kConcealedKong, t, false);
        drawnApart_ = false;
        break;
    case Op::kWinOnDiscard:
    case Op::kSelfDrawn:
    case Op::kRobKong:
        if (won) won->addHuCard(a, t, false);
        drawnApart_ = false;
        break;
    default:
        break;
    }
    cards_.sortCardData(missingSuit());
    setCardSelectNone(a == Op::kPeng);
    // After my win the timer in catchCardEndCheck makes the discards, so touches stay off.
    if (meWon()) canTouch_ = false;
    if (isMeOutCardStatus()) {
        if (!meWon()) handCardGrayAllByQueSe();
        outMode_ = kOutNormal;
        if (!meWon() && model() && model()->tingTable.count > 0)
            changeToTingSelectMode();
        else
            changeTingSelectModeToNormal();
    } else {
        handCardGrayAll(kDimmed);
        changeTingSelectModeToNormal();
        outMode_ = kOutNone;
    }
}

void XLCHMyCardLayer::gameMyOutCardResult(const XLCH_MSG_SC_OutCardResult& record) {
    stopAllTimeAction();
    clearClaim();
    // The answer says how far my discard has been shown: 0 not yet, -1 the discards need a reload,
    // anything else leaves the row as it is. Without a parent it counts as 1.
    switch (parent_ ? parent_->myDiscardShown() : 1) {
    case 0: // a discard the server made for me: it leaves the hand now, without a request
        changeTingSelectModeToNormal();
        setCardSelectNone(false);
        autoThrowOutCardByData(record.tile);
        outMode_ = kOutNone;
        break;
    case -1:
        setCardSelectNone(false);
        if (parent_) parent_->myDiscardsReload();
        break;
    default:
        break;
    }
    // Runs after the branches above, which may have taken the tile out already, so the sprites are
    // rebuilt just when the list still differs from the model.
    if (model() && !cards_.isHandCardCorrect(*model())) updateAllCard();
    handCardGrayAll(kDimmed);
}

void XLCHMyCardLayer::gameOtherOutCardResult(const XLCH_MSG_SC_OutCardResult& record) {
    stopAllTimeAction();
    // Another player's discard can be claimed, so the offer comes from this record's mask while
    // the hand itself is dimmed and closed for discards.
    setOpAction(record.mask);
    handCardGrayAll(kDimmed);
    outMode_ = kOutNone;
}

void XLCHMyCardLayer::gameTrustResult(bool on, int /*chair*/) {
    // Cleared in both cases, so a repeated record can't stack a second banner. Touches are off as
    // long as auto-play is on.
    clearTrustCancleMenu();
    canTouch_ = !on;
    if (on) addTrustCancleMenu();
}

void XLCHMyCardLayer::gameEnd() {
    // A pending auto-discard must not fire into a hand that is over. The tiles stay in place until
    // gameEndDisplayCard.
    stopAllTimeAction();
    clearClaim();
    canTouch_ = false;
    clearTrustCancleMenu();
}

// Rebuilds the whole hand from the model and leaves it untouched when there is none. Melds, won
// tiles, list, places and sprites come first; the steps for my own turn follow.
void XLCHMyCardLayer::gameSecenPlayingData() {
    const XLCHGameLogicData* d = model();
    if (!d) return;
    if (XLCHMyCardStand* stand = getMyStandCard()) stand->updateAllStand(d);
    if (XLCHMyCardHu* won = getMyHuCard()) {
        // Emptied first, because the loop adds every won tile again; the loop is capped at
        // kMaxWonTiles, whatever the count says.
        won->clear();
        for (int i = 0; i < std::min<int>(d->wonCount[0], static_cast<int>(kMaxWonTiles)); ++i)
            won->addHuCard(d->wonTiles[0][i].operation, d->wonTiles[0][i].tile, true);
    }
    cards_.updateHandCardData(*d);
    drawnApart_ = isMeOutCardStatus();
    setCardPosition();
    rebuildSprites(meWon());
    // Touches need the playing phase and a hand that hasn't won.
    canTouch_ = d->phase >= HandPhase::kPlayFrom && !meWon();
    if (d->currentView != 0) return;
    setOpAction(d->actionMask);
    if (!isMeOutCardStatus()) return;
    if (d->mayDiscard)
        if (XLCHMyCard* last = getMyLastCard()) last->catchShake();
    // Reached when it is my turn to discard, so the auto-discard timer of a won hand is started
    // again as well.
    catchCardEndCheck();
}

void XLCHMyCardLayer::delJiaGangCard(std::uint8_t tile) {
    if (XLCHMyCardStand* stand = getMyStandCard()) stand->delJiaGangCard(tile);
}

// --- the hand laid down ---

void XLCHMyCardLayer::gameHuHandCardDown() {
    // Plays once per hand; clear() resets the flag for the next one.
    if (pushedDown_) return;
    pushedDown_ = true;
    for (XLCHMyCard* card : handSprites()) {
        const int i = card->getTag() - static_cast<int>(Tag::FirstCard);
        const eng::Vec2 slot = slots_.slot(i);
        card->setVisible(false);
        // The real tile is away for 0.34 s, the length of the face's movement: 0.12 down, 0.1
        // waiting and 0.12 up.
        card->runAction(eng::Sequence::create(eng::DelayTime::create(kDownHide), eng::Show::create()));
        if (eng::RefPtr<eng::Sprite> back = XLCHCard::getMyCardBackFP()) {
            back->setAnchorPoint({0, 0});
            back->setPosition(slot);
            addChild(back, static_cast<int>(Z::Flying), kFirstBack + i);
            eng::RefPtr<eng::Animate> lie = AnimatePacker::getInstance()->getAnimate("TurnoverMyAnim1");
            eng::RefPtr<eng::Animate> rise = AnimatePacker::getInstance()->getAnimate("TurnoverMyAnim1");
            eng::RefPtr<eng::FiniteTimeAction> down;
            // The animation runs backwards to lay the tile down and forwards to raise it. If
            // either part can't be had, the back just stands there for the same 0.34 s and is then
            // removed.
            if (lie)
                down = eng::RefPtr<eng::FiniteTimeAction>(dynamic_cast<eng::FiniteTimeAction*>(lie->reverse().get()));
            if (down && rise)
                back->runAction(
                    eng::Sequence::create(down, eng::DelayTime::create(kDownWait), rise, eng::RemoveSelf::create()));
            else
                back->runAction(eng::Sequence::create(eng::DelayTime::create(kDownHide), eng::RemoveSelf::create()));
        }
        if (eng::RefPtr<eng::Sprite> face =
                eng::Sprite::createWithSpriteFrameName(bigFace(static_cast<std::uint8_t>(card->getCardData())))) {
            face->setAnchorPoint({0.5f, 0});
            face->setScale(kFaceScaleX);
            face->setPosition(slot.x + card->getContentSize().width / 2, kDownFaceY);
            addChild(face, static_cast<int>(Z::Flying), kFirstFace + i);
            // The face is squashed to no height while sinking 2.8, stays hidden for the wait, then
            // grows and rises by the same amount, ending where it began.
            face->runAction(eng::Sequence::create(eng::Spawn::create(eng::MoveBy::create(kDownTurn, {0, -kFaceRise}),
                                                                     eng::ScaleTo::create(kDownTurn, kFaceScaleX, 0)),
                                                  eng::Hide::create(), eng::DelayTime::create(kDownWait),
                                                  eng::Show::create(),
                                                  eng::Spawn::create(eng::MoveBy::create(kDownTurn, {0, kFaceRise}),
                                                                     eng::ScaleTo::create(kDownTurn, kFaceScaleX)),
                                                  eng::RemoveSelf::create()));
        }
    }
}

void XLCHMyCardLayer::gameEndDisplayCard() {
    // The standing sprites go first, since the laid-down tiles take over their tags.
    clearHandCard();
    if (model()) cards_.updateHandCardData(*model());
    setCardPosition();
    handCardPushDown();
}

void XLCHMyCardLayer::handCardPushDown() {
    const int c = cards_.getCurCardNum();
    // A full hand fills all fourteen slots. A shorter one ends at the last but one: 13 tiles take
    // slots 0 to 12, and 10 tiles take 3 to 12.
    for (int k = 0; k < c; ++k) addPushDownCard(k, c >= kSlotCount ? k : k - c + kSlotCount - 1);
}

void XLCHMyCardLayer::addPushDownCard(int index, int slot) {
    // Keeps the reads of kLayDownPicture and layDown_ within their bounds.
    if (slot < 0 || slot >= kSlotCount) return;
    eng::RefPtr<eng::Sprite> tile = eng::Sprite::createWithSpriteFrameName(kLayDownPicture[slot]);
    if (!tile) return;
    tile->setAnchorPoint({0, 0});
    tile->setPosition(layDown_[slot]);
    // From the fourth slot on the pictures are mirrored, so that the row leans away from its middle; the face is
    // never mirrored.
    tile->setFlippedX(slot >= 3);
    if (eng::RefPtr<eng::Sprite> face = eng::Sprite::createWithSpriteFrameName(bigFace(cards_.getCardData(index)))) {
        const float s = static_cast<float>(slot);
        // The face follows the lean of its tile. The skew falls from 10 at slot 0 to 1 at slot 6,
        // is 0 at slot 7 and goes negative after it; slot 10 gets x 23.5 and skew -4.8.
        const float x = slot <= 6 ? 19 : 19 + 1.5f * (s - 7);
        const float skew = slot <= 6 ? 10 - 1.5f * s : -1.6f * (s - 7);
        face->setAnchorPoint({0.5f, 0});
        face->setScale(kLayFaceScaleX, kLayFaceScaleY);
        face->setPosition(x, kLayFaceY);
        face->setSkewX(skew);
        tile->addChild(face);
    }
    // The drawing order rises towards the middle, so tiles there cover their outer neighbours:
    // slots 0 to 6 get 0 to 6, slot 7 gets 7 and slot 13 gets 1.
    addChild(tile, slot <= 6 ? slot : kSlotCount - slot, index + static_cast<int>(Tag::FirstCard));
}

// --- auto-play ---

void XLCHMyCardLayer::addTrustCancleMenu() {
    // Lets the banner be added again without doubling bar or button, which are found by their
    // tags.
    clearTrustCancleMenu();
    if (eng::RefPtr<eng::Scale9Sprite> bar = eng::Scale9Sprite::createWithSpriteFrameName(
            "xlch_game_dis_text_cancal_tuoguan_bj.png", eng::Rect(0, 42, 1, 1))) {
        bar->setAnchorPoint({0.5f, 0});
        bar->setContentSize({visible_.width, kTrustHeight});
        bar->setPosition(visible_.width / 2, 0);
        addChild(bar, static_cast<int>(Z::TrustBar), static_cast<int>(Tag::TrustBar));
    }
    // Added to the layer and not to the bar, so it is there even when the bar's picture is
    // missing, and has to be removed by its own tag.
    MyPixoUtils::addSpriteMenu(this, eng::Sprite::createWithSpriteFrameName("sz_bt_7.png"),
                               eng::Sprite::createWithSpriteFrameName("sz_bt_7_2.png"),
                               {visible_.width / 2, kTrustButtonY}, {0.5f, 0.5f},
                               [this](eng::MenuItem*) { gameTrustCancle(); },
                               eng::Sprite::createWithSpriteFrameName("xlch_game_dis_text_cancal_tuoguan.png"),
                               static_cast<int>(Z::TrustButton), static_cast<int>(Tag::TrustButton), {0, 0});
}

void XLCHMyCardLayer::clearTrustCancleMenu() {
    removeChildByTag(static_cast<int>(Tag::TrustBar));
    removeChildByTag(static_cast<int>(Tag::TrustButton));
}

// Sets the local status, then sends the request. The banner isn't removed here; gameTrustResult
// does that when the record arrives.
void XLCHMyCardLayer::gameTrustCancle() {
    if (!logic_) return;
    logic_->setTrustStatus(false);
    logic_->getGameMsg()->sendGameTrustMsg(false);
}

// Brings the layer back to an empty table: no selection, picks at -1, touches and discards off.
// Overlays, tiles, banner, melds, won row and claim panel go as well, and so do pending timers,
// which would otherwise act on the emptied hand.
void XLCHMyCardLayer::clear() {
    selected_ = -1;
    picks_ = {-1, -1, -1};
    canTouch_ = pressing_ = drawnApart_ = pushedDown_ = false;
    rules_.reset();
    outMode_ = kOutNone;
    clearSendCard();
    clearHandCard();
    clearHoldCard();
    clearTrustCancleMenu();
    clearTingCardInfo();
    cards_.clear();
    if (XLCHMyCardStand* stand = getMyStandCard()) stand->clear();
    clearClaim();
    if (XLCHMyCardHu* won = getMyHuCard()) won->clear();
    stopAllTimeAction();
}

} // namespace hall::sichuan
