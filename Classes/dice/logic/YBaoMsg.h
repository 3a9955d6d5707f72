// The dice table's message node: the many-area tables' node with the dice table's ids, records and requests. It lives
// exactly as long as its logic and registers the dice ids only while it lives, so that records of another game that
// share those ids never reach a dice table that is gone.
#pragma once

#include <memory>

#include "dice/logic/DiceGame.h"
#include "table/bets/logic/AreaRoomLogic.h"

namespace hall::dice {

using YBaoMsg = bets::AreaMsgNode<DiceGame>;

// The hall's game connection, opened for the dice game.
std::unique_ptr<bets::GameTransport> diceSocketTransport();

} // namespace hall::dice
