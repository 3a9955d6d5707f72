// The wheel table's backdrop.
#include "wheel/view/ring/BenzBgLayer.h"

#include <eng/scene/Director.h>

#include "utils/ui/Anchors.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::wheel {

// Centres the backdrop picture on the visible area, at half its width and height, once the base
// node has been set up.
bool BenzBgLayer::init() {
    if (!eng::Node::init()) return false;
    const eng::Size visible = eng::Director::instance().getVisibleSize();
    MyPixoUtils::addImage(this, kPicture, {visible.width / 2, visible.height / 2}, anchor::kMiddle, 0, 0);
    return true;
}

} // namespace hall::wheel
