// The rule questions of the two-player game: which claims a discarded tile allows, which gangs a player may declare,
// whether a hand is complete and every way it splits into melds and a pair, and which discards leave a ready (ting)
// hand with which winning tiles. Hands come in the count form with the player's exposed melds; only the sixteen
// playable kinds (indices 0-15) are ever looked at.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "mahjong/rules/Records.h"
#include "mahjong/rules/Tiles.h"

namespace hall::mahjong {

using Melds = std::span<const tagWeaveItem>;

struct MJHandAnalysis {
    // Claims on a tile the other player discarded: the chi mask (OR of 1, 2, 4; 0 for an honour), 8 when the tile
    // is held at least twice, 16 when it is held exactly three times.
    static std::uint8_t EstimateEatCard(const CardCounts& hand, std::uint8_t tile);
    static std::uint8_t EstimatePengCard(const CardCounts& hand, std::uint8_t tile);
    static std::uint8_t EstimateGangCard(const CardCounts& hand, std::uint8_t tile);

    // Gangs on the player's own turn: four held tiles, or a held tile that adds to an exposed peng. 16 with the
    // options in `gang`, else 0. The ting form offers only the additions to a peng.
    static std::uint8_t AnalyseGangCard(const CardCounts& hand, Melds melds, tagGangCard& gang);
    static std::uint8_t AnalyseTingGangCard(const CardCounts& hand, Melds melds, tagGangCard& gang);

    // Seven pairs: no meld, fourteen tiles, every kind held an even number of times (four of a kind is two pairs).
    static bool AnalyseHuQiDui(const CardCounts& hand, Melds melds);
    // Appends every split of the hand into melds and a pair to `items`, in the order the candidates are chosen;
    // equal candidates make equal splits, which are all kept. True when `items` is not empty.
    static bool AnalyseCard(const CardCounts& hand, Melds melds, std::vector<tagAnalyseItem>& items);
    // 64 when the hand with the tile added is complete (seven pairs or some split), else 0; the same answer for a
    // self-drawn tile, which the caller turns into 128.
    static std::uint8_t AnalyseChiHuCard(const CardCounts& hand, Melds melds, std::uint8_t tile);
    // Whether a hand (the winning tile counted) is complete: the same answer as seven pairs or a split, found
    // without listing the splits.
    static bool IsCompleteHand(const CardCounts& hand, std::size_t meldCount);

    // The ting table of a 14-tile hand, appended to `ting` (the caller clears it): each kind held one to three times
    // whose discard leaves a ready hand, with the winning tiles the 13 left do not already hold four of. 32 when
    // there is any.
    static std::uint8_t AnalyseTingCard(const CardCounts& hand, Melds melds, tagTingCard& ting);
    // The winning tiles of a 13-tile hand, appended to `winners`; a tile the hand holds four of is listed too.
    static bool AnalyseTingHuCard(const CardCounts& hand, Melds melds, tagTingHuCard& winners);

    // How many of the playable kinds (indices 0-15) a count form holds.
    static int CountPlayable(const CardCounts& hand);
};

} // namespace hall::mahjong
