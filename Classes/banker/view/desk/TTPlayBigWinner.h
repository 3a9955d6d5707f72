// The round's biggest winner at the banker table: the betting tables' big-winner panel, shown for the winner the
// opened round names.
#pragma once

#include "table/bets/widgets/BigWinnerPanel.h"

namespace hall::banker {

struct BankerTable;

class TTPlayBigWinner : public bets::BigWinnerPanel {
public:
    static eng::RefPtr<TTPlayBigWinner> create(BankerTable& table) { return eng::make<TTPlayBigWinner>(table); }
    using bets::BigWinnerPanel::display;
    using bets::BigWinnerPanel::init;
    bool init(BankerTable& table);

    // The opened round's biggest winner.
    void display();

private:
    BankerTable* table_ = nullptr;
};

} // namespace hall::banker
