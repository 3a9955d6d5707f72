// The limited, non-swallowing menu.
#include "utils/ui/MyMenu.h"

namespace hall {

bool MyMenu::init(const std::vector<eng::RefPtr<eng::MenuItem>>& items) {
    limit_ = nullptr;
    limited_ = false;
    if (!Menu::init(items)) return false;
    setSwallowsTouches(false);
    return true;
}

void MyMenu::setTouchlimit(eng::Node* node) {
    limit_ = node;
    limited_ = true;
}

bool MyMenu::isInTouchLimit(const eng::Touch& touch) const {
    eng::Node* limit = limit_.get();
    if (!limited_ || !limit) return false;
    // The node's own area in its own space, so that a scaled or turned list limits to what it covers on screen.
    const eng::Vec2 local = limit->convertToNodeSpace(touch.getLocation());
    const eng::Size size = limit->getContentSize();
    return !eng::Rect(0, 0, size.width, size.height).contains(local);
}

} // namespace hall
