// The dice table's rules page: a triple (three of a kind takes every bet on small and big) and the totals (the sum
// of the three dice), each with its heading and a pair of example dice. It closes at a tap beside its frame or on
// its close button.
#pragma once

#include "table/bets/widgets/TapAwayLayer.h"

namespace hall::dice {

class YBaoHelpLayer : public bets::TapAwayLayer {
public:
    enum Tag : int { kClose = 1 };
    static constexpr eng::Size kFrameSize{446, 320};
    static constexpr float kFrameLeft = 188;
    static constexpr float kTextSize = 20;

    static eng::RefPtr<YBaoHelpLayer> create() { return eng::make<YBaoHelpLayer>(); }
    bool init() override;
};

} // namespace hall::dice
