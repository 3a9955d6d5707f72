// The banner that opens a phase of a wheel or dice round: the betting tables' banner with the words and sound of the
// phase, which tells the table the phase's own news when it closes (the betting areas blink, the wheel runs, the
// clock starts). The phase stays known after the banner has gone.
#pragma once

#include <functional>

#include "table/bets/widgets/BettingBanner.h"
#include "table/bets/widgets/PhaseClock.h"

namespace hall::bets {

// The phase banner of the wheel and dice tables: words in over half a second with the sound at once, held 1.8 s,
// the strip shrinking away after 0.2 s while the words fly out; the table hears as the close starts, or once the
// strip has gone.
BannerShow phaseBannerShow(const char* words, const char* sound, bool toldAfterStrip);

class PhaseBanner : public BettingBanner {
public:
    struct Shows {
        BannerShow betting, reveal;
    };
    // Told at the close of the banner of a phase.
    using Closed = std::function<void(PhaseKind kind)>;

    static eng::RefPtr<PhaseBanner> create(const Shows& shows) {
        eng::RefPtr<PhaseBanner> banner(new PhaseBanner(shows), eng::adopt);
        return banner->init() ? banner : nullptr;
    }
    explicit PhaseBanner(const Shows& shows) : shows_(shows) {}

    void setClosed(Closed closed) { closed_ = std::move(closed); }
    // Clears what is shown and plays the banner of the phase (any other kind shows nothing).
    void showTip(PhaseKind kind);
    void removeTip() { clear(); }
    PhaseKind kind() const { return kind_; }

private:
    Shows shows_;
    Closed closed_;
    PhaseKind kind_ = PhaseKind::None;
};

} // namespace hall::bets
