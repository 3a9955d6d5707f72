// The tournament table layer's share of the table's display that plays the hand: my hand (tag 16, z 13), the
// opponent's hand (18, 10), the discards (14, 11), my claim show (17, 17), the claim banners (7, 19), the enlarged
// last discard (8, 18), the ting marker (15, 16), the win show (25, 24), the props bar (11, 12) and its see-through
// (12, 15) and block (13, 23) effects. Each is the two-player view with this table's data (Classes/tournament/view/
// hand, desk, info, anims, props), found under its tag; each call of the logic is handed to the view that shows it.
#include "tournament/view/MatchGameLayer.h"

#include <algorithm>

#include "tournament/logic/MatchGameLogic.h"
#include "tournament/view/anims/MatchAnims.h"
#include "tournament/view/desk/MatchPlayThrowCard.h"
#include "tournament/view/hand/MatchMyCardLayer.h"
#include "tournament/view/hand/MatchPlayerCardLayer.h"
#include "tournament/view/info/MatchPlayInfoViews.h"
#include "tournament/view/props/MatchPlayDJManage.h"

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
    if (MJGamePlayDJTS* xRay = getPlayDJTSEffect()) xRay->clear();
    if (MJGamePlayDJZD* block = getPlayDJZDEffect()) block->clear();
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
MJGamePlayOutCardTip* MatchGameLayer::getPlayOutCardTip() const {
    return child<MJGamePlayOutCardTip>(MatchTag::OutCardTip);
}
MJGamePlayTingStatus* MatchGameLayer::getGameTingStatus() const {
    return child<MJGamePlayTingStatus>(MatchTag::TingStatus);
}
MJHuAnima* MatchGameLayer::getHuAnima() const { return child<MJHuAnima>(MatchTag::HuAnima); }
MJGamePlayDJManage* MatchGameLayer::getMJGamePlayDJManage() const {
    return child<MJGamePlayDJManage>(MatchTag::DJManage);
}
MJGamePlayDJTS* MatchGameLayer::getPlayDJTSEffect() const { return child<MJGamePlayDJTS>(MatchTag::DJTouShi); }
MJGamePlayDJZD* MatchGameLayer::getPlayDJZDEffect() const { return child<MJGamePlayDJZD>(MatchTag::DJZheDang); }

// --- the ting marker and the winning tiles over my hand ---

void MatchGameLayer::tingSetStatus(int view) {
    if (MJGamePlayTingStatus* ting = getGameTingStatus()) ting->setTingStatus(view);
}
void MatchGameLayer::tingClear() {
    if (MJGamePlayTingStatus* ting = getGameTingStatus()) ting->clear();
}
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

// --- my hand ---

void MatchGameLayer::myAddDealtTiles(std::span<const std::uint8_t> tiles) {
    HandTiles dealt{};
    std::copy_n(tiles.begin(), std::min(tiles.size(), dealt.size()), dealt.begin());
    if (MJMyCardLayer* mine = getMyCardLayer()) mine->getMyCardLogic().addSendCards(dealt);
}
void MatchGameLayer::myAddFlowers(const FlowerDraw& flowers) {
    if (MJMyCardLayer* mine = getMyCardLayer())
        mine->getMyCardLogic().addBuHuaData(flowers.laidOut, flowers.replacements, flowers.count);
}
void MatchGameLayer::myLayOutFlowers() {
    if (MJMyCardLayer* mine = getMyCardLayer()) mine->gameStartBuHua();
}
int MatchGameLayer::myDealTiles(int count, float seconds) {
    MJMyCardLayer* mine = getMyCardLayer();
    return mine ? mine->sendCard(count, seconds) : 0;
}
void MatchGameLayer::myScenePlaying(const MSG_GS_PLAY& record) {
    if (MJMyCardLayer* mine = getMyCardLayer()) mine->gameSecenPlayingData(record);
}
void MatchGameLayer::myGameStart() {
    if (MJMyCardLayer* mine = getMyCardLayer()) mine->gameStart();
}
void MatchGameLayer::mySendCard(const MSG_S_SendCard& record) {
    if (MJMyCardLayer* mine = getMyCardLayer()) mine->gameSendCard(record);
}
void MatchGameLayer::myOutCardResult(const MSG_S_OutCardResult& record) {
    if (MJMyCardLayer* mine = getMyCardLayer()) mine->gameMyOutCardResult(record);
}
void MatchGameLayer::myOtherOutCardResult(const MSG_S_OutCardResult& record) {
    if (MJMyCardLayer* mine = getMyCardLayer()) mine->gameOtherOutCardResult(record.mask);
}
// My new meld shows at once unless the claim show reveals it when it ends.
void MatchGameLayer::myOpResult(const MSG_S_OperateResult& record) {
    MJMyCardLayer* mine = getMyCardLayer();
    if (!mine) return;
    mine->gameOpResult(record);
    const MJMyOpAnima* show = getMyOpAnima();
    if (!show || !show->isClaimShowing()) mine->getMyStandCard()->displayAllStand();
}
void MatchGameLayer::myTingResult(const MSG_S_TingCardResult& record) {
    if (MJMyCardLayer* mine = getMyCardLayer()) mine->gameTingCardMyResult(record);
}
void MatchGameLayer::myOtherTingResult(const MSG_S_TingCardResult& record) {
    if (MJMyCardLayer* mine = getMyCardLayer()) mine->gameOtherOutCardResult(record.mask);
}
void MatchGameLayer::myDoubleResult(const MSG_S_Double& record) {
    if (MJMyCardLayer* mine = getMyCardLayer()) mine->gameDoubleResult(record);
}
void MatchGameLayer::myGameEnd() {
    if (MJMyCardLayer* mine = getMyCardLayer()) mine->gameEnd();
}
void MatchGameLayer::myClear() {
    if (MJMyCardLayer* mine = getMyCardLayer()) mine->clear();
}
void MatchGameLayer::myEndDisplayCard() {
    if (MJMyCardLayer* mine = getMyCardLayer()) mine->gameEndDisplayCard();
}
void MatchGameLayer::myTrustResult(bool on, std::uint8_t flag) {
    if (MJMyCardLayer* mine = getMyCardLayer()) mine->gameTrustResult(on, flag);
}
void MatchGameLayer::myCoverTiles(const MSG_S_DJ_ZheDang& record, std::uint8_t /*covered*/) {
    if (MJMyCardLayer* mine = getMyCardLayer()) mine->gameDJZheDangResult(record, nullptr);
}

// --- the opponent's hand ---

void MatchGameLayer::oppSetDealtCount(int count) {
    if (MJPlayerCardLayer* other = getPlayerCardLayer()) other->getPlayerCardLogic().setSendCardNum(count);
}
void MatchGameLayer::oppAddFlowers(const FlowerDraw& flowers) {
    if (MJPlayerCardLayer* other = getPlayerCardLayer()) other->addBuHuaData(flowers);
}
void MatchGameLayer::oppLayOutFlowers() {
    if (MJPlayerCardLayer* other = getPlayerCardLayer()) other->addBuHuaFlower();
}
int MatchGameLayer::oppDealTiles(int count, float seconds) {
    MJPlayerCardLayer* other = getPlayerCardLayer();
    return other ? other->sendCard(count, seconds) : 0;
}
void MatchGameLayer::oppScenePlaying() {
    if (MJPlayerCardLayer* other = getPlayerCardLayer()) other->gameSecenPlayingData();
}
void MatchGameLayer::oppGameStart() {
    if (MJPlayerCardLayer* other = getPlayerCardLayer()) other->gameStart();
}
void MatchGameLayer::oppSendCard(const MSG_S_SendCard& record) {
    if (MJPlayerCardLayer* other = getPlayerCardLayer()) other->gameSendCard(record);
}
void MatchGameLayer::oppThrowOutCard(std::uint8_t tile) {
    if (MJPlayerCardLayer* other = getPlayerCardLayer()) other->throwOutCard(tile);
}
void MatchGameLayer::oppOpResult(const MSG_S_OperateResult& record) {
    if (MJPlayerCardLayer* other = getPlayerCardLayer()) other->gameOpResult(record);
}
void MatchGameLayer::oppTingResult(const MSG_S_TingCardResult& record) {
    if (MJPlayerCardLayer* other = getPlayerCardLayer()) other->throwOutCard(record.tile);
}
void MatchGameLayer::oppDisplayCard(std::span<const std::uint8_t> tiles) {
    if (MJPlayerCardLayer* other = getPlayerCardLayer()) other->gamePlayDisplayCard(tiles);
}
void MatchGameLayer::oppXRayResult(const MSG_S_DJ_TouShi& record) {
    if (MJPlayerCardLayer* other = getPlayerCardLayer()) other->gameDJToushiResult(record);
}
TablePoint MatchGameLayer::oppBlockTarget(const MSG_S_DJ_ZheDang& record) {
    MJPlayerCardLayer* other = getPlayerCardLayer();
    return other ? other->gameDJZheDangResult(record) : TablePoint{};
}
void MatchGameLayer::oppSelectCard(std::uint8_t index) {
    if (MJPlayerCardLayer* other = getPlayerCardLayer()) other->gameSelectCard(index);
}
void MatchGameLayer::oppClear() {
    if (MJPlayerCardLayer* other = getPlayerCardLayer()) other->clear();
}
void MatchGameLayer::oppEndDisplayCard() {
    if (MJPlayerCardLayer* other = getPlayerCardLayer()) other->gameEndDisplayCard();
}

// --- the discards, the claim banners, the claim and win shows ---

void MatchGameLayer::throwScenePlaying(const MSG_GS_PLAY& record) {
    if (MJGameThrowCard* desk = getThrowCardOnDesk()) desk->gameSecenPlayingData(record);
}
void MatchGameLayer::throwDeleteOperateCard(int providerView, int operation) {
    if (MJGameThrowCard* desk = getThrowCardOnDesk()) desk->deleteOperateCard(providerView, operation);
}
void MatchGameLayer::throwClearArrow() {
    if (MJGameThrowCard* desk = getThrowCardOnDesk()) desk->clearCardArrow();
}
void MatchGameLayer::outTipDisplay(int view, std::uint8_t tile, bool offered) {
    if (MJGamePlayOutCardTip* tip = getPlayOutCardTip()) tip->displayOutCard(view, tile, offered);
}
void MatchGameLayer::outTipClear() {
    if (MJGamePlayOutCardTip* tip = getPlayOutCardTip()) tip->clear();
}
void MatchGameLayer::opTipStart(int view, int operation, std::int32_t value) {
    if (MJGamePlayOpTipManage* banners = getMJGamePlayOpTipManage()) banners->startTip(view, operation, value);
}
void MatchGameLayer::myOpAnimStart(const MSG_S_OperateResult& record) {
    if (MJMyOpAnima* show = getMyOpAnima()) show->start(record);
}
void MatchGameLayer::myOpAnimWin() {
    if (MJMyOpAnima* show = getMyOpAnima()) show->opHuStart();
}
void MatchGameLayer::myOpAnimClear() {
    if (MJMyOpAnima* show = getMyOpAnima()) show->clear();
}
void MatchGameLayer::huAnimStart(int view) {
    if (MJHuAnima* win = getHuAnima()) win->start(view);
}
void MatchGameLayer::huAnimClear() {
    if (MJHuAnima* win = getHuAnima()) win->clear();
}

// --- the props bar and its effects ---

void MatchGameLayer::propsScenePlaying(const MSG_GS_PLAY& record) {
    if (MJGamePlayDJManage* bar = getMJGamePlayDJManage()) bar->gameSecenPlayingData(record);
}
void MatchGameLayer::propsDisplayMenu(bool shown) {
    if (MJGamePlayDJManage* bar = getMJGamePlayDJManage()) bar->displayDJMenu(shown);
}
void MatchGameLayer::propsCheck(int propId) {
    if (MJGamePlayDJManage* bar = getMJGamePlayDJManage()) bar->checkDJMenu(propId);
}
void MatchGameLayer::propsAddUsed(int propId) {
    if (MJGamePlayDJManage* bar = getMJGamePlayDJManage()) bar->addDJUsedTime(propId);
}
void MatchGameLayer::propsCountingRefresh(int /*draws*/) {
    if (MJGamePlayDJManage* bar = getMJGamePlayDJManage()) bar->djSuanPaiRefreash();
}
void MatchGameLayer::propsCountingResult(const MSG_S_DJ_SuanPai& record) {
    if (MJGamePlayDJManage* bar = getMJGamePlayDJManage()) bar->djSuanPaiResult(record);
}
void MatchGameLayer::propsShowOpponentWinning(const tagTingHuCard& winning, int seconds) {
    if (MJGamePlayDJManage* bar = getMJGamePlayDJManage()) bar->displayOtherHuCard(winning, seconds);
}
void MatchGameLayer::propsClear() {
    if (MJGamePlayDJManage* bar = getMJGamePlayDJManage()) bar->clear();
}
void MatchGameLayer::propsClearCounts() {
    if (MJGamePlayDJManage* bar = getMJGamePlayDJManage()) bar->clearDJNum();
}
void MatchGameLayer::propsSetCount(int propId, int count) {
    if (MJGamePlayDJManage* bar = getMJGamePlayDJManage()) bar->setDJNum(propId, count);
}
// As the last check left the button.
bool MatchGameLayer::propsUsable(int propId) const {
    MJGamePlayDJManage* bar = getMJGamePlayDJManage();
    if (!bar || !bar->isDJExist(propId)) return false;
    MJGamePlayDJ* button = bar->getDJMenuByIndx(bar->getDJIndxById(propId));
    return button && button->isCanTounch();
}
void MatchGameLayer::propsXRayCooldownStart() {
    if (MJGamePlayDJManage* bar = getMJGamePlayDJManage()) bar->tsMenuSpaceStart();
}
void MatchGameLayer::propsBlockCooldownCheck() {
    if (MJGamePlayDJManage* bar = getMJGamePlayDJManage()) bar->zdMenuSpaceCheck();
}
void MatchGameLayer::xRayEffectStart(int view, int seconds) {
    if (MJGamePlayDJTS* xRay = getPlayDJTSEffect()) xRay->playerTSStart(view, seconds);
}
void MatchGameLayer::blockEffectStart(int view, TablePoint point) {
    if (MJGamePlayDJZD* block = getPlayDJZDEffect()) block->playerZDStart(view, {point.x, point.y});
}

} // namespace hall::tournament
