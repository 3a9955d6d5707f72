// The tournament's own hand and claim panel: the two-player ones with the tournament's tiles and rules.
#include "tournament/view/hand/MatchMyCardLayer.h"

#include "mahjong/rules/MJCard.h"
#include "tournament/rules/MatchCard.h"

namespace hall::tournament {

namespace Op = mahjong::Op;

// A win offer is the win alone: the tournament has no double beside it, and pass waits for the next offer.
void MatchMyCardOprate::fillButtons(std::uint32_t mask) {
    if (mask & Op::kZiMo)
        addOpItem(Op::kZiMo, true, 0);
    else if (mask & Op::kChiHu)
        addOpItem(Op::kChiHu, true, 0);
    else
        MJMyCardOprate::fillButtons(mask);
}

// Any press goes through: under auto-play the server answers for me all the same.
bool MatchMyCardOprate::mayAct() { return getMyCardLayer() && getMyCardLayer()->getGameLogic(); }

bool MatchMyCardLayer::init() {
    if (!MJMyCardLayer::init()) return false;
    setTileSet(kMatchTiles);
    setHandRules(kRules);
    return true;
}

MatchMyCardOprate* MatchMyCardLayer::getMyCardOperate() const { return getChildByTag<MatchMyCardOprate>(Tag::Operate); }

} // namespace hall::tournament
