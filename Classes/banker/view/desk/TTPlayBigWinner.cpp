// The big winner of the opened round.
#include "banker/view/desk/TTPlayBigWinner.h"

#include "banker/logic/TTZGameLogic.h"
#include "banker/view/BankerTable.h"
#include "table/bets/data/RoomLists.h"

namespace hall::banker {

bool TTPlayBigWinner::init(BankerTable& table) {
    if (!BigWinnerPanel::init()) return false;
    table_ = &table;
    setLastSystemId(bets::kLastSystemUserId);
    return true;
}

// The winner is read from the round data at the moment of the call, so the opened round must be
// stored there before this is called.
void TTPlayBigWinner::display() { displayPlayer(table_->data().getBigWinner()); }

} // namespace hall::banker
