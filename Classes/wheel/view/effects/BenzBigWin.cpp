// The wheel round's biggest winner.
#include "wheel/view/effects/BenzBigWin.h"

namespace hall::wheel {

// Sets the house's id limit once the base panel stands; showBigWinEffect then either displays the
// winner or takes the panel off its parent.
bool BenzBigWin::init() {
    if (!BigWinnerPanel::init()) return false;
    setLastSystemId(kLastHouseId);
    return true;
}

void BenzBigWin::showBigWinEffect(const BZBMUserData& winner) {
    if (!shows(winner.userId)) {
        removeFromParent();
        return;
    }
    displayPlayer(winner);
}

} // namespace hall::wheel
