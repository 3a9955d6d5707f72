// The hand task banner: the banner, the task's description and reward, and the done mark.
#include "mahjong/view/shop/MJGameTask.h"

#include <eng/scene/Director.h>

#include <cstdio>

#include "app/data/GameData.h"
#include "mahjong/view/MJTileArt.h"
#include "utils/text/Printed.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::mahjong {

namespace {
using anchor::kBottomLeft;
using anchor::kMiddleBottom;
using anchor::kTopLeft;
} // namespace

bool MJGameTask::init() {
    if (!eng::Node::init()) return false;
    visible_ = eng::Director::instance().getVisibleSize();
    return true;
}

void MJGameTask::clear() {
    task_ = MSG_S_TempTask{};
    removeAllChildren();
}

void MJGameTask::setTaskInfo(const MSG_S_TempTask& task) {
    clear();
    task_ = task;
    MyPixoUtils::addImageWithFrameName(this, kBanner, {kLeft, visible_.height - kBelowTop}, kTopLeft, kBannerZ,
                                       eng::toNumber(Tag::Banner));
    setDescribe(task.kind, task.number, task.tile, task.rewardLevel);
}

void MJGameTask::setDescribe(int kind, int number, int tile, int level) {
    eng::Node* banner = getBanner();
    if (!banner) return;
    const float width = banner->getContentSize().width;
    if (kind == 1) {
        MyPixoUtils::addImageWithFrameName(banner, printed(kDescribe, number + kPictureBase[0]), kDescribeAt,
                                           kBottomLeft, 0, -1);
        if (eng::RefPtr<eng::Sprite> face = tileNode(TileFamily::Player, static_cast<std::uint8_t>(tile & 0xFF))) {
            face->setScale(kTileScale);
            face->setAnchorPoint(kBottomLeft);
            face->setPosition(kTileAt);
            banner->addChild(face);
        }
    } else if (kind == 2 || kind == 3) {
        MyPixoUtils::addImageWithFrameName(banner, printed(kDescribe, number + kPictureBase[kind - 1]),
                                           {width / 2, kDescribeY}, kMiddleBottom, 0, -1);
    }
    MyPixoUtils::addImageWithFrameName(banner, kReward, kRewardAt, kBottomLeft, 0, -1);
    if (level >= kFirstLevelShown && level <= kLastLevelShown)
        MyPixoUtils::addImageWithFrameName(banner, printed(kLevel, level - 1), kLevelAt, kBottomLeft, 0, -1);
}

void MJGameTask::setFinishPlayer(int view) {
    eng::Node* banner = getBanner();
    if (!banner || GameData::getInstance()->getIsSiRenRoom()) return;
    MyPixoUtils::addImageWithFrameName(banner, view == 0 ? kMineDone : kOtherDone,
                                       view == 0 ? kMineDoneAt : kOtherDoneAt, kBottomLeft, 1, -1);
}

} // namespace hall::mahjong
