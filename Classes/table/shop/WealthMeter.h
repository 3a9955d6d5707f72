// The God-of-Wealth meter beside a table's draw button: how far I am towards the next draw at this room's level, in
// percent on a small plate, or the full state with the draw button glowing and three stars twinkling round it; and
// the particle bursts that celebrate a hand added to the meter. Each table gives its layout as data (where the
// meter, its stars and its bursts stand, how large the stars pulse) and three links: the progress, the draw button's
// picture, and whether the effects may play at all.
#pragma once

#include <eng/scene/Node.h>
#include <eng/sprite/Sprite.h>
#include <eng/ui/MenuItem.h>

#include <array>
#include <functional>
#include <optional>
#include <string>

namespace hall::table {

// Where a table puts its meter, with the visible size given.
struct WealthMeterLook {
    eng::Vec2 counter;                 // the percentage, its plate and the full picture
    std::array<eng::Vec2, 3> stars;    // the three stars round the button
    float pieceScale = 1;              // of every piece and star at rest
    float starFrom = 0.8f, starTo = 1; // a star's pulse grows from, and to
    eng::Vec2 firstBurst;              // the add effect's first shower
    eng::Vec2 counterBurst;            // its bursts at the meter
    const char* counterBurstFile = ""; // the first of them
};

class WealthMeter : public eng::Node {
public:
    enum class Tag : int { Percent = 1000, Plate = 1001, Full = 1002, FirstStar = 1003 };
    enum class Z : int { Stars = 1, Counter = 5, Particles = 5 };
    static constexpr int kStarCount = 3;
    static constexpr int kFullPercent = 100;
    static constexpr float kStarDelays[kStarCount] = {0, 0.12f, 0.2f};
    static constexpr int kAddTwinkles[kStarCount] = {3, 2, 2};
    static constexpr float kAddFadeOut[kStarCount] = {0.2f, 0.3f, 0.3f};
    static constexpr float kFadeIn = 0.05f, kGrow = 0.1f, kFadeOut = 0.3f, kShrink = 0.05f;
    static constexpr float kBurstStep = 0.2f;
    static constexpr int kAddGlows = 3;
    inline static const char* const kPlate = "game_bt_cs5.png";
    inline static const char* const kFull = "game_bt_cs6.png";
    inline static const char* const kStar = "game_status_lanxing1.png";
    inline static const char* const kPercentFont = "lobFont/game_bt_cs2.png";
    static constexpr int kPercentCellWidth = 14, kPercentCellHeight = 13;
    inline static const char* const kGlow = "gameAddCSNumAction";
    inline static const char* const kSound = "lob_cq_015";
    inline static const char* const kBurstFirst = "action/BCSAction/game_op_addgold03.plist";
    inline static const char* const kBurstCounterTwo = "action/BCSAction/game_op_addgold02.plist";
    inline static const char* const kBurstCoins = "action/BCSAction/shouqianpeng.plist";

    // The meter's progress in percent; none while it must not move (before the table's login finished).
    using Progress = std::function<std::optional<int>()>;
    struct Links {
        Progress progress;
        std::function<eng::Sprite*()> button; // the draw button's picture, or null
        std::function<bool()> effectsAllowed; // false: the meter neither redraws nor plays (none: always)
    };

    void setLinks(Links links) { links_ = std::move(links); }
    bool getisAddCSnum() const { return adding_; }
    void setisAddCSnum(bool adding) { adding_ = adding; }

    // Shows or hides the percentage and its plate (whether the room takes part).
    void changePressState(bool on);
    // The percentage from the progress, or the full state above 99.
    void updateBCSPress();
    void updateAddCSInfo() { updateBCSPress(); }
    // A hand of mine was added to the meter.
    void addCSDAction();

    // The percentage as the meter's font writes it: the digits and ':' (the font's cell after '9').
    static std::string percentText(int percent);
    // A desk menu's draw button: enabled while on, shown while on and outside the restricted display mode.
    static void changeCSBtnState(eng::MenuItem* button, bool on);
    // The draw button's normal picture, which the meter makes glow; null without one.
    static eng::Sprite* buttonPicture(eng::MenuItem* button);

protected:
    // Builds the pieces, hidden, at the look's places.
    bool initMeter(const WealthMeterLook& look);

private:
    void addCSFullAction();
    void stopStars();
    void twinkle(int star, float delay, int times, float fadeOut);
    void burst(const char* file, eng::Vec2 at);
    void glowButton(int times);
    eng::Sprite* wealthSprite() const { return links_.button ? links_.button() : nullptr; }
    bool allowed() const { return !links_.effectsAllowed || links_.effectsAllowed(); }

    WealthMeterLook look_;
    Links links_;
    bool adding_ = false;
};

} // namespace hall::table
