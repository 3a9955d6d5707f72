// The tournament table's two loading screens, the mahjong tables' one with this table's way back: the load entry
// shown on the way back into a running hand, whose back button asks to leave once the table's views are built and
// which starts the table a quarter of a second after it comes, and the cover shown while the table waits, without
// a button. Both swallow every touch and go only when the table takes them away.
#pragma once

#include "table/RoomLayer.h"

namespace hall::tournament {

using MatchGameLoadEntry = table::TableLoadingLayer;
using MatchGameLoading = table::TableLoadingLayer;

// The load entry's back button, its top-left corner 8 from the left edge and 12 below the top.
inline const table::TableLoadingLayer::BackButton kLoadEntryBack{"game_bt_back.png", 8, 12};

} // namespace hall::tournament
