// The dice table's clock and banners: their pictures, voices and timings.
#include "dice/view/desk/YBaoPhaseLayers.h"

#include "table/bets/widgets/TableRandom.h"

namespace hall::dice {

namespace {
constexpr float kGroundX = 266, kFaceX = 200, kLift = 133;
}

const bets::PhaseClock::Look YBaoTimeLayer::kLook{
    .grounds = {{"yb_nz_dk.png", kGroundX}, {"ttz_clock.png", kFaceX}},
    .bettingWords = "yb_nz_qxz.png",
    .revealWords = "yb_nz_qdd.png",
    .otherWords = "sgj_nz_sj_1.png",
    .wordsX = kGroundX,
    .wordsOverDigits = true,
    .digitsX = kFaceX,
    .wordsLift = kLift,
    .digitsLift = kLift,
};

const bets::PhaseClock::Voice YBaoTimeLayer::kBetVoice{.prefix = "ybao/xz", .variants = 7};

void YBaoTimeLayer::showXZTime(int seconds) {
    setVoiceCue(seconds - bets::tableRandomBetween(0, kCueSpread) - kCueAfter, kBetVoice);
    showTime(bets::PhaseKind::Betting, seconds);
}

const bets::PhaseBanner::Shows YBaoTipLayer::kShows{
    // The clock starts once the strip has gone.
    .betting = bets::phaseBannerShow("ttz_ts_01.png", "ybao/xzTip", true),
    .reveal = bets::phaseBannerShow("ttz_ts_02.png", "ybao/kpTip", true),
};

} // namespace hall::dice
