// The claim and win shows of the tournament table: the two-player ones, which read the neutral end of a hand that
// the tournament's end record gives, drawn with the tournament's tiles.
#pragma once

#include "mahjong/view/anims/MJHuAnima.h"
#include "mahjong/view/anims/MJMyOpAnima.h"
#include "tournament/view/MatchTiles.h"

namespace hall::tournament {

using MatchMyOpAnima = MatchTiles<mahjong::MJMyOpAnima>;
using MatchHuAnima = MatchTiles<mahjong::MJHuAnima>;

} // namespace hall::tournament
