// The wheel table's ids, from the shared table.
#include "wheel/protocol/MessageIds.h"

namespace hall::wheel {

bets::BetIdTable idTable() { return bets::wheelIdTable(); }

} // namespace hall::wheel
