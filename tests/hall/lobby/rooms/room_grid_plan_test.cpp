// The room grid's reading of the server's room-button list: the main slots' order and its fallback, the recommended
// button, and each button's look.
#include "app/data/RoomInfo.h"
#include "lobby/rooms/RoomGridPlan.h"

#include <gtest/gtest.h>

#include <memory>

namespace hall {
namespace {

// A case writes out just the flags it needs, because the defaults describe an open game with no
// other flag set. The values go by position: {1, 4, true, false, true} is sort 1, game 4, open,
// not added, hot.
struct IconSpec {
    int sort, id;
    bool open = true, add = false, hot = false, rec = false;
};

// Owns the records; hands out the list the way GameData does.
class Icons {
public:
    // The records keep the order of the specs. The tests rely on this, since the plan and the
    // button looks go by the first matching icon.
    Icons(std::initializer_list<IconSpec> specs) {
        for (const IconSpec& s : specs) {
            auto icon = std::make_unique<GameRoomIcon>();
            icon->setRoomSort(s.sort);
            icon->setRoomId(s.id);
            icon->setRoomIsOpen(s.open);
            icon->setRoomIsAdd(s.add);
            icon->setRoomIsHot(s.hot);
            icon->setRoomIsRec(s.rec);
            // The raw pointer has to be taken before the move on the next line, which leaves icon
            // null.
            list.push_back(icon.get());
            owned_.push_back(std::move(icon));
        }
    }
    // These pointers are borrowed from owned_, so the list must not be used after its Icons has
    // gone.
    IconList list;

private:
    std::vector<std::unique_ptr<GameRoomIcon>> owned_;
};

TEST(RoomGridPlan, MainSlotsFollowTheSortsOrFallBack) {
    struct Case {
        const char* what;
        Icons icons;
        // The expected game ids for sorts 1 to 4, in that order.
        std::array<int, 4> slots;
        bool fallback;
    };
    // The slots are taken as a whole or not at all. With sort 3 missing, games 6, 4 and 1 would
    // still fit their places, yet the expected result is the full default set and not a mix.
    const Case cases[] = {
        {"the server's order", {{1, 6}, {2, 4}, {3, 2}, {4, 1}}, {6, 4, 2, 1}, false},
        {"order of the list does not matter", {{4, 1}, {2, 4}, {1, 6}, {3, 2}}, {6, 4, 2, 1}, false},
        {"no icon of sort 3", {{1, 6}, {2, 4}, {4, 1}}, kDefaultMainSlots, true},
        {"a betting game in a main slot", {{1, 6}, {2, 4}, {3, 5}, {4, 1}}, kDefaultMainSlots, true},
        {"the id without a button", {{1, 7}, {2, 4}, {3, 2}, {4, 1}}, kDefaultMainSlots, true},
        {"an empty list", {}, kDefaultMainSlots, true},
        {"the first icon of a sort decides", {{1, 2}, {1, 5}, {2, 1}, {3, 4}, {4, 6}}, {2, 1, 4, 6}, false},
        {"and a bad first one spoils it", {{1, 5}, {1, 2}, {2, 1}, {3, 4}, {4, 6}}, kDefaultMainSlots, true},
        {"a game named for two sorts", {{1, 1}, {2, 1}, {3, 4}, {4, 6}}, kDefaultMainSlots, true},
    };
    for (const Case& c : cases) {
        const RoomGridPlan plan = planRoomGrid(c.icons.list);
        EXPECT_EQ(plan.mainSlots, c.slots) << c.what;
        EXPECT_EQ(plan.fallback, c.fallback) << c.what;
        // The separate check has to agree with the plan's own flag for every list, or callers of
        // the two would see different grids.
        EXPECT_EQ(isErrorRoomSort(c.icons.list), c.fallback) << c.what;
    }
}

TEST(RoomGridPlan, OnlyABettingGameOfSortFiveIsRecommended) {
    struct Case {
        Icons icons;
        // 0 stands for no recommended button.
        int recommended;
    };
    // Games 3, 5 and 8 give a button when they come first in sort 5. In {5, 2}, {5, 3} the search
    // stops at game 2, which is no betting game, so the result is 0 although game 3 follows.
    const Case cases[] = {
        {{{5, 3}}, kGridBanker},
        {{{5, 5}}, kGridWheel},
        {{{5, 8}}, kGridDice},
        {{{5, 1}}, 0},
        {{{5, 4}}, 0},
        {{{5, 7}}, 0},
        {{{4, 3}}, 0},         // the right game in another place
        {{{5, 2}, {5, 3}}, 0}, // only the first of sort 5 counts
        {{{1, 1}, {5, 8}, {5, 3}}, kGridDice},
    };
    for (const Case& c : cases) EXPECT_EQ(planRoomGrid(c.icons.list).recommended, c.recommended);
}

TEST(RoomGridPlan, BadgesPickClosedThenRecommendedThenHotThenNew) {
    struct Case {
        IconSpec icon;
        bool enabled;
        RoomBadge badge;
    };
    // Going down, each row after the first clears the flag that decided the row above it, so the
    // next badge in rank comes through. The first row is closed and has the three other flags set,
    // which shows that closed outranks them.
    const Case cases[] = {
        {{1, 1, false, true, true, true}, false, RoomBadge::Closed},
        {{1, 1, true, true, true, true}, true, RoomBadge::Sparkles},
        {{1, 1, true, true, true, false}, true, RoomBadge::Hot},
        {{1, 1, true, true, false, false}, true, RoomBadge::New},
        {{1, 1, true, false, false, false}, true, RoomBadge::None},
    };
    for (const Case& c : cases) {
        Icons icons{c.icon};
        const RoomButtonLook look = mainButtonLook(icons.list, 1, {});
        // A closed game keeps its place on the grid: it is disabled, not hidden.
        EXPECT_TRUE(look.shown);
        EXPECT_EQ(look.enabled, c.enabled);
        EXPECT_EQ(look.badge, c.badge);
    }
}

TEST(RoomGridPlan, TheFirstIconOfAGameDecidesItsLook) {
    // Both records are for game 4, and the look is asked for by game id. Position in the list
    // decides, not the lower sort: with the closed sort 2 record in front, the badge turns to
    // Closed.
    Icons icons{{1, 4, true, false, true}, {2, 4, false}};
    EXPECT_EQ(mainButtonLook(icons.list, 4, {}).badge, RoomBadge::Hot);
    Icons reversed{{2, 4, false}, {1, 4, true, false, true}};
    EXPECT_EQ(mainButtonLook(reversed.list, 4, {}).badge, RoomBadge::Closed);
}

TEST(RoomGridPlan, RestrictedModeLeavesOnlyTheTwoPlayerButton) {
    // Every button asked about below has an open icon here, so a hidden one can only be the work
    // of the restricted mode.
    Icons icons{{1, 1}, {2, 2}, {3, 4}, {4, 6}, {5, 3}};
    const RoomGridContext restricted{.restricted = true};
    EXPECT_TRUE(mainButtonLook(icons.list, kGridMahjongLevels, restricted).shown);
    for (int id : {kGridTournament, kGridEntertainment, kGridXlchLevels})
        EXPECT_FALSE(mainButtonLook(icons.list, id, restricted).shown) << id;
    EXPECT_FALSE(recommendedButtonLook(icons.list, kGridBanker, restricted).shown);
    // Out of the mode they all show.
    for (int id : {1, 2, 4, 6}) EXPECT_TRUE(mainButtonLook(icons.list, id, {}).shown) << id;
    EXPECT_TRUE(recommendedButtonLook(icons.list, kGridBanker, {}).shown);
}

TEST(RoomGridPlan, MissingOrNotShownGamesHaveNoButton) {
    // The tournament's icon is open and hot, so nothing but the noShow filter can hide its button.
    Icons icons{{1, 1}, {2, 2, true, false, true}};
    const RoomGridContext hideTournament{.noShow = [](int id) { return id == kGridTournament; }};
    EXPECT_FALSE(mainButtonLook(icons.list, kGridTournament, hideTournament).shown);
    EXPECT_TRUE(mainButtonLook(icons.list, kGridMahjongLevels, hideTournament).shown);
    EXPECT_FALSE(mainButtonLook(icons.list, kGridXlchLevels, {}).shown); // no icon at all
}

TEST(RoomGridPlan, ARecommendedButtonIsOnlyEverDisabled) {
    // With the same flags a main button would carry Sparkles. The recommended button stays without
    // a badge.
    Icons open{{5, 5, true, true, true, true}};
    const RoomButtonLook shown = recommendedButtonLook(open.list, kGridWheel, {});
    EXPECT_TRUE(shown.enabled);
    EXPECT_EQ(shown.badge, RoomBadge::None);
    Icons shut{{5, 5, false, true, true}};
    EXPECT_FALSE(recommendedButtonLook(shut.list, kGridWheel, {}).enabled);
}

TEST(RoomGridPlan, EntertainmentPageTagsOpenGamesThatAreNotRecommended) {
    struct Case {
        IconSpec icon;
        PageButtonLook look;
    };
    // A closed game is disabled and gets no tag, even when hot and new. A recommended one also
    // stays untagged, and hot comes before new. The sort is 0 because the page looks games up by
    // id.
    const Case cases[] = {
        {{0, 3, false, true, true}, {.enabled = false}},
        {{0, 3, true, true, true, true}, {}},
        {{0, 3, true, true, true}, {.badge = PageBadge::Hot}},
        {{0, 3, true, true}, {.badge = PageBadge::New}},
        {{0, 3}, {}},
    };
    for (const Case& c : cases) {
        Icons icons{c.icon};
        const PageButtonLook look = pageButtonLook(icons.list, kGridBanker, nullptr);
        EXPECT_EQ(look.shown, c.look.shown);
        EXPECT_EQ(look.enabled, c.look.enabled);
        EXPECT_EQ(look.badge, c.look.badge);
    }
    // This differs from the main grid, where a game without an icon has no button.
    Icons none{};
    EXPECT_TRUE(pageButtonLook(none.list, kGridDice, nullptr).enabled); // no record leaves the button as it is
    Icons hidden{{0, 8, true, false, true}};
    EXPECT_FALSE(pageButtonLook(hidden.list, kGridDice, [](int id) { return id == kGridDice; }).shown);
}

} // namespace
} // namespace hall
