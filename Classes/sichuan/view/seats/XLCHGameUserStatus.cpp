// The gave-up stamps and topping-up badges of the Sichuan table's seats.
#include "sichuan/view/seats/XLCHGameUserStatus.h"

#include <eng/action/Actions.h>
#include <eng/scene/Director.h>

#include "utils/ui/Anchors.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::sichuan {

eng::Vec2 XLCHGameUserStatus::badgePoint(int view, eng::Size visible) {
    const float w = visible.width, h = visible.height;
    switch (view) {
    case 1:
        return {660, h / 2 + 68};
    case 2:
        return {w / 2, h / 2 + 180};
    case 3:
        return {133, h / 2 + 75};
    default:
        return {w / 2, h / 2 - 115};
    }
}

bool XLCHGameUserStatus::init() {
    if (!eng::Node::init()) return false;
    visible_ = eng::Director::instance().getVisibleSize();
    return true;
}

int XLCHGameUserStatus::getPlayerStatusByViewID(int view) const {
    return view >= 0 && view < kSeats ? status_[static_cast<std::size_t>(view)] : 0;
}

void XLCHGameUserStatus::disPlayerStatus(int view, int type) {
    if (view < 0 || view >= kSeats) return;
    int& stored = status_[static_cast<std::size_t>(view)];
    if (stored != Badge::kGaveUp) stored = type;
    const eng::Vec2 at = badgePoint(view, visible_);
    switch (type) {
    case Badge::kGaveUp:
        removeChildByTag(kToppingUpTag + view);
        if (!getChildByTag(view)) MyPixoUtils::addImageWithFrameName(this, kGaveUp, at, anchor::kMiddle, kBadgeZ, view);
        break;
    case Badge::kToppingUp: {
        eng::Node* badge = getChildByTag(kToppingUpTag + view);
        if (!badge)
            badge =
                MyPixoUtils::addImageWithFrameName(this, kToppingUp, at, anchor::kMiddle, kBadgeZ, kToppingUpTag + view)
                    .get();
        if (badge) addDots(*badge);
        break;
    }
    case Badge::kToppingUpEnds:
        removeChildByTag(kToppingUpTag + view);
        break;
    default:
        break;
    }
}

void XLCHGameUserStatus::addDots(eng::Node& badge) {
    const eng::Size size = badge.getContentSize();
    for (int i = 0; i < 3; ++i) {
        eng::RefPtr<eng::Sprite> dot = MyPixoUtils::addImageWithFrameName(
            &badge, kDot, {size.width + kDotGap * static_cast<float>(i), size.height / 2}, anchor::kMiddleLeft, 0, -1);
        if (!dot) continue;
        dot->setVisible(false);
        dot->runAction(eng::RepeatForever::create(
            eng::Sequence::create(eng::DelayTime::create(kDotStep * static_cast<float>(i + 1)), eng::Show::create(),
                                  eng::DelayTime::create(kDotStep * static_cast<float>(3 - i)), eng::Hide::create())));
    }
}

void XLCHGameUserStatus::clear() {
    status_.fill(0);
    removeAllChildren();
}

} // namespace hall::sichuan
