// A person at the dice table: the betting tables' ten-place seat with the dice's house banker picture, and a
// player banker's head drawn smaller with the name beside it.
#pragma once

#include "table/bets/seats/SlotSeat.h"

namespace hall::dice {

using YBaoPlayer = bets::SlotSeat;
using YBaoPlayerType = bets::SeatKind;

inline constexpr bets::SlotSeatLook kYBaoSeatLook{.systemHead = "yb_tx_lpt.png",
                                                  .bankerHeadScale = 0.75f,
                                                  .bankerText = bets::BankerText::Beside,
                                                  .figureTexts = false,
                                                  .ownPlate = "yb_own_bg.png",
                                                  .areas = 17};

} // namespace hall::dice
