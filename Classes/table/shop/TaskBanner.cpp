// The hand task banner: the banner, the task's words and reward, and the done mark.
#include "table/shop/TaskBanner.h"

#include <eng/scene/Director.h>

#include "utils/text/Printed.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::table {

namespace {
using anchor::kBottomLeft;
using anchor::kMiddleBottom;
using anchor::kTopLeft;
} // namespace

// The visible size is read once here and showTask measures the banner's top from it, so init must
// come before the first task.
bool TaskBanner::init() {
    if (!eng::Node::init()) return false;
    visible_ = eng::Director::instance().getVisibleSize();
    return true;
}

void TaskBanner::showTask(const TaskCard& task) {
    // Clearing first keeps a single banner under the tag getBanner looks up, and removes the last
    // task's done mark with it.
    clearBanner();
    MyPixoUtils::addImageWithFrameName(this, kBanner, {kLeft, visible_.height - kBelowTop}, kTopLeft, kBannerZ,
                                       eng::toNumber(Tag::Banner));
    setDescribe(task.kind, task.number, task.tile, task.rewardLevel);
}

// The words' picture is the number plus the kind's base: kind 2, number 3 gives 5 + 3, so
// game_rw_8.png. An unknown kind gets no words but still shows its reward.
void TaskBanner::setDescribe(int kind, int number, int tile, int level) {
    eng::Node* banner = getBanner();
    if (!banner) return;
    const float width = banner->getContentSize().width;
    if (kind == 1) {
        MyPixoUtils::addImageWithFrameName(banner, printed(kDescribe, number + kPictureBase[0]), kDescribeAt,
                                           kBottomLeft, 0, -1);
        // The sprite is added as it comes, so the table's function must have set its position
        // within the banner.
        if (eng::RefPtr<eng::Sprite> face = face_ ? face_(tile) : nullptr) banner->addChild(face);
    } else if (kind == 2 || kind == 3) {
        MyPixoUtils::addImageWithFrameName(banner, printed(kDescribe, number + kPictureBase[kind - 1]),
                                           {width / 2, kDescribeY}, kMiddleBottom, 0, -1);
    }
    MyPixoUtils::addImageWithFrameName(banner, kReward, kRewardAt, kBottomLeft, 0, -1);
    // Levels 2 to 5 use pictures 1 to 4; a level outside that range leaves the reward picture
    // alone.
    if (level >= kFirstLevelShown && level <= kLastLevelShown)
        MyPixoUtils::addImageWithFrameName(banner, printed(kLevel, level - 1), kLevelAt, kBottomLeft, 0, -1);
}

void TaskBanner::markDone(bool mine) {
    eng::Node* banner = getBanner();
    if (!banner) return;
    // The mark goes in at z-order 1, above the words and reward at 0.
    MyPixoUtils::addImageWithFrameName(banner, mine ? kMineDone : kOtherDone, mine ? kMineDoneAt : kOtherDoneAt,
                                       kBottomLeft, 1, -1);
}

} // namespace hall::table
