// The practice server's computer players at the Sichuan table.
#include "content/sichuan/SichuanComputer.h"

#include <algorithm>

namespace practice::sichuan {

namespace {

// The tile of a kong `chair` may declare now: four in hand, or a peng's fourth.
Tile kongTile(const SichuanHand& hand, int chair, std::uint32_t op) {
    const Seat& seat = hand.seat(chair);
    for (const Tile tile : seat.hand) {
        // The missing suit may not be konged, even with four in hand.
        if (suitOf(tile) == seat.missingSuit) continue;
        if (op == Op::kConcealedKong && std::count(seat.hand.begin(), seat.hand.end(), tile) == 4) return tile;
        if (op == Op::kAddedKong)
            for (const Meld& meld : seat.melds)
                if (meld.op == Op::kPeng && meld.tile == tile) return tile;
    }
    // No tile found: turnMove reads 0 as nothing to kong and goes on.
    return 0;
}

bool turnMove(SichuanHand& hand, int chair) {
    const std::uint32_t mask = hand.offered(chair);
    // A win comes before a kong, and a kong before a discard, so the mask is tried in that order.
    if (mask & Op::kSelfDrawn) return hand.operate(chair, Op::kSelfDrawn, 0);
    for (const std::uint32_t op : {Op::kConcealedKong, Op::kAddedKong})
        if (mask & op) {
            const Tile tile = kongTile(hand, chair, op);
            if (tile != 0 && hand.operate(chair, op, tile)) return true;
        }
    // Reached also when a kong was offered but refused, so the turn still ends in a move.
    return hand.discard(chair, hand.suggestedDiscard(chair));
}

bool claimMove(SichuanHand& hand, int chair, Tile tile) {
    const std::uint32_t mask = hand.offered(chair);
    // The first match is taken: holding three of the tile offers both the kong and the peng, and
    // the kong wins.
    for (const std::uint32_t op : {Op::kWinOnDiscard, Op::kDirectKong, Op::kPeng})
        if (mask & op) return hand.operate(chair, op, tile);
    // An answer is owed even when nothing is taken; without the pass the claim window would stay
    // open.
    return hand.operate(chair, Op::kPass, 0);
}

} // namespace

bool computerMove(SichuanHand& hand, int chair) {
    if (!hand.waitingFor(chair)) return false;
    switch (hand.phase()) {
    case Phase::Swap:
        return hand.swap(chair, hand.suggestedSwap(chair));
    case Phase::Suit:
        return hand.chooseSuit(chair, hand.suggestedSuit(chair));
    case Phase::Turn:
        return turnMove(hand, chair);
    case Phase::Claim:
        return claimMove(hand, chair, hand.claimTile());
    case Phase::Rob:
        // A seat is asked here only if the tile completes its hand, so it always robs.
        return hand.robKong(chair, true);
    case Phase::Ended:
        return false;
    }
    return false;
}

} // namespace practice::sichuan
