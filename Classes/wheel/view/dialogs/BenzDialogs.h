// The wheel table's banker queue and shop: the many-area tables' own, on the wheel's logic.
#pragma once

#include "table/bets/room/AreaRoomDialogs.h"
#include "wheel/logic/BenzLogic.h"

namespace hall::wheel {

using BenzSZLayer = bets::AreaQueueDialog<BenzLogic>;
using BenzShopLayer = bets::AreaShop<BenzLogic>;

} // namespace hall::wheel
