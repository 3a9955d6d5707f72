// The claim panel's pure rules: the buttons of a mask, the chooser's places and the touch areas.
#include "table/mahjong/view/ClaimRules.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace hall::mjtable {

// Turns an offer's mask into a row of buttons, picks the chooser layout for a number of
// candidates, and follows one touch over the resulting areas. The two free functions keep no
// state, while ClaimTouch holds the areas and the pressed index. A touch runs through began, moved
// and ended: began stores the pressed index, and the other two clear it when they report a release
// or a choice. openChoices and closeChoices switch which set of areas answers.
ClaimPick pickClaimButtons(std::uint32_t mask, std::span<const ClaimKind> kinds, PassRule pass) {
    ClaimPick pick;
    std::array<std::uint32_t, kClaimButtons> shown{};
    int claims = 0;
    int count = 0;
    const int room = pass == PassRule::Never ? kClaimButtons : kClaimButtons - 1; // a place for pass
    for (const ClaimKind& kind : kinds) {
        bool placed = false;
        for (std::uint32_t code : kind.codes) {
            if (code == 0) break;
            if ((mask & code) == 0) continue;
            // Counted even when no button is added: a kind {4, 2} under mask 6 adds 2 claims but
            // shows button 4 alone.
            claims += std::popcount(mask & code);
            if (!placed && count < room) {
                shown[static_cast<std::size_t>(count++)] = code;
                placed = true;
            }
        }
    }
    // A mask with bits outside the kinds leaves count at 0: WithAnyBit then gives a lone pass,
    // WithAnyButton an empty row.
    const bool withPass = (pass == PassRule::WithAnyBit && mask != 0) || (pass == PassRule::WithAnyButton && count > 0);
    // Code 0 stands for pass; `room` kept one place free, so pass and four claims just fit.
    if (withPass) pick.codes[static_cast<std::size_t>(pick.count++)] = 0;
    for (int i = 0; i < count; ++i)
        pick.codes[static_cast<std::size_t>(pick.count++)] = shown[static_cast<std::size_t>(i)];
    pick.claims = claims;
    return pick;
}

const ChooserPlaces* chooserPlacesFor(int n, std::span<const ChooserPlaces> layouts) {
    const ChooserPlaces* best = nullptr;
    // With layouts of 2, 3 and 4 places, n = 7 is cut to 4 and ends on the last; n = 1 matches
    // none.
    for (const ChooserPlaces& layout : layouts)
        if (layout.count >= 2 && layout.count <= std::min(n, kClaimChoices)) best = &layout;
    return best;
}

void ClaimTouch::reset() { *this = ClaimTouch(); }

int ClaimTouch::addButton(const eng::Rect& area) {
    if (buttons_ >= kClaimButtons) return -1;
    buttonAreas_[static_cast<std::size_t>(buttons_)] = area;
    return buttons_++;
}

void ClaimTouch::openChoices(std::span<const eng::Rect> areas) {
    choices_ = static_cast<int>(std::min<std::size_t>(areas.size(), kClaimChoices));
    std::copy_n(areas.begin(), choices_, choiceAreas_.begin());
    choosing_ = true;
    shown_ = false;
    // A press still held on a button is forgotten here, so lifting that finger chooses nothing.
    pressedButton_ = pressedChoice_ = -1;
}

void ClaimTouch::closeChoices() {
    choices_ = 0;
    choiceAreas_ = {};
    choosing_ = false;
    shown_ = true;
    pressedChoice_ = -1;
}

int ClaimTouch::buttonAt(eng::Vec2 at) const {
    if (!shown_) return -1;
    for (int i = 0; i < buttons_; ++i)
        if (buttonAreas_[static_cast<std::size_t>(i)].contains(at)) return i;
    return -1;
}

int ClaimTouch::choiceAt(eng::Vec2 at) const {
    for (int j = 0; j < choices_; ++j)
        if (choiceAreas_[static_cast<std::size_t>(j)].contains(at)) return j;
    return -1;
}

ClaimTouchEvent ClaimTouch::began(eng::Vec2 at) {
    using Kind = ClaimTouchEvent::Kind;
    if (!active_) return {};
    if (choosing_) {
        pressedChoice_ = choiceAt(at);
        return pressedChoice_ < 0 ? ClaimTouchEvent{} : ClaimTouchEvent{Kind::PressChoice, pressedChoice_};
    }
    pressedButton_ = buttonAt(at);
    return pressedButton_ < 0 ? ClaimTouchEvent{} : ClaimTouchEvent{Kind::PressButton, pressedButton_};
}

ClaimTouchEvent ClaimTouch::moved(eng::Vec2 at) {
    using Kind = ClaimTouchEvent::Kind;
    if (choosing_ && pressedChoice_ >= 0 && !choiceArea(pressedChoice_).contains(at))
        return {Kind::ReleaseChoice, std::exchange(pressedChoice_, -1)};
    if (!choosing_ && pressedButton_ >= 0 && !buttonArea(pressedButton_).contains(at))
        return {Kind::ReleaseButton, std::exchange(pressedButton_, -1)};
    return {};
}

ClaimTouchEvent ClaimTouch::ended(eng::Vec2 at) {
    using Kind = ClaimTouchEvent::Kind;
    if (choosing_ && pressedChoice_ >= 0) {
        const int j = std::exchange(pressedChoice_, -1);
        return {choiceArea(j).contains(at) ? Kind::ChooseChoice : Kind::ReleaseChoice, j};
    }
    if (!choosing_ && pressedButton_ >= 0) {
        const int i = std::exchange(pressedButton_, -1);
        // Buttons hidden since the press turn a lift inside the area into a release.
        return {buttonArea(i).contains(at) && shown_ ? Kind::ChooseButton : Kind::ReleaseButton, i};
    }
    return {};
}

} // namespace hall::mjtable
