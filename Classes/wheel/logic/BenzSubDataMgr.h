// The wheel table's small lists: the room's players for the chat panel (the banker queue is the logic's list of
// player records), and the list items and the quick-buy offer under the wheel table's names.
#pragma once

#include "table/bets/data/RoomLists.h"

namespace hall::wheel {

using BenzSubDataMgr = bets::RoomLists;
using BenzPlayerItem = bets::PlayerItem;
using BenzSZPlayerItem = bets::SZPlayerItem;
using BenzQuickBuyInfo = bets::QuickBuyInfo;

} // namespace hall::wheel
