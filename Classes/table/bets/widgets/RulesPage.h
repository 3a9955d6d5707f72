// The rules page of the wheel and dice tables: a framed page left of the middle with a close button at its top
// right, over the table; a tap beside the frame or on the button closes it. Each game writes its rules on the frame.
#pragma once

#include "table/bets/widgets/TapAwayLayer.h"

namespace hall::bets {

class RulesPage : public TapAwayLayer {
public:
    enum Tag : int { kClose = 1 };
    static constexpr eng::Size kFrameSize{446, 320};
    static constexpr float kFrameLeft = 188;

protected:
    // The frame at z-order `z`, with its close button; null when its picture is missing.
    eng::Node* addFrame(int z);
};

} // namespace hall::bets
