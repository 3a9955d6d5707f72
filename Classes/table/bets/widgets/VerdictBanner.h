// The banners for a banker who pays or takes every area: "banker pays all" flashes in under a star burst and two
// sword strikes cross it, each with its chop, while it beats twice; "banker takes all" swells in under a burst that
// flattens away, with three twinkles on it. Each table gives its own moments and places.
#pragma once

#include <eng/scene/Node.h>

#include <cstdint>

namespace hall::bets {

// When and where the banners play, in seconds from their start.
struct VerdictTimes {
    float firstStrike, secondStrike; // the pays-all strikes
    float beatsAt;                   // the pays-all title's two beats
    float takesAllAt;                // the takes-all title and burst begin
    std::uint8_t takesAllFrom;       // the takes-all title's opacity before it swells
    float takesAllStay;              // how long it stays swelled
    float burstFadeIn;               // the takes-all burst fades in this long; 0: it shows at once
    float takesAllRise;              // the takes-all title above the screen's middle
    float takesAllShown;             // the takes-all banner is cleared after this
};

class VerdictBanner : public eng::Node {
public:
    enum class Tag : int { Title = 6, Strike = 8, SecondStrike = 9, Burst = 10, Twinkle = 11 };
    enum class Z : int { Title = 6, Burst = 8, Strike = 8, SecondStrike = 9, Twinkle = 1 };
    static constexpr const char* kPaysAll = "ttz_tstp_1.png";
    static constexpr const char* kTakesAll = "ttz_tstp_2.png";
    static constexpr const char* kPaysBurst = "ttz_tstp_star_2.png";
    static constexpr const char* kTakesBurst = "ttz_tstp_star_3.png";
    static constexpr const char* kTwinkle = "ttz_tstp_star_1.png";
    static constexpr const char* kStrike = "ttz_zjtp_right";
    static constexpr const char* kChop = "ttz_tstp_chop";
    static constexpr float kStrikeRotation = -10, kStrikeScale = 1.38f;

    using eng::Node::init;
    bool init(const VerdictTimes& times);

    void paysAll();
    void takesAll();
    void clear();
    const VerdictTimes& times() const { return times_; }

protected:
    // Plays a sound of the banners; by default straight to the hall's sounds.
    virtual void sound(const char* name);

private:
    void strike(bool second);
    void addTwinkles(eng::Node& title);
    eng::Vec2 middle() const { return {visible_.width / 2, visible_.height / 2}; }

    VerdictTimes times_{};
    eng::Size visible_;
};

} // namespace hall::bets
