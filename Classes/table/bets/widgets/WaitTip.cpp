// The wait tip's picture, clock and count.
#include "table/bets/widgets/WaitTip.h"

#include <eng/scene/Director.h>
#include <eng/text/AtlasLabel.h>

#include <algorithm>

#include "utils/ui/Anchors.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::bets {

// Shows a waiting picture with a clock and a countdown nested inside it: the clock is the
// picture's child and the digits are the clock's. Whether the picture is there decides if a tip is
// showing, so showWaitTip does nothing until removeWaitTip has taken it away.
bool WaitTip::init() {
    if (!eng::Node::init()) return false;
    visible_ = eng::Director::instance().getVisibleSize();
    return true;
}

eng::Node* WaitTip::digits() const {
    eng::Node* picture = getChildByTag(kPictureTag);
    eng::Node* clock = picture ? picture->getChildByTag(kClockTag) : nullptr;
    return clock ? clock->getChildByTag(kDigitsTag) : nullptr;
}

void WaitTip::showWaitTip(int seconds) {
    if (showing()) return;
    eng::RefPtr<eng::Sprite> picture = MyPixoUtils::addImageWithFrameName(
        this, kPicture, {visible_.width / 2, visible_.height / 2}, anchor::kMiddle, 0, kPictureTag);
    if (!picture) return;
    // 10 seconds start at 9, and 0 or less starts at 0 instead of going negative.
    const int left = std::max(0, seconds - 1);
    const eng::Size pictureSize = picture->getContentSize();
    eng::RefPtr<eng::Sprite> clock =
        MyPixoUtils::addImageWithFrameName(picture.get(), kClock, {}, anchor::kMiddle, 0, kClockTag);
    if (!clock) return;
    const eng::Size clockSize = clock->getContentSize();
    // Placed only now because its own width is needed: beside a picture 200 wide, a clock 60 wide
    // is centred at 230, so their edges touch.
    clock->setPosition(pictureSize.width + clockSize.width / 2, pictureSize.height / 2);
    MyPixoUtils::addLabelAtlas(clock.get(), std::to_string(left), kDigits, kCellWidth, kCellHeight, U'0',
                               {clockSize.width / 2, kDigitsY}, anchor::kMiddle, 0, kDigitsTag);
    // The label is looked up on each count, so a missing one is simply passed over.
    count_.start(left, false, [this](int remaining) {
        if (auto* label = dynamic_cast<eng::AtlasLabel*>(digits())) label->setText(std::to_string(remaining));
    });
}

void WaitTip::removeWaitTip() {
    count_.stop();
    // Set back so that remaining() reads 0 while no tip is shown.
    count_.setRemaining(0);
    stopAllActions();
    removeAllChildren();
}

} // namespace hall::bets
