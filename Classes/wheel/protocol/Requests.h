// The wheel table's requests: the many-area tables' requests with the wheel's ids and its eleven areas.
#pragma once

#include "table/bets/protocol/AreaRequests.h"
#include "wheel/protocol/MessageIds.h"
#include "wheel/protocol/Records.h"

namespace hall::wheel {

using bets::GameRequest;

inline constexpr bets::AreaRequestIds kRequestIds = bets::areaRequestIds<Msg>(kLoginKind);

using BenzRequests = bets::AreaRequests<kAreas, kRequestIds>;

} // namespace hall::wheel
