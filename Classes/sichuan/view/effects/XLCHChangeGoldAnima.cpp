// The gold changes of one kind, seat by seat.
#include "sichuan/view/effects/XLCHChangeGoldAnima.h"

#include <eng/scene/Director.h>

namespace hall::sichuan {

bool XLCHChangeGoldAnima::init() {
    if (!eng::Node::init()) return false;
    visible_ = eng::Director::instance().getVisibleSize();
    mySign_ = 1;
    return true;
}

void XLCHChangeGoldAnima::showPlayerChangeGoldAnima(std::uint32_t) { clear(); }

void XLCHChangeGoldAnima::clear() {
    mySign_ = 0;
    stopAllActions();
    removeAllChildren();
}

} // namespace hall::sichuan
