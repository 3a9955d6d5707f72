// The rules page's frame and close button.
#include "table/bets/widgets/RulesPage.h"

#include <eng/sprite/Scale9Sprite.h>

#include "utils/ui/Anchors.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::bets {

namespace {
// Builds the frame a rules page is written on, centred in height at a fixed left edge, and hangs
// the close button on its top right corner.
constexpr const char* kFramePicture = "game_talk_bg2.png";
constexpr const char* kCloseNormal = "dt_grxx_bt_2a.png";
constexpr const char* kClosePressed = "dt_grxx_bt_2b.png";
const eng::Rect kFrameInsets{25, 33, 30, 14};
} // namespace

eng::Node* RulesPage::addFrame(int z) {
    eng::RefPtr<eng::Scale9Sprite> frame = MyPixoUtils::add9ImageWithFrameName(
        this, kFramePicture, {kFrameLeft, (visible_.height - kFrameSize.height) / 2}, kFrameSize, kFrameInsets,
        anchor::kBottomLeft, z, kFrame);
    if (!frame) return nullptr;
    MyPixoUtils::addMenu(
        frame.get(), {kFrameSize.width, kFrameSize.height}, kCloseNormal, kClosePressed,
        [this](eng::MenuItem*) {
            // dismiss takes the page off its parent, which may drop the last reference; this one
            // keeps the page alive until the handler returns.
            eng::RefPtr<eng::Node> keep(this);
            dismiss();
        },
        kClose, anchor::kTopRight, 2);
    return frame.get();
}

} // namespace hall::bets
