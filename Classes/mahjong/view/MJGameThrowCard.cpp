// The discard area: layout, flights, the arrow, reconciling with the hand model.
#include "mahjong/view/MJGameThrowCard.h"

#include <eng/action/Appearance.h>
#include <eng/action/Composite.h>
#include <eng/action/Ease.h>
#include <eng/action/Instant.h>
#include <eng/action/Transform.h>
#include <eng/scene/Director.h>

#include "mahjong/logic/MJGameLogic.h"
#include "mahjong/rules/MJCard.h"
#include "mahjong/view/MJTileArt.h"
#include "utils/audio/Audio.h"

namespace hall::mahjong {

namespace {
constexpr float kArrowFadeIn = 0.4f;
constexpr float kArrowBob = 10, kArrowBobSeconds = 0.5f;
constexpr float kMyEaseRate = 2.5f, kOtherEaseRate = 2;

// A flight's length by its straight distance.
float flightSeconds(float distance) {
    if (distance > 450) return 0.38f;
    if (distance > 400) return 0.35f;
    if (distance > 300) return 0.3f;
    if (distance > 200) return 0.25f;
    return 0.2f;
}
} // namespace

bool MJCardOnDesk::init(int tile, const TilePictureSet* set) {
    const TilePicture picture = MJCard::cardPicture(TileFamily::OnDesk, static_cast<std::uint8_t>(tile), *set);
    if (!initTile(picture.body, picture.face, picture.faceY)) return false;
    tile_ = tile;
    return true;
}

bool MJGameThrowCard::init() {
    visible_ = eng::Director::instance().getVisibleSize();
    const float w = visible_.width / 2, h = visible_.height / 2;
    rowStarts_ = {eng::Vec2(w - 120, h - 54), eng::Vec2(w - 105, h - 92), eng::Vec2(w + 120, h + 86),
                  eng::Vec2(w + 105, h + 124)};
    return true;
}

eng::Vec2 MJGameThrowCard::getNextCardPoint(int view, int index) const {
    const bool mine = (view & 1) == 0;
    const bool first = index < kFirstRow;
    const eng::Vec2 start = rowStarts_[(mine ? 0 : 2) + (first ? 0 : 1)];
    const float along = kTileStep * static_cast<float>(first ? index : index - kFirstRow);
    return mine ? start + eng::Vec2(along, 0) : start - eng::Vec2(along, 0);
}

// The row nearer the bottom of the screen covers the one above it.
int MJGameThrowCard::getNextCardOrder(int view, int index) const {
    const bool lower = (view & 1) == 0 ? index >= kFirstRow : index < kFirstRow;
    return static_cast<int>(lower ? Z::LowerRow : Z::UpperRow);
}

int MJGameThrowCard::getNextCardTag(int view, int recordIndex) const {
    return static_cast<int>((view & 1) == 0 ? Tag::MyFirst : Tag::OtherFirst) + recordIndex;
}

int MJGameThrowCard::getDisplayCardNum(int view) const {
    int shown = 0;
    for (int i = 0; i < count_[view & 1]; ++i) shown += records_[view & 1][i].tile != 0 && !records_[view & 1][i].taken;
    return shown;
}

void MJGameThrowCard::addThrowCard(int view, std::uint8_t tile, int shownIndex, int recordIndex, eng::Vec2 point,
                                   bool visible) {
    const int tag = getNextCardTag(view, recordIndex);
    if (getChildByTag(tag)) return;
    eng::RefPtr<MJCardOnDesk> card = MJCardOnDesk::create(tile, tileSet());
    if (!card) return;
    card->setAnchorPoint({0.5f, 0.5f});
    card->setFinalPosition(point);
    card->setVisible(visible);
    addChild(card, getNextCardOrder(view, shownIndex), tag);
}

bool MJGameThrowCard::girlAt(int view) const {
    const PlayerInfo* player = logic_ ? logic_->getUserInfoByViewId(view) : nullptr;
    return player && player->female;
}

void MJGameThrowCard::flyTile(const eng::RefPtr<eng::Sprite>& tile, eng::Vec2 from, eng::Vec2 to, float seconds,
                              float scale, float rate, int view) {
    const int mine = (view & 1) == 0;
    const eng::BezierPath path{from, eng::Vec2(from.x + (to.x - from.x) / 5, from.y + 4 * (to.y - from.y) / 5), to};
    tile->setAnchorPoint({0.5f, 0.5f});
    tile->setPosition(from);
    addChild(tile, getNextCardOrder(view, getDisplayCardNum(view)),
             static_cast<int>(mine ? Tag::MyFlying : Tag::OtherFlying));
    eng::RefPtr<eng::FiniteTimeAction> path_ =
        eng::Ease::create(eng::BezierTo::create(seconds, path), eng::EaseCurve::In, rate);
    eng::RefPtr<eng::FiniteTimeAction> motion =
        scale == 1
            ? path_
            : eng::RefPtr<eng::FiniteTimeAction>(eng::Spawn::create(path_, eng::ScaleTo::create(seconds, scale)));
    tile->runAction(eng::Sequence::create(motion, eng::CallFunc::create(this, [this, mine] {
                                              if (mine)
                                                  throwMyCardEnd();
                                              else
                                                  throwPlayerCardEnd();
                                          })));
}

void MJGameThrowCard::throwMyCardToDesk(std::uint8_t tile, eng::Vec2 from) {
    removeChildByTag(Tag::MyFlying);
    const int shown = getDisplayCardNum(0);
    const eng::Vec2 target = getNextCardPoint(0, shown);
    if (count_[0] >= static_cast<int>(kMaxDiscards)) return;
    addThrowCard(0, tile, shown, count_[0], target, false);
    setCardArrowPostion({target.x, target.y + kArrowLift});
    records_[0][count_[0]++] = {tile, false};
    if (eng::RefPtr<eng::Sprite> flying = tileNode(TileFamily::Normal, tile, tileSet())) {
        const float seconds = flightSeconds(from.distance(target));
        flyTile(flying, from, target, seconds, kMyFlightScale, kMyEaseRate, 0);
    } else {
        throwMyCardEnd();
    }
    Audio::getInstance()->playGameCardEffect(girlAt(0), tile);
}

void MJGameThrowCard::throwPlayerCardToDesk(std::uint8_t tile, eng::Vec2 from) {
    removeChildByTag(Tag::OtherFlying);
    const int shown = getDisplayCardNum(1);
    const eng::Vec2 target = getNextCardPoint(1, shown);
    addThrowCard(1, tile, shown, count_[1], target, false);
    setCardArrowPostion({target.x, target.y + kArrowLift});
    updatePlayerOutCard(1, false);
    if (eng::RefPtr<eng::Sprite> flying = tileNode(TileFamily::OnDesk, tile, tileSet()))
        flyTile(flying, from, target, kOtherFlight, 1, kOtherEaseRate, 1);
    else
        throwPlayerCardEnd();
    Audio::getInstance()->playGameCardEffect(girlAt(1), tile);
}

void MJGameThrowCard::throwMyCardEnd() {
    displayCardArrow();
    removeChildByTag(Tag::MyFlying);
    checkAllDisplayCard(0);
    Audio::getInstance()->playEffect("game_p_discard");
}

void MJGameThrowCard::throwPlayerCardEnd() {
    displayCardArrow();
    removeChildByTag(Tag::OtherFlying);
    checkAllDisplayCard(1);
    Audio::getInstance()->playEffect("game_p_discard");
}

void MJGameThrowCard::checkAllDisplayCard(int view) {
    view &= 1;
    int shown = 0;
    for (int i = 0; i < count_[view]; ++i) {
        const DiscardCard& record = records_[view][i];
        const int tag = getNextCardTag(view, i);
        auto* card = getChildByTag<MJCardOnDesk>(tag);
        if (record.tile == 0 || record.taken) {
            if (card) removeChild(card);
            continue;
        }
        if (card && card->getCardData() != record.tile) {
            removeChild(card);
            card = nullptr;
        }
        const eng::Vec2 point = getNextCardPoint(view, shown);
        if (!card) {
            addThrowCard(view, record.tile, shown, i, point, true);
        } else {
            card->setFinalPosition(point);
            card->setVisible(true);
            reorderChild(card, getNextCardOrder(view, shown));
        }
        ++shown;
    }
    for (int i = count_[view]; i < static_cast<int>(kMaxDiscards); ++i) removeChildByTag(getNextCardTag(view, i));
}

void MJGameThrowCard::copyFromModel(int view) {
    if (!logic_) return;
    const MJGameLogicData& data = logic_->getGameLogicData();
    count_[view] = std::min<int>(data.discardCount[view], kMaxDiscards);
    records_[view] = data.discards[view];
}

int MJGameThrowCard::checkPlayerOutCard(int view) const {
    if (!logic_) return -1;
    view &= 1;
    const MJGameLogicData& data = logic_->getGameLogicData();
    const int model = data.discardCount[view];
    if (count_[view] < model) return 0;
    if (count_[view] == model && model > 0 && records_[view][model - 1].tile == data.discards[view][model - 1].tile)
        return 1;
    return -1;
}

void MJGameThrowCard::updatePlayerOutCard(int view, bool redraw) {
    view &= 1;
    copyFromModel(view);
    if (!redraw) return;
    removeChildByTag(view == 0 ? Tag::MyFlying : Tag::OtherFlying);
    checkAllDisplayCard(view);
}

void MJGameThrowCard::deleteOperateCard(int view, int operation) {
    if (!(Op::isChi(static_cast<std::uint8_t>(operation)) || operation == Op::kPeng || operation == Op::kGang)) return;
    clearCardArrow();
    updatePlayerOutCard(view, true);
}

eng::Node* MJGameThrowCard::takeNewest(int view, std::uint8_t tile) {
    view &= 1;
    if (tile == 0) return nullptr;
    for (int i = count_[view] - 1; i >= 0; --i) {
        DiscardCard& record = records_[view][i];
        if (record.taken || record.tile != tile) continue;
        if (auto* card = getChildByTag<MJCardOnDesk>(getNextCardTag(view, i)); card && card->getCardData() == tile) {
            record.taken = true;
            return card;
        }
    }
    return nullptr;
}

eng::Node* MJGameThrowCard::getPlayerOpCard(int view, int operation, const std::array<std::uint8_t, 4>& tiles) {
    const std::uint8_t claimed = operation == Op::kMiddleChi  ? tiles[1]
                                 : operation == Op::kRightChi ? tiles[2]
                                                              : tiles[0];
    return takeNewest(view, claimed);
}

eng::Node* MJGameThrowCard::getPlayerBeHuCard(int view, std::uint8_t tile) { return takeNewest(view, tile); }

void MJGameThrowCard::clearRunCard(int view) { removeChildByTag((view & 1) == 0 ? Tag::MyFlying : Tag::OtherFlying); }

void MJGameThrowCard::setCardArrowPostion(eng::Vec2 point) {
    auto* arrow = getChildByTag<eng::Sprite>(Tag::Arrow);
    if (!arrow) {
        eng::RefPtr<eng::Sprite> made = eng::Sprite::createWithSpriteFrameName("game_zz.png");
        if (!made) return;
        made->setAnchorPoint({0.5f, 0});
        addChild(made, Z::Arrow, Tag::Arrow);
        arrow = made.get();
    }
    arrow->setPosition(point);
    arrow->stopAllActions();
    arrow->setVisible(false);
}

void MJGameThrowCard::displayCardArrow() {
    auto* arrow = getChildByTag<eng::Sprite>(Tag::Arrow);
    if (!arrow) return;
    arrow->stopAllActions();
    arrow->setOpacity(0);
    arrow->setVisible(true);
    arrow->runAction(
        eng::Sequence::create(eng::FadeTo::create(kArrowFadeIn, 255), eng::CallFunc::create(arrow, [arrow] {
                                  arrow->runAction(eng::RepeatForever::create(
                                      eng::Sequence::create(eng::MoveBy::create(kArrowBobSeconds, {0, -kArrowBob}),
                                                            eng::MoveBy::create(kArrowBobSeconds, {0, kArrowBob}))));
                              })));
}

void MJGameThrowCard::clearCardArrow() {
    if (auto* arrow = getChildByTag(Tag::Arrow)) {
        arrow->stopAllActions();
        arrow->setVisible(false);
    }
}

void MJGameThrowCard::gameSecenPlayingData(const MSG_GS_PLAY& record) {
    clear();
    for (int chair = 0; chair < kSeats; ++chair) {
        const int view = logic_ ? logic_->getGameLogicData().getViewIdByChairId(chair) : chair;
        const SeatSnapshot& seat = record.seats[chair];
        count_[view] = std::min<int>(seat.discardCount, kMaxDiscards);
        records_[view] = seat.discards;
        int shown = 0;
        for (int i = 0; i < count_[view]; ++i) {
            if (records_[view][i].tile == 0 || records_[view][i].taken) continue;
            addThrowCard(view, records_[view][i].tile, shown, i, getNextCardPoint(view, shown), true);
            ++shown;
        }
    }
}

void MJGameThrowCard::clear() {
    count_ = {};
    records_ = {};
    removeAllChildren();
}

} // namespace hall::mahjong
