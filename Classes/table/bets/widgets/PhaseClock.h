// The round clock of the wheel and dice tables: pictures over the middle of the table that say which phase runs,
// with the seconds in the clock font, counting down once a second. In the betting phase the last three seconds pulse
// and tick, the end rings, and a table may give a voice line that calls for bets a few seconds in. A tick past 0
// takes the clock away. The wheel shows one word picture above its count; the dice table a ground, a clock face
// with the count on it and a word beside it.
#pragma once

#include <eng/scene/Node.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace hall::bets {

// The phase a betting table's clock, banner and wait show.
enum class PhaseKind : int { None = 0, Betting = 1, Reveal = 2 };

class PhaseClock : public eng::Node {
public:
    static constexpr int kWarnFrom = 3;
    static constexpr float kPulseScale = 1.2f, kPulseUp = 0.05f, kPulseDown = 0.2f;
    static constexpr const char* kTickSound = "ttz_time_run";
    static constexpr const char* kEndSound = "ttz_time_out";
    static constexpr const char* kFont = "fonts/sgj_nz.fnt";
    enum Tag : int { kDigits = 1, kWords = 2, kFirstGround = 10 };

    struct Picture {
        std::string name;
        float x = 0;
    };
    struct Look {
        std::vector<Picture> grounds; // under everything, in this order
        // The word of the phase, by kind: betting, reveal, and any other.
        std::string bettingWords, revealWords, otherWords;
        float wordsX = 0;
        bool wordsOverDigits = false; // drawn after the digits, or before them
        float digitsX = 0;
        // Heights above the middle of the screen.
        float wordsLift = 0, digitsLift = 0;
    };
    // A voice line, the prefix and a number from 1 to `variants`, played in the betting phase when the count
    // reaches the cue second.
    struct Voice {
        std::string prefix;
        int variants = 0;
    };

    static eng::RefPtr<PhaseClock> create(Look look) {
        eng::RefPtr<PhaseClock> clock(new PhaseClock(std::move(look)), eng::adopt);
        return clock->init() ? clock : nullptr;
    }
    explicit PhaseClock(Look look) : look_(std::move(look)) {}
    bool init() override;

    // Clears what is shown and counts down from `count` in the phase `kind`.
    void showTime(PhaseKind kind, int count);
    // The second of the count at which the betting voice plays, if any (set before the count starts).
    void setVoiceCue(std::optional<int> second, Voice voice);
    // Stops every timer and action and forgets what is shown.
    void removeTime();

    bool showing() const { return getChildByTag(kDigits) != nullptr; }
    int count() const { return count_; }
    PhaseKind kind() const { return kind_; }
    eng::Node* digits() const { return getChildByTag(kDigits); }
    eng::Node* words() const { return getChildByTag(kWords); }

private:
    void tick();
    void addWords(float y);
    const std::string& wordsFor(PhaseKind kind) const;

    Look look_;
    eng::Size visible_;
    int count_ = 0;
    PhaseKind kind_ = PhaseKind::None;
    std::optional<int> cue_;
    Voice voice_;
};

} // namespace hall::bets
