// The dice table's small lists: the room's players for the chat panel (the banker queue is the logic's list of player
// records), and the list items and the quick-buy offer under the dice table's names.
#pragma once

#include "table/bets/data/RoomLists.h"

namespace hall::dice {

using YBaoSubDataMgr = bets::RoomLists;
using YBaoPlayerItem = bets::PlayerItem;
using YBaoSZPlayerItem = bets::SZPlayerItem;
using YBaoQuickBuyInfo = bets::QuickBuyInfo;

} // namespace hall::dice
