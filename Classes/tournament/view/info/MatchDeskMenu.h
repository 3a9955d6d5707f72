// The corner menu of the tournament table: the two-player table's back button, which asks whether to leave for the
// lobby, and its store button, which opens the first-recharge offer or the in-table shop; no God-of-Wealth draw.
#pragma once

#include "mahjong/view/MJDeskMenu.h"

namespace hall::tournament {

class MatchDeskMenu : public mahjong::MJDeskMenu {
public:
    static eng::RefPtr<MatchDeskMenu> create() { return eng::make<MatchDeskMenu>(Buttons{.wealth = false}); }
};

} // namespace hall::tournament
