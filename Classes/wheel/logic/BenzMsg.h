// The wheel table's message node: the many-area tables' node with the wheel's ids, records and requests. It lives
// exactly as long as its logic, and registers the wheel's ids only while it lives.
#pragma once

#include <memory>

#include "table/bets/logic/AreaRoomLogic.h"
#include "wheel/logic/WheelGame.h"

namespace hall::wheel {

using BenzMsg = bets::AreaMsgNode<WheelGame>;

// The hall's game connection, opened for the wheel game.
std::unique_ptr<bets::GameTransport> wheelSocketTransport();

} // namespace hall::wheel
