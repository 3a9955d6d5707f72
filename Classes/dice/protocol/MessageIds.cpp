// The dice table's ids, from the shared table.
#include "dice/protocol/MessageIds.h"

namespace hall::dice {

bets::BetIdTable idTable() { return bets::diceIdTable(); }

} // namespace hall::dice
