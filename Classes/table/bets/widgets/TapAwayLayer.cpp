// The tap beside a pop-up's frame.
#include "table/bets/widgets/TapAwayLayer.h"

#include <eng/input/Touch.h>
#include <eng/scene/Director.h>

namespace hall::bets {

// Takes touches over the whole layer and closes it by its rule. onTouchBegan notes whether the
// touch started beside the frame and claims it, and onTouchEnded tests the end point and weighs
// both. While there is no frame, no point counts as outside, so a tap closes nothing.
bool TapAwayLayer::init() {
    if (!eng::Layer::init()) return false;
    listenToTouches(true);
    visible_ = eng::Director::instance().getVisibleSize();
    return true;
}

bool TapAwayLayer::outsideFrame(const eng::Touch& touch) const {
    eng::Node* box = frame();
    return box && !box->getBoundingBox().contains(convertToNodeSpace(touch.getLocation()));
}

bool TapAwayLayer::onTouchBegan(eng::Touch& touch) {
    beganOutside_ = outsideFrame(touch);
    return true;
}

void TapAwayLayer::onTouchEnded(eng::Touch& touch) {
    const bool endsOutside = outsideFrame(touch);
    if (rule_ == TapAway::EndsOutside && endsOutside) return dismiss();
    if (rule_ == TapAway::BeganAndEndsOutside && beganOutside_ && endsOutside) return dismiss();
}

} // namespace hall::bets
