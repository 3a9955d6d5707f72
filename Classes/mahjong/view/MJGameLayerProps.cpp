// The two-player table layer's share of the table's display for props: the props bar and the effects of x-ray,
// block, counting and the opponent's winning tiles.
#include "mahjong/view/MJGameLayer.h"

#include "mahjong/logic/MJGameLogic.h"
#include "mahjong/view/props/MJGamePlayDJEffects.h"
#include "mahjong/view/props/MJGamePlayDJManage.h"
#include "mahjong/view/seats/MJGameUser.h"
#include "mahjong/view/seats/MJGameUserManage.h"

namespace hall::mahjong {

namespace {
enum PropZ : int { kBarZ = 12, kXRayZ = 15, kBlockZ = 24 };
const char* const kPropSheet = "game_props.plist";
} // namespace

void MJGameLayer::initPropViews() {
    loadAreaSheet(kPropSheet);
    if (MJGamePlayDJManage* bar = addTableChild(MJGamePlayDJManage::create(), TableTag::DJManage, kBarZ)) {
        bar->setParentLayer(this);
        bar->setGameLogic(logic_);
    }
    if (MJGamePlayDJTS* xRay = addTableChild(MJGamePlayDJTS::create(), TableTag::DJTouShi, kXRayZ))
        xRay->setParentLayer(this);
    if (MJGamePlayDJZD* block = addTableChild(MJGamePlayDJZD::create(), TableTag::DJZheDang, kBlockZ))
        block->setParentLayer(this);
}

void MJGameLayer::clearPropViews() {
    if (MJGamePlayDJManage* bar = getMJGamePlayDJManage()) bar->clear();
    if (MJGamePlayDJTS* xRay = getMJGamePlayDJTSEffect()) xRay->clear();
    if (MJGamePlayDJZD* block = getMJGamePlayDJZDEffect()) block->clear();
}

MJGamePlayDJManage* MJGameLayer::getMJGamePlayDJManage() const { return child<MJGamePlayDJManage>(TableTag::DJManage); }
MJGamePlayDJTS* MJGameLayer::getMJGamePlayDJTSEffect() const { return child<MJGamePlayDJTS>(TableTag::DJTouShi); }
MJGamePlayDJZD* MJGameLayer::getMJGamePlayDJZDEffect() const { return child<MJGamePlayDJZD>(TableTag::DJZheDang); }

eng::Vec2 MJGameLayer::propHeadPoint(int view) const {
    MJGameUserManage* seats = getMJGameUserManage();
    MJGameUser* seat = seats ? seats->getUserByViewID(view) : nullptr;
    if (!seat) return playingHeadPoint(view);
    return convertToNodeSpace(seats->convertToWorldSpace(seat->getHeadMiddlePos()));
}

void MJGameLayer::propsScenePlaying(const MSG_GS_PLAY& record) {
    if (MJGamePlayDJManage* bar = getMJGamePlayDJManage()) bar->gameSecenPlayingData(record);
}

void MJGameLayer::propsDisplayMenu(bool shown) {
    if (MJGamePlayDJManage* bar = getMJGamePlayDJManage()) bar->displayDJMenu(shown);
}

void MJGameLayer::propsCheck(int propId) {
    if (MJGamePlayDJManage* bar = getMJGamePlayDJManage()) bar->checkDJMenu(propId);
}

void MJGameLayer::propsAddUsed(int propId) {
    if (MJGamePlayDJManage* bar = getMJGamePlayDJManage()) bar->addDJUsedTime(propId);
}

void MJGameLayer::propsCountingRefresh(int) {
    if (MJGamePlayDJManage* bar = getMJGamePlayDJManage()) bar->djSuanPaiRefreash();
}

void MJGameLayer::propsCountingResult(const MSG_S_DJ_SuanPai& record) {
    if (MJGamePlayDJManage* bar = getMJGamePlayDJManage()) bar->djSuanPaiResult(record);
}

void MJGameLayer::propsShowOpponentWinning(const tagTingHuCard& winning, int seconds) {
    if (MJGamePlayDJManage* bar = getMJGamePlayDJManage()) bar->displayOtherHuCard(winning, seconds);
}

void MJGameLayer::propsClear() {
    if (MJGamePlayDJManage* bar = getMJGamePlayDJManage()) bar->clear();
}

void MJGameLayer::xRayEffectStart(int view, int seconds) {
    if (MJGamePlayDJTS* xRay = getMJGamePlayDJTSEffect()) xRay->playerTSStart(view, seconds);
}

void MJGameLayer::blockEffectStart(int view, TablePoint point) {
    if (MJGamePlayDJZD* block = getMJGamePlayDJZDEffect()) block->playerZDStart(view, {point.x, point.y});
}

void MJGameLayer::propsAddConfig(const GameDJConfig& prop) {
    if (MJGamePlayDJManage* bar = getMJGamePlayDJManage()) bar->addDJInfo(prop);
}

void MJGameLayer::propsClearCounts() {
    if (MJGamePlayDJManage* bar = getMJGamePlayDJManage()) bar->clearDJNum();
}

void MJGameLayer::propsSetCount(int propId, int count) {
    if (MJGamePlayDJManage* bar = getMJGamePlayDJManage()) bar->setDJNum(propId, count);
}

// As the last check left the button.
bool MJGameLayer::propsUsable(int propId) const {
    MJGamePlayDJManage* bar = getMJGamePlayDJManage();
    if (!bar || !bar->isDJExist(propId)) return false;
    MJGamePlayDJ* button = bar->getDJMenuByIndx(bar->getDJIndxById(propId));
    return button && button->isCanTounch();
}

void MJGameLayer::propsXRayCooldownStart() {
    if (MJGamePlayDJManage* bar = getMJGamePlayDJManage()) bar->tsMenuSpaceStart();
}

void MJGameLayer::propsBlockCooldownCheck() {
    if (MJGamePlayDJManage* bar = getMJGamePlayDJManage()) bar->zdMenuSpaceCheck();
}

} // namespace hall::mahjong
