// The claim panel's pure rules: the buttons a mask gives under each table's kinds and pass rule, the chooser's
// places for each number of candidates, and the touch areas' presses, releases and choices.
#include <gtest/gtest.h>

#include <vector>

#include "table/mahjong/view/ClaimRules.h"

namespace hall::mjtable {
namespace {

// Only the first count entries belong to the pick, so whatever lies past them stays out of the
// comparison.
std::vector<std::uint32_t> codes(const ClaimPick& pick) {
    return {pick.codes.begin(), pick.codes.begin() + pick.count};
}

// Four-seat kinds: win (self-drawn over a discard's over a robbed kong), kong (added over direct over concealed), peng.
constexpr ClaimKind kWin{{128, 64, 256}}, kKong{{4, 8, 16}}, kPeng{{2}};
// The order of the kinds is the order of the buttons after pass, whatever the values of the bits:
// a full mask gives 128, 4, 2.
constexpr ClaimKind kFourSeat[] = {kWin, kKong, kPeng};
// Two-seat kinds: ting, gang, peng, then the first chi variant.
constexpr ClaimKind kTwoSeat[] = {{{32}}, {{16}}, {{8}}, {{1, 2, 4}}};

TEST(ClaimRules, AMaskGivesOneButtonPerKindByPriorityWithPassByTheTablesRule) {
    struct Case {
        const char* name;
        std::uint32_t mask;
        std::span<const ClaimKind> kinds;
        // WithAnyButton adds pass only if some kind found a button, WithAnyBit as soon as the mask
        // is not zero, Never not at all. So 32 gives nothing at four seats, while 0x200 gives a
        // lone pass at two.
        PassRule pass;
        // Code 0 is the pass button and stands first when there is one.
        std::vector<std::uint32_t> codes;
        // Counts the offered bits that some kind knows, not the buttons: 0x1C0 is 64, 128 and 256,
        // so three claims behind one win button. Pass and unknown bits do not count.
        int claims;
    };
    const Case cases[] = {
        {"all three wins: the self-drawn one", 0x1C0, kFourSeat, PassRule::WithAnyButton, {0, 128}, 3},
        {"a discard's win over a robbed kong", 64 | 256, kFourSeat, PassRule::WithAnyButton, {0, 64}, 2},
        {"all three kongs: the added one", 0x1C, kFourSeat, PassRule::WithAnyButton, {0, 4}, 3},
        {"direct over concealed", 8 | 16, kFourSeat, PassRule::WithAnyButton, {0, 8}, 2},
        {"win and peng", 64 | 2, kFourSeat, PassRule::WithAnyButton, {0, 64, 2}, 2},
        {"every kind", 0x1DE, kFourSeat, PassRule::WithAnyButton, {0, 128, 4, 2}, 7},
        {"a bit no kind shows: nothing", 32, kFourSeat, PassRule::WithAnyButton, {}, 0},
        {"after a win, no pass", 16, kFourSeat, PassRule::Never, {16}, 1},
        {"nothing offered", 0, kFourSeat, PassRule::WithAnyButton, {}, 0},
        {"two seats: chi and peng", 8 | 1, kTwoSeat, PassRule::WithAnyBit, {0, 8, 1}, 2},
        {"two seats: three chis share a button", 1 | 2 | 4, kTwoSeat, PassRule::WithAnyBit, {0, 1}, 3},
        {"two seats: an unknown bit still offers pass", 0x200, kTwoSeat, PassRule::WithAnyBit, {0}, 0},
        {"two seats: everything fits in five", 32 | 16 | 8 | 4, kTwoSeat, PassRule::WithAnyBit, {0, 32, 16, 8, 4}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ClaimPick pick = pickClaimButtons(c.mask, c.kinds, c.pass);
        EXPECT_EQ(codes(pick), c.codes);
        EXPECT_EQ(pick.claims, c.claims);
    }
}

TEST(ClaimRules, FiveKindsWithoutPassFillTheRowAndASixthFindsNoPlace) {
    // Six kinds of one bit each, and 63 sets all six bits.
    constexpr ClaimKind kOne[] = {{{1}}, {{2}}, {{4}}, {{8}}, {{16}}, {{32}}};
    EXPECT_EQ(codes(pickClaimButtons(63, kOne, PassRule::Never)), (std::vector<std::uint32_t>{1, 2, 4, 8, 16}));
    // Pass takes one of the five places, so the kinds 16 and 32 both drop out, not just 32.
    EXPECT_EQ(codes(pickClaimButtons(63, kOne, PassRule::WithAnyButton)), (std::vector<std::uint32_t>{0, 1, 2, 4, 8}));
}

constexpr ChooserPlaces kTwoSeatPlaces[] = {
    {.count = 2, .centres = {170, 410}, .halfWidth = 50},
    {.count = 3, .centres = {90, 290, 490}, .halfWidth = 50},
};
// The centres lie two half widths apart, so neighbouring places meet without a gap: 205 + 90 and
// 385 - 90 are both 295, and with four places the step is 170 for a half width of 85. The cancel
// position lies beyond the last place's right edge.
constexpr ChooserPlaces kFourSeatPlaces[] = {
    {.count = 2, .centres = {205, 385}, .halfWidth = 90, .cancelX = 510},
    {.count = 3, .centres = {115, 295, 475}, .halfWidth = 90, .cancelX = 595},
    {.count = 4, .centres = {-25, 145, 315, 485}, .halfWidth = 85, .cancelX = 600},
};

TEST(ClaimRules, TheChooserTakesTheLayoutOfItsCountAndNeverMorePlacesThanItHas) {
    struct Case {
        // Below the smallest layout there is no chooser; above the largest the largest is used, so
        // 4 candidates under the two-seat layouts get 3 places.
        int n;
        std::span<const ChooserPlaces> layouts;
        int places; // 0: no chooser
    };
    const Case cases[] = {
        {0, kTwoSeatPlaces, 0},  {1, kTwoSeatPlaces, 0},  {2, kTwoSeatPlaces, 2},  {3, kTwoSeatPlaces, 3},
        {4, kTwoSeatPlaces, 3},  {9, kTwoSeatPlaces, 3},  {1, kFourSeatPlaces, 0}, {2, kFourSeatPlaces, 2},
        {3, kFourSeatPlaces, 3}, {4, kFourSeatPlaces, 4}, {7, kFourSeatPlaces, 4}, {-3, kFourSeatPlaces, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        const ChooserPlaces* places = chooserPlacesFor(c.n, c.layouts);
        EXPECT_EQ(places ? places->count : 0, c.places);
    }
    // A layout that claims more places than a chooser has is never picked.
    constexpr ChooserPlaces kTooMany[] = {{.count = 2}, {.count = 5}};
    // Five candidates would match the second layout exactly, but its count is over the limit, so
    // the search falls back to the layout of two.
    EXPECT_EQ(chooserPlacesFor(5, kTooMany)->count, 2);
}

using Kind = ClaimTouchEvent::Kind;

// Two buttons side by side, 100 wide and 110 high, the panel active.
ClaimTouch twoButtons() {
    // Buttons are numbered in the order they are added, not by position: 0 is the right one, from
    // x 400 to 500, and 1 the left one, from 300 to 400.
    ClaimTouch touch;
    touch.addButton({400, 0, 100, 110});
    touch.addButton({300, 0, 100, 110});
    touch.setActive(true);
    return touch;
}

TEST(ClaimTouch, APressSlidOffReleasesAndALiftInsideChooses) {
    ClaimTouch touch = twoButtons();
    EXPECT_EQ(touch.began({350, 50}), (ClaimTouchEvent{Kind::PressButton, 1}));
    // A move that stays inside the pressed button changes nothing and gives the empty event.
    EXPECT_EQ(touch.moved({360, 60}), ClaimTouchEvent{});
    // At y 250 the touch is above the button's height of 110, which ends the press.
    EXPECT_EQ(touch.moved({350, 250}), (ClaimTouchEvent{Kind::ReleaseButton, 1}));
    EXPECT_EQ(touch.ended({350, 50}), ClaimTouchEvent{}); // released: coming back and lifting does nothing
    EXPECT_EQ(touch.began({450, 50}), (ClaimTouchEvent{Kind::PressButton, 0}));
    // The lift need not be at the point of the press; the same button is enough.
    EXPECT_EQ(touch.ended({450, 60}), (ClaimTouchEvent{Kind::ChooseButton, 0}));
    EXPECT_EQ(touch.pressedButton(), -1);
    // Lifting outside the pressed button without a move releases it.
    touch.began({450, 50});
    EXPECT_EQ(touch.ended({100, 50}), (ClaimTouchEvent{Kind::ReleaseButton, 0}));
}

TEST(ClaimTouch, NothingIsTakenWhileInactiveOrOutsideTheShownButtons) {
    ClaimTouch touch = twoButtons();
    EXPECT_EQ(touch.began({100, 50}), ClaimTouchEvent{});
    touch.setButtonsShown(false);
    EXPECT_EQ(touch.began({450, 50}), ClaimTouchEvent{});
    // The refused press left nothing pressed, so the lift has nothing to choose or release.
    EXPECT_EQ(touch.ended({450, 50}), ClaimTouchEvent{});
    // The buttons are shown again first, so that only the inactive panel can be the reason for the
    // next refusal.
    touch.setButtonsShown(true);
    touch.setActive(false);
    EXPECT_EQ(touch.began({450, 50}), ClaimTouchEvent{});
    ClaimTouch full = twoButtons();
    // Two buttons are there already, so these three fill the row and the next one gets -1 instead
    // of an index.
    for (int i = 0; i < 3; ++i) EXPECT_GE(full.addButton({0, 0, 10, 10}), 0);
    EXPECT_EQ(full.addButton({0, 0, 10, 10}), -1);
    EXPECT_EQ(full.buttonCount(), kClaimButtons);
    // One past the last valid index gives an empty rectangle.
    EXPECT_EQ(full.buttonArea(kClaimButtons), eng::Rect());
}

TEST(ClaimTouch, AnOpenChooserTakesOnlyItsChoicesAndClosingItGivesTheButtonsBack) {
    ClaimTouch touch = twoButtons();
    const eng::Rect areas[] = {
        {0, 0, 180, 110}, {180, 0, 180, 110}, {360, 0, 180, 110}, {540, 0, 180, 110}, {720, 0, 180, 110}};
    touch.openChoices(areas);
    EXPECT_EQ(touch.choiceCount(), kClaimChoices); // a fifth area finds no place
    EXPECT_FALSE(touch.buttonsShown());
    // x 800 lies in the fifth area, from 720 to 900, which was not taken.
    EXPECT_EQ(touch.began({800, 50}), ClaimTouchEvent{});
    // Choices are numbered by their place in the list of areas: 200 falls in the second, from 180
    // to 360, which is index 1.
    EXPECT_EQ(touch.began({200, 50}), (ClaimTouchEvent{Kind::PressChoice, 1}));
    EXPECT_EQ(touch.moved({200, 200}), (ClaimTouchEvent{Kind::ReleaseChoice, 1}));
    EXPECT_EQ(touch.began({600, 50}), (ClaimTouchEvent{Kind::PressChoice, 3}));
    EXPECT_EQ(touch.ended({600, 50}), (ClaimTouchEvent{Kind::ChooseChoice, 3}));
    touch.closeChoices();
    EXPECT_FALSE(touch.choosing());
    EXPECT_EQ(touch.choiceCount(), 0);
    // The same point lies in the third choice's area, from 360 to 540; with the choices gone it
    // reaches button 0 again. The panel stayed active throughout, so no new setActive is needed.
    EXPECT_EQ(touch.began({450, 50}), (ClaimTouchEvent{Kind::PressButton, 0}));
    // The reset comes while button 0 is still pressed. It drops the buttons and the active state,
    // so both must be set up again before the next touch.
    touch.reset();
    EXPECT_FALSE(touch.active());
    EXPECT_EQ(touch.buttonCount(), 0);
}

} // namespace
} // namespace hall::mjtable
