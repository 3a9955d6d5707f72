// The opponent's hand across the top of the tournament table: the two-player view step for step, drawn with the
// tournament's tile bodies, backs and highlight.
#pragma once

#include "mahjong/view/MJPlayerCardLayer.h"
#include "tournament/view/MatchTiles.h"

namespace hall::tournament {

using MatchPlayerCard = mahjong::MJPlayerCard;
using MatchPlayerCardLogic = mahjong::MJPlayerCardLogic;
using MatchPlayerCardStand = mahjong::MJPlayerCardStand;
using MatchPlayerCardLayer = MatchTiles<mahjong::MJPlayerCardLayer>;

} // namespace hall::tournament
