// An unlit slot of the wheel: the dark cell with the slot's tile dimmed at its middle. It lies under the slot's lit
// node and shows whenever the light is elsewhere.
#pragma once

#include <eng/scene/Node.h>

#include "wheel/view/ring/CarKinds.h"

namespace hall::wheel {

class DarkCarNode : public eng::Node {
public:
    static constexpr const char* kCell = "sgj_maj_bb.png";
    enum Tag : int { kCellTag = 1, kTileTag = 2 };

    // Null when the cell's picture is missing. A code without a tile builds the empty cell.
    static eng::RefPtr<DarkCarNode> create(CAR_TYPE type);
    using eng::Node::init;
    virtual bool init(CAR_TYPE type);
};

} // namespace hall::wheel
