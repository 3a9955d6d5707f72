// The two-player table's hand task banner.
#include "mahjong/view/shop/MJGameTask.h"

#include "app/data/GameData.h"
#include "mahjong/view/MJTileArt.h"
#include "utils/ui/Anchors.h"

namespace hall::mahjong {

// Adds the mahjong tile face to the shared banner and keeps a copy of the task beside what is
// shown.
bool MJGameTask::init() {
    if (!TaskBanner::init()) return false;
    setTileFace([](int tile) {
        // Only the low byte picks the face: 0x123 draws tile 0x23.
        eng::RefPtr<eng::Sprite> face = tileNode(TileFamily::Player, static_cast<std::uint8_t>(tile & 0xFF));
        if (!face) return face;
        face->setScale(kTileScale);
        face->setAnchorPoint(anchor::kBottomLeft);
        face->setPosition(kTileAt);
        return face;
    });
    return true;
}

void MJGameTask::clear() {
    // Reset together with the banner, so getTask does not return the previous task.
    task_ = MSG_S_TempTask{};
    clearBanner();
}

void MJGameTask::setTaskInfo(const MSG_S_TempTask& task) {
    task_ = task;
    showTask({.kind = task.kind, .number = task.number, .tile = task.tile, .rewardLevel = task.rewardLevel});
}

void MJGameTask::setFinishPlayer(int view) {
    // Only view 0 passes true; a finish by the other view passes false.
    if (!GameData::getInstance()->getIsSiRenRoom()) markDone(view == 0);
}

} // namespace hall::mahjong
