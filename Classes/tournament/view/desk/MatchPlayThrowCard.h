// The discards in the middle of the tournament table and the melds' and desk tiles' views: the two-player ones,
// drawn with the tournament's tile bodies (the table gives each view its set).
#pragma once

#include "mahjong/view/MJCardStand.h"
#include "mahjong/view/MJGameThrowCard.h"
#include "mahjong/view/MJMyCard.h"
#include "tournament/view/MatchTiles.h"

namespace hall::tournament {

using MatchCardOnDesk = mahjong::MJCardOnDesk;
using MatchCardStand = mahjong::MJCardStand;
using MatchMyCardStand = mahjong::MJMyCardStand;
using MatchPlayThrowCard = MatchTiles<mahjong::MJGameThrowCard>;

} // namespace hall::tournament
