// A plain, slow reference for the rules' win test, written apart from the rules: it tries every pair, peng and chi
// at the lowest held kind, recursively, and counts seven pairs by hand. The tests hold the rules to its answers.
#pragma once

#include "mahjong/rules/Tiles.h"

#include <cstddef>
#include <functional>

namespace hall::mahjong::reference {

// Whether the playable kinds of `hand` (indices 0-15) are melds and one pair, with room left beside `meldCount`
// exposed melds, or (with no meld) seven pairs.
bool isWinningHand(const CardCounts& hand, std::size_t meldCount);

// Calls `visit` with every concealed hand of `tiles` tiles over the sixteen playable kinds, at most four of each, in
// a fixed order; stops early when `visit` returns false.
void forEachHand(int tiles, const std::function<bool(const CardCounts&)>& visit);

} // namespace hall::mahjong::reference
