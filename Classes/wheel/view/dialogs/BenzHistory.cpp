// The wheel history's strip and its fading tiles.
#include "wheel/view/dialogs/BenzHistory.h"

#include <eng/sprite/Scale9Sprite.h>

#include "utils/ui/Anchors.h"
#include "utils/ui/MyPixoUtils.h"
#include "wheel/view/dialogs/BenzTiles.h"

namespace hall::wheel {

namespace {
// Draws the history as a strip of tiles from a copy of the list taken at creation, so later rounds
// do not change an open strip. init makes the strip and stacks the entries on it from the front of
// the list. An entry's age sets its height, its opacity and the tag by which entry finds it again.
constexpr const char* kStripPicture = "sgj_ls_d.png";
const eng::Rect kStripInsets{16, 17, 14, 13};
constexpr int kStripZ = 100;
} // namespace

eng::RefPtr<BenzHistory> BenzHistory::create(const std::list<CAR_TYPE>& newestFirst) {
    eng::RefPtr<BenzHistory> history(new BenzHistory(newestFirst), eng::adopt);
    return history->init() ? history : nullptr;
}

bool BenzHistory::init() {
    if (!TapAwayLayer::init()) return false;
    eng::RefPtr<eng::Scale9Sprite> strip =
        MyPixoUtils::add9ImageWithFrameName(this, kStripPicture, {visible_.width - kStripRight, kStripBottom},
                                            kStripSize, kStripInsets, anchor::kBottomRight, kStripZ, kFrame);
    // A missing strip picture leaves an empty layer, not a failed one.
    if (!strip) return true;
    std::size_t age = 0;
    for (CAR_TYPE type : history_) {
        // The list may be longer than the strip. The limit also keeps entryOpacity in range: age 8
        // gives 255 − 144 = 111, while age 15 would fall below zero and wrap.
        if (age >= kShown) break;
        addEntry(*strip, type, age++);
    }
    return true;
}

eng::Node* BenzHistory::entry(std::size_t age) const {
    eng::Node* strip = frame();
    return strip ? strip->getChildByTag(kFirstEntry + static_cast<int>(age)) : nullptr;
}

// The tile ground, and the tile on it at the strip's tile height; both fade with the entry's age.
void BenzHistory::addEntry(eng::Node& strip, CAR_TYPE type, std::size_t age) {
    // Age 0 stands at y = 11 and age 8 at 267, inside the strip's height of 308.
    eng::RefPtr<eng::Sprite> ground = MyPixoUtils::addImageWithFrameName(
        &strip, kTileGround, {kEntryX, kEntryStep * static_cast<float>(age) + kFirstEntryY}, anchor::kMiddleBottom, 1,
        kFirstEntry + static_cast<int>(age));
    if (!ground) return;
    ground->setScale(kGroundScale);
    const std::uint8_t opacity = entryOpacity(age);
    ground->setOpacity(opacity);
    const eng::Size size = ground->getContentSize();
    eng::RefPtr<eng::Sprite> tile = MyPixoUtils::addImageWithFrameName(
        ground.get(), darkTile(type), {size.width / 2, size.height / 2}, anchor::kMiddle, 1, -1);
    if (!tile) return;
    const float height = tile->getContentSize().height;
    // The tile hangs on the scaled ground, so its 48 units come out as 48 × 0.6 = 28.8 on the
    // strip, less than the step of 32. The check avoids dividing by a zero height.
    if (height > 0) tile->setScale(kTileHeight / height);
    tile->setOpacity(opacity);
}

} // namespace hall::wheel
