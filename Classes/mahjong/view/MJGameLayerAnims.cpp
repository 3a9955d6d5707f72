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

} // namespace hall::mahjong
