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
// Creates the props bar and the x-ray and block effects as children of the layer, stacked in that
// order from 12 up to 24. The effects are found by tag on each use, so clearing or asking for one
// that was never created does nothing or gives null. The same file works out the point on a
// player's head that props are aimed at.
enum PropZ : int { kBarZ = 12, kXRayZ = 15, kBlockZ = 24 };
const char* const kPropSheet = "game_props.plist";
} // namespace

void MJGameLayer::initPropViews() {
    loadAreaSheet(kPropSheet);
    if (MJGamePlayDJManage* bar = addTableChild(MJGamePlayDJManage::create(), TableTag::DJManage, kBarZ)) {
        bar->setParentLayer(this);
        // Only the bar is given the logic; the two effects know just the layer they play on.
        bar->setGameLogic(logic_);
    }
    if (MJGamePlayDJTS* xRay = addTableChild(MJGamePlayDJTS::create(), TableTag::DJTouShi, kXRayZ))
        xRay->setParentLayer(this);
    if (MJGamePlayDJZD* block = addTableChild(MJGamePlayDJZD::create(), TableTag::DJZheDang, kBlockZ))
        block->setParentLayer(this);
}

// Resets the three views but leaves them on the table, so initPropViews need not run again for the
// next hand.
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
    // With no seat view for this player there is no head to measure, so the layer's own point for
    // the view is used.
    if (!seat) return playingHeadPoint(view);
    // The head's point is in the seat holder's coordinates. It goes through world space into this
    // layer's, so it stays right even if the holder is moved or scaled.
    return convertToNodeSpace(seats->convertToWorldSpace(seat->getHeadMiddlePos()));
}

} // namespace hall::mahjong
