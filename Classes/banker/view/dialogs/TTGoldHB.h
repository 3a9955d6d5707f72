// The banker table's red-packet gold rain: the betting tables' own.
#pragma once

#include "table/bets/widgets/GoldRain.h"

namespace hall::banker {

using TTGoldHB = bets::GoldRain;

} // namespace hall::banker
