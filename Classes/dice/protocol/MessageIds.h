// The message ids of the dice table's game connection, as named in the betting tables' shared id table: the wheel
// table's with 1000 added from 2001 on, 3125 for the repeat bets.
#pragma once

#include <cstdint>

#include "table/bets/protocol/AreaMessageIds.h"
#include "table/bets/protocol/IdTables.h"
#include "table/mahjong/protocol/MessageTable.h"

namespace hall::dice {

namespace Channel = mjtable::Channel;

// The game kind the shell's connection uses for this table, and the one the login record carries.
inline constexpr std::int32_t kConnectKind = 4;
inline constexpr std::int32_t kLoginKind = 7;

// The dice table's ids by role.
bets::BetIdTable idTable();

// The wheel's ids moved by 1000; the repeat bets are 3125.
using Msg = bets::AreaMessageIds<1000, 3125>;

} // namespace hall::dice
