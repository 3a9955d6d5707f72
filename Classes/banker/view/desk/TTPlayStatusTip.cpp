// The betting banners' looks and timings.
#include "banker/view/desk/TTPlayStatusTip.h"

#include "banker/view/BankerTable.h"
#include "banker/view/bets/TTPlayXZRectMange.h"

namespace hall::banker {

const bets::BannerShow TTPlayStatusTip::kStartShow{
    .words = "ttz_ts_01.png",
    .wordsOpacity = 80,
    .wordsIn = 0.3f,
    .wordsInEased = true,
    .cues = {{0, "ttz_xz_tip"}, {0.5f, "ttz_xz_tip_2"}},
    .hold = 1.7f, // the second call, and 1.2 s after it
    .stripWait = 0.2f,
    .stripOut = bets::BannerShow::StripOut::Shrink,
    .stripOutTime = 0.2f,
    .wordsOut = 0.3f,
    .wordsOutEased = true,
};

// No opacity is given for the words, so the default of BannerShow applies, unlike in the start
// banner, which sets 80.
const bets::BannerShow TTPlayStatusTip::kStopShow{
    .words = "ttz_ts_02.png",
    .wordsIn = 0.5f,
    .cues = {{0, "ttz_xz_tip_3"}},
    .hold = 1.8f,
    .stripWait = 0.4f,
    .stripOut = bets::BannerShow::StripOut::Fade,
    .stripOutTime = 0.2f,
    .wordsOut = 0.5f,
    .wordsOutEased = false,
};

bool TTPlayStatusTip::init(BankerTable& table) {
    if (!BettingBanner::init()) return false;
    table_ = &table;
    return true;
}

void TTPlayStatusTip::xzStartTip() {
    // The areas are lit by the callback handed to the banner, not by this call. Whether the areas
    // exist is checked when the callback runs, as they may have changed since the banner began.
    show(kStartShow, [this] {
        if (table_->areas) table_->areas->gameXZStartTip();
    });
}

// Needs no callback, because nothing on the table waits for this banner to end.
void TTPlayStatusTip::xzStopTip() { show(kStopShow); }

} // namespace hall::banker
