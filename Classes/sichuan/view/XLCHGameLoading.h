// The Sichuan table's two loading overlays, the mahjong tables' one with this table's way back: the load entry shown
// while the table loads, whose back button offers to leave once the table is set up, and the cover shown while the
// table waits (a login, a change of table, a leave), without a button. Both swallow every touch.
#pragma once

#include "table/mahjong/view/MahjongTableLayer.h"

namespace hall::sichuan {

using XLCHGameLoadEntry = mjtable::TableLoadingLayer;
using XLCHGameLoading = mjtable::TableLoadingLayer;

// The load entry's back button, its top-left corner 8 from the left edge and 10 below the top.
inline const mjtable::TableLoadingLayer::BackButton kLoadEntryBack{"xlch_game_back_btn.png", 8, 10};

} // namespace hall::sichuan
