// The dice table's requests: the many-area tables' requests with the dice's ids and its seventeen areas.
#pragma once

#include "dice/protocol/MessageIds.h"
#include "dice/protocol/Records.h"
#include "table/bets/protocol/AreaRequests.h"

namespace hall::dice {

using bets::GameRequest;

inline constexpr bets::AreaRequestIds kRequestIds = bets::areaRequestIds<Msg>(kLoginKind);

using YBaoRequests = bets::AreaRequests<kAreas, kRequestIds>;

} // namespace hall::dice
