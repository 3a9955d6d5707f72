// The banker queue's words and numbers, the same at every betting table: the line that says how much gold a player
// needs to apply, and the short gold of a queued player ("w" and "y" are the gold font's glyphs for ten thousand and
// a hundred million).
#pragma once

#include <cstdint>
#include <string>

namespace hall::bets {

// 申请上庄条件 with the least gold: in full below ten thousand, in ten-thousands below a hundred million, else in
// hundred-millions and the ten-thousands left over (left out when there are none).
std::string bankerConditionText(std::int64_t least);
// Below 100,000 the digits grouped by three; then whole ten-thousands with "w"; from 100,000,000 whole
// hundred-millions with "y".
std::string queueGoldText(std::int64_t gold);

} // namespace hall::bets
