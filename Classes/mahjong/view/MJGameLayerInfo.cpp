// The two-player table layer's share of the table's display in the middle of the table: the turn clock and the
// information panel, the operation banners, the seat badges, the ting panel, the discard tip and the draw tip.
#include "mahjong/view/MJGameLayer.h"

#include "mahjong/logic/MJGameLogic.h"
#include "mahjong/view/MJMyCardLayer.h"
#include "mahjong/view/info/MJGamePlayInfo.h"
#include "mahjong/view/info/MJGamePlayOpTipManage.h"
#include "mahjong/view/info/MJGamePlayOutCardTip.h"
#include "mahjong/view/info/MJGamePlayStatus.h"
#include "mahjong/view/info/MJGamePlayTingCardInfo.h"
#include "mahjong/view/info/MJGamePlayTingStatus.h"
#include "mahjong/view/info/MJGamePlayTip.h"
#include "mahjong/view/seats/MJGameUser.h"
#include "mahjong/view/seats/MJGameUserManage.h"

namespace hall::mahjong {

namespace {
// Builds the views in the middle of the table as tagged children of the layer and passes the
// logic's display calls on to them. No view is kept in a field: each getter finds its child by
// tag, so a caller gets null when the view is absent and then does nothing or falls back to a
// default. initInfoViews must run first, since it loads the sheet and creates the children.
// clearInfoViews then empties them in place, so the same nodes serve the next hand.
const char* const kInfoSheet = "game_info.plist";
constexpr int z(TableZ value) { return static_cast<int>(value); }
} // namespace

// The sheet is loaded before any view is created, so a view may use its pictures as soon as it is
// made. Each link to the layer or the logic is set only when the child was really added.
void MJGameLayer::initInfoViews() {
    loadAreaSheet(kInfoSheet);
    if (MJGamePlayInfo* info = addTableChild(MJGamePlayInfo::create(), TableTag::PlayInfo, z(TableZ::PlayInfo)))
        info->setGameLogic(logic_);
    if (MJGamePlayStatus* status =
            addTableChild(MJGamePlayStatus::create(), TableTag::PlayStatus, z(TableZ::PlayStatus))) {
        status->setParentLayer(this);
        // The status view needs both links, while the information panel takes only the logic, and
        // the banners and the discard tip take only the layer.
        status->setGameLogic(logic_);
    }
    if (MJGamePlayOpTipManage* banners =
            addTableChild(MJGamePlayOpTipManage::create(), TableTag::OpTipManage, z(TableZ::OpTipManage)))
        banners->setParentLayer(this);
    if (MJGamePlayOutCardTip* tip =
            addTableChild(MJGamePlayOutCardTip::create(), TableTag::OutCardTip, z(TableZ::OutCardTip)))
        tip->setParentLayer(this);
    // The draw tip and the ting panel get no links, so the returned pointer is not needed.
    addTableChild(MJGamePlayTip::create(), TableTag::PlayTip, z(TableZ::PlayTip));
    addTableChild(MJGamePlayTingStatus::create(), TableTag::TingStatus, z(TableZ::TingStatus));
}

// Clears what the views show without removing them; a view that was never created is skipped, so
// this may run before initInfoViews.
void MJGameLayer::clearInfoViews() {
    if (MJGamePlayInfo* info = getMJGamePlayInfo()) info->clear();
    if (MJGamePlayStatus* status = getMJGamePlayStatus()) status->clear();
    if (MJGamePlayOpTipManage* banners = getMJGamePlayOpTipManage()) banners->clear();
    if (MJGamePlayOutCardTip* tip = getMJGamePlayOutCardTip()) tip->clear();
    if (MJGamePlayTip* tip = getMJGamePlayTip()) tip->clear();
    if (MJGamePlayTingStatus* ting = getGameTingStatus()) ting->clear();
}

MJGamePlayInfo* MJGameLayer::getMJGamePlayInfo() const { return child<MJGamePlayInfo>(TableTag::PlayInfo); }
MJGamePlayStatus* MJGameLayer::getMJGamePlayStatus() const { return child<MJGamePlayStatus>(TableTag::PlayStatus); }
MJGamePlayOpTipManage* MJGameLayer::getMJGamePlayOpTipManage() const {
    return child<MJGamePlayOpTipManage>(TableTag::OpTipManage);
}
MJGamePlayOutCardTip* MJGameLayer::getMJGamePlayOutCardTip() const {
    return child<MJGamePlayOutCardTip>(TableTag::OutCardTip);
}
MJGamePlayTip* MJGameLayer::getMJGamePlayTip() const { return child<MJGamePlayTip>(TableTag::PlayTip); }
MJGamePlayTingStatus* MJGameLayer::getGameTingStatus() const {
    return child<MJGamePlayTingStatus>(TableTag::TingStatus);
}

// Where my next replaced flower lands: the next place in my row of flower badges.
eng::Vec2 MJGameLayer::nextFlowerPoint(int view) const {
    // View 0 is me and has its own row, so it takes no view number; another view, such as 1, is
    // passed on. Without the status view the flower lands in the middle of the screen: a visible
    // size of 1280 by 720 gives (640, 360).
    if (MJGamePlayStatus* status = getMJGamePlayStatus())
        return view == 0 ? status->getMyNextFlowerPoint() : status->getNextFlowerPoint(view);
    return {visible_.width / 2, visible_.height / 2};
}

// Hands back a new panel that is not added to the layer; the caller holds the only reference given
// out here and has to add it to a parent to show it.
eng::RefPtr<eng::Node> MJGameLayer::createTingCardInfo(const tagTingHuCard& entry, float x, float y,
                                                       bool choosing) const {
    return MJGamePlayTingCardInfo::create(getMyCardLayer(), entry, {x, y}, choosing);
}

// The count is the one seatShowGold last stored on the seat. A missing seat holder or an empty
// seat reads as a streak of 0.
int MJGameLayer::seatWinStreak(int view) const {
    MJGameUserManage* seats = getMJGameUserManage();
    MJGameUser* seat = seats ? seats->getUserByViewID(view) : nullptr;
    return seat ? seat->getLianHuCount() : 0;
}

void MJGameLayer::tingHideMine(bool hide) {
    if (MJGamePlayTingStatus* ting = getGameTingStatus()) ting->hideMyTingStatus(hide);
}

void MJGameLayer::opTipDisplayYan1() {
    if (MJGamePlayOpTipManage* banners = getMJGamePlayOpTipManage()) banners->displayYan1();
}

// --- the information panel ---

void MJGameLayer::infoSetRoomInfo(int level) {
    // Like the other panel calls below, this keeps no copy of the value: if the panel does not
    // exist at the time of the call, the value is dropped and not applied later.
    if (MJGamePlayInfo* info = getMJGamePlayInfo()) info->setRoomInfo(level);
}
void MJGameLayer::infoClearRoomFan() {
    if (MJGamePlayInfo* info = getMJGamePlayInfo()) info->clearRoomInfoFan();
}
void MJGameLayer::infoSetFanGold(std::int32_t gold) {
    if (MJGamePlayInfo* info = getMJGamePlayInfo()) info->setFanGold(gold);
}

// --- the badges ---

// --- the discard tip, the banners, the draw tip ---

} // namespace hall::mahjong
