// The discard tip's frame and tile.
#include "mahjong/view/info/MJGamePlayOutCardTip.h"

#include <eng/action/Composite.h>
#include <eng/action/Instant.h>
#include <eng/scene/Director.h>

#include "mahjong/view/MJTileArt.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::mahjong {

namespace {
// Each call of displayOutCard first drops the previous picture and its pending timer, then builds
// the frame with the tile's face as its child, so removing the frame takes the face along. A call
// for another view or for tile 0 therefore leaves the tip empty.
const char* const kFrame = "game_chupai.png";
}

bool MJGamePlayOutCardTip::init() {
    if (!eng::Node::init()) return false;
    size_ = eng::Director::instance().getVisibleSize();
    return true;
}

void MJGamePlayOutCardTip::clear() {
    stopAllActions();
    removeAllChildren();
}

void MJGamePlayOutCardTip::displayOutCard(int view, std::uint8_t tile, bool keep) {
    clear();
    if (view != 1 || tile == 0) return;
    eng::RefPtr<eng::Sprite> frame = MyPixoUtils::addImageWithFrameName(
        this, kFrame, {size_.width / 2, size_.height - kDrop}, {0.5f, 0.5f}, kFrameZ, kFrameTag);
    if (!frame) return;
    if (eng::RefPtr<eng::Sprite> face = tileNode(TileFamily::Normal, tile, tileSet())) {
        const eng::Size size = frame->getContentSize();
        face->setAnchorPoint({0.5f, 0.5f});
        face->setPosition(size.width / 2, size.height / 2);
        frame->addChild(face);
    }
    // The timer runs on this node, so the stopAllActions in clear cancels it; left running, it
    // would wipe a later discard too early.
    if (!keep)
        runAction(eng::Sequence::create(eng::DelayTime::create(kShowSeconds),
                                        eng::CallFunc::create(this, [this] { clear(); })));
}

} // namespace hall::mahjong
