// The opponents' hand views: slots per view, the tiles by display mode, draws, discards, melds, wins and rebuilds.
#include "sichuan/view/desk/XLCHPlayerCardLayer.h"

#include <eng/action/Composite.h>
#include <eng/action/Ease.h>
#include <eng/action/Instant.h>
#include <eng/action/Transform.h>
#include <eng/scene/Director.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "sichuan/logic/XLCHGameLogic.h"
#include "sichuan/view/XLCHGameLayer.h"
#include "sichuan/view/card/XLCHCard.h"
#include "sichuan/view/desk/XLCHGameThrowCard.h"
#include "utils/audio/Audio.h"
#include "utils/text/Printed.h"
#include "utils/ui/AnimatePacker.h"

namespace hall::sichuan {

using mjtable::FaceSize;
using mjtable::TilePlacement;

namespace {
constexpr int kTagOffset = static_cast<int>(XLCHOpponentCardLayer::Tag::FirstCard);
bool isOpponentView(int view) { return view >= 1 && view <= 3; }
bool shownMode(int mode) {
    return mode == mjtable::OpponentTiles::kSeenThrough || mode == mjtable::OpponentTiles::kShown;
}
} // namespace

// --- the tile list ---

bool XLCHPlayerCardLogic::isHandCardCorrect(int view, const XLCHGameLogicData& data) const {
    return isOpponentView(view) && count_ == data.handCount[static_cast<std::size_t>(view)];
}

void XLCHPlayerCardLogic::updateHandCardData(int view, const XLCHGameLogicData& data) {
    if (!isOpponentView(view)) return;
    const auto v = static_cast<std::size_t>(view);
    const int count = data.handCount[v];
    reload(data.viewMode[v], data.hand[v], count, count);
}

void XLCHPlayerCardLogic::setDisplayNone(int view, const XLCHGameLogicData& data) {
    const bool won = isOpponentView(view) && data.won[static_cast<std::size_t>(view)] != 0;
    OpponentTiles::setDisplayNone(won ? kLaidDown : 0);
}

// --- the place tables ---

namespace {

// The side seats' rows of fourteen, shrinking away from me: view 1 climbs the right edge, view 3 descends the left.
void sideRows(XLCHHandPlaces& p, float half) {
    const bool right = p.view == 1;
    const float up = right ? 1.f : -1.f;
    eng::Vec2 standing = right ? eng::Vec2(692, half - 124) : eng::Vec2(180, half + 177);
    // The lying row's steps are taken in double precision, the running point kept in float.
    double lx = right ? 692 : 175, ly = right ? half - 119 : half + 163;
    for (int i = 0; i < XLCHHandPlaces::kSlots; ++i) {
        const float fi = static_cast<float>(i);
        const float s = right ? 1 - 0.0183f * fi : 0.7621f + 0.0183f * fi;
        const double t = right ? 1 - 0.014 * i : 0.818 + 0.014 * i;
        const int z = right ? 14 - i : i;
        p.standing[i] = {standing, s, z, i};
        standing += eng::Vec2(-7.2f * s, up * 26 * s);
        p.lying[i] = {{static_cast<float>(lx), static_cast<float>(ly)}, static_cast<float>(t), z, i};
        lx = static_cast<float>(lx - 6.59 * t);
        ly = static_cast<float>(ly + up * 23.67 * t);
    }
    p.drawnStanding = {-12, up * 36};
    p.drawnLying = right ? eng::Vec2(-10, 38) : eng::Vec2(-12, -36);
    p.drawnShrink = 0.0183f;
    p.drawnLyingShrink = 0.014f;
    p.drawnZ = right ? -1 : 1;
}

XLCHHandPlaces sidePlaces(int view, float half) {
    XLCHHandPlaces p;
    p.view = view;
    sideRows(p, half);
    const bool left = view == 3;
    p.anchor = {left ? 1.f : 0.f, 0};
    p.standingTile = XLCHCard::otherHandPlacement(view);
    p.lyingTile = {.frame = "xlch_cf_01.png", .mirror = left};
    // The face lies on the face band of the lying picture, turned to the seat.
    p.faceUpTile = {.frame = "four_mj_1_hand_showdown.png",
                    .mirror = left,
                    .face = {.size = FaceSize::Small,
                             .anchor = {0.5f, 0.5f},
                             .at = left ? eng::Vec2(13.5f, 13) : eng::Vec2(22.5f, 13),
                             .scale = {0.8f, 0.9f},
                             .skew = {0, left ? -15.f : 12.f},
                             .rotation = left ? 90.f : -90.f}};
    p.dealTile = p.lyingTile;
    p.dealAnimation = "xlch_cf_effect_anim";
    p.dealDelay = left ? 0 : 0.03f;
    p.dealMove = left ? 0.2f : 0.17f;
    return p;
}

XLCHHandPlaces oppositePlaces(float half) {
    XLCHHandPlaces p;
    p.view = 2;
    p.centred = false;
    p.meldGap = 20;
    constexpr float kRowStep = 23, kDrawnGap = 8;
    for (int i = 0; i < XLCHHandPlaces::kSlots; ++i)
        p.standing[i] = {{586 - kRowStep * static_cast<float>(i), half + 186}, 1, static_cast<int>(8), i};
    p.drawnStanding = {-kRowStep - kDrawnGap, 0};
    constexpr float xs[XLCHHandPlaces::kSlots] = {519, 499,    478, 457, 437, 417, 395,
                                                  375, 354.5f, 331, 309, 287, 266, 244};
    constexpr const char* codes[XLCHHandPlaces::kSlots] = {"01", "02", "10", "32", "31", "30", "22",
                                                           "21", "20", "12", "11", "10", "02", "01"};
    for (int i = 0; i < XLCHHandPlaces::kSlots; ++i) {
        const float fi = static_cast<float>(i);
        const int z = i <= 6 ? i : 14 - i;
        p.laid[i] = {.code = codes[i],
                     .flipped = i >= 3,
                     .z = z,
                     .faceX = i <= 6   ? 17 - 0.6f * fi
                              : i == 8 ? 11.f
                                       : 13.f,
                     .faceSkew = i <= 6 ? 1.5f * fi - 10 : 1.5f * (fi - 7)};
        p.lying[i] = {{xs[i], half + 188}, 1, z, i};
    }
    p.anchor = {1, 0};
    p.standingTile = XLCHCard::otherHandPlacement(2);
    p.lyingTile = p.standingTile;
    p.faceUpTile = p.standingTile;
    p.dealTile = {.frame = "xlch_turnover_other_00.png"};
    p.dealAnimation = "xlch_turnover_other_anim";
    p.laidPictures = true;
    p.drawnOnLaid = {-12, 4};
    p.glide = true;
    return p;
}

} // namespace

XLCHHandPlaces XLCHHandPlaces::of(int view, float visibleHeight) {
    const float half = visibleHeight / 2;
    return view == 2 ? oppositePlaces(half) : sidePlaces(view == 3 ? 3 : 1, half);
}

// --- a tile ---

eng::RefPtr<XLCHPlayerCard> XLCHPlayerCard::create(int view, std::uint8_t tile, int kind) {
    if (!isOpponentView(view)) return nullptr;
    return create(XLCHHandPlaces::of(view, eng::Director::instance().getVisibleSize().height), tile, kind);
}

bool XLCHPlayerCard::init(const XLCHHandPlaces& places, std::uint8_t tile, int kind) {
    kind_ = std::clamp(kind, static_cast<int>(kStanding), static_cast<int>(kFaceUp));
    const TilePlacement& place = kind_ == kFaceUp  ? places.faceUpTile
                                 : kind_ == kLying ? places.lyingTile
                                                   : places.standingTile;
    if (!initWithSpriteFrameName(place.frame)) return false;
    standing_ = places.standingTile;
    deal_ = places.dealTile;
    const bool face = kind_ == kFaceUp && !places.laidPictures;
    mjtable::dressTile(*this, place, face ? XLCHCard::faceOf(FaceSize::Small, tile) : std::string());
    setAnchorPoint(places.anchor);
    if (face)
        if (eng::RefPtr<eng::Sprite> mark = eng::Sprite::createWithSpriteFrameName("four_mj_1_hand_showdown2.png")) {
            mark->setAnchorPoint({0, 0});
            mark->setFlippedX(place.mirror);
            mark->setVisible(false);
            mark->setOpacity(127);
            addChild(mark, 0, kMarkTag);
        }
    tile_ = tile;
    return true;
}

void XLCHPlayerCard::setCardState(int state, int tile) {
    if (tile > 0) tile_ = tile;
    const TilePlacement* place = state == kStateStanding ? &standing_ : state == kStateDeal ? &deal_ : nullptr;
    if (place && !place->frame.empty()) {
        setSpriteFrame(place->frame);
        setFlippedX(place->mirror);
    }
}

void XLCHPlayerCard::setSelect(bool on) {
    eng::Node* light = getChildByTag(kSelectTag);
    if (!light && on)
        if (eng::RefPtr<eng::Sprite> made = eng::Sprite::createWithSpriteFrameName("game_mjx_bg_light.png")) {
            made->setAnchorPoint({0.5f, 0});
            made->setPosition(getContentSize().width / 2, -2);
            addChild(made, 8, kSelectTag);
            light = made.get();
        }
    if (light) light->setVisible(on);
    setScale(on ? kSelectScale * baseScale_ : baseScale_);
}

void XLCHPlayerCard::setZZStatus(bool on) {
    if (eng::Node* mark = getChildByTag(kMarkTag)) mark->setVisible(on);
}

void XLCHPlayerCard::catchShake() {
    stopAllActions();
    setPosition(getFinalPosition() + eng::Vec2(0, kDropHeight));
    setVisible(true);
    runAction(eng::Sequence::create(
        eng::Ease::create(eng::MoveBy::create(kDropSeconds, {0, -kDropHeight}), eng::EaseCurve::In, 2),
        eng::MoveBy::create(kBounceSeconds, {0, kBounce}), eng::MoveTo::create(kBounceSeconds, getFinalPosition())));
    runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::DelayTime::create(kHopPause), eng::MoveBy::create(kBounceSeconds, {0, kHop}),
        eng::Ease::create(eng::MoveBy::create(kHopDownSeconds, {0, -kHop}), eng::EaseCurve::In, 2),
        eng::MoveBy::create(kBounceSeconds, {0, kBounce}), eng::MoveBy::create(kBounceSeconds, {0, -kBounce}))));
}

// --- the view ---

bool XLCHOpponentCardLayer::init(int view) {
    if (!eng::Node::init() || !isOpponentView(view)) return false;
    places_ = XLCHHandPlaces::of(view, eng::Director::instance().getVisibleSize().height);
    eng::RefPtr<XLCHOpponentCardStand> stand = XLCHOpponentCardStand::create(view);
    eng::RefPtr<XLCHOpponentCardHu> won = XLCHOpponentCardHu::create(view);
    if (!stand || !won) return false;
    addChild(stand, static_cast<int>(Z::Stand), static_cast<int>(Tag::Stand));
    addChild(won, static_cast<int>(Z::Hu), static_cast<int>(Tag::Hu));
    clear();
    return true;
}

void XLCHOpponentCardLayer::setCardPosition(int n) {
    n = std::clamp(n, 0, kSlots);
    standing_ = {};
    lying_ = places_.lying;
    if (places_.centred)
        setCardPositionCentred(n);
    else
        setCardPositionStraight(n);
}

// The main row centred in the fourteen; the drawn tile apart from the last of it, in both rows.
void XLCHOpponentCardLayer::setCardPositionCentred(int n) {
    const int h = haveDrawn_ && n > 0 ? 1 : 0, m = n - h;
    const int first = 7 - (m + 1) / 2;
    lying_ = {};
    for (int k = 0; k < m; ++k) {
        standing_[k] = places_.standing[first + k];
        lying_[k] = places_.lying[first + k];
    }
    if (h == 0) return;
    const XLCHHandSlot before = m > 0 ? standing_[m - 1] : places_.standing[std::max(first - 1, 0)];
    const XLCHHandSlot beforeLying = m > 0 ? lying_[m - 1] : places_.lying[std::max(first - 1, 0)];
    const float size = static_cast<float>(n - 1);
    const float d = 1 - places_.drawnShrink * size, e = 1 - places_.drawnLyingShrink * size;
    const int z = before.z + places_.drawnZ;
    // The drawn slot takes the standing scale of the slot before it in both rows.
    standing_[n - 1] = {before.point + places_.drawnStanding * d, before.scale, z, before.place + 1};
    lying_[n - 1] = {beforeLying.point + places_.drawnLying * e, before.scale, z, beforeLying.place + 1};
}

// A straight row from the left of the melds; laid down, a hand shorter than fourteen ends at the last place but one.
void XLCHOpponentCardLayer::setCardPositionStraight(int n) {
    const XLCHOpponentCardStand* melds = getStandCard();
    float x = (melds ? melds->getAllStandWidth() : 0) - places_.meldGap;
    if (x < 0) x = places_.standing[0].point.x;
    const eng::Vec2 shift(x - places_.standing[0].point.x, 0);
    const int h = haveDrawn_ && n > 0 ? 1 : 0, m = n - h;
    for (int k = 0; k < m; ++k) {
        standing_[k] = places_.standing[k];
        standing_[k].point += shift;
    }
    if (h == 1) {
        const eng::Vec2 before =
            m > 0 ? standing_[m - 1].point
                  : places_.standing[0].point + shift - (places_.standing[1].point - places_.standing[0].point);
        standing_[n - 1] = {before + places_.drawnStanding, 1, places_.standing[0].z, n - 1};
    }
    for (int i = 0; i < n; ++i) lying_[i] = places_.lying[n >= kSlots ? i : i + kSlots - 1 - n];
}

eng::RefPtr<XLCHPlayerCard> XLCHOpponentCardLayer::makeTile(int kind, std::uint8_t tile, const XLCHHandSlot& slot) {
    eng::RefPtr<XLCHPlayerCard> card = XLCHPlayerCard::create(places_, tile, kind);
    if (!card) return nullptr;
    card->setCardScale(slot.scale);
    card->setFinalPosition(slot.point);
    card->setLocalZOrder(slot.z);
    return card;
}

const XLCHGameLogicData* XLCHOpponentCardLayer::model() const { return logic_ ? &logic_->getGameLogicData() : nullptr; }

bool XLCHOpponentCardLayer::canDiscard() const { return model() && model()->isViewIdCanOutCard(getViewId()); }

void XLCHOpponentCardLayer::clearHandCard() {
    for (int i = 0; i < kSlots; ++i) removeChildByTag(kTagOffset + i);
}

void XLCHOpponentCardLayer::place(XLCHPlayerCard& card, const XLCHHandSlot& slot, bool glide) {
    card.setCardScale(slot.scale);
    if (card.getLocalZOrder() != slot.z) reorderChild(&card, slot.z);
    if (glide && card.getFinalPosition() != slot.point) {
        card.setFinalPosition(slot.point, true);
        card.moveToFinalPosition(kGlideSeconds);
    } else {
        card.setFinalPosition(slot.point);
        card.moveEnd();
    }
}

// Backs (standing, or laid down after a win) keep their order: each takes the next slot, those past the count go.
void XLCHOpponentCardLayer::closeGaps(bool lying, bool animate) {
    std::vector<XLCHPlayerCard*> cards;
    for (int i = 0; i < kSlots; ++i)
        if (auto* card = getCardByIndx(i)) cards.push_back(card);
    const int count = std::clamp(cards_.getCurCardNum(), 0, kSlots);
    for (std::size_t k = 0; k < cards.size(); ++k) {
        XLCHPlayerCard& card = *cards[k];
        const int j = static_cast<int>(k);
        if (j >= count) {
            card.removeFromParent();
            continue;
        }
        card.setTag(kTagOffset + j);
        place(card, lying ? lying_[j] : standing_[j], animate);
    }
}

// Known tiles take the slot of their tile in the sorted list; unknown ones the slots after the known, while the hand
// has them; the rest go. The new tags are given once every tile is placed, so that no two share one on the way.
void XLCHOpponentCardLayer::sortShown(bool lyingSlots, bool animate) {
    cards_.initSearchData();
    const bool seen = cards_.getDisplayMode() == mjtable::OpponentTiles::kSeenThrough;
    int next = seen ? cards_.getDisplayCardNum() : kSlots;
    const int count = std::clamp(cards_.getCurCardNum(), 0, kSlots);
    std::vector<std::pair<XLCHPlayerCard*, int>> moves;
    for (int i = 0; i < kSlots; ++i) {
        XLCHPlayerCard* card = getCardByIndx(i);
        if (!card) continue;
        int x = cards_.searchCardIndx(static_cast<std::uint8_t>(card->getCardData()), false);
        if (x < 0 && next < count) x = next++;
        if (x < 0 || x >= kSlots) {
            card->removeFromParent();
            continue;
        }
        moves.emplace_back(card, x);
    }
    for (auto& [card, x] : moves) {
        card->setTag(kTagOffset + x);
        place(*card, lyingSlots ? lying_[x] : standing_[x], animate);
    }
}

void XLCHOpponentCardLayer::sortHandCard(bool animate) {
    const int mode = cards_.getDisplayMode();
    if (places_.laidPictures && mode != 0) {
        if (shownMode(mode)) cards_.initSearchData();
        return handCardPushDown(shownMode(mode));
    }
    if (mode == 0 || mode == XLCHPlayerCardLogic::kLaidDown) return closeGaps(mode != 0, animate && places_.glide);
    sortShown(mode == mjtable::OpponentTiles::kShown, animate && mode == mjtable::OpponentTiles::kSeenThrough);
}

eng::RefPtr<eng::Sprite> XLCHOpponentCardLayer::makeLaidPicture(const XLCHHandSlot& slot, bool faceUp,
                                                                std::uint8_t tile) const {
    const XLCHLaidPicture& laid = places_.laid[static_cast<std::size_t>(std::clamp(slot.place, 0, kSlots - 1))];
    const bool unknown = faceUp && tile == 0;
    const std::string frame =
        unknown ? places_.standingTile.frame : printed("four_mj_2_com_%s%s.png", faceUp ? "a" : "b", laid.code);
    eng::RefPtr<eng::Sprite> sprite = eng::Sprite::createWithSpriteFrameName(frame);
    if (!sprite) return nullptr;
    sprite->setAnchorPoint({0, 0});
    sprite->setFlippedX(laid.flipped);
    sprite->setPosition(slot.point + (unknown ? eng::Vec2(0, 4) : eng::Vec2()));
    sprite->setLocalZOrder(laid.z);
    if (!faceUp || unknown) return sprite;
    if (eng::RefPtr<eng::Sprite> mark =
            eng::Sprite::createWithSpriteFrameName(printed("four_mj_2_com_d%s.png", laid.code))) {
        mark->setAnchorPoint({0, 0});
        mark->setFlippedX(laid.flipped);
        mark->setVisible(false);
        mark->setOpacity(127);
        sprite->addChild(mark, 0, XLCHPlayerCardLayer2::kMarkTag);
    }
    mjtable::layFace(
        *sprite, {.size = FaceSize::Small, .at = {laid.faceX, 11}, .scale = {0.72f, 0.5f}, .skew = {laid.faceSkew, 0}},
        XLCHCard::faceOf(FaceSize::Small, tile));
    return sprite;
}

void XLCHOpponentCardLayer::standHand() {
    clearHandCard();
    const int n = std::clamp(cards_.getCurCardNum(), 0, kSlots);
    for (int i = 0; i < n; ++i)
        if (eng::RefPtr<XLCHPlayerCard> card = makeTile(XLCHPlayerCard::kStanding, 0, standing_[i]))
            addChild(card, card->getLocalZOrder(), kTagOffset + i);
}

// The hand laid down: face up the model's tiles (an unknown one shows its back), else lying backs.
void XLCHOpponentCardLayer::handCardPushDown(bool faceUp) {
    clearHandCard();
    const int n = std::clamp(cards_.getCurCardNum(), 0, kSlots);
    for (int i = 0; i < n; ++i) {
        const std::uint8_t tile = faceUp ? cards_.getCardData(i) : 0;
        eng::RefPtr<eng::Sprite> sprite;
        if (places_.laidPictures)
            sprite = makeLaidPicture(lying_[i], faceUp, tile);
        else
            sprite = makeTile(faceUp && tile != 0 ? XLCHPlayerCard::kFaceUp : XLCHPlayerCard::kLying, tile, lying_[i]);
        if (sprite) addChild(sprite, sprite->getLocalZOrder(), kTagOffset + i);
    }
}

void XLCHOpponentCardLayer::updatePlayerHandCard() {
    if (cards_.getDisplayMode() != 0)
        handCardPushDown(shownMode(cards_.getDisplayMode()));
    else
        standHand();
}

void XLCHOpponentCardLayer::setDealtCount(int count) {
    count = std::clamp(count, 0, kSlots);
    cards_.setSendCardNum(count);
    cards_.setCurCardNum(count);
    haveDrawn_ = count == kSlots;
    setCardPosition(count);
    standHand();
}

int XLCHOpponentCardLayer::sendCard(int, int count, float) {
    const int before = cards_.getCurCardNum();
    for (int k = 0; k < count && !cards_.isSendCardOver(); ++k) cards_.addCard(0);
    const int n = std::clamp(cards_.getCurCardNum(), 0, kSlots), added = n - before;
    if (added <= 0) return 0;
    if (n == kSlots) haveDrawn_ = true;
    // The side rows take the slots of the whole hand; the opposite row those of the tiles held so far.
    setCardPosition(places_.centred ? cards_.getSendCardNum() : n);
    for (int k = before; k < n; ++k) {
        const bool moves = places_.dealMove > 0;
        eng::RefPtr<XLCHPlayerCard> card =
            makeTile(moves ? XLCHPlayerCard::kLying : XLCHPlayerCard::kStanding, 0, moves ? lying_[k] : standing_[k]);
        if (!card) continue;
        card->setCardState(XLCHPlayerCard::kStateDeal, 0);
        addChild(card, card->getLocalZOrder(), kTagOffset + k);
        std::vector<eng::RefPtr<eng::FiniteTimeAction>> turn;
        if (eng::RefPtr<eng::Animate> anim = AnimatePacker::getInstance()->getAnimate(places_.dealAnimation))
            turn.emplace_back(anim);
        if (moves)
            turn.emplace_back(eng::Sequence::create(eng::DelayTime::create(std::max(places_.dealDelay, 0.001f)),
                                                    eng::MoveTo::create(places_.dealMove, standing_[k].point)));
        XLCHPlayerCard* raw = card.get();
        const eng::Vec2 to = standing_[k].point;
        eng::RefPtr<eng::FiniteTimeAction> body =
            turn.size() > 1 ? eng::RefPtr<eng::FiniteTimeAction>(eng::Spawn::create(turn[0], turn[1]))
            : turn.empty()  ? eng::RefPtr<eng::FiniteTimeAction>(eng::DelayTime::create(0))
                            : turn[0];
        // However the turn ends, the tile stands at its standing slot as a standing back.
        card->setFinalPosition(to, true);
        card->runAction(eng::Sequence::create(body, eng::CallFunc::create(raw, [raw] {
                                                  raw->setCardState(XLCHPlayerCard::kStateStanding, 0);
                                                  raw->moveEnd();
                                              })));
    }
    return added;
}

void XLCHOpponentCardLayer::catchCard(std::uint8_t tile) {
    if (places_.glide) sortHandCard(true);
    haveDrawn_ = true;
    cards_.addCard(tile);
    const int n = std::clamp(cards_.getCurCardNum(), 1, kSlots), mode = cards_.getDisplayMode();
    setCardPosition(n);
    if (!places_.glide) sortHandCard(false);
    removeChildByTag(kTagOffset + n - 1);
    // Drawn onto a hand that lies (or is seen through), the tile stands at its lying place; the opposite seat's
    // stands beside the last laid place.
    const bool lies = places_.laidPictures
                          ? mode == mjtable::OpponentTiles::kSeenThrough || mode == XLCHPlayerCardLogic::kLaidDown
                          : mode != 0;
    XLCHHandSlot slot = lies ? lying_[n - 1] : standing_[n - 1];
    if (lies && places_.laidPictures) slot = {places_.lying[kSlots - 1].point + places_.drawnOnLaid, 1, 8, kSlots - 1};
    eng::RefPtr<XLCHPlayerCard> card = makeTile(XLCHPlayerCard::kStanding, tile, slot);
    if (!card) return;
    if (lies && places_.laidPictures) card->setAnchorPoint({0, 0});
    addChild(card, card->getLocalZOrder(), kTagOffset + n - 1);
    card->catchShake();
    Audio::getInstance()->playEffect(kDrawSound);
}

void XLCHOpponentCardLayer::toDesk(std::uint8_t tile, eng::Vec2 from) {
    if (XLCHGameThrowCard* desk = parent_ ? parent_->getThrowCardOnDesk() : nullptr)
        desk->throwToDesk(getViewId(), tile, from);
}

void XLCHOpponentCardLayer::throwOutCard(std::uint8_t tile) {
    const int n = cards_.getCurCardNum(), mode = cards_.getDisplayMode();
    int p = n - 1;
    if (shownMode(mode)) {
        cards_.initSearchData();
        p = cards_.searchCardIndx(tile, true);
        if (p < 0 && mode == mjtable::OpponentTiles::kShown) return; // a shown hand without the tile
        if (p < 0) p = n - 1;
    }
    p = std::clamp(p, 0, kSlots - 1);
    const bool laid = places_.laidPictures && shownMode(mode);
    toDesk(tile, (laid ? lying_[p].point : standing_[p].point) + kThrowOffset);
    if (eng::Node* gone = getChildByTag(kTagOffset + p)) {
        gone->stopAllActions();
        gone->removeFromParent();
    }
    if (n > 0) cards_.deleteCardIndx(p);
    cards_.sortCardData();
    haveDrawn_ = canDiscard();
    setCardPosition(cards_.getCurCardNum());
    sortHandCard(places_.glide);
    for (int i = 0; i < kSlots; ++i)
        if (XLCHPlayerCard* card = getCardByIndx(i)) card->setSelect(false);
}

void XLCHOpponentCardLayer::gameOpResult(const XLCH_MSG_SC_OperateResult& record) {
    const std::uint8_t tile = record.tile;
    auto drop = [&](int times) {
        for (int i = 0; i < times; ++i) cards_.deleteCardData(tile);
    };
    XLCHOpponentCardStand* melds = getStandCard();
    XLCHOpponentCardHu* won = getHuCard();
    switch (record.operation) {
    case Op::kPeng:
        drop(2);
        melds->addStand(StandType::kPeng, tile, false);
        break;
    case Op::kDirectKong:
        drop(3);
        melds->addStand(StandType::kExposedKong, tile, false);
        break;
    case Op::kConcealedKong:
        drop(4);
        melds->addStand(StandType::kConcealedKong, tile, false);
        break;
    case Op::kAddedKong:
        drop(1);
        melds->standJiaGang(tile);
        break;
    case Op::kSelfDrawn:
        drop(1);
        won->addHuCard(record.operation, tile, false);
        break;
    case Op::kWinOnDiscard:
    case Op::kRobKong:
        won->addHuCard(record.operation, tile, false);
        break;
    default:
        return;
    }
    afterOperation();
}

void XLCHOpponentCardLayer::afterOperation() {
    if (!model() || !cards_.isHandCardCorrect(getViewId(), *model())) return updateAllCard();
    cards_.sortCardData();
    haveDrawn_ = canDiscard();
    setCardPosition(cards_.getCurCardNum());
    sortHandCard(false);
}

void XLCHOpponentCardLayer::delJiaGangCard(std::uint8_t tile) { getStandCard()->delJiaGangCard(tile); }

void XLCHOpponentCardLayer::updateAllCard() {
    if (!model()) return;
    getStandCard()->updateAllStand(*model());
    cards_.updateHandCardData(getViewId(), *model());
    haveDrawn_ = canDiscard();
    setCardPosition(cards_.getCurCardNum());
    cards_.initSearchData();
    updatePlayerHandCard();
}

void XLCHOpponentCardLayer::gameStart() {
    stopAllActions();
    if (model() && !cards_.isHandCardCorrect(getViewId(), *model())) updateAllCard();
}

void XLCHOpponentCardLayer::gameSecenPlayingData() {
    if (!model()) return;
    const auto v = static_cast<std::size_t>(getViewId());
    XLCHOpponentCardHu* won = getHuCard();
    won->clear();
    const int count = std::min<int>(model()->wonCount[v], kMaxWonTiles);
    for (int k = 0; k < count; ++k) {
        const XLCH_WonTile& entry = model()->wonTiles[v][static_cast<std::size_t>(k)];
        won->addHuCard(entry.operation, entry.tile, true);
    }
    updateAllCard();
}

void XLCHOpponentCardLayer::gameEndDisplayCard() {
    if (!model()) return;
    const auto v = static_cast<std::size_t>(getViewId());
    const HandTiles& hand = model()->hand[v];
    // Face up only when the model holds the hand: a seat whose tiles never came keeps its backs.
    if (std::none_of(hand.begin(), hand.end(), [](std::uint8_t tile) { return tile != 0; })) return;
    clearHandCard();
    cards_.setDisplayAllCardData(model()->handCount[v], hand.data());
    haveDrawn_ = false;
    setCardPosition(cards_.getCurCardNum());
    handCardPushDown(true);
}

void XLCHOpponentCardLayer::gameHuHandCardDown() {
    if (laidDown_ || cards_.getDisplayMode() == mjtable::OpponentTiles::kSeenThrough) return;
    laidDown_ = true;
    cards_.setDisplayMode(XLCHPlayerCardLogic::kLaidDown);
    setCardPosition(cards_.getCurCardNum());
    handCardPushDown(false);
}

void XLCHOpponentCardLayer::changeHandCardDelSwapCard() {
    const int n = std::clamp(cards_.getCurCardNum(), 0, kSlots);
    for (int i = n - 1; i >= std::max(n - kSwapTiles, 0); --i) {
        removeChildByTag(kTagOffset + i);
        cards_.deleteCardIndx(i);
    }
    cards_.sortCardData();
    setCardPosition(cards_.getCurCardNum());
    sortHandCard(false);
}

void XLCHOpponentCardLayer::addSwapCard() {
    for (int k = 0; k < kSwapTiles; ++k) cards_.addCard(0);
    const int n = std::clamp(cards_.getCurCardNum(), 0, kSlots);
    setCardPosition(n);
    int made = 0;
    for (int i = 0; i < n && made < kSwapTiles; ++i) {
        if (getChildByTag(kTagOffset + i)) continue;
        if (eng::RefPtr<XLCHPlayerCard> card = makeTile(XLCHPlayerCard::kStanding, 0, standing_[i])) {
            addChild(card, card->getLocalZOrder(), kTagOffset + i);
            ++made;
        }
    }
    sortHandCard(false);
}

void XLCHOpponentCardLayer::gameDJToushiResult(const XLCH_MSG_SC_LookCard& record) {
    if (!model()) return;
    int chair = 0;
    while (chair < kSeats && model()->getViewIdByChairId(chair) != getViewId()) ++chair;
    if (chair == kSeats) return;
    const auto c = static_cast<std::size_t>(chair);
    cards_.setDisplayToushiCardData(record.counts[c], record.hands[c].data());
    setCardPosition(cards_.getCurCardNum());
    handCardPushDown(true);
    changeTSTingCardInfo();
    stopActionByTag(kSeeThroughActionTag);
    const float seconds = static_cast<float>(std::clamp(record.seconds, 0, kMaxSeeThroughSeconds));
    eng::RefPtr<eng::Action> end = eng::Sequence::create(eng::DelayTime::create(seconds),
                                                         eng::CallFunc::create(this, [this] { gameDJToushiEnd(); }));
    end->setTag(kSeeThroughActionTag);
    runAction(end);
}

void XLCHOpponentCardLayer::gameDJToushiEnd() {
    const int view = getViewId();
    if (!model() || !logic_ || model()->viewMode[static_cast<std::size_t>(view)] != ViewMode::kSeenThrough) return;
    logic_->getGameLogicData().seeThroughEnd(view);
    cards_.setDisplayNone(view, *model());
    laidDown_ = cards_.getDisplayMode() == XLCHPlayerCardLogic::kLaidDown;
    setCardPosition(cards_.getCurCardNum());
    updatePlayerHandCard();
}

void XLCHOpponentCardLayer::changeTSTingCardInfo() {
    if (!model() || model()->viewMode[static_cast<std::size_t>(getViewId())] != ViewMode::kSeenThrough) return;
    const XLCH_tagTingHuCard& waiting = model()->waitingTiles;
    const auto end = waiting.tiles.begin() + std::min<std::size_t>(waiting.count, kMaxWinningTiles);
    for (int i = 0; i < cards_.getCurCardNum() && i < kSlots; ++i) {
        const std::uint8_t tile = cards_.getCardData(i);
        const bool winning = tile != 0 && std::find(waiting.tiles.begin(), end, tile) != end;
        eng::Node* sprite = getChildByTag(kTagOffset + i);
        if (!sprite) continue;
        for (int tag : {XLCHPlayerCard::kMarkTag, XLCHPlayerCardLayer2::kMarkTag})
            if (eng::Node* mark = sprite->getChildByTag(tag)) mark->setVisible(winning);
    }
}

void XLCHOpponentCardLayer::updateSelCardSameCard(std::uint8_t tile, bool on) {
    getHuCard()->changeSelHuCardStatus(tile, on);
    getStandCard()->changeSelStandCardStatus(tile, on);
}

void XLCHOpponentCardLayer::clear() {
    stopAllActions();
    haveDrawn_ = laidDown_ = false;
    clearHandCard();
    cards_.clear();
    if (XLCHOpponentCardStand* melds = getStandCard()) melds->clear();
    if (XLCHOpponentCardHu* won = getHuCard()) won->clear();
    setCardPosition(0);
}

} // namespace hall::sichuan
