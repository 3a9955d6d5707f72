// The reference win test and the enumeration of every concealed hand.
#include "mahjong_rules/reference/Reference.h"

namespace hall::mahjong::reference {

namespace {

// Indices 0-8 are the characters and 9-15 the honours; flowers start at 18 and are never looked
// at.
constexpr int kKinds = 16;

// The lowest held kind can only be in the pair, in a triplet or at the low end of a run, so three
// attempts cover every split. Each one restores the counts before the next begins.
bool meldsAndPair(CardCounts& hand, int meldsLeft, bool pairLeft) {
    int at = 0;
    while (at < kKinds && hand[at] == 0) ++at;
    if (at == kKinds) return meldsLeft == 0 && !pairLeft;
    if (pairLeft && hand[at] >= 2) {
        hand[at] -= 2;
        const bool done = meldsAndPair(hand, meldsLeft, false);
        hand[at] += 2;
        if (done) return true;
    }
    if (meldsLeft == 0) return false;
    if (hand[at] >= 3) {
        hand[at] -= 3;
        const bool done = meldsAndPair(hand, meldsLeft - 1, pairLeft);
        hand[at] += 3;
        if (done) return true;
    }
    // The last run starts at index 6 (7-8-9); from 7 it would cross into the honours at index 9.
    const bool characterRun = at + 2 < 9; // chis only in characters 1-9
    if (characterRun && hand[at + 1] > 0 && hand[at + 2] > 0) {
        --hand[at], --hand[at + 1], --hand[at + 2];
        const bool done = meldsAndPair(hand, meldsLeft - 1, pairLeft);
        ++hand[at], ++hand[at + 1], ++hand[at + 2];
        if (done) return true;
    }
    return false;
}

bool sevenPairs(const CardCounts& hand) {
    int pairs = 0;
    for (int i = 0; i < kKinds; ++i) {
        // Four of a kind passes and counts as two pairs.
        if (hand[i] != 0 && hand[i] != 2 && hand[i] != 4) return false;
        pairs += hand[i] / 2;
    }
    return pairs == 7;
}

bool fill(CardCounts& hand, int kind, int left, const std::function<bool(const CardCounts&)>& visit) {
    if (kind == kKinds) return left == 0 ? visit(hand) : true;
    // What the kinds after this one can still hold.
    const int room = 4 * (kKinds - kind - 1);
    for (int n = 0; n <= 4 && n <= left; ++n) {
        // Skips counts that leave too many tiles: at kind 14 with 7 left, room is 4, so n starts
        // at 3.
        if (left - n > room) continue;
        hand[kind] = static_cast<std::uint8_t>(n);
        if (!fill(hand, kind + 1, left - n, visit)) return false;
    }
    hand[kind] = 0;
    return true;
}

} // namespace

bool isWinningHand(const CardCounts& hand, std::size_t meldCount) {
    int tiles = 0;
    for (int i = 0; i < kKinds; ++i) tiles += hand[i];
    if (meldCount == 0 && sevenPairs(hand)) return true;
    // Melds take three tiles and the pair two, so 14 tiles mean four melds and 5 mean one.
    if (tiles % 3 != 2) return false;
    const int melds = (tiles - 2) / 3;
    if (melds + int(meldCount) > 4) return false;
    // The search edits the counts, so it works on a copy.
    CardCounts work = hand;
    return meldsAndPair(work, melds, true);
}

void forEachHand(int tiles, const std::function<bool(const CardCounts&)>& visit) {
    CardCounts hand{};
    fill(hand, 0, tiles, visit);
}

} // namespace hall::mahjong::reference
