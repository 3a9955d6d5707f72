// The tournament's own hand: the two-player hand with the tournament's tiles and rules.
#include "tournament/view/hand/MatchMyCardLayer.h"

#include "tournament/view/MatchCard.h"

namespace hall::tournament {

bool MatchMyCardLayer::init() {
    if (!MJMyCardLayer::init()) return false;
    setTileSet(kMatchTiles);
    setHandRules(kRules);
    return true;
}

} // namespace hall::tournament
