// The wheel's clock and banners: their pictures, sounds and timings.
#include "wheel/view/desk/BenzPhaseLayers.h"

namespace hall::wheel {

const bets::PhaseClock::Look BenzTimeLayer::kLook{
    .grounds = {},
    .bettingWords = "sgj_nz_sj_1.png",
    .revealWords = "sgj_nz_sj_2.png",
    .otherWords = "sgj_nz_sj_1.png",
    .wordsX = 453,
    .wordsOverDigits = false,
    .digitsX = 453,
    .wordsLift = 138,
    .digitsLift = 116,
};

const bets::PhaseBanner::Shows BenzTipLayer::kShows{
    // The areas blink and the wheel runs as the banner starts to close.
    .betting = bets::phaseBannerShow("ttz_ts_01.png", "ttz_xz_tip_2", false),
    .reveal = bets::phaseBannerShow("ttz_ts_02.png", "ttz_xz_tip_3", false),
};

} // namespace hall::wheel
