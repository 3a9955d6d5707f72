// The unlit slot.
#include "wheel/view/ring/DarkCarNode.h"

#include <eng/sprite/Sprite.h>

#include "utils/ui/Anchors.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::wheel {

eng::RefPtr<DarkCarNode> DarkCarNode::create(CAR_TYPE type) { return eng::make<DarkCarNode>(type); }

bool DarkCarNode::init(CAR_TYPE type) {
    if (!eng::Node::init()) return false;
    eng::RefPtr<eng::Sprite> cell =
        MyPixoUtils::addImageWithFrameName(this, kCell, {0, 0}, anchor::kMiddle, 0, kCellTag);
    if (!cell) return false;
    const eng::Size size = cell->getContentSize();
    setContentSize(size);
    // The tile is named by the server's code: an unknown code or a missing picture leaves the cell empty.
    const std::string tile = darkTile(type);
    if (!tile.empty())
        MyPixoUtils::addImageWithFrameName(cell.get(), tile, {size.width / 2, size.height / 2}, anchor::kMiddle, 0,
                                           kTileTag);
    return true;
}

} // namespace hall::wheel
