// The tournament table layer's share of the table's display that plays the hand: my hand (tag 16, z 13), the
// opponent's hand (18, 10), the discards (14, 11), my claim show (17, 17), the claim banners (7, 19), the enlarged
// last discard (8, 18), the ting marker (15, 16), the win show (25, 24), the props bar (11, 12) and its see-through
// (12, 15) and block (13, 23) effects. Each is the two-player view with this table's data, found under its tag.
//
// None of them is on this table yet: `initHandViews` builds nothing, every getter finds nothing, and each call of
// the logic below reaches no view and does nothing, so that a hand runs through its steps with an empty middle.
#include "tournament/view/MatchGameLayer.h"

#include "mahjong/view/MJGameThrowCard.h"
#include "mahjong/view/MJMyCardLayer.h"
#include "mahjong/view/MJPlayerCardLayer.h"
#include "mahjong/view/anims/MJHuAnima.h"
#include "mahjong/view/anims/MJMyOpAnima.h"
#include "mahjong/view/info/MJGamePlayOpTipManage.h"
#include "mahjong/view/info/MJGamePlayOutCardTip.h"
#include "mahjong/view/info/MJGamePlayTingStatus.h"
#include "mahjong/view/props/MJGamePlayDJEffects.h"
#include "mahjong/view/props/MJGamePlayDJManage.h"

namespace hall::tournament {

using namespace mahjong;

void MatchGameLayer::initHandViews() {}
void MatchGameLayer::clearHandViews() {}
void MatchGameLayer::clearHandEffects() {}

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

void MatchGameLayer::tingSetStatus(int) {}
void MatchGameLayer::tingClear() {}
void MatchGameLayer::tingHideMine(bool) {}
eng::RefPtr<eng::Node> MatchGameLayer::createTingCardInfo(const tagTingHuCard&, float, float, bool) const {
    return nullptr;
}

// --- my hand ---

void MatchGameLayer::myAddDealtTiles(std::span<const std::uint8_t>) {}
void MatchGameLayer::myAddFlowers(const FlowerDraw&) {}
void MatchGameLayer::myLayOutFlowers() {}
int MatchGameLayer::myDealTiles(int, float) { return 0; }
void MatchGameLayer::myScenePlaying(const MSG_GS_PLAY&) {}
void MatchGameLayer::myGameStart() {}
void MatchGameLayer::mySendCard(const MSG_S_SendCard&) {}
void MatchGameLayer::myOutCardResult(const MSG_S_OutCardResult&) {}
void MatchGameLayer::myOtherOutCardResult(const MSG_S_OutCardResult&) {}
void MatchGameLayer::myOpResult(const MSG_S_OperateResult&) {}
void MatchGameLayer::myTingResult(const MSG_S_TingCardResult&) {}
void MatchGameLayer::myOtherTingResult(const MSG_S_TingCardResult&) {}
void MatchGameLayer::myDoubleResult(const MSG_S_Double&) {}
void MatchGameLayer::myGameEnd() {}
void MatchGameLayer::myClear() {}
void MatchGameLayer::myEndDisplayCard() {}
void MatchGameLayer::myTrustResult(bool, std::uint8_t) {}
void MatchGameLayer::myCoverTiles(const MSG_S_DJ_ZheDang&, std::uint8_t) {}

// --- the opponent's hand ---

void MatchGameLayer::oppSetDealtCount(int) {}
void MatchGameLayer::oppAddFlowers(const FlowerDraw&) {}
void MatchGameLayer::oppLayOutFlowers() {}
int MatchGameLayer::oppDealTiles(int, float) { return 0; }
void MatchGameLayer::oppScenePlaying() {}
void MatchGameLayer::oppGameStart() {}
void MatchGameLayer::oppSendCard(const MSG_S_SendCard&) {}
void MatchGameLayer::oppThrowOutCard(std::uint8_t) {}
void MatchGameLayer::oppOpResult(const MSG_S_OperateResult&) {}
void MatchGameLayer::oppTingResult(const MSG_S_TingCardResult&) {}
void MatchGameLayer::oppDisplayCard(std::span<const std::uint8_t>) {}
void MatchGameLayer::oppXRayResult(const MSG_S_DJ_TouShi&) {}
TablePoint MatchGameLayer::oppBlockTarget(const MSG_S_DJ_ZheDang&) { return {}; }
void MatchGameLayer::oppSelectCard(std::uint8_t) {}
void MatchGameLayer::oppClear() {}
void MatchGameLayer::oppEndDisplayCard() {}

// --- the discards, the claim banners, the claim and win shows ---

void MatchGameLayer::throwScenePlaying(const MSG_GS_PLAY&) {}
void MatchGameLayer::throwDeleteOperateCard(int, int) {}
void MatchGameLayer::throwClearArrow() {}
void MatchGameLayer::outTipDisplay(int, std::uint8_t, bool) {}
void MatchGameLayer::outTipClear() {}
void MatchGameLayer::opTipStart(int, int, std::int32_t) {}
void MatchGameLayer::myOpAnimStart(const MSG_S_OperateResult&) {}
void MatchGameLayer::myOpAnimWin() {}
void MatchGameLayer::myOpAnimClear() {}
void MatchGameLayer::huAnimStart(int) {}
void MatchGameLayer::huAnimClear() {}

// --- the props bar and its effects ---

void MatchGameLayer::propsScenePlaying(const MSG_GS_PLAY&) {}
void MatchGameLayer::propsDisplayMenu(bool) {}
void MatchGameLayer::propsCheck(int) {}
void MatchGameLayer::propsAddUsed(int) {}
void MatchGameLayer::propsCountingRefresh(int) {}
void MatchGameLayer::propsCountingResult(const MSG_S_DJ_SuanPai&) {}
void MatchGameLayer::propsShowOpponentWinning(const tagTingHuCard&, int) {}
void MatchGameLayer::propsClear() {}
void MatchGameLayer::propsClearCounts() {}
void MatchGameLayer::propsSetCount(int, int) {}
bool MatchGameLayer::propsUsable(int) const { return false; }
void MatchGameLayer::propsXRayCooldownStart() {}
void MatchGameLayer::propsBlockCooldownCheck() {}
void MatchGameLayer::xRayEffectStart(int, int) {}
void MatchGameLayer::blockEffectStart(int, TablePoint) {}

} // namespace hall::tournament
