// The rules of the mahjong tables' claim panel that need no picture: which buttons an offer's action mask gives
// (from a table of the game's claim kinds by priority), where the chooser's places stand for a number of
// candidates, and how a touch presses, releases and chooses a button or a choice.
#pragma once

#include <eng/base/Geometry.h>

#include <array>
#include <cstdint>
#include <span>

namespace hall::mjtable {

inline constexpr int kClaimButtons = 5; // pass and up to four claims
inline constexpr int kClaimChoices = 4; // the most candidates a chooser shows

// One kind of claim: the operation codes that share one button, highest priority first; 0 ends the list.
struct ClaimKind {
    std::array<std::uint32_t, 3> codes{};
};

// When the pass button comes first in the row.
enum class PassRule {
    Never,
    WithAnyBit,    // whenever the mask is not 0, even with nothing else to show
    WithAnyButton, // only before another button
};

// The buttons of a mask in the order they are added (the first stands rightmost).
struct ClaimPick {
    std::array<std::uint32_t, kClaimButtons> codes{};
    int count = 0;
    int claims = 0; // every offered bit of the kinds, a kind's lesser codes included
};

// For each kind in turn, the first of its codes the mask holds, as long as there are places.
ClaimPick pickClaimButtons(std::uint32_t mask, std::span<const ClaimKind> kinds, PassRule pass);

// The places of a chooser for one number of candidates: centres on the panel's middle line, the half width of each
// place's touch area, and the cancel button's x (none when negative).
struct ChooserPlaces {
    int count = 0;
    std::array<float, kClaimChoices> centres{};
    float halfWidth = 0;
    float cancelX = -1;
    bool hasCancel() const { return cancelX >= 0; }
};

// The layout for n candidates: the one with the most places not above n (so more candidates than places show
// only as many as there are places); null when n is below the smallest layout. `layouts` is in rising count.
const ChooserPlaces* chooserPlacesFor(int n, std::span<const ChooserPlaces> layouts);

// What a touch does on the panel. A press and a choice name the button or the choice by index.
struct ClaimTouchEvent {
    enum class Kind { None, PressButton, ReleaseButton, ChooseButton, PressChoice, ReleaseChoice, ChooseChoice };
    Kind kind = Kind::None;
    int index = -1;
    bool operator==(const ClaimTouchEvent&) const = default;
};

// The touch areas of the panel and what is pressed: a touch is taken only while the panel is active and only when
// it begins in the area of a shown button (while the chooser is open, of a choice); moving out of the pressed area
// releases it, and lifting inside it chooses. Hidden buttons take no touch.
class ClaimTouch {
public:
    void reset();
    void setActive(bool on) { active_ = on; }
    bool active() const { return active_; }

    // The index of the new button, or -1 when the row is full.
    int addButton(const eng::Rect& area);
    void setButtonsShown(bool shown) { shown_ = shown; }
    bool buttonsShown() const { return shown_; }
    int buttonCount() const { return buttons_; }
    eng::Rect buttonArea(int i) const { return i >= 0 && i < buttons_ ? buttonAreas_[i] : eng::Rect(); }

    // Opens the chooser with at most kClaimChoices areas; the buttons hide while it is open.
    void openChoices(std::span<const eng::Rect> areas);
    // Closes it; the buttons show again.
    void closeChoices();
    bool choosing() const { return choosing_; }
    int choiceCount() const { return choices_; }
    eng::Rect choiceArea(int j) const { return j >= 0 && j < choices_ ? choiceAreas_[j] : eng::Rect(); }

    int pressedButton() const { return pressedButton_; }
    int pressedChoice() const { return pressedChoice_; }

    ClaimTouchEvent began(eng::Vec2 at);
    ClaimTouchEvent moved(eng::Vec2 at);
    ClaimTouchEvent ended(eng::Vec2 at);

private:
    int buttonAt(eng::Vec2 at) const;
    int choiceAt(eng::Vec2 at) const;

    bool active_ = false;
    bool shown_ = true;
    bool choosing_ = false;
    int buttons_ = 0;
    int choices_ = 0;
    int pressedButton_ = -1;
    int pressedChoice_ = -1;
    std::array<eng::Rect, kClaimButtons> buttonAreas_{};
    std::array<eng::Rect, kClaimChoices> choiceAreas_{};
};

} // namespace hall::mjtable
