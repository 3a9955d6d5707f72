// The two-player table layer's share of the table's display that plays over the hands: the show of my claims, the
// win animations and the end-of-hand result panel.
#include "mahjong/view/MJGameLayer.h"

#include "mahjong/logic/MJGameLogic.h"
#include "mahjong/view/MJMyCardLayer.h"

namespace hall::mahjong {

void MJGameLayer::initAnimViews() {}
void MJGameLayer::clearAnimViews() {}

// My new meld shows at once while no claim show reveals it.
void MJGameLayer::myOpResult(const MSG_S_OperateResult& record) {
    if (MJMyCardLayer* mine = getMyCardLayer()) {
        mine->gameOpResult(record);
        mine->getMyStandCard()->displayAllStand();
    }
}

void MJGameLayer::displayGameEnd() {}

void MJGameLayer::clearGameEndLayer() {
    removeChildByTag(TableTag::GameEnd);
    cleanGameLayer(static_cast<int>(TableTag::GameEnd));
}

void MJGameLayer::myOpAnimStart(const MSG_S_OperateResult&) {}
void MJGameLayer::myOpAnimWin() {}
void MJGameLayer::myOpAnimClear() {}
void MJGameLayer::huAnimStart(int) {}

} // namespace hall::mahjong
