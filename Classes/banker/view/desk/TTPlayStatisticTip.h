// The banner for a banker who pays or takes every area at the banker table: the betting tables' verdict banners at
// the banker table's moments, each opening with a cheer or a groan as the round went for me.
#pragma once

#include "table/bets/widgets/VerdictBanner.h"

namespace hall::banker {

struct BankerTable;

class TTPlayStatisticTip : public bets::VerdictBanner {
public:
    static constexpr const char* kWinSound = "ttz_tstp_win";
    static constexpr const char* kLostSound = "ttz_tstp_lost";
    static constexpr bets::VerdictTimes kTimes{.firstStrike = 0.15f,
                                               .secondStrike = 0.4f,
                                               .beatsAt = 0.3f,
                                               .takesAllAt = 0,
                                               .takesAllFrom = 60,
                                               .takesAllStay = 1,
                                               .burstFadeIn = 0,
                                               .takesAllRise = 0,
                                               .takesAllShown = 1.5f};

    static eng::RefPtr<TTPlayStatisticTip> create(BankerTable& table) { return eng::make<TTPlayStatisticTip>(table); }
    using bets::VerdictBanner::init;
    bool init(BankerTable& table);

    void ZJTP_Tip();
    void ZJTS_Tip();

protected:
    void sound(const char* name) override;

private:
    BankerTable* table_ = nullptr;
};

} // namespace hall::banker
