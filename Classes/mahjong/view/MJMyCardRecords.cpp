// My hand's reactions to the table's records: each handler runs after the hand model took the record, brings the
// tiles, the melds row, the claim panel, the greying and the discard mode into line with it and plays what goes
// with it; and the auto-play bar, the flower replacements, the egg of the block prop and the rebuilds.
#include <eng/action/Appearance.h>
#include <eng/action/Composite.h>
#include <eng/action/Ease.h>
#include <eng/action/Instant.h>
#include <eng/action/Transform.h>
#include <eng/ui/Menu.h>

#include <cstdlib>

#include "app/data/GameData.h"
#include "mahjong/logic/HandHost.h"
#include "mahjong/view/MJGameThrowCard.h"
#include "mahjong/view/MJMyCardLayer.h"
#include "mahjong/view/MJMyCardOprate.h"
#include "mahjong/view/MJTileArt.h"
#include "utils/audio/Audio.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::mahjong {

namespace {
// Patches the hand after each record instead of redrawing it. A handler usually stops pending
// timed actions, changes tiles and melds, passes on the new offer and then sets greying and
// discard mode. Several then compare the tile list with the model and fall back to updateAllCard,
// which rebuilds everything from the model, when the two differ. The handlers share cards_,
// drawnGap_, canTouch_ and outMode_, so list, slots and sprites have to be updated in that order.
constexpr int kDimmed = MJMyCard::kDimmed;
constexpr float kFlowerFade = 0.2f, kFlowerRise = 20, kFlowerScale = 0.75f;
constexpr std::uint8_t kFlowerFadeTo = 80;
// The badge's whole run takes 0.2 + 0.1 + 0.25 = 0.55 seconds.
constexpr float kBadgeSwell = 3, kBadgeSwellSeconds = 0.2f, kBadgeWait = 0.1f, kBadgeFly = 0.25f;
constexpr float kPlayFlowerWait = 0.5f;
constexpr float kReadyDoubleDiscard = 1.5f;
// Face i gets tag 70 + i and badge i gets 90 + i, so the two ranges stay apart for up to twenty
// flowers.
constexpr int kFlowerFirstTag = 70, kBadgeFirstTag = 90;
constexpr eng::Vec2 kBadgeOffset{26, 50};
const eng::Rect kBarInsets(0, 0, 16, 16);
constexpr float kBarHeight = 80, kTrustY = 10;
constexpr eng::Vec2 kTrustToggle{710, 180};
} // namespace

void MJMyCardLayer::reconcileDiscard(std::uint8_t tile) {
    MJGameThrowCard* desk = parent_ ? parent_->getThrowCardOnDesk() : nullptr;
    if (!desk) return;
    switch (desk->checkPlayerOutCard(0)) {
    case 0: // a discard the server made for me: it leaves the hand now, without a request
        // The ting choice is left before the tile is thrown, so the discard starts from the normal
        // mode.
        if (outMode_ == kOutTing) changeTingSelectModeToNormal();
        setCardSelectNone(false);
        autoThrowOutCardByData(tile);
        break;
    case -1:
        // The hand throws nothing in this case; only the selection is dropped and the desk's own
        // discard updated.
        setCardSelectNone(false);
        desk->updatePlayerOutCard(0, true);
        break;
    default:
        break;
    }
}

void MJMyCardLayer::gameStart() {
    stopAllTimeAction();
    for (int tag = static_cast<int>(Tag::FirstFlying); tag < static_cast<int>(Tag::FirstFlying) + 4; ++tag)
        removeChildByTag(tag);
    if (model() && !cards_.isHandCardCorrect(*model())) updateAllCard();
    // View 1 is the other player: the hand is dimmed and no offer is set. A missing model takes
    // the other branch, with an empty offer.
    if (model() && model()->currentView == 1) {
        handCardGrayAll(kDimmed);
    } else {
        setOpAction(model() ? model()->offeredMask : 0);
        outMode_ = kOutNormal;
    }
    canTouch_ = true;
    if (!handRules_.trustBarAtStart) return;
    const bool trust = logic_ && logic_->getTrustStatus();
    if (privateRoomTrust()) displayTrustMenu(trust);
    if (trust) addTrustCancleMenu();
}

void MJMyCardLayer::gameSendCard(const MSG_S_SendCard& record) {
    if (!meReady()) handCardGrayAll(0);
    catchCard(record.tile);
    if (record.flowers.count > 0) {
        cards_.addBuHuaData(record.flowers.laidOut, record.flowers.replacements, record.flowers.count);
        // The first flower drops where the drawn tile stands, then gives way to it.
        eng::Node* effects = getMyBuHuaEffect();
        // Relies on catchCard having run above: with 14 tiles in the list the drawn one stands in
        // slot 13.
        const int last = cards_.getCurCardNum() - 1;
        if (eng::RefPtr<MJMyCard> flower = MJMyCard::create(cards_.getCurHuaCardData(0), true, tileSet());
            flower && effects) {
            flower->setFinalPosition(slots_.slot(last));
            effects->addChild(flower, 0, kFlowerFirstTag);
            flower->catchShake();
            MJMyCard* raw = flower.get();
            const eng::Vec2 from = slots_.slot(last) + kBadgeOffset;
            effects->runAction(eng::Sequence::create(eng::DelayTime::create(kPlayFlowerWait),
                                                     eng::CallFunc::create(this, [this, raw, from] {
                                                         flowerFade(*raw);
                                                         flowerBadge(from, kBadgeFirstTag);
                                                         flowersDone();
                                                     })));
        }
    }
    setOpAction(record.offer.mask);
    catchCardEndCheck();
}

void MJMyCardLayer::gameOpResult(const MSG_S_OperateResult& record) {
    stopAllTimeAction();
    if (parent_) parent_->tingHideMine(false);
    if (MJMyCardOprate* operate = getMyCardOperate()) operate->clear();
    const int operation = record.operation;
    // A pass uses no tiles, so it ends here, after the badge and the panel have been cleared.
    if (operation == Op::kPass) return;
    cards_.deleteOpEndHandCard(operation, record.tiles);
    const std::uint8_t t0 = record.tiles[0];
    MJMyCardStand* stand = getMyStandCard();
    const bool chiOrPeng = Op::isChi(static_cast<std::uint8_t>(operation)) || operation == Op::kPeng;
    if (chiOrPeng) {
        stand->addStand(operation == Op::kPeng ? StandType::kPeng : StandType::kChi, t0, false);
        // A chi or peng leaves a discard due without a draw, so the last tile is set apart as a
        // drawn one would be. A gang closes the gap again.
        drawnGap_ = true;
    } else if (operation == Op::kGang) {
        // A gang that extends a meld already in the row changes that meld; adding a new one would
        // show the tiles twice.
        if (stand->isStandJiaGang(t0))
            stand->standJiaGang(t0, false);
        else
            stand->addStand(record.isPublic ? StandType::kPublicGang : StandType::kConcealedGang, t0, false);
        drawnGap_ = false;
    }
    cards_.sortCardData();
    setCardSelectNone(chiOrPeng);
    setOpAction(record.offer.mask);
    // Asked only after the offer is set. If the discard is mine the hand lights up, except when
    // ready; otherwise all of it is dimmed before handCardGrayOnlyOperate adjusts it for the
    // offer.
    if (isMeOutCardStatus()) {
        if (!meReady()) handCardGrayAll(0);
        outMode_ = kOutNormal;
    } else {
        handCardGrayAll(kDimmed);
        handCardGrayOnlyOperate();
    }
    if (model() && !cards_.isHandCardCorrect(*model())) updateAllCard();
}

void MJMyCardLayer::gameMyOutCardResult(const MSG_S_OutCardResult& record) {
    stopAllTimeAction();
    if (MJMyCardOprate* operate = getMyCardOperate()) operate->clear();
    reconcileDiscard(record.tile);
    if (model() && !cards_.isHandCardCorrect(*model())) updateAllCard();
    // Dimming comes last because a rebuild just above makes new sprites, which would otherwise
    // stay bright.
    handCardGrayAll(kDimmed);
}

void MJMyCardLayer::gameOtherOutCardResult(std::uint32_t mask) {
    stopAllTimeAction();
    setOpAction(mask);
    handCardGrayAll(kDimmed);
    handCardGrayOnlyOperate();
    // The discard was the other player's, so no tile of mine may be thrown until a later record
    // sets the mode again.
    outMode_ = kOutNone;
}

void MJMyCardLayer::gameTingCardMyResult(const MSG_S_TingCardResult& record) {
    stopAllTimeAction();
    // Touches go off at once: from here on the ready hand is played without me choosing tiles.
    canTouch_ = false;
    reconcileDiscard(record.tile);
    if (model() && !cards_.isHandCardCorrect(*model())) updateAllCard();
    // Runs after the possible rebuild, so that new sprites get the ready look as well.
    for (MJMyCard* card : handSprites()) card->setTingMode();
}

void MJMyCardLayer::gameDoubleResult(const MSG_S_Double& record) {
    stopAllTimeAction();
    setOpAction(record.mask);
    const bool canDiscard = isMeOutCardStatus();
    if (meReady()) {
        if (parent_) parent_->tingHideMine(false);
        // A ready hand with no offer left discards by itself after 1.5 seconds. If an offer is
        // still open it waits for my answer, and any handler that stops the timed actions cancels
        // the discard.
        if (model() && model()->offeredMask == 0 && canDiscard) {
            outMode_ = kOutNormal;
            timeToRunAction(kReadyDoubleDiscard, [this] { autoThrowOutCardFinal(); });
        } else {
            handCardGrayAll(kDimmed);
            handCardGrayOnlyOperate();
        }
        return;
    }
    if (canDiscard) {
        handCardGrayAll(0);
        outMode_ = kOutNormal;
    } else {
        handCardGrayAll(kDimmed);
        handCardGrayOnlyOperate();
    }
}

// --- auto-play ---

void MJMyCardLayer::gameTrustOk() {
    if (!logic_) return;
    // Only the status and the request change here; the bar and the touch lock follow in
    // gameTrustResult.
    logic_->setTrustStatus(true);
    logic_->sendTrust(true);
}

void MJMyCardLayer::gameTrustCancle() {
    if (!logic_) return;
    logic_->setTrustStatus(false);
    logic_->sendTrust(false);
}

void MJMyCardLayer::gameTrustResult(bool on, int /*flag*/) {
    // The old bar goes first, so a repeated result cannot stack a second one. In a private room
    // this also removes both toggles, which displayTrustMenu then makes again.
    clearTrustCancleMenu();
    canTouch_ = !on;
    if (on) addTrustCancleMenu();
    if (privateRoomTrust()) displayTrustMenu(on);
}

bool MJMyCardLayer::privateRoomTrust() const {
    return handRules_.privateRoomTrust && GameData::getInstance()->getIsSiRenRoom();
}

void MJMyCardLayer::addTrustCancleMenu() {
    MyPixoUtils::add9ImageWithFrameName(this, "game_bg_1.png", {visible_.width / 2, 0}, {visible_.width, kBarHeight},
                                        kBarInsets, {0.5f, 0}, static_cast<int>(Z::TrustBar),
                                        static_cast<int>(Tag::TrustBar));
    if (privateRoomTrust()) {
        const bool owner = logic_ && logic_->isPrivateRoomOwner();
        MyPixoUtils::addImageWithFrameName(this, owner ? "tuoguan-btn-04.png" : "tuoguan-btn-03.png",
                                           {visible_.width / 2, kTrustY}, {0.5f, 0}, static_cast<int>(Z::TrustButtons),
                                           static_cast<int>(Tag::TrustPlate));
        return;
    }
    MyPixoUtils::addMenu(
        this, {visible_.width / 2, kTrustY}, "game_bt_tg_cancle_1.png", [this](eng::MenuItem*) { gameTrustCancle(); },
        static_cast<int>(Tag::TrustOff), {0.5f, 0}, static_cast<int>(Z::TrustButtons));
}

void MJMyCardLayer::displayTrustMenu(bool on) {
    // Each button is made only if its tag is absent, so repeated calls are harmless. Both stand on
    // the same spot, and the visibility set below shows exactly one of them.
    if (!getChildByTag(Tag::TrustOff))
        MyPixoUtils::addMenu(
            this, kTrustToggle, "tuoguan-btn-02.png", [this](eng::MenuItem*) { gameTrustCancle(); },
            static_cast<int>(Tag::TrustOff), {0.5f, 0}, static_cast<int>(Z::TrustButtons));
    if (!getChildByTag(Tag::TrustOn))
        MyPixoUtils::addMenu(
            this, kTrustToggle, "tuoguan-btn-01.png", [this](eng::MenuItem*) { gameTrustOk(); },
            static_cast<int>(Tag::TrustOn), {0.5f, 0}, static_cast<int>(Z::TrustButtons));
    if (eng::Node* off = getChildByTag(Tag::TrustOff)) off->setVisible(on);
    if (eng::Node* ok = getChildByTag(Tag::TrustOn)) ok->setVisible(!on);
}

void MJMyCardLayer::clearTrustCancleMenu() {
    for (Tag tag : {Tag::TrustBar, Tag::TrustOff, Tag::TrustOn, Tag::TrustPlate}) removeChildByTag(tag);
}

// --- flowers ---

void MJMyCardLayer::flowerFade(eng::Node& face) {
    // Actions still running on the face are stopped, so they cannot pull against the rise, shrink
    // and fade. The face removes itself at the end and must not be used after that.
    face.stopAllActions();
    face.runAction(eng::Sequence::create(eng::Spawn::create(eng::MoveBy::create(kFlowerFade, {0, kFlowerRise}),
                                                            eng::ScaleTo::create(kFlowerFade, kFlowerScale),
                                                            eng::FadeTo::create(kFlowerFade, kFlowerFadeTo)),
                                         eng::RemoveSelf::create()));
}

void MJMyCardLayer::flowerBadge(eng::Vec2 from, int tag) {
    eng::Node* effects = getMyBuHuaEffect();
    if (!effects) return;
    eng::RefPtr<eng::Sprite> badge =
        MyPixoUtils::addImageWithFrameName(effects, "game_status_buhua.png", from, {0.5f, 0.5f}, 1, tag);
    if (!badge) return;
    // Without a table the badge flies to the middle of the screen at height 120.
    const eng::Vec2 counter = parent_ ? parent_->nextFlowerPoint(0) : eng::Vec2(visible_.width / 2, 120);
    badge->runAction(eng::Sequence::create(
        eng::ScaleTo::create(kBadgeSwellSeconds, kBadgeSwell), eng::DelayTime::create(kBadgeWait),
        eng::Spawn::create(eng::Ease::create(eng::MoveTo::create(kBadgeFly, counter), eng::EaseCurve::In, 2),
                           eng::ScaleTo::create(kBadgeFly, 1), eng::RotateBy::create(kBadgeFly, 90),
                           eng::FadeTo::create(kBadgeFly, kFlowerFadeTo)),
        eng::RemoveSelf::create()));
}

void MJMyCardLayer::playFlowerVoice() {
    const PlayerInfo* me = logic_ ? logic_->getUserInfoByViewId(0) : nullptr;
    // If the player's data is missing, the flag passed is false, as for a player not marked
    // female.
    Audio::getInstance()->playGameBuHuaEffect(me && me->female);
}

void MJMyCardLayer::flowersDone() {
    // The list is emptied once it has been shown, so the same flowers are not laid out again.
    cards_.clearCurBuHuaData();
    if (parent_) parent_->statusSetFlowers(0);
    playFlowerVoice();
}

void MJMyCardLayer::gameStartBuHua() {
    eng::Node* effects = getMyBuHuaEffect();
    if (effects) effects->removeAllChildren();
    const int flowers = cards_.getCurBuHuaNum();
    // The search copy is prepared once, before the first lookup, and serves the whole loop.
    cards_.initSearchData();
    for (int i = 0; i < flowers; ++i) {
        const int k = cards_.searchCardIndx(cards_.getCurHuaCardData(i), -1);
        // A flower that is not found in the hand is skipped, together with its replacement and
        // badge.
        if (k < 0) continue;
        const eng::Vec2 p = slots_.slot(k);
        if (eng::RefPtr<eng::Sprite> face = tileNode(TileFamily::Normal, cards_.getCurHuaCardData(i), tileSet());
            face && effects) {
            face->setAnchorPoint({0, 0});
            face->setPosition(p);
            face->setCascadeOpacityEnabled(true);
            effects->addChild(face, 0, kFlowerFirstTag + i);
            flowerFade(*face);
        }
        cards_.replaceCardData(k, cards_.getCurBuCardData(i));
        MJMyCard* old = getMyCardByIndx(k);
        // The drawn mark is read before the old sprite is removed, since removal may free it; the
        // new tile then inherits the mark.
        const bool drawn = old && old->getCatchCard();
        if (old) removeChild(old);
        if (eng::RefPtr<MJMyCard> card = addCardSprite(cards_.getCurBuCardData(i), k, drawn)) card->moveEnd();
        flowerBadge(p + kBadgeOffset, kBadgeFirstTag + i);
    }
    if (flowers == 0) return;
    cards_.clearCurBuHuaData();
    // Sorting waits until every flower is replaced. Inside the loop it would move tiles to other
    // indexes while the sprites still stood at the old ones.
    cards_.sortCardData();
    setCardPosition();
    sortHandCard(false);
    if (parent_) parent_->statusSetFlowers(0);
    playFlowerVoice();
}

// --- the block prop ---

void MJMyCardLayer::gameDJZheDangResult(const MSG_S_DJ_ZheDang& record, bool* covered) {
    const int n = record.covered, c = cards_.getCurCardNum();
    const int seconds = record.seconds;
    // Also keeps the modulo further down from dividing by zero when the hand is empty.
    if (c <= 0 || n <= 0) return;
    auto cover = [&](int index) {
        if (MJMyCard* card = getMyCardByIndx(index)) card->setEggCover(true, seconds, true);
        if (covered) covered[index] = true;
        // Ends up holding the last covered index, from which the next use of the prop goes on.
        eggMemory_ = index;
    };
    if (n >= c) {
        for (int i = 0; i < c; ++i) cover(i);
        return;
    }
    // The first run starts at random where it fits without wrapping: 13 tiles and 3 covers allow
    // starts 0 to 10. Later runs follow on from the last covered tile, so after 10, 11, 12 the
    // next start is 13 % 13 = 0.
    const int start = eggMemory_ < 0 ? static_cast<int>(lrand48() % (c - n + 1)) : (eggMemory_ + 1) % c;
    for (int i = 0; i < n; ++i) cover((start + i) % c);
}

// --- rebuilds ---

void MJMyCardLayer::rebuildSprites(bool readyLook) {
    for (MJMyCard* card : handSprites()) removeChild(card);
    const int n = cards_.getCurCardNum();
    // With the gap open the last tile keeps its normal look: of 14 tiles, 0 to 12 turn to the
    // ready look and 13 does not.
    for (int i = 0; i < n; ++i)
        if (eng::RefPtr<MJMyCard> card = addCardSprite(cards_.getCardData(i), i, false))
            if (readyLook && !(drawnGap_ && i == n - 1)) card->setTingMode();
}

void MJMyCardLayer::updateAllCard() {
    if (!model()) return;
    getMyStandCard()->updateAllStand(model()->melds[0], model()->meldCount[0]);
    cards_.updateHandCardData(*model());
    // The gap is decided before the slots and sprites are made, because rebuildSprites reads it to
    // spare the last tile.
    drawnGap_ = isMeOutCardStatus();
    setCardPosition();
    rebuildSprites(meReady());
}

void MJMyCardLayer::gameSecenPlayingData(const MSG_GS_PLAY& record) {
    if (!model()) return;
    updateAllCard();
    // A ready hand stays locked against touches after a return to a running game.
    canTouch_ = !meReady();
    if (model()->currentView == 1) return;
    setOpAction(record.mask);
    // The last tile shakes only if it was really drawn; a discard due after a chi or peng gets no
    // shake.
    if (isMeOutCardStatus() && record.justDrew)
        if (MJMyCard* last = getMyLastCard()) last->catchShake();
    catchCardEndCheck();
}

void MJMyCardLayer::gameEnd() {
    if (handRules_.trustBarGoesAtEnd) clearTrustCancleMenu();
    stopAllTimeAction();
    if (MJMyCardOprate* operate = getMyCardOperate()) operate->clear();
    canTouch_ = false;
}

void MJMyCardLayer::gameEndDisplayCard() {
    // Runs before the model check, so without a model the hand is left empty. It also resets the
    // gap, which is why the gap is set afterwards.
    clear();
    if (!model()) return;
    getMyStandCard()->updateAllStand(model()->melds[0], model()->meldCount[0]);
    cards_.updateHandCardData(*model());
    drawnGap_ = model()->winnerView == 0;
    setCardPosition();
    rebuildSprites(false);
    // The hand is over: it stays to be looked at, dimmed under the waiting panel's buttons that stand on it.
    handCardGrayAll(kDimmed);
}

void MJMyCardLayer::hideAllCard() {
    // Only the sprites and the melds row go; the tile list in cards_ keeps its contents.
    for (MJMyCard* card : handSprites()) removeChild(card);
    getMyStandCard()->clear();
}

void MJMyCardLayer::clear() {
    selected_ = -1;
    eggMemory_ = -1;
    canTouch_ = pressing_ = drawnGap_ = false;
    rules_.reset();
    outMode_ = kOutNone;
    for (int tag = static_cast<int>(Tag::FirstFlying); tag < static_cast<int>(Tag::FirstFlying) + 4; ++tag)
        removeChildByTag(tag);
    for (MJMyCard* card : handSprites()) removeChild(card);
    clearHoldCard();
    if (eng::Node* effects = getMyBuHuaEffect()) {
        // Stopped before the children go, because the waiting flower callback holds a plain
        // pointer to one of them.
        effects->stopAllActions();
        effects->removeAllChildren();
    }
    clearTrustCancleMenu();
    clearTingCancleMenu();
    clearTingCardInfo();
    cards_.clear();
    if (MJMyCardStand* stand = getMyStandCard()) stand->clear();
    if (MJMyCardOprate* operate = getMyCardOperate()) operate->clear();
    stopAllTimeAction();
    // Laid out last, from the emptied list and the closed gap, so the next deal starts from fresh
    // slots.
    setCardPosition();
}

} // namespace hall::mahjong
