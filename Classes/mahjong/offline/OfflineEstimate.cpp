// What a chair may do with a tile, and the previews that go with an offer: the fans of each winning tile of a ting
// table, how many of each are still unseen, and the fans and gold of a win on offer.
#include "mahjong/offline/MJGameOfflineService.h"

#include <algorithm>

namespace hall::mahjong {

namespace {

// Works out a chair's offer by trial on its live hand: a tile is added or taken out, the rules are
// asked, and the tile is put back before the method returns. EstimateUserAction fills the seat's
// mask, gangs and ting table; the two helpers after it add fans and unseen counts to that table.
// TempClearing and previewDiscardWin price a win and store its fans in offeredFans, which the
// operate handlers later hold against the least fan total. Fan counts go through ComputeFanNums,
// which expects the winning tile to be in the hand already.
constexpr int kTilesOfAKind = 4;

void countIn(CardCounts& hand, std::uint8_t tile) { ++hand[MJCard::SwitchToCardIndex(tile)]; }

// Held at 0 because a count above four would wrap in the unsigned result: 3 seen leaves 1, while 5
// seen would give 255.
std::uint8_t remainingOf(int seen) {
    return seen > kTilesOfAKind ? 0 : static_cast<std::uint8_t>(kTilesOfAKind - seen);
}

int tilesOfMeld(const tagWeaveItem& meld, std::uint8_t tile) {
    std::array<std::uint8_t, 4> tiles{};
    const std::uint8_t n = MJCard::GetWeaveCard(meld.kind, meld.centre, tiles);
    return static_cast<int>(std::count(tiles.begin(), tiles.begin() + n, tile));
}

} // namespace

std::uint8_t MJGameOfflineService::offerSeconds(std::uint32_t mask, std::uint8_t withoutWin) const {
    return (mask & (Op::kChiHu | Op::kZiMo)) ? config_.winSeconds : withoutWin;
}

// Rebuilds the chair's offer from nothing, so an invalid tile leaves it with none. For a discard
// the tile is not yet in the hand; for an own draw it already is.
void MJGameOfflineService::EstimateUserAction(int chair, std::uint8_t tile, Estimate kind) {
    OfflineSeat& s = seat(chair);
    s.mask = 0;
    s.gangs = tagGangCard{};
    s.tingTable = tagTingCard{};
    if (!MJCard::IsValidCard(tile)) return;
    if (kind == Estimate::Discard) {
        if (!s.ting) {
            s.mask |= MJCard::EstimateEatCard(s.hand, tile) | MJCard::EstimatePengCard(s.hand, tile);
            // A gang is followed by a replacement draw, so none is offered once the wall is empty.
            if (hand_.wallLeft > 0) s.mask |= MJCard::EstimateGangCard(s.hand, tile);
        }
        s.mask |= MJCard::AnalyseChiHuCard(s.hand, melds(chair), tile);
        return;
    }
    if (!s.ting) {
        if (hand_.wallLeft > 0) s.mask |= MJCard::AnalyseGangCard(s.hand, melds(chair), s.gangs);
        s.mask |= MJCard::AnalyseTingCard(s.hand, melds(chair), s.tingTable);
        GetHuFanNum(chair, s.tingTable);
        GetHuCardRemainNum(chair, s.tingTable);
    } else if (hand_.wallLeft > 0) {
        s.mask |= MJCard::AnalyseTingGangCard(s.hand, melds(chair), s.gangs);
    }
    // The win check takes the hand without the winning tile, so the drawn tile steps out for the
    // question and returns whatever the answer. If the hand does not hold it, nothing is asked or
    // put back.
    if (MJCard::RemoveCard(s.hand, tile)) {
        if (MJCard::AnalyseChiHuCard(s.hand, melds(chair), tile)) s.mask |= Op::kZiMo;
        countIn(s.hand, tile);
    }
}

// For each discard that would leave the hand ready, lets that tile go and tries each winning tile
// in its place. Both are undone in reverse order, so the hand ends as it began.
void MJGameOfflineService::GetHuFanNum(int chair, tagTingCard& ting) {
    OfflineSeat& s = seat(chair);
    for (std::size_t d = 0; d < std::min<std::size_t>(ting.count, kMaxTingDiscards); ++d) {
        if (!MJCard::RemoveCard(s.hand, ting.discards[d])) continue;
        tagTingHuCard& entry = ting.entries[d];
        for (std::size_t w = 0; w < std::min<std::size_t>(entry.count, kMaxWinningTiles); ++w) {
            countIn(s.hand, entry.tiles[w]);
            FanScore score;
            entry.fans[w] = ComputeFanNums(chair, Op::kChiHu, entry.tiles[w], score);
            MJCard::RemoveCard(s.hand, entry.tiles[w]);
        }
        countIn(s.hand, ting.discards[d]);
    }
}

// Every tile the chair can see counts once: its own hand, every discard still on the desk, every tile of every
// exposed meld (a claimed tile stands in its meld, its discard marked taken) and its own concealed gangs.
int MJGameOfflineService::visibleTo(int chair, std::uint8_t tile) const {
    // The hand still holds the tile it may discard for ting. That tile counts as seen here, just
    // as it will once it lies on the desk.
    int seen = seat(chair).hand[MJCard::SwitchToCardIndex(tile)];
    for (int c = 0; c < kSeats; ++c) {
        const OfflineSeat& s = seat(c);
        for (std::size_t i = 0; i < s.discardCount; ++i)
            if (!s.discards[i].taken && s.discards[i].tile == tile) ++seen;
        for (std::size_t i = 0; i < s.meldCount; ++i)
            if (s.melds[i].isPublic || c == chair) seen += tilesOfMeld(s.melds[i], tile);
    }
    return seen;
}

void MJGameOfflineService::GetHuCardRemainNum(int chair, tagTingCard& ting) const {
    for (std::size_t d = 0; d < std::min<std::size_t>(ting.count, kMaxTingDiscards); ++d) {
        tagTingHuCard& entry = ting.entries[d];
        for (std::size_t w = 0; w < std::min<std::size_t>(entry.count, kMaxWinningTiles); ++w)
            entry.remaining[w] = remainingOf(visibleTo(chair, entry.tiles[w]));
    }
}

void MJGameOfflineService::TempTingHuCard(int chair, tagTingHuCard& winners) {
    OfflineSeat& s = seat(chair);
    winners = tagTingHuCard{};
    for (std::uint8_t index = 0; index < kPlayableKinds && winners.count < kMaxWinningTiles; ++index) {
        const std::uint8_t tile = MJCard::SwitchToCardData(index);
        // A hand already holding four of a tile cannot win on a fifth, so that kind is skipped.
        if (s.hand[index] > 3 || !MJCard::AnalyseChiHuCard(s.hand, melds(chair), tile)) continue;
        countIn(s.hand, tile);
        FanScore score;
        winners.tiles[winners.count] = tile;
        winners.fans[winners.count] = ComputeFanNums(chair, Op::kChiHu, tile, score);
        // The trial tile leaves before the unseen tiles are counted, or it would count as seen:
        // with two held and none elsewhere, 2 remain, not 1.
        MJCard::RemoveCard(s.hand, tile);
        winners.remaining[winners.count] = TempGetHuCardRemainNum(tile);
        ++winners.count;
    }
}

// The tiles of a kind still in the wall, as the service alone knows it: both hands, the discards on the desk and
// every meld.
std::uint8_t MJGameOfflineService::TempGetHuCardRemainNum(std::uint8_t tile) const {
    int seen = 0;
    for (const OfflineSeat& s : hand_.seats) {
        seen += s.hand[MJCard::SwitchToCardIndex(tile)];
        for (std::size_t i = 0; i < s.discardCount; ++i)
            if (!s.discards[i].taken && s.discards[i].tile == tile) ++seen;
        for (std::size_t i = 0; i < s.meldCount; ++i) seen += tilesOfMeld(s.melds[i], tile);
    }
    return remainingOf(seen);
}

FanContext MJGameOfflineService::fanContext(int chair, std::uint8_t winKind, std::uint8_t tile) const {
    FanContext c;
    c.winner = chair;
    c.winKind = winKind;
    c.winTile = tile;
    c.hand = seat(chair).hand;
    for (int s = 0; s < kSeats; ++s) {
        c.melds[s] = melds(s);
        c.discards[s] = std::span<const DiscardCard>(seat(s).discards.data(), seat(s).discardCount);
    }
    c.wallLeft = hand_.wallLeft;
    c.heavenlyWin = hand_.heavenlyWin;
    c.earthlyWin = hand_.earthlyWin;
    c.humanWin = hand_.humanWin;
    c.heavenlyTing = seat(chair).heavenlyTing;
    c.gangReplacement = seat(chair).gangReplacement;
    c.flowerCount = seat(chair).flowerCount;
    c.consecutiveWins = winStreak_[chair];
    c.doubles = seat(chair).doubles;
    c.doubleBase = config_.doubleBase;
    return c;
}

std::uint32_t MJGameOfflineService::ComputeFanNums(int chair, std::uint8_t winKind, std::uint8_t tile,
                                                   FanScore& score) const {
    if (!validChair(chair) || !MJCard::IsValidCard(tile)) return 0;
    return MJCard::ComputeFanNums(fanContext(chair, winKind, tile), score);
}

void MJGameOfflineService::TempClearing(int chair, std::uint8_t winKind, std::uint8_t tile, std::int32_t& fans,
                                        std::int32_t& gold) {
    FanScore score;
    const std::uint32_t total = ComputeFanNums(chair, winKind, tile, score);
    fans = static_cast<std::int32_t>(std::min<std::uint32_t>(total, INT32_MAX));
    // The product is taken in 64 bits and then capped: at 100 gold per fan, 3 fans show 300.
    gold = static_cast<std::int32_t>(std::min<std::int64_t>(std::int64_t{fans} * config_.fanGold, INT32_MAX));
    seat(chair).offeredFans = fans;
}

// Beyond filling the record, this sets offeredFans, so it has to run before the chair answers the
// offer.
void MJGameOfflineService::previewDiscardWin(int chair, std::uint8_t tile, std::int32_t& fans, std::int32_t& gold) {
    OfflineSeat& s = seat(chair);
    countIn(s.hand, tile);
    TempClearing(chair, Op::kChiHu, tile, fans, gold);
    MJCard::RemoveCard(s.hand, tile);
}

} // namespace hall::mahjong
