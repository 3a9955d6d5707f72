// The two-player table layer's share of the table's display for props: the props bar and the effects of x-ray,
// block, counting and the opponent's winning tiles.
#include "mahjong/view/MJGameLayer.h"

#include "mahjong/logic/MJGameLogic.h"

namespace hall::mahjong {

void MJGameLayer::initPropViews() {}
void MJGameLayer::clearPropViews() {}

void MJGameLayer::propsScenePlaying(const MSG_GS_PLAY&) {}
void MJGameLayer::propsDisplayMenu(bool) {}
void MJGameLayer::propsCheck(int) {}
void MJGameLayer::propsAddUsed(int) {}
void MJGameLayer::propsCountingRefresh(int) {}
void MJGameLayer::propsCountingResult(const MSG_S_DJ_SuanPai&) {}
void MJGameLayer::propsShowOpponentWinning(const tagTingHuCard&, int) {}
void MJGameLayer::propsClear() {}
void MJGameLayer::xRayEffectStart(int, int) {}
void MJGameLayer::blockEffectStart(int, TablePoint) {}

} // namespace hall::mahjong
