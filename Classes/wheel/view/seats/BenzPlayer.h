// A person at the wheel table: the betting tables' ten-place seat with the wheel's house banker picture.
#pragma once

#include "table/bets/seats/SlotSeat.h"

namespace hall::wheel {

using BenzPlayer = bets::SlotSeat;

// The wheel's look of its seats: the house banker's own picture, the banker under the head like any seat.
inline constexpr bets::SlotSeatLook kBenzSeatLook{.systemHead = "sgj_sz_sxjj.png",
                                                  .bankerHeadScale = 1,
                                                  .bankerText = bets::BankerText::Plate,
                                                  .figureTexts = true,
                                                  .ownPlate = "sgj_own_bg.png",
                                                  .areas = 11};

} // namespace hall::wheel
