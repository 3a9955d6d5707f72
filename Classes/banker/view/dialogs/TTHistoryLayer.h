// The banker table's history: for each of the last eight rounds, newest on the left, whether each area beat the
// banker, older rounds fading. It is drawn once when it opens and closes at a tap beside it.
#pragma once

#include <list>

#include "banker/protocol/Records.h"
#include "table/bets/widgets/TapAwayLayer.h"

namespace hall::banker {

class TTZGameLayer;

class TTHistoryLayer : public bets::TapAwayLayer {
public:
    enum Tag : int { kGrid = 101, kFirstMark = 200 }; // a mark: + 10 × round + area
    static constexpr eng::Size kFrameSize{506, 184}, kGridSize{440, 164};
    static constexpr float kFrameRight = 28, kFrameBottom = 32;
    static constexpr float kMarkX = 27, kMarkStep = 54, kMarkTop = 134;
    static constexpr std::size_t kShownRounds = 8;

    static eng::RefPtr<TTHistoryLayer> create(TTZGameLayer* layer, const std::list<HistoryItem>& newestFirst);
    TTHistoryLayer(TTZGameLayer* layer, std::list<HistoryItem> history) : layer_(layer), history_(std::move(history)) {}
    bool init() override;

    TTZGameLayer* getParentLayer() const { return layer_; }
    // The opacity of the marks of the round `age` rounds back (0 the newest).
    static std::uint8_t markOpacity(std::size_t age);

private:
    void initLayer();

    TTZGameLayer* layer_;
    std::list<HistoryItem> history_;
};

} // namespace hall::banker
