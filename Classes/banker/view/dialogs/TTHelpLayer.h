// The banker table's help: the payouts of the hands (the room's multiples by each hand's picture) and the rules of
// the ranking and of a draw. It closes at a tap beside it.
#pragma once

#include <array>

#include "table/bets/widgets/TapAwayLayer.h"

namespace hall::banker {

class TTZGameLayer;

class TTHelpLayer : public bets::TapAwayLayer {
public:
    enum Tag : int { kFirstMultiple = 110 }; // + the multiple's place
    static constexpr eng::Size kFrameSize{516, 238};
    static constexpr std::size_t kMultiples = 5;
    // The places in the room's chip list ("bs") that hold the multiples shown, left to right.
    static constexpr std::array<std::size_t, kMultiples> kMultipleSlots{11, 10, 9, 2, 0};
    static constexpr float kMultipleX = 50, kMultipleStep = 96, kMultipleY = 112;

    static eng::RefPtr<TTHelpLayer> create(TTZGameLayer* layer);
    explicit TTHelpLayer(TTZGameLayer* layer) : layer_(layer) {}
    bool init() override;

    TTZGameLayer* getParentLayer() const { return layer_; }

private:
    void initLayer();
    void addRuleLine(eng::Node& frame, float y, const char* caption, const char* rule);

    TTZGameLayer* layer_;
};

} // namespace hall::banker
