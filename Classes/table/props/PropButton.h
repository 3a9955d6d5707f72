// One button of a table's props bar: the prop's icon on its plate, the count of cards I own in a badge (an empty
// mark at 0), a grey cover while it may not be pressed, the pressed look, the pop when it appears, the icon's jump
// after a use and the cool-down that holds it grey for some seconds.
#pragma once

#include <eng/sprite/Sprite.h>

#include <string>

#include "table/props/PropRules.h"

namespace hall::table {

// The pictures and places of a bar's buttons; each table names its own.
struct PropButtonLook {
    const char* plate = "";      // the button's own frame
    const char* iconFormat = ""; // "%d" takes the prop id
    float iconBottom = 13;       // the icon stands on this height, centred across
    bool iconCentred = false;    // the icon's centre at the plate's centre instead
    float iconScale = 1;         // the icon's resting scale; its jump after a use is in proportion
    // With a grey icon of its own ("%d" the prop id) the button greys by changing the icon, not by a cover.
    const char* greyIconFormat = nullptr;
    const char* badge = ""; // under the owned count, its anchor point at badgeAt
    const char* empty = ""; // instead of the badge at a count of 0, placed as the badge
    eng::Vec2 badgeAt{44, 3};
    eng::Vec2 badgeAnchor{0, 0};
    const char* cover = ""; // the grey cover, bottom-left at (0, 0)
    const char* digits = "";
    int digitWidth = 10, digitHeight = 10;
    float digitScale = 1;
};

class PropButton : public eng::Sprite {
public:
    enum Tag : int { kIcon = 6, kBadge = 8, kCount = 10, kEmpty = 12, kCover = 15 };
    enum Z : int { kIconZ = 6, kBadgeZ = 8, kCoverZ = 10 };
    static constexpr int kMaxShown = 99;
    static constexpr float kPressedScale = 1.2f, kPressSeconds = 0.15f, kReleaseSeconds = 0.2f;
    inline static const std::string kCooldownTimer = "prop_cooldown";

    static eng::RefPtr<PropButton> create(const PropButtonLook& look) { return eng::make<PropButton>(look); }
    using eng::Sprite::init;
    bool init(const PropButtonLook& look);

    void setInfo(int propId);
    void setNum(int count);
    void setGrey(bool grey);
    void setCanTouch(bool can);
    bool isCanTounch() const { return canTouch_; }
    void setPressMode(bool pressed, bool animated);
    void setDisplay(bool shown);
    void usedEffect();
    // Holds the button for `seconds` (none at 0 or fewer); it greys while held and un-greys when the hold ends and
    // it may be pressed.
    void setTounchSpace(int seconds);
    bool isInTouchSpace() const { return cooldown_.active(); }
    int getSpaceSecondsLeft() const { return cooldown_.secondsLeft(); }
    void clearTimeCheck();
    void clear();

private:
    void tick();
    std::string iconFrame(const char* format) const;

    PropButtonLook look_;
    int propId_ = 0;
    bool canTouch_ = false;
    PropCooldown cooldown_;
};

} // namespace hall::table
