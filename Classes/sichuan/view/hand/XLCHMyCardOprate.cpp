// The Sichuan claim panel: its buttons, the kong chooser and the requests they send.
#include "sichuan/view/hand/XLCHMyCardOprate.h"

namespace hall::sichuan {

bool XLCHMyCardOprate::init() { return eng::Layer::init(); }

void XLCHMyCardOprate::setOpAction(std::uint32_t mask) {
    clear();
    mask_ = mask;
}

void XLCHMyCardOprate::clear() {
    active_ = false;
    mask_ = 0;
    removeAllChildren();
}

} // namespace hall::sichuan
