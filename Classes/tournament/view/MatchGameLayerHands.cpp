// The tournament table layer's share of the table's display that plays the hand: my hand (tag 16, z 13), the
// opponent's hand (18, 10), the discards (14, 11), my claim show (17, 17), the claim banners (7, 19), the enlarged
// last discard (8, 18), the ting marker (15, 16), the win show (25, 24), the props bar (11, 12) and its see-through
// (12, 15) and block (13, 23) effects. Each is the two-player view with this table's data (Classes/tournament/view/
// hand, desk, info, anims, props), found under its tag; the shared HandViews hands each of the logic's hand calls to
// the view that shows it.
#include "tournament/view/MatchGameLayer.h"

#include "mahjong/view/HandViewsImpl.h"

#include <algorithm>

#include "tournament/logic/MatchGameLogic.h"
#include "tournament/view/anims/MatchAnims.h"
#include "tournament/view/desk/MatchPlayThrowCard.h"
#include "tournament/view/hand/MatchMyCardLayer.h"
#include "tournament/view/hand/MatchPlayerCardLayer.h"
#include "tournament/view/info/MatchPlayInfoViews.h"
#include "tournament/view/props/MatchPlayDJManage.h"

namespace hall::mahjong {
template class HandViews<tournament::MatchTableView>;
} // namespace hall::mahjong

namespace hall::tournament {

using namespace mahjong;

// The views come after the table's sheets and animation packs are in.
void MatchGameLayer::initHandViews() {
    HandGame* game = getHandGame();
    if (auto* desk = addTableChild(MatchPlayThrowCard::create(), MatchTag::ThrowCard, MatchZ::ThrowCard)) {
        desk->setParentLayer(this);
        desk->setGameLogic(game);
    }
    if (auto* other = addTableChild(MatchPlayerCardLayer::create(), MatchTag::PlayerCard, MatchZ::PlayerCard)) {
        other->setParentLayer(this);
        other->setGameLogic(game);
    }
    if (auto* mine = addTableChild(MatchMyCardLayer::create(), MatchTag::MyCard, MatchZ::MyCard)) {
        mine->setParentLayer(this);
        mine->setGameLogic(game);
    }
    if (auto* show = addTableChild(MatchMyOpAnima::create(), MatchTag::MyOpAnima, MatchZ::MyOpAnima))
        show->setParentLayer(this);
    if (auto* banners = addTableChild(MatchPlayOpTipManage::create(), MatchTag::OpTipManage, MatchZ::OpTipManage))
        banners->setParentLayer(this);
    if (auto* tip = addTableChild(MatchPlayOutCardTip::create(), MatchTag::OutCardTip, MatchZ::OutCardTip))
        tip->setParentLayer(this);
    addTableChild(MatchPlayTingStatus::create(), MatchTag::TingStatus, MatchZ::TingStatus);
    if (auto* win = addTableChild(MatchHuAnima::create(), MatchTag::HuAnima, MatchZ::HuAnima))
        win->setParentLayer(this);
    // The props bar takes the prop configurations and my counts the logic holds when the table is built.
    if (auto* bar = addTableChild(MatchPlayDJManage::create(), MatchTag::DJManage, MatchZ::DJManage)) {
        bar->setParentLayer(this);
        bar->setGameLogic(game);
        if (logic_)
            for (const auto& [id, prop] : logic_->getDJMap()) {
                bar->addDJInfo(prop.config);
                bar->setDJNum(id, prop.owned);
            }
    }
    if (auto* xRay = addTableChild(MatchPlayDJTS::create(), MatchTag::DJTouShi, MatchZ::DJTouShi))
        xRay->setParentLayer(this);
    if (auto* block = addTableChild(MatchPlayDJZD::create(), MatchTag::DJZheDang, MatchZ::DJZheDang))
        block->setParentLayer(this);
}

void MatchGameLayer::clearHandViews() {
    if (MJGamePlayOpTipManage* banners = getMJGamePlayOpTipManage()) banners->clear();
    outTipClear();
    myClear();
    oppClear();
    myOpAnimClear();
    if (MJGameThrowCard* desk = getThrowCardOnDesk()) desk->clear();
}

void MatchGameLayer::clearHandEffects() {
    propsClear();
    if (MJGamePlayDJTS* xRay = getMJGamePlayDJTSEffect()) xRay->clear();
    if (MJGamePlayDJZD* block = getMJGamePlayDJZDEffect()) block->clear();
    tingClear();
    huAnimClear();
}

MJMyCardLayer* MatchGameLayer::getMyCardLayer() const { return child<MJMyCardLayer>(MatchTag::MyCard); }
MJPlayerCardLayer* MatchGameLayer::getPlayerCardLayer() const { return child<MJPlayerCardLayer>(MatchTag::PlayerCard); }
MJGameThrowCard* MatchGameLayer::getThrowCardOnDesk() const { return child<MJGameThrowCard>(MatchTag::ThrowCard); }
MJMyOpAnima* MatchGameLayer::getMyOpAnima() const { return child<MJMyOpAnima>(MatchTag::MyOpAnima); }
MJGamePlayOpTipManage* MatchGameLayer::getMJGamePlayOpTipManage() const {
    return child<MJGamePlayOpTipManage>(MatchTag::OpTipManage);
}
MJGamePlayOutCardTip* MatchGameLayer::getMJGamePlayOutCardTip() const {
    return child<MJGamePlayOutCardTip>(MatchTag::OutCardTip);
}
MJGamePlayTingStatus* MatchGameLayer::getGameTingStatus() const {
    return child<MJGamePlayTingStatus>(MatchTag::TingStatus);
}
MJHuAnima* MatchGameLayer::getHuAnima() const { return child<MJHuAnima>(MatchTag::HuAnima); }
MJGamePlayDJManage* MatchGameLayer::getMJGamePlayDJManage() const {
    return child<MJGamePlayDJManage>(MatchTag::DJManage);
}
MJGamePlayDJTS* MatchGameLayer::getMJGamePlayDJTSEffect() const { return child<MJGamePlayDJTS>(MatchTag::DJTouShi); }
MJGamePlayDJZD* MatchGameLayer::getMJGamePlayDJZDEffect() const { return child<MJGamePlayDJZD>(MatchTag::DJZheDang); }

// --- the ting marker and the winning tiles over my hand ---

void MatchGameLayer::tingHideMine(bool hide) {
    if (MJGamePlayTingStatus* ting = getGameTingStatus()) ting->hideMyTingStatus(hide);
}
void MatchGameLayer::opTipDisplayYan1() {
    if (MJGamePlayOpTipManage* banners = getMJGamePlayOpTipManage()) banners->displayYan1();
}
eng::RefPtr<eng::Node> MatchGameLayer::createTingCardInfo(const tagTingHuCard& entry, float x, float y,
                                                          bool choosing) const {
    return MatchPlayTingCardInfo::create(getMyCardLayer(), entry, {x, y}, choosing);
}

// --- what the tournament's table interface adds to the hand's ---

void MatchGameLayer::myClear() {
    if (MJMyCardLayer* mine = getMyCardLayer()) mine->clear();
}
void MatchGameLayer::huAnimClear() {
    if (MJHuAnima* win = getHuAnima()) win->clear();
}

} // namespace hall::tournament
