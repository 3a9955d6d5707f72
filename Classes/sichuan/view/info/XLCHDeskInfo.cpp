// The Sichuan table's direction picture.
#include "sichuan/view/info/XLCHDeskInfo.h"

#include <eng/scene/Director.h>
#include <eng/sprite/Sprite.h>
#include <eng/sprite/SpriteFrame.h>

#include "utils/text/Printed.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::sichuan {

bool XLCHDeskInfo::init() {
    if (!eng::Node::init()) return false;
    visible_ = eng::Director::instance().getVisibleSize();
    // visible_ must be set by now, because initMyInfo centres the picture with it.
    initMyInfo();
    return true;
}

void XLCHDeskInfo::initMyInfo() {
    // View 0 is in range, so directionFrame returns a name here and the optional can be
    // dereferenced without a test. The tag given to the sprite is the one updateDirectionInfo
    // later finds it by.
    MyPixoUtils::addImageWithFrameName(this, *directionFrame(0), {visible_.width / 2, visible_.height / 2 + kLift},
                                       anchor::kMiddle, kDirectionZ, kDirectionTag);
}

std::optional<std::string> XLCHDeskInfo::directionFrame(int bankerView) {
    if (bankerView < 0 || bankerView > 3) return std::nullopt;
    return printed("xlch_game_direction_%d.png", bankerView);
}

void XLCHDeskInfo::updateDirectionInfo(int view) {
    const std::optional<std::string> name = directionFrame(view);
    auto* picture = getChildByTag<eng::Sprite>(kDirectionTag);
    if (!name || !picture) return;
    // A name the frame cache does not hold also keeps the present picture.
    if (eng::SpriteFrame* frame = eng::SpriteFrameCache::instance().getSpriteFrameByName(*name))
        picture->setSpriteFrame(frame);
}

} // namespace hall::sichuan
