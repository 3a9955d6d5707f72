// The dragon banner of the tournament table: the two-player table's, shown in the middle of the table behind a big
// claim at the opacity the claim banners give and faded out.
#pragma once

#include "mahjong/view/MJDeskMenu.h"

namespace hall::tournament {

using MatchDeskLong = mahjong::MJDeskLong;

} // namespace hall::tournament
