// The banker's seat of the banker table: the betting tables' banker seat with its entry effect.
#pragma once

#include "table/bets/seats/BankerSeat.h"

namespace hall::banker {

using TTPlayerZJ = bets::BankerSeat;

} // namespace hall::banker
