// The wheel table's phase layers over the table: the clock of the betting and reveal phases, the banner that opens
// them (only for a player who sees the phase from its first second; its close makes the betting areas blink or sets
// the wheel running) and the wait for the next round.
#pragma once

#include "table/bets/widgets/PhaseBanner.h"
#include "table/bets/widgets/PhaseClock.h"
#include "table/bets/widgets/WaitTip.h"

namespace hall::wheel {

// A phase record's length and what is left of it, in seconds.
struct PhaseSeconds {
    int total = 0;
    int left = 0;
    // Whether the table sees the phase from its first second.
    bool fromStart() const { return total == left; }
};

class BenzTimeLayer : public bets::PhaseClock {
public:
    // The clock shows two seconds less than the server gives: the round's shows fill them.
    static constexpr int kShownLess = 2;
    static const Look kLook;

    static eng::RefPtr<BenzTimeLayer> create() { return eng::make<BenzTimeLayer>(); }
    BenzTimeLayer() : PhaseClock(kLook) {}

    void showXZTime(int secondsLeft) { showTime(bets::PhaseKind::Betting, secondsLeft - kShownLess); }
    void showKPTime(int secondsLeft) { showTime(bets::PhaseKind::Reveal, secondsLeft - kShownLess); }
};

class BenzTipLayer : public bets::PhaseBanner {
public:
    static const Shows kShows;

    static eng::RefPtr<BenzTipLayer> create() { return eng::make<BenzTipLayer>(); }
    BenzTipLayer() : PhaseBanner(kShows) {}

    void showXZTip(PhaseSeconds phase) {
        if (phase.fromStart()) showTip(bets::PhaseKind::Betting);
    }
    void showKPTip(PhaseSeconds phase) {
        if (phase.fromStart()) showTip(bets::PhaseKind::Reveal);
    }
};

using BenzWaitTipLayer = bets::WaitTip;

} // namespace hall::wheel
