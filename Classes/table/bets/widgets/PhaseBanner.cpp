// The phase banner's choice of show and its news at the close.
#include "table/bets/widgets/PhaseBanner.h"

namespace hall::bets {

// Fills in the timings the phase banners share, and plays the banner of the betting or reveal
// phase, reporting its close with the phase it was opened for.
BannerShow phaseBannerShow(const char* words, const char* sound, bool toldAfterStrip) {
    return {
        .words = words,
        .wordsIn = 0.5f,
        .wordsInEased = false,
        .cues = {{0, sound}},
        .hold = 1.8f,
        .stripWait = 0.2f,
        .stripOut = BannerShow::StripOut::Shrink,
        .stripOutTime = 0.2f,
        .wordsOut = 0.3f,
        .wordsOutEased = true,
        .toldAfterStrip = toldAfterStrip,
    };
}

void PhaseBanner::showTip(PhaseKind kind) {
    // Clearing and storing the kind come before the check, so a phase without a banner still
    // removes the old one and is remembered.
    clear();
    kind_ = kind;
    if (kind != PhaseKind::Betting && kind != PhaseKind::Reveal) return;
    // The phase is captured by value, so the close reports this banner's phase and not whatever
    // kind_ holds by then; closed_ is read only at the close.
    show(kind == PhaseKind::Betting ? shows_.betting : shows_.reveal, [this, kind] {
        if (closed_) closed_(kind);
    });
}

} // namespace hall::bets
