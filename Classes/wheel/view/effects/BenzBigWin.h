// The wheel round's biggest winner: the betting tables' big-winner panel, shown for the winner the reveal names.
// Ids up to 99 are the house's and are never shown.
#pragma once

#include "table/bets/widgets/BigWinnerPanel.h"
#include "wheel/protocol/Records.h"

namespace hall::wheel {

class BenzBigWin : public bets::BigWinnerPanel {
public:
    static constexpr std::int32_t kLastHouseId = 99;

    static eng::RefPtr<BenzBigWin> create() { return eng::make<BenzBigWin>(); }
    bool init() override;

    // Pops the panel for `winner`; a house id removes the node at once.
    void showBigWinEffect(const BZBMUserData& winner);
};

} // namespace hall::wheel
