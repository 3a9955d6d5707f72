// The own hand's tile list, slot layout and touch rules, without nodes: the search copy and the deal queue, the
// slots and the hand rectangle for each shape of hand, and what each touch does in each click mode.
#include <gtest/gtest.h>

#include <algorithm>

#include "table/mahjong/hand/HandList.h"
#include "table/mahjong/hand/HandSlots.h"
#include "table/mahjong/hand/HandTouch.h"

namespace hall::mjtable {
namespace {

using List = HandList<14>;

// Stands in for the game's sorter. The empty slots, which are 0, go to the back first, because a
// plain sort would put them in front. Only the tiles before them are sorted, and their number is
// returned as the new count: {5, 0, 3} becomes {3, 5, 0} and gives 2.
int packAndSort(std::span<std::uint8_t> tiles) {
    const auto end = std::stable_partition(tiles.begin(), tiles.end(), [](std::uint8_t t) { return t != 0; });
    std::sort(tiles.begin(), end);
    return static_cast<int>(end - tiles.begin());
}

// Fills the list through addCard, so the slots follow the order given and nothing is sorted yet.
List listOf(std::initializer_list<std::uint8_t> tiles) {
    List list;
    for (std::uint8_t t : tiles) list.addCard(t);
    return list;
}

TEST(HandList, AFullHandTakesNoMoreAndClearedSlotsCloseUpOnSorting) {
    List list = listOf({5, 3, 9, 1, 2, 4, 6, 7, 8, 0x11, 0x12, 0x13, 0x14, 0x15});
    // The fifteenth tile is dropped without a trace: neither the count nor the last tile changes.
    list.addCard(0x21);
    EXPECT_EQ(list.getCurCardNum(), 14);
    EXPECT_EQ(list.getCardDataLast(), 0x15);
    // The return value is the number of tiles removed, so 0 tells the caller that the tile was not
    // in the hand.
    EXPECT_EQ(list.deleteCardData(9), 1);
    EXPECT_EQ(list.deleteCardData(0x29), 0);
    list.deleteCardIndx(0); // 5
    list.deleteCardIndx(0); // already empty: nothing
    EXPECT_EQ(list.getCurCardNum(), 12);
    // Removals leave holes that only sorting closes. Without 9 and 5, slot 4 holds 6 and slot 11
    // the last tile, 0x15.
    list.sortWith(packAndSort);
    EXPECT_EQ(list.getCurCardNum(), 12);
    EXPECT_EQ(list.getCardData(0), 1);
    EXPECT_EQ(list.getCardData(4), 6);
    EXPECT_EQ(list.getCardData(11), 0x15);
    // An empty slot and an index outside the fourteen both read as 0, so callers need no range
    // check before reading.
    EXPECT_EQ(list.getCardData(12), 0);
    EXPECT_EQ(list.getCardData(-1), 0);
    EXPECT_EQ(list.getCardData(14), 0);
}

TEST(HandList, SeveralRemovalsBeforeASortFindTilesPastTheShrinkingCount) {
    // Four copies at the end of a full hand: each removal lowers the count below the next copy's slot.
    List list = listOf({1, 2, 3, 4, 5, 6, 7, 8, 0x12, 0x11, 9, 9, 9, 9});
    // The first two removals empty slots 10 and 11 and bring the count to 12. The next nine stands
    // in slot 12, so a search that ended at the count would miss it.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(list.deleteCardData(9), 1) << i;
    EXPECT_EQ(list.deleteCardData(9), 0);
    list.sortWith(packAndSort);
    EXPECT_EQ(list.getCurCardNum(), 10);
    EXPECT_EQ(list.getCardDataLast(), 0x12);
}

// Finding a slot uses it up in the search copy, which lets equal tiles be matched one by one to
// different slots. Here -1 as the second argument gives the lowest slot left, and 1 gives the
// highest.
TEST(HandList, EqualTilesMapToDistinctSlotsUntilTheSearchIsRenewed) {
    List list = listOf({1, 2, 2, 2, 5});
    list.initSearchData();
    EXPECT_EQ(list.searchCardIndx(2, -1), 1);
    EXPECT_EQ(list.searchCardIndx(2, -1), 2);
    EXPECT_EQ(list.searchCardIndx(2, 1), 3);
    // Slots 1, 2 and 3 have all been handed out, so a fourth 2 is not found although the hand
    // itself is unchanged.
    EXPECT_EQ(list.searchCardIndx(2, 1), -1);
    EXPECT_EQ(list.searchCardIndx(0, -1), -1); // an empty slot is never found
    list.initSearchData();
    EXPECT_EQ(list.searchCardIndx(2, 1), 3);
    EXPECT_EQ(list.searchCardIndx(2, 1), 2);
}

TEST(HandList, SameTilesIsAMultisetComparison) {
    List list = listOf({1, 2, 2, 5});
    // Order does not matter but the number of copies does: the second array has the same kinds of
    // tile, with two 1s and one 2 instead of the reverse.
    const std::array<std::uint8_t, 14> same{5, 2, 1, 2}, other{5, 2, 1, 1};
    EXPECT_TRUE(list.sameTilesAs(same, 4));
    EXPECT_FALSE(list.sameTilesAs(other, 4));
    // The length must match as well: three tiles are never the same as a hand of four.
    EXPECT_FALSE(list.sameTilesAs(same, 3));
}

TEST(HandList, TheDealQueueStopsAtItsFirstEmptyEntryAndAtItsEnd) {
    List list;
    EXPECT_EQ(list.getNextSendCard(), 0); // an empty queue gives nothing and stays where it is
    const std::array<std::uint8_t, 3> three{7, 8, 9};
    // The earlier call on the empty queue must not have moved its read position, or the 7 would be
    // skipped.
    list.addSendCards(three);
    EXPECT_EQ(list.getNextSendCard(), 7);
    EXPECT_EQ(list.getNextSendCard(), 8);
    EXPECT_EQ(list.getNextSendCard(), 9);
    EXPECT_EQ(list.getNextSendCard(), 0);
    EXPECT_EQ(list.getNextSendCard(), 0);
    std::array<std::uint8_t, 20> many{};
    many.fill(3);
    list.addSendCards(many); // more than a hand: the queue holds 14
    // The limit of 20 ends the loop even if the queue never runs dry, so such a failure shows as a
    // wrong number and not as a hang.
    int dealt = 0;
    while (list.getNextSendCard() != 0 && dealt < 20) ++dealt;
    EXPECT_EQ(dealt, 14);
}

// The tiles that go with one discard; count says how many of the array's places are in use.
struct Entry {
    std::uint8_t count = 0;
    std::array<std::uint8_t, 2> tiles{};
};
// A small table with the fields that the lookup reads. discards and entries run side by side:
// entries[i] belongs to discards[i], and count limits both.
struct Table {
    std::uint8_t count = 0;
    std::array<std::uint8_t, 3> discards{};
    std::array<Entry, 3> entries{};
};

TEST(HandList, ReadyHandCandidatesAreLookedUpWithinTheTablesCount) {
    List list = listOf({1, 4, 7});
    // Slot 1 holds 4, which is discards[0], so its entry is the one with tile 3. Slot 0 holds 1,
    // which is not listed, and gets an entry whose count is 0.
    Table table{.count = 2, .discards = {4, 9, 7}, .entries = {Entry{1, {3}}, Entry{2, {5, 6}}, Entry{1, {8}}}};
    EXPECT_TRUE(list.isTingCardIndx(1, table));
    EXPECT_FALSE(list.isTingCardIndx(0, table));
    EXPECT_FALSE(list.isTingCardIndx(2, table)); // 7 lies past the count
    EXPECT_EQ(list.tingEntryOf(1, table).tiles[0], 3);
    EXPECT_EQ(list.tingEntryOf(0, table).count, 0);
    // With 200 held to the three places there are, 7 at index 2 comes into reach, and nothing past
    // the arrays is read.
    table.count = 200; // a count past the arrays is bounded by them
    EXPECT_TRUE(list.isTingCardIndx(2, table));
    EXPECT_FALSE(list.isTingCardIndx(5, table));
}

// --- slots ---

constexpr HandSlotMeasures kMeasures{.firstX = 60,
                                     .afterMelds = 15,
                                     .step = 49,
                                     .raisedStep = 64,
                                     .raise = 10,
                                     .drawnGap = 18,
                                     .height = 92,
                                     .pickRaise = 15};

TEST(HandSlots, SlotsAndTheRectangleFollowMeldsSelectionTheDrawnTileAndThePicks) {
    struct Case {
        const char* name;
        int count;
        bool drawn;
        int selected;
        float meldWidth;
        std::vector<int> picks;
        float x0, xLast, yOf3, rectWidth, rectY;
    };
    // The last x is the first plus 49 for each tile before it, plus 18 before a drawn tile and 15
    // (64 - 49) after a selected one. With melds the hand starts at 15 + 211.5 + 108 = 334.5, not
    // at 60 plus their width. A drawn tile adds 49 + 18 = 67 to the rectangle.
    const Case cases[] = {
        {"13 tiles", 13, false, -1, 0, {}, 60, 60 + 12 * 49, 0, 13 * 49, 0},
        {"13 and a drawn one", 14, true, -1, 0, {}, 60, 60 + 13 * 49 + 18, 0, 13 * 49 + 67, 0},
        {"the fourth selected", 14, true, 3, 0, {}, 60, 60 + 13 * 49 + 15 + 18, 10, 13 * 49 + 15 + 67, 0},
        {"after two melds", 8, true, -1, 211.5f + 108, {}, 334.5f, 334.5f + 7 * 49 + 18, 0, 7 * 49 + 67, 0},
        {"picks stand raised, nothing widens", 14, true, 3, 0, {3, 5, 13}, 60, 60 + 13 * 49 + 18, 15, 13 * 49 + 67, 0},
        {"the first picked lifts the rectangle", 13, false, -1, 0, {0, 1, 2}, 60, 60 + 12 * 49, 0, 13 * 49, 15},
        {"an empty hand", 0, true, -1, 0, {}, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HandSlots slots(kMeasures);
        slots.layOut(c.count, c.drawn, c.selected, c.meldWidth, c.picks);
        // An empty hand has no last slot to compare. Its rectangle has no width but keeps its
        // origin at 60.
        if (c.count == 0) {
            EXPECT_FLOAT_EQ(slots.rect().size.width, 0);
            EXPECT_FLOAT_EQ(slots.rect().origin.x, 60);
            continue;
        }
        EXPECT_FLOAT_EQ(slots.slot(0).x, c.x0);
        EXPECT_FLOAT_EQ(slots.slot(c.count - 1).x, c.xLast);
        EXPECT_FLOAT_EQ(slots.slot(3).y, c.yOf3);
        EXPECT_FLOAT_EQ(slots.rect().size.width, c.rectWidth);
        EXPECT_FLOAT_EQ(slots.rect().size.height, 92);
        EXPECT_FLOAT_EQ(slots.rect().origin.x, c.x0);
        EXPECT_FLOAT_EQ(slots.rect().origin.y, c.rectY);
        // Relies on the picks being in ascending order, so that the last one tells whether the
        // last slot is raised: 13 is slot 13 of fourteen and stands at 15, while 2 leaves slot 12
        // at 0.
        if (!c.picks.empty()) {
            EXPECT_FLOAT_EQ(slots.slot(c.count - 1).y, c.picks.back() == c.count - 1 ? 15 : 0);
        }
    }
}

TEST(HandSlots, ATouchFindsTheSlotUnderItsXAndNothingInTheGaps) {
    HandSlots slots(kMeasures);
    slots.layOut(14, true, 3, 0, {});
    EXPECT_EQ(slots.indexAt({60, 500}, 14), 0); // only x is looked at
    EXPECT_EQ(slots.indexAt({59.9f, 0}, 14), -1);
    // Slot 3 starts at 60 + 3 * 49 = 207 and its touch width ends at 256, though the next slot
    // starts at 271. The 15 between them belong to no tile.
    const float raisedEnd = slots.slot(3).x + 49;
    EXPECT_EQ(slots.indexAt({raisedEnd + 8, 0}, 14), -1); // the room the larger selected tile takes
    EXPECT_EQ(slots.indexAt({raisedEnd + 15, 0}, 14), 4);
    // The drawn tile starts at 730 and the tile before it ends at 712, so 725 falls between them.
    EXPECT_EQ(slots.indexAt({slots.slot(13).x - 5, 0}, 14), -1); // the drawn tile's gap
    EXPECT_EQ(slots.indexAt({slots.slot(13).x + 5, 0}, 14), 13);
    // The count passed in limits the search, so with thirteen tiles the same point finds nothing
    // even though slot 13 is still laid out.
    EXPECT_EQ(slots.indexAt({slots.slot(13).x + 5, 0}, 13), -1);
    EXPECT_EQ(slots.slot(-1), eng::Vec2());
    EXPECT_EQ(slots.slot(14), eng::Vec2());
    slots.layOut(40, false, -1, 0, {}); // a count past the slots is clamped
    // 40 tiles are cut to fourteen slots. The last one starts at 60 + 13 * 49 = 697, and 698 lies
    // just inside it.
    EXPECT_EQ(slots.indexAt({60 + 13 * 49 + 1, 0}, 40), 13);
}

// --- touches ---

using S = HandStep;
// A spot says whether the finger is within the hand and which slot it is on, -1 for none. kGap is
// therefore inside the hand yet on no tile, which the rules treat differently from kOut.
constexpr HandSpot kOut{false, -1};
constexpr HandSpot kGap{true, -1};
constexpr HandSpot on(int i) { return {true, i}; }

// One touch from start to finish. When taken is false the moves and the end are not played, since
// the hand refused the touch at its beginning.
struct TouchCase {
    const char* name;
    bool doublePress;
    int selected; // before the touch
    HandSpot begin;
    std::vector<HandSpot> moves;
    HandSpot end;
    bool taken;
    std::vector<HandStep> steps; // everything the touch asked for, in order
};

// A hand that does what it is asked: the selection follows Select steps and drops with SelectNone.
void play(const TouchCase& c) {
    SCOPED_TRACE(c.name);
    HandTouch touch;
    touch.setDoublePressMode(c.doublePress);
    int selected = c.selected;
    HandTouch::Steps all;
    // Plays the part of the hand: it carries out each step and keeps the selection that the next
    // call is given. HandTouch takes the selection as an argument, so without this the later calls
    // would see a stale one.
    const auto apply = [&](const HandTouch::Steps& steps) {
        for (const HandStep& s : steps) {
            if (s.kind == S::Select || s.kind == S::SelectFromMove) selected = s.index;
            if (s.kind == S::SelectNone || s.kind == S::ThrowOut) selected = -1;
            all.push_back(s);
        }
    };
    HandTouch::Steps steps;
    EXPECT_EQ(touch.began(c.begin, selected, steps), c.taken);
    apply(steps);
    if (c.taken) {
        for (HandSpot m : c.moves) {
            // HandTouch appends to the vector it is given. Without clearing, the steps of the
            // earlier call would be applied and recorded twice.
            steps.clear();
            touch.moved(m, selected, steps);
            apply(steps);
        }
        steps.clear();
        touch.ended(c.end, selected, steps);
        apply(steps);
    }
    EXPECT_EQ(all, c.steps);
    // However a touch ends, the drag state must not outlast it, or the next touch would begin in
    // the middle of a drag.
    EXPECT_EQ(touch.getSelectStatus() == kSelectDragging, false);
}

TEST(HandTouch, EachTouchSelectsDiscardsOrDragsByTheRulesOfItsMode) {
    // Leaving the hand is where the modes part: release mode drops the selection, while
    // double-press mode lifts the tile with HoldOn, follows with HoldMove on the next move and
    // ends with HoldOff. ThrowOut follows only if the finger is let go outside.
    const TouchCase cases[] = {
        // Release mode: the tile under the finger at release goes.
        {"release: a tap discards", false, -1, on(4), {}, on(4), true, {{S::Select, 4}, {S::ThrowOut, 4}}},
        {"release: slide to another tile, that one goes",
         false,
         -1,
         on(4),
         {on(5), on(6)},
         on(6),
         true,
         {{S::Select, 4}, {S::SelectFromMove, 5}, {S::SelectFromMove, 6}, {S::ThrowOut, 6}}},
        {"release: leaving the hand drops the selection and nothing goes",
         false,
         -1,
         on(4),
         {kOut},
         on(4),
         true,
         {
             {S::Select, 4},
             {S::SelectNone},
         }},
        {"release: lifting in a gap discards nothing", false, -1, on(4), {}, kGap, true, {{S::Select, 4}}},
        // Double-press mode.
        {"double press: the first tap only selects", true, -1, on(4), {}, on(4), true, {{S::Select, 4}}},
        {"double press: a tap on the selected tile discards it",
         true,
         4,
         on(4),
         {},
         on(4),
         true,
         {{S::Select, 4}, {S::ThrowOut, 4}}},
        {"double press: a tap on another tile moves the selection", true, 4, on(6), {}, on(6), true, {{S::Select, 6}}},
        {"double press: starting on the selected one and sliding off it keeps it",
         true,
         4,
         on(4),
         {on(5)},
         on(5),
         true,
         {{S::Select, 4}, {S::SelectFromMove, 5}}},
        {"double press: dragged out and let go outside, it goes",
         true,
         -1,
         on(4),
         {kOut, kOut},
         kOut,
         true,
         {{S::Select, 4}, {S::HoldOn, 4}, {S::HoldMove}, {S::HoldOff}, {S::ThrowOut, 4}}},
        {"double press: dragged out and back into the hand, it stays",
         true,
         -1,
         on(4),
         {kOut, on(2)},
         on(2),
         true,
         {{S::Select, 4}, {S::HoldOn, 4}, {S::HoldMove}, {S::HoldOff}}},
        // Touches that the hand does not take.
        {"outside the hand drops the selection", true, 3, kOut, {}, kOut, false, {{S::SelectNone}}},
        {"in the hand but on no tile", false, 3, kGap, {}, kGap, false, {}},
    };
    for (const TouchCase& c : cases) play(c);
}

TEST(HandTouch, ADragCancelledInsideTheHandLeavesTheTileSelectedForASecondTap) {
    // No mode is set here: a new HandTouch starts in double-press mode, which the last check
    // relies on too.
    HandTouch touch;
    HandTouch::Steps steps;
    ASSERT_TRUE(touch.began(on(2), -1, steps));
    touch.moved(kOut, 2, steps);
    touch.ended(on(2), 2, steps);
    // Let go inside the hand, the dragged tile counts as pressed once, so the tap that follows is
    // the second press and discards it.
    EXPECT_EQ(touch.getSelectStatus(), kSelectPressed);
    steps.clear();
    ASSERT_TRUE(touch.began(on(2), 2, steps));
    touch.ended(on(2), 2, steps);
    // The vector was not cleared between began() and ended(), so it holds the steps of both in
    // order.
    EXPECT_EQ(steps, (HandTouch::Steps{{S::Select, 2}, {S::ThrowOut, 2}}));
    touch.setDoublePressed(true);
    touch.reset();
    EXPECT_FALSE(touch.getDoublePressed());
    EXPECT_EQ(touch.getSelectStatus(), kSelectIdle);
    EXPECT_TRUE(touch.getDoublePressMode()); // the mode outlives a new hand
}

} // namespace
} // namespace hall::mjtable
