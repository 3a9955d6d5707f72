// The wheel table's backdrop: the room's picture with the ring's track, filling the screen under everything else.
#pragma once

#include <eng/scene/Node.h>

namespace hall::wheel {

class BenzBgLayer : public eng::Node {
public:
    static constexpr const char* kPicture = "sgj_bc.jpg";
    static eng::RefPtr<BenzBgLayer> create() { return eng::make<BenzBgLayer>(); }
    bool init() override;
};

} // namespace hall::wheel
