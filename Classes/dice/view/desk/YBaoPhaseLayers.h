// The dice table's phase layers, the wheel's with the dice table's looks: the clock (a ground, the clock face with
// the count and the phase's word, and a voice that calls for bets a few seconds into the betting), the banner that
// opens each phase and starts its clock once it has gone, and the wait for the next round.
#pragma once

#include "table/bets/widgets/PhaseBanner.h"
#include "table/bets/widgets/PhaseClock.h"
#include "table/bets/widgets/WaitTip.h"

namespace hall::dice {

class YBaoTimeLayer : public bets::PhaseClock {
public:
    static const Look kLook;
    static const Voice kBetVoice;
    // The voice falls 2 to 4 seconds into the betting count.
    static constexpr int kCueAfter = 2, kCueSpread = 2;

    static eng::RefPtr<YBaoTimeLayer> create() { return eng::make<YBaoTimeLayer>(); }
    YBaoTimeLayer() : PhaseClock(kLook) {}

    void showXZTime(int seconds);
    void showKPTime(int seconds) { showTime(bets::PhaseKind::Reveal, seconds); }
};

class YBaoTipLayer : public bets::PhaseBanner {
public:
    static const Shows kShows;

    static eng::RefPtr<YBaoTipLayer> create() { return eng::make<YBaoTipLayer>(); }
    YBaoTipLayer() : PhaseBanner(kShows) {}

    void showXZTip() { showTip(bets::PhaseKind::Betting); }
    void showKPTip() { showTip(bets::PhaseKind::Reveal); }
};

using YBaoWaitTipLayer = bets::WaitTip;

} // namespace hall::dice
