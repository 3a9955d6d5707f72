// The tournament table's mirror of the running hand: the two-player table's hand model, which the hand driver feeds
// with the tournament's records alike; the tournament's end record reaches it as the neutral end of a hand.
#pragma once

#include "mahjong/logic/MJGameLogicData.h"

namespace hall::tournament {

using MatchGameLogicData = mahjong::MJGameLogicData;

} // namespace hall::tournament
