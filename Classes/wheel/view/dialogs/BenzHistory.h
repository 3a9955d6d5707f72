// The wheel table's history: a narrow strip at the bottom right holding the tiles of the last nine rounds, the
// newest at the bottom and fully drawn, each older one fainter above it. It closes at a tap beside the strip.
#pragma once

#include <cstdint>
#include <list>

#include "table/bets/widgets/TapAwayLayer.h"
#include "wheel/view/ring/CarKinds.h"

namespace hall::wheel {

class BenzHistory : public bets::TapAwayLayer {
public:
    enum Tag : int { kFirstEntry = 10 }; // + the entry's age (0 the newest)
    static constexpr std::size_t kShown = 9;
    static constexpr eng::Size kStripSize{50, 308};
    static constexpr float kStripRight = 10, kStripBottom = 68;
    static constexpr float kEntryX = 25, kFirstEntryY = 11, kEntryStep = 32;
    static constexpr float kGroundScale = 0.6f, kTileHeight = 48;
    static constexpr int kFadePerEntry = 18;

    // The history's kinds, newest first.
    static eng::RefPtr<BenzHistory> create(const std::list<CAR_TYPE>& newestFirst);
    explicit BenzHistory(std::list<CAR_TYPE> newestFirst) : history_(std::move(newestFirst)) {}
    bool init() override;

    static std::uint8_t entryOpacity(std::size_t age) {
        return static_cast<std::uint8_t>(255 - kFadePerEntry * static_cast<int>(age));
    }
    eng::Node* entry(std::size_t age) const;

private:
    void addEntry(eng::Node& strip, CAR_TYPE type, std::size_t age);

    std::list<CAR_TYPE> history_;
};

} // namespace hall::wheel
