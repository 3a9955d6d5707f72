// Fuzzes the two-player rules from arbitrary counts and melds: every claim estimate, the gang options, the splits,
// the win test, the ting tables and the scoring must finish without a fault whatever the input; for real hands (at
// most four of each kind, at most four melds) the fast win test must agree with the splits and seven pairs, and every
// winning tile the ting table lists must win.
//
// Input: byte 0 the meld count (low three bits) and the win kind (bit 3); byte 1 the winning tile; bytes 2-17 the
// counts of the sixteen playable kinds; then three bytes a meld (kind, centre, public).
#include "mahjong/rules/MJCard.h"

#include <cstddef>
#include <cstdint>
#include <vector>

using namespace hall::mahjong;

namespace {

void check(bool holds) {
    if (!holds) __builtin_trap();
}

bool realHand(const CardCounts& hand, std::size_t melds) {
    for (int i = 0; i < kPlayableKinds; ++i)
        if (hand[i] > 4) return false;
    return melds <= kMaxMelds;
}

void analyse(const CardCounts& hand, Melds melds) {
    for (int i = 0; i < kPlayableKinds; ++i) {
        const std::uint8_t tile = MJCard::SwitchToCardData(std::uint8_t(i));
        MJCard::EstimateEatCard(hand, tile);
        MJCard::EstimatePengCard(hand, tile);
        MJCard::EstimateGangCard(hand, tile);
        MJCard::AnalyseChiHuCard(hand, melds, tile);
    }
    tagGangCard gang;
    MJCard::AnalyseGangCard(hand, melds, gang);
    check(gang.count <= kMaxGangOptions);
    std::vector<tagAnalyseItem> splits;
    const bool split = MJCard::AnalyseCard(hand, melds, splits);
    const bool complete = MJCard::IsCompleteHand(hand, melds.size());
    if (realHand(hand, melds.size())) check(complete == (split || MJCard::AnalyseHuQiDui(hand, melds)));

    tagTingCard ting;
    MJCard::AnalyseTingCard(hand, melds, ting);
    check(ting.count <= kMaxTingDiscards);
    for (std::size_t d = 0; d < ting.count; ++d) {
        CardCounts thirteen = hand;
        check(MJCard::RemoveCard(thirteen, ting.discards[d]));
        const tagTingHuCard& entry = ting.entries[d];
        check(entry.count > 0 && entry.count <= kMaxWinningTiles);
        for (std::size_t w = 0; w < entry.count; ++w) check(MJCard::AnalyseChiHuCard(thirteen, melds, entry.tiles[w]));
    }
    tagTingHuCard winners;
    MJCard::AnalyseTingHuCard(hand, melds, winners);
    check(winners.count <= kMaxWinningTiles);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 18) return 0;
    CardCounts hand{};
    for (int i = 0; i < kPlayableKinds; ++i) hand[i] = data[2 + i];
    std::vector<tagWeaveItem> melds;
    for (std::size_t at = 18; at + 3 <= size && melds.size() < (data[0] & 7u); at += 3) {
        tagWeaveItem meld;
        meld.kind = data[at];
        meld.centre = data[at + 1];
        meld.isPublic = data[at + 2] & 1;
        MJCard::GetWeaveCard(meld.kind, meld.centre, meld.tiles);
        melds.push_back(meld);
    }
    analyse(hand, melds);

    FanContext context;
    context.winner = 0;
    context.winKind = data[0] & 8 ? Op::kZiMo : Op::kChiHu;
    context.winTile = data[1];
    context.hand = hand;
    context.melds = {Melds(melds), Melds(melds)};
    context.wallLeft = data[0] >> 4;
    context.flowerCount = data[0] >> 5;
    context.doubles = data[0] >> 6;
    FanScore score;
    const std::uint32_t total = MJCard::ComputeFanNums(context, score);
    check(score.patterns.size() == score.values.size());
    for (std::uint8_t index : score.patterns) check(index < kPatternCount);
    check(total >= score.data.sum || score.data.multiplier == 0);
    return 0;
}
