// The fast answer to "is this hand complete?", for the win test, the ting table and the computer opponent, which ask
// it hundreds of times a turn. It agrees with listing the splits (HandAnalysis) and with seven pairs, without listing
// anything: honours can only make pengs and the pair, and the characters' shape is looked up in a table of every
// shape of up to four of each rank.
#pragma once

#include <cstddef>

#include "mahjong/rules/Tiles.h"

namespace hall::mahjong::wintest {

// Melds and one pair (leaving room for `meldCount` exposed melds among the four), or seven pairs.
bool complete(const CardCounts& hand, std::size_t meldCount);
// The same for the hand with one more tile of the kind at index `extra` (0-15), without copying it.
bool completeWith(const CardCounts& hand, int extra, std::size_t meldCount);
// Seven pairs: no meld, fourteen tiles, every kind held an even number of times.
bool sevenPairs(const CardCounts& hand, std::size_t meldCount);

} // namespace hall::mahjong::wintest
