// The banners that open and close the banker table's betting: "start betting" sweeps in with its two calls and, as
// it leaves, lights the areas for bets; "stop betting" sweeps in with its gong and fades.
#pragma once

#include "table/bets/widgets/BettingBanner.h"

namespace hall::banker {

struct BankerTable;

class TTPlayStatusTip : public bets::BettingBanner {
public:
    static const bets::BannerShow kStartShow;
    static const bets::BannerShow kStopShow;

    static eng::RefPtr<TTPlayStatusTip> create(BankerTable& table) { return eng::make<TTPlayStatusTip>(table); }
    using bets::BettingBanner::init;
    bool init(BankerTable& table);

    void xzStartTip();
    void xzStopTip();

private:
    BankerTable* table_ = nullptr;
};

} // namespace hall::banker
