// The banners that open and close a phase of a betting round over the middle of the table: a strip of two mirrored
// halves opens from a thin line, the words fly in from the left edge, sounds play on their cues, and after a while
// the strip closes (shrinking back to a line, or fading) while the words fly out to the right; the table hears of the
// close. Each game's banners are the same show with their own words, cues and timings.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "table/info/PlayTip.h"

namespace hall::bets {

struct BannerShow {
    struct Cue {
        float at; // seconds from the start
        std::string sound;
    };
    enum class StripOut { Shrink, Fade };

    std::string words;
    std::uint8_t wordsOpacity = 255; // as they come in; they fade to full on the way
    float wordsIn = 0.5f;
    bool wordsInEased = false; // an ease-out of rate 2
    std::vector<Cue> cues;
    float hold = 1.8f; // from the start to the close
    float stripWait = 0.2f;
    StripOut stripOut = StripOut::Shrink;
    float stripOutTime = 0.2f;
    float wordsOut = 0.3f;
    bool wordsOutEased = true; // an ease-in of rate 2
    // When the table hears: as the banner starts to close, or once the strip has gone.
    bool toldAfterStrip = false;
};

class BettingBanner : public table::PlayTip {
public:
    static constexpr const char* kStripHalf = "game_com_tip_bg.png";
    static constexpr float kStripWidth = 800, kStripHeight = 125;
    static constexpr float kStripOpenScale = 0.2f, kStripOpen = 0.2f;

    static eng::RefPtr<BettingBanner> create() { return eng::make<BettingBanner>(); }

    // Clears what is shown and plays the banner; `closed` runs at the banner's close.
    void show(const BannerShow& banner, std::function<void()> closed = nullptr);
    bool showing() const { return getChildByTag(Tag::Strip) != nullptr; }

private:
    void addStrip();
    void close(const BannerShow& banner, const std::function<void()>& closed);
};

} // namespace hall::bets
