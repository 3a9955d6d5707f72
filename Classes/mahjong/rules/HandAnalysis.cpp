// Claims, gangs, complete hands, splits and the ting table.
#include "mahjong/rules/HandAnalysis.h"

#include "mahjong/rules/WinTest.h"

#include <algorithm>

namespace hall::mahjong {

namespace {

constexpr std::uint8_t codeOf(int index) { return MJTiles::SwitchToCardData(static_cast<std::uint8_t>(index)); }

// The count-form index of a playable tile (characters 0x01-0x09, honours 0x11-0x17), or -1.
int playableIndex(std::uint8_t tile) {
    // Honours continue straight after the characters: 0x11 becomes 9 and 0x13 becomes 11.
    if (tile >= 0x01 && tile <= 0x09) return tile - 0x01;
    if (tile >= 0x11 && tile <= 0x17) return tile - 0x11 + kCharacterKinds;
    return -1;
}

// A meld the hand itself may hold: a peng or a chi from its lowest index.
struct Candidate {
    std::uint8_t kind;
    std::uint8_t lowest; // tile code of the lowest tile
    std::array<std::uint8_t, 3> indices;
};

// Lists each meld as often as the hand could hold it. 223344 gives the chi from 2 twice, because
// the smallest of the three counts is 2. A peng is listed once, as four copies cannot make two.
// Candidates may compete for the same tiles; AnalyseCard sorts that out.
std::vector<Candidate> candidatesOf(const CardCounts& hand) {
    std::vector<Candidate> candidates;
    for (int i = 0; i < kPlayableKinds; ++i) {
        if (hand[i] == 0) continue;
        const auto at = static_cast<std::uint8_t>(i);
        if (hand[i] >= 3) candidates.push_back({Op::kPeng, codeOf(i), {at, at, at}});
        // Index 6 starts 789, the last run. Going further would join 8 and 9 to honours.
        if (i > 6) continue;
        const int runs = std::min({hand[i], hand[i + 1], hand[i + 2]});
        for (int n = 0; n < runs; ++n)
            candidates.push_back(
                {Op::kLeftChi, codeOf(i), {at, static_cast<std::uint8_t>(i + 1), static_cast<std::uint8_t>(i + 2)}});
    }
    return candidates;
}

// When called on what is left after the melds are removed, exactly two tiles remain, so finding a
// pair means nothing is left over.
int firstPair(const CardCounts& hand) {
    for (int i = 0; i < kPlayableKinds; ++i)
        if (hand[i] >= 2) return i;
    return -1;
}

// Fills the places from the front and leaves the rest for found melds. There is no bound check
// here, so callers must keep the number of melds within the split's places.
tagAnalyseItem itemWithMelds(Melds melds) {
    tagAnalyseItem item;
    for (std::size_t m = 0; m < melds.size(); ++m) {
        item.kinds[m] = melds[m].kind;
        item.publics[m] = melds[m].isPublic;
        item.centres[m] = melds[m].centre;
        MJTiles::GetWeaveCard(melds[m].kind, melds[m].centre, item.tiles[m]);
    }
    return item;
}

// Advances `positions` to the next choice of distinct candidates in lexicographic order; false after the last.
bool nextChoice(std::vector<std::size_t>& positions, std::size_t candidates) {
    const std::size_t need = positions.size();
    for (std::size_t p = need; p-- > 0;) {
        // Finds the rightmost position that can still move and packs those after it closely
        // behind. With two out of four, {0, 3} becomes {1, 2}, and {2, 3} has no successor.
        if (positions[p] + (need - p) < candidates) {
            ++positions[p];
            for (std::size_t q = p + 1; q < need; ++q) positions[q] = positions[q - 1] + 1;
            return true;
        }
    }
    return false;
}

} // namespace

int MJHandAnalysis::CountPlayable(const CardCounts& hand) {
    int tiles = 0;
    for (int i = 0; i < kPlayableKinds; ++i) tiles += hand[i];
    return tiles;
}

std::uint8_t MJHandAnalysis::EstimateEatCard(const CardCounts& hand, std::uint8_t tile) {
    const int index = playableIndex(tile);
    if (index < 0 || index >= kCharacterKinds) return 0;
    std::uint8_t mask = 0;
    constexpr std::uint8_t kKinds[] = {Op::kLeftChi, Op::kMiddleChi, Op::kRightChi};
    // `offset` is the claimed tile's place in the run: lowest, middle or highest. With 3, 4 and 6
    // in hand, a 5 fits 456 as the middle and 345 as the highest, so both bits are returned.
    for (int offset = 0; offset < 3; ++offset) {
        const int start = index - offset;
        if (start < 0 || start > 6) continue;
        bool held = true;
        // The claimed tile is skipped, since it comes from outside the hand.
        for (int k = start; k < start + 3; ++k)
            if (k != index && hand[k] == 0) held = false;
        if (held) mask |= kKinds[offset];
    }
    return mask;
}

std::uint8_t MJHandAnalysis::EstimatePengCard(const CardCounts& hand, std::uint8_t tile) {
    const int index = playableIndex(tile);
    return index >= 0 && hand[index] >= 2 ? Op::kPeng : 0;
}

std::uint8_t MJHandAnalysis::EstimateGangCard(const CardCounts& hand, std::uint8_t tile) {
    const int index = playableIndex(tile);
    return index >= 0 && hand[index] == 3 ? Op::kGang : 0;
}

std::uint8_t MJHandAnalysis::AnalyseTingGangCard(const CardCounts& hand, Melds melds, tagGangCard& gang) {
    if (melds.size() > kMaxMelds) return 0;
    gang = {};
    for (const tagWeaveItem& meld : melds) {
        const int index = playableIndex(meld.centre);
        // Finds pengs already laid down whose fourth tile is in the hand.
        if (meld.kind == Op::kPeng && index >= 0 && hand[index] >= 1 && gang.count < kMaxGangOptions)
            gang.tiles[gang.count++] = meld.centre;
    }
    return gang.count > 0 ? Op::kGang : 0;
}

std::uint8_t MJHandAnalysis::AnalyseGangCard(const CardCounts& hand, Melds melds, tagGangCard& gang) {
    if (melds.size() > kMaxMelds) return 0;
    tagGangCard concealed;
    for (int i = 0; i < kPlayableKinds && concealed.count < kMaxGangOptions; ++i)
        if (hand[i] == 4) concealed.tiles[concealed.count++] = codeOf(i);
    // AnalyseTingGangCard resets the result it is given, so the added gangs are gathered
    // separately and appended after the concealed ones.
    tagGangCard added;
    AnalyseTingGangCard(hand, melds, added);
    gang = concealed;
    for (std::size_t i = 0; i < added.count && gang.count < kMaxGangOptions; ++i)
        gang.tiles[gang.count++] = added.tiles[i];
    return gang.count > 0 ? Op::kGang : 0;
}

bool MJHandAnalysis::AnalyseHuQiDui(const CardCounts& hand, Melds melds) {
    return wintest::sevenPairs(hand, melds.size());
}

bool MJHandAnalysis::IsCompleteHand(const CardCounts& hand, std::size_t meldCount) {
    return wintest::complete(hand, meldCount);
}

// Appends to `items` without clearing it, so past the size checks a true result may rest on splits
// from an earlier call. The same split can appear twice: 11122334 lists 123 as two candidates, and
// each gives 123 234 11.
bool MJHandAnalysis::AnalyseCard(const CardCounts& hand, Melds melds, std::vector<tagAnalyseItem>& items) {
    const int tiles = CountPlayable(hand);
    // A pair plus whole melds means 2, 5, 8, 11 or 14 tiles; 8 tiles need two melds.
    if (tiles < 2 || tiles > 14 || (tiles - 2) % 3 != 0) return false;
    const std::size_t need = std::size_t(tiles - 2) / 3;
    // Exposed and found melds share the split's four places.
    if (melds.size() + need > kMaxMelds) return false;
    if (need == 0) {
        const int pair = firstPair(hand);
        if (pair < 0) return !items.empty();
        tagAnalyseItem item = itemWithMelds(melds);
        item.pair = codeOf(pair);
        items.push_back(item);
        return true;
    }
    const std::vector<Candidate> candidates = candidatesOf(hand);
    // The first choice takes candidates 0 to need - 1, so at least that many must exist before
    // indexing.
    if (candidates.size() < need) return !items.empty();
    std::vector<std::size_t> positions(need);
    for (std::size_t p = 0; p < need; ++p) positions[p] = p;
    do {
        // Each choice starts from a fresh copy, and a tile that has run out shows that its
        // candidates overlap.
        CardCounts rest = hand;
        bool taken = true;
        for (std::size_t p : positions)
            for (std::uint8_t index : candidates[p].indices) {
                if (rest[index] == 0)
                    taken = false;
                else
                    --rest[index];
            }
        // In a do-while loop, continue still evaluates the condition, so the next choice is taken.
        if (!taken) continue;
        const int pair = firstPair(rest);
        if (pair < 0) continue;
        tagAnalyseItem item = itemWithMelds(melds);
        std::size_t slot = melds.size();
        for (std::size_t p : positions) {
            const Candidate& found = candidates[p];
            item.kinds[slot] = found.kind;
            item.centres[slot] = found.lowest;
            for (int k = 0; k < 3; ++k) item.tiles[slot][k] = codeOf(found.indices[k]);
            ++slot;
        }
        item.pair = codeOf(pair);
        items.push_back(item);
    } while (nextChoice(positions, candidates.size()));
    return !items.empty();
}

std::uint8_t MJHandAnalysis::AnalyseChiHuCard(const CardCounts& hand, Melds melds, std::uint8_t tile) {
    const int index = playableIndex(tile);
    if (index < 0 || melds.size() > kMaxMelds || hand[index] == 0xFF) return 0;
    return wintest::completeWith(hand, index, melds.size()) ? Op::kChiHu : 0;
}

// Tries each discard, then each tile that could complete what remains, undoing both changes in
// `work` afterwards. The discarded kind is tried as well, so a complete hand lists the tile it
// just won on.
std::uint8_t MJHandAnalysis::AnalyseTingCard(const CardCounts& hand, Melds melds, tagTingCard& ting) {
    if (melds.size() > kMaxMelds) return ting.count > 0 ? Op::kTing : 0;
    CardCounts work = hand;
    for (int i = 0; i < kPlayableKinds && ting.count < kMaxTingDiscards; ++i) {
        if (work[i] < 1 || work[i] > 3) continue;
        --work[i];
        // Written in the next free place but kept only when `count` advances. A discard that
        // leaves no wait has its entry overwritten by the next one.
        tagTingHuCard& entry = ting.entries[ting.count];
        entry = {};
        for (int j = 0; j < kPlayableKinds && entry.count < kMaxWinningTiles; ++j) {
            // All four copies are already in the hand, so a fifth cannot arrive.
            if (work[j] > 3) continue;
            ++work[j];
            if (IsCompleteHand(work, melds.size())) entry.tiles[entry.count++] = codeOf(j);
            --work[j];
        }
        if (entry.count > 0) ting.discards[ting.count++] = codeOf(i);
        ++work[i];
    }
    return ting.count > 0 ? Op::kTing : 0;
}

bool MJHandAnalysis::AnalyseTingHuCard(const CardCounts& hand, Melds melds, tagTingHuCard& winners) {
    const int tiles = CountPlayable(hand);
    // A waiting hand is one tile short of complete: 1, 4, 7, 10 or 13 tiles. Winners are added to
    // those already in `winners`, so pass an empty one for a fresh answer.
    if (tiles < 1 || tiles > 13 || (tiles - 1) % 3 != 0) return false;
    for (int j = 0; j < kPlayableKinds && winners.count < kMaxWinningTiles; ++j)
        if (AnalyseChiHuCard(hand, melds, codeOf(j))) winners.tiles[winners.count++] = codeOf(j);
    return winners.count > 0;
}

} // namespace hall::mahjong
