// A seat of the banker table: the betting tables' seat with the banker game's layout.
#pragma once

#include "table/bets/seats/BetSeat.h"

namespace hall::banker {

using TTPlayer = bets::BetSeat;

} // namespace hall::banker
