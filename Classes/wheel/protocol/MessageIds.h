// The message ids of the wheel table's game connection, as named in the betting tables' shared id table.
#pragma once

#include <cstdint>

#include "table/bets/protocol/AreaMessageIds.h"
#include "table/bets/protocol/IdTables.h"
#include "table/mahjong/protocol/MessageTable.h"

namespace hall::wheel {

namespace Channel = mjtable::Channel;

// The game kind the shell's connection uses for this table, and the one the login record carries.
inline constexpr std::int32_t kConnectKind = 3;
inline constexpr std::int32_t kLoginKind = 5;

// The wheel table's ids by role.
bets::BetIdTable idTable();

// The wheel's ids; the repeat bets keep the banker table's number.
using Msg = bets::AreaMessageIds<0, 1125>;

} // namespace hall::wheel
