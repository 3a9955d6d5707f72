// The two-player table layer's share of the table's display that plays over the hands: the show of my claims, the
// win animations and the end-of-hand result panel.
#include "mahjong/view/MJGameLayer.h"

#include "mahjong/logic/MJGameLogic.h"
#include "mahjong/view/MJMyCardLayer.h"
#include "mahjong/view/anims/MJGameEndLayer.h"
#include "mahjong/view/anims/MJHuAnima.h"
#include "mahjong/view/anims/MJMyOpAnima.h"
#include "utils/ui/AnimatePacker.h"

namespace hall::mahjong {

namespace {
const char* const kAnimsSheet = "game_anims.plist";
const char* const kAnimations = "action/game_anims/game_anims.xml";
constexpr int kMyOpAnimaZ = 17, kHuAnimaZ = 25;
} // namespace

void MJGameLayer::initAnimViews() {
    loadAreaSheet(kAnimsSheet);
    AnimatePacker::getInstance()->loadAnimations(kAnimations);
    if (MJMyOpAnima* mine = addTableChild(MJMyOpAnima::create(), TableTag::MyOpAnima, kMyOpAnimaZ))
        mine->setParentLayer(this);
    if (MJHuAnima* win = addTableChild(MJHuAnima::create(), TableTag::HuAnima, kHuAnimaZ)) win->setParentLayer(this);
}

void MJGameLayer::clearAnimViews() {
    if (MJMyOpAnima* mine = getMyOpAnima()) mine->clear();
    if (MJHuAnima* win = getHuAnima()) win->clear();
}

MJMyOpAnima* MJGameLayer::getMyOpAnima() const { return child<MJMyOpAnima>(TableTag::MyOpAnima); }
MJHuAnima* MJGameLayer::getHuAnima() const { return child<MJHuAnima>(TableTag::HuAnima); }
MJGameEndLayer* MJGameLayer::getGameEndLayer() const { return child<MJGameEndLayer>(TableTag::GameEnd); }

// My new meld shows at once unless the claim show reveals it when it ends.
void MJGameLayer::myOpResult(const MSG_S_OperateResult& record) {
    MJMyCardLayer* mine = getMyCardLayer();
    if (!mine) return;
    mine->gameOpResult(record);
    const MJMyOpAnima* show = getMyOpAnima();
    if (!show || !show->isClaimShowing()) mine->getMyStandCard()->displayAllStand();
}

void MJGameLayer::displayGameEnd() {
    if (getGameEndLayer() || !logic_) return;
    eng::RefPtr<MJGameEndLayer> panel = MJGameEndLayer::create(logic_, this);
    if (!panel) return;
    addChild(panel, static_cast<int>(TableZ::GameEnd), static_cast<int>(TableTag::GameEnd));
    // Taken off by the back key: the panel's own buttons are not pressed, so it is told here (while the table
    // runs; a table going away owes nothing).
    popups_.push(static_cast<int>(TableTag::GameEnd), [this] {
        if (isRunning() && !isExit_ && logic_) MJGameEndLayer::closedByBackKey(*logic_);
    });
}

void MJGameLayer::clearGameEndLayer() {
    removeChildByTag(TableTag::GameEnd);
    cleanGameLayer(static_cast<int>(TableTag::GameEnd));
}

void MJGameLayer::myOpAnimStart(const MSG_S_OperateResult& record) {
    if (MJMyOpAnima* mine = getMyOpAnima()) mine->start(record);
}
void MJGameLayer::myOpAnimWin() {
    if (MJMyOpAnima* mine = getMyOpAnima()) mine->opHuStart();
}
void MJGameLayer::myOpAnimClear() {
    if (MJMyOpAnima* mine = getMyOpAnima()) mine->clear();
}
void MJGameLayer::huAnimStart(int view) {
    if (MJHuAnima* win = getHuAnima()) win->start(view);
}

} // namespace hall::mahjong
