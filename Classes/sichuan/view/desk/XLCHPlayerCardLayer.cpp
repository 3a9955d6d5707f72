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

namespace hall::sichuan {

using mjtable::FaceSize;
using mjtable::TilePlacement;

namespace {
constexpr float kDropHeight = 45, kDropSeconds = 0.2f, kBounce = 10, kBounceSeconds = 0.08f;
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

// --- a tile ---

TilePlacement XLCHPlayerCard::placement(int view, int kind) {
    if (view == 2 || kind == kStanding) return XLCHCard::otherHandPlacement(view);
    const bool left = view == 3;
    if (kind == kLying) return {.frame = "xlch_cf_01.png", .mirror = left};
    return {.frame = "four_mj_1_hand_showdown.png",
            .mirror = left,
            .face = {.size = FaceSize::Small,
                     .anchor = {0.5f, 0.5f},
                     .at = left ? eng::Vec2(13.5f, 13) : eng::Vec2(22.5f, 13), // on the face band
                     .scale = {0.8f, 0.9f},
                     .skew = {0, left ? -15.f : 12.f},
                     .rotation = left ? 90.f : -90.f}};
}

bool XLCHPlayerCard::init(int view, std::uint8_t tile, int kind) {
    if (!isOpponentView(view)) return false;
    const TilePlacement place = placement(view, kind);
    if (!initWithSpriteFrameName(place.frame)) return false;
    kind_ = view == 2 ? kStanding : kind;
    const bool faceUp = kind_ == kFaceUp;
    mjtable::dressTile(*this, place, faceUp ? XLCHCard::faceOf(FaceSize::Small, tile) : std::string());
    setAnchorPoint({view == 1 ? 0.f : 1.f, 0});
    if (faceUp)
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

void XLCHPlayerCard::setZZStatus(bool on) {
    if (eng::Node* mark = getChildByTag(kMarkTag)) mark->setVisible(on);
}

void XLCHPlayerCard::catchShake() {
    stopAllActions();
    setPosition(getFinalPosition() + eng::Vec2(0, kDropHeight));
    setVisible(true);
    runMotion(eng::Sequence::create(
        eng::Ease::create(eng::MoveBy::create(kDropSeconds, {0, -kDropHeight}), eng::EaseCurve::In, 2),
        eng::MoveBy::create(kBounceSeconds, {0, kBounce}), eng::MoveTo::create(kBounceSeconds, getFinalPosition())));
}

// --- the view ---

bool XLCHOpponentCardLayer::init(int view) {
    if (!eng::Node::init() || !isOpponentView(view)) return false;
    view_ = view;
    visibleHeight_ = eng::Director::instance().getVisibleSize().height;
    if (view != 2) buildSideTables();
    eng::RefPtr<XLCHOpponentCardStand> stand = XLCHOpponentCardStand::create(view);
    eng::RefPtr<XLCHOpponentCardHu> won = XLCHOpponentCardHu::create(view);
    if (!stand || !won) return false;
    addChild(stand, static_cast<int>(Z::Stand), static_cast<int>(Tag::Stand));
    addChild(won, static_cast<int>(Z::Hu), static_cast<int>(Tag::Hu));
    clear();
    return true;
}

// The side seats' full rows of fourteen: standing and lying, shrinking as they go away from me.
void XLCHOpponentCardLayer::buildSideTables() {
    const bool right = view_ == 1;
    const float half = visibleHeight_ / 2, up = right ? 1.f : -1.f;
    eng::Vec2 standing = right ? eng::Vec2(692, half - 124) : eng::Vec2(180, half + 177);
    double lx = right ? 692 : 175, ly = right ? half - 119 : half + 163;
    for (int i = 0; i < kSlots; ++i) {
        const float fi = static_cast<float>(i);
        const float s = right ? 1 - 0.0183f * fi : 0.7621f + 0.0183f * fi;
        const double t = right ? 1 - 0.014 * i : 0.818 + 0.014 * i;
        const int z = right ? 14 - i : i;
        standingBase_[i] = {standing, s, z};
        standing += eng::Vec2(-7.2f * s, up * 26 * s);
        lyingBase_[i] = {{static_cast<float>(lx), static_cast<float>(ly)}, static_cast<float>(t), z};
        lx = static_cast<float>(lx - 6.59 * t);
        ly = static_cast<float>(ly + up * 23.67 * t);
    }
}

void XLCHOpponentCardLayer::setCardPosition(int n) {
    n = std::clamp(n, 0, kSlots);
    const int h = haveDrawn_ && n > 0 ? 1 : 0, m = n - h;
    const int first = 7 - (m + 1) / 2; // the main row centred in the fourteen
    standing_ = {};
    lying_ = {};
    for (int k = 0; k < m; ++k) {
        standing_[k] = standingBase_[first + k];
        lying_[k] = lyingBase_[first + k];
    }
    if (h == 0) return;
    const bool right = view_ == 1;
    const XLCHHandSlot before = m > 0 ? standing_[m - 1] : standingBase_[std::max(first - 1, 0)];
    const XLCHHandSlot beforeLying = m > 0 ? lying_[m - 1] : lyingBase_[std::max(first - 1, 0)];
    const float d = 1 - 0.0183f * static_cast<float>(n - 1), e = 1 - 0.014f * static_cast<float>(n - 1);
    const int z = before.z + (right ? -1 : 1);
    standing_[n - 1] = {before.point + eng::Vec2(-12 * d, (right ? 36 : -36) * d), before.scale, z};
    lying_[n - 1] = {beforeLying.point + (right ? eng::Vec2(-10 * e, 38 * e) : eng::Vec2(-12 * e, -36 * e)),
                     before.scale, z};
}

eng::RefPtr<eng::Node> XLCHOpponentCardLayer::makeHandTile(int index, int, int mode, std::uint8_t tile) {
    const bool lying = mode != 0;
    const int kind = shownMode(mode) ? XLCHPlayerCard::kFaceUp
                     : lying         ? XLCHPlayerCard::kLying
                                     : XLCHPlayerCard::kStanding;
    eng::RefPtr<XLCHPlayerCard> card = XLCHPlayerCard::create(view_, kind == XLCHPlayerCard::kFaceUp ? tile : 0, kind);
    if (!card) return nullptr;
    const XLCHHandSlot slot = lying ? lying_[index] : standing_[index];
    card->setCardScale(slot.scale);
    card->setFinalPosition(slot.point);
    card->setLocalZOrder(slot.z);
    return card;
}

const XLCHGameLogicData* XLCHOpponentCardLayer::model() const { return logic_ ? &logic_->getGameLogicData() : nullptr; }

bool XLCHOpponentCardLayer::canDiscard() const { return model() && model()->isViewIdCanOutCard(view_); }

void XLCHOpponentCardLayer::clearHandCard() {
    for (int i = 0; i < kSlots; ++i) removeChildByTag(kTagOffset + i);
}

void XLCHOpponentCardLayer::relayHand() {
    clearHandCard();
    const int n = std::clamp(cards_.getCurCardNum(), 0, kSlots), mode = cards_.getDisplayMode();
    for (int i = 0; i < n; ++i) {
        const std::uint8_t tile =
            mode == mjtable::OpponentTiles::kSeenThrough && i >= cards_.getDisplayCardNum() ? 0 : cards_.getCardData(i);
        if (eng::RefPtr<eng::Node> card = makeHandTile(i, n, mode, tile))
            addChild(card, card->getLocalZOrder(), kTagOffset + i);
    }
}

void XLCHOpponentCardLayer::setDealtCount(int count) {
    count = std::clamp(count, 0, kSlots);
    cards_.setSendCardNum(count);
    cards_.setCurCardNum(count);
    haveDrawn_ = count == kSlots;
    setCardPosition(count);
    relayHand();
}

void XLCHOpponentCardLayer::catchCard(std::uint8_t tile) {
    haveDrawn_ = true;
    cards_.addCard(tile);
    const int n = cards_.getCurCardNum();
    setCardPosition(n);
    relayHand();
    if (auto* drawn = getChildByTag<table::TileSprite>(kTagOffset + n - 1)) {
        if (auto* card = dynamic_cast<XLCHPlayerCard*>(drawn)) card->catchShake();
    }
    Audio::getInstance()->playEffect("game_p_select_card");
}

void XLCHOpponentCardLayer::toDesk(std::uint8_t tile, eng::Vec2 from) {
    if (XLCHGameThrowCard* desk = parent_ ? parent_->getThrowCardOnDesk() : nullptr)
        desk->throwToDesk(view_, tile, from);
}

void XLCHOpponentCardLayer::throwOutCard(std::uint8_t tile) {
    const int n = cards_.getCurCardNum(), mode = cards_.getDisplayMode();
    int p = n - 1;
    if (shownMode(mode)) {
        cards_.initSearchData();
        p = cards_.searchCardIndx(tile, 1);
        if (p < 0 && mode == mjtable::OpponentTiles::kShown) return; // a shown hand without the tile
        if (p < 0) p = n - 1;
    }
    p = std::clamp(p, 0, kSlots - 1);
    const bool laid = view_ == 2 && shownMode(mode);
    toDesk(tile, (laid ? lying_[p].point : standing_[p].point) + kThrowOffset);
    removeChildByTag(kTagOffset + p);
    if (n > 0) cards_.deleteCardIndx(p);
    cards_.sortCardData();
    haveDrawn_ = canDiscard();
    setCardPosition(cards_.getCurCardNum());
    relayHand();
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
        melds->addStand(StandType::kPeng, tile, true);
        break;
    case Op::kDirectKong:
        drop(3);
        melds->addStand(StandType::kExposedKong, tile, true);
        break;
    case Op::kConcealedKong:
        drop(4);
        melds->addStand(StandType::kConcealedKong, tile, true);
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
    if (!model() || !cards_.isHandCardCorrect(view_, *model())) return updateAllCard();
    cards_.sortCardData();
    haveDrawn_ = canDiscard();
    setCardPosition(cards_.getCurCardNum());
    relayHand();
}

void XLCHOpponentCardLayer::delJiaGangCard(std::uint8_t tile) { getStandCard()->delJiaGangCard(tile); }

void XLCHOpponentCardLayer::updateAllCard() {
    if (!model()) return;
    getStandCard()->updateAllStand(*model());
    cards_.updateHandCardData(view_, *model());
    haveDrawn_ = canDiscard();
    setCardPosition(cards_.getCurCardNum());
    relayHand();
}

void XLCHOpponentCardLayer::gameStart() {
    stopAllActions();
    if (model() && !cards_.isHandCardCorrect(view_, *model())) updateAllCard();
}

void XLCHOpponentCardLayer::gameSecenPlayingData() {
    if (!model()) return;
    const auto v = static_cast<std::size_t>(view_);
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
    const auto v = static_cast<std::size_t>(view_);
    const HandTiles& hand = model()->hand[v];
    // Face up only when the model holds the hand: a seat whose tiles never came keeps its backs.
    if (std::none_of(hand.begin(), hand.end(), [](std::uint8_t tile) { return tile != 0; })) return;
    clearHandCard();
    cards_.setDisplayAllCardData(model()->handCount[v], hand.data());
    haveDrawn_ = false;
    setCardPosition(cards_.getCurCardNum());
    relayHand();
}

void XLCHOpponentCardLayer::gameDJToushiResult(const XLCH_MSG_SC_LookCard& record) {
    if (!model()) return;
    int chair = 0;
    while (chair < kSeats && model()->getViewIdByChairId(chair) != view_) ++chair;
    if (chair == kSeats) return;
    const auto c = static_cast<std::size_t>(chair);
    cards_.setDisplayToushiCardData(record.counts[c], record.hands[c].data());
    setCardPosition(cards_.getCurCardNum());
    relayHand();
    changeTSTingCardInfo();
    stopActionByTag(kSeeThroughActionTag);
    const float seconds = static_cast<float>(std::clamp(record.seconds, 0, kMaxSeeThroughSeconds));
    eng::RefPtr<eng::Action> end = eng::Sequence::create(eng::DelayTime::create(seconds),
                                                         eng::CallFunc::create(this, [this] { gameDJToushiEnd(); }));
    end->setTag(kSeeThroughActionTag);
    runAction(end);
}

void XLCHOpponentCardLayer::gameDJToushiEnd() {
    if (!model() || !logic_ || model()->viewMode[static_cast<std::size_t>(view_)] != ViewMode::kSeenThrough) return;
    logic_->getGameLogicData().seeThroughEnd(view_);
    cards_.setDisplayNone(view_, *model());
    setCardPosition(cards_.getCurCardNum());
    relayHand();
}

void XLCHOpponentCardLayer::changeTSTingCardInfo() {
    if (!model() || model()->viewMode[static_cast<std::size_t>(view_)] != ViewMode::kSeenThrough) return;
    const XLCH_tagTingHuCard& waiting = model()->waitingTiles;
    const auto end = waiting.tiles.begin() + std::min<std::size_t>(waiting.count, kMaxWinningTiles);
    for (int i = 0; i < cards_.getCurCardNum() && i < kSlots; ++i) {
        const std::uint8_t tile = cards_.getCardData(i);
        const bool winning = tile != 0 && std::find(waiting.tiles.begin(), end, tile) != end;
        if (auto* card = getChildByTag<XLCHPlayerCard>(kTagOffset + i)) card->setZZStatus(winning);
        if (eng::Node* laid = getChildByTag(kTagOffset + i))
            if (eng::Node* mark = laid->getChildByTag(XLCHPlayerCardLayer2::kMarkTag)) mark->setVisible(winning);
    }
}

void XLCHOpponentCardLayer::updateSelCardSameCard(std::uint8_t tile, bool on) {
    getHuCard()->changeSelHuCardStatus(tile, on);
    getStandCard()->changeSelStandCardStatus(tile, on);
}

void XLCHOpponentCardLayer::gameHuHandCardDown() {
    // A hand seen through keeps its faces; the prop's end lays it down, the seat having won.
    if (laidDown_ || cards_.getDisplayMode() == mjtable::OpponentTiles::kSeenThrough) return;
    laidDown_ = true;
    cards_.setDisplayMode(XLCHPlayerCardLogic::kLaidDown);
    relayHand();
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

// --- the opposite seat ---

const std::array<XLCHPlayerCardLayer2::LaidSlot, XLCHOpponentCardLayer::kSlots>& XLCHPlayerCardLayer2::laidSlots() {
    static const std::array<LaidSlot, kSlots> slots = [] {
        constexpr float xs[kSlots] = {519, 499, 478, 457, 437, 417, 395, 375, 354.5f, 331, 309, 287, 266, 244};
        constexpr const char* codes[kSlots] = {"01", "02", "10", "32", "31", "30", "22",
                                               "21", "20", "12", "11", "10", "02", "01"};
        std::array<LaidSlot, kSlots> table{};
        for (int i = 0; i < kSlots; ++i) {
            const float fi = static_cast<float>(i);
            table[i] = {.x = xs[i],
                        .code = codes[i],
                        .flipped = i >= 3,
                        .z = i <= 6 ? i : 14 - i,
                        .faceX = i <= 6   ? 17 - 0.6f * fi
                                 : i == 8 ? 11.f
                                          : 13.f,
                        .faceSkew = i <= 6 ? 1.5f * fi - 10 : 1.5f * (fi - 7)};
        }
        return table;
    }();
    return slots;
}

void XLCHPlayerCardLayer2::setCardPosition(int n) {
    n = std::clamp(n, 0, kSlots);
    const float rowY = visibleHeight_ / 2 + 186;
    const XLCHOpponentCardStand* melds = getStandCard();
    float x = (melds ? melds->getAllStandWidth() : 0) - 20;
    if (x < 0) x = 586;
    const int h = getHaveCatchCard() && n > 0 ? 1 : 0, m = n - h;
    standing_ = {};
    for (int k = 0; k < m; ++k, x -= 23) standing_[k] = {{x, rowY}, 1, static_cast<int>(Z::Card)};
    if (h == 1) standing_[n - 1] = {{x - 8, rowY}, 1, static_cast<int>(Z::Card)};
    for (int i = 0; i < kSlots; ++i) lying_[i] = {{laidSlots()[i].x, visibleHeight_ / 2 + 188}, 1, laidSlots()[i].z};
}

// Laid down, the hand ends at slot 12 so that a drawn tile has slot 13; a full hand fills all fourteen.
eng::RefPtr<eng::Node> XLCHPlayerCardLayer2::makeHandTile(int index, int n, int mode, std::uint8_t tile) {
    if (mode == 0) return XLCHOpponentCardLayer::makeHandTile(index, n, mode, tile);
    const int s = std::clamp(n >= kSlots ? index : index + 13 - n, 0, kSlots - 1);
    const LaidSlot& laid = laidSlots()[s];
    const bool faceUp = shownMode(mode);
    std::string frame = faceUp && tile == 0 ? "xlch_turnover_other_04.png"
                                            : printed("four_mj_2_com_%s%s.png", faceUp ? "a" : "b", laid.code);
    eng::RefPtr<eng::Sprite> sprite = eng::Sprite::createWithSpriteFrameName(frame);
    if (!sprite) return nullptr;
    sprite->setAnchorPoint({0, 0});
    sprite->setFlippedX(laid.flipped);
    sprite->setPosition(lying_[s].point + (faceUp && tile == 0 ? eng::Vec2(0, 4) : eng::Vec2()));
    sprite->setLocalZOrder(laid.z);
    if (faceUp && tile != 0) {
        if (eng::RefPtr<eng::Sprite> mark =
                eng::Sprite::createWithSpriteFrameName(printed("four_mj_2_com_d%s.png", laid.code))) {
            mark->setAnchorPoint({0, 0});
            mark->setFlippedX(laid.flipped);
            mark->setVisible(false);
            mark->setOpacity(127);
            sprite->addChild(mark, 0, kMarkTag);
        }
        mjtable::layFace(
            *sprite,
            {.size = FaceSize::Small, .at = {laid.faceX, 11}, .scale = {0.72f, 0.5f}, .skew = {laid.faceSkew, 0}},
            XLCHCard::faceOf(FaceSize::Small, tile));
    }
    return sprite;
}

} // namespace hall::sichuan
