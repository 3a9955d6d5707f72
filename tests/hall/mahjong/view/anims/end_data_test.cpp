// What the win show and the result panel read of an end record: the counts held to the record's room, the fan
// rows' order, the row layout on either side of seven rows, the count-up and the buttons in every case.
#include <gtest/gtest.h>

#include "mahjong/view/anims/MJGameEndData.h"
#include "mahjong/view/anims/MJHuAnima.h"
#include "table/PopupStack.h"

namespace hall::mahjong::end {
namespace {

struct ClampCase {
    const char* name;
    std::uint8_t tiles, melds, patterns;
    std::vector<std::uint8_t> indices; // the first listed
    int wantTiles, wantMelds;
    std::vector<int> wantRows;
};

TEST(GameEndData, CountsAreHeldToTheRecordAndIndicesAbove58AreSkipped) {
    const ClampCase cases[] = {
        {"in range", 13, 1, 3, {12, 0, 39}, 13, 1, {39, 12, 0}},
        {"counts past the record", 200, 9, 255, {58, 3}, 14, 4, {58, 3, 0}}, // the rest of the 59 slots hold 0
        {"indices past the last pattern", 2, 4, 4, {59, 77, 255, 5}, 2, 4, {5}},
        {"nothing listed", 0, 0, 0, {}, 0, 0, {}},
    };
    for (const ClampCase& c : cases) {
        SCOPED_TRACE(c.name);
        MSG_S_GameEnd record;
        record.winnerHand.count = c.tiles;
        record.winnerHand.meldCount = c.melds;
        record.patternCount = c.patterns;
        std::copy(c.indices.begin(), c.indices.end(), record.patterns.begin());
        EXPECT_EQ(tileCount(record.winnerHand), c.wantTiles);
        EXPECT_EQ(meldCount(record.winnerHand), c.wantMelds);
        std::vector<int> rows = fanRows(record);
        if (c.patterns == 255) rows.resize(std::min<std::size_t>(rows.size(), 3)); // 57 zeros follow
        EXPECT_EQ(rows, c.wantRows);
    }
}

TEST(GameEndData, FlowerAndStreakRowsFollowTheSortedPatterns) {
    MSG_S_GameEnd record;
    record.patternCount = 3;
    record.patterns[0] = 2;
    record.patterns[1] = 40;
    record.patterns[2] = 11;
    record.winnerFlowers = 3;
    record.streakFan = 0x102; // the row shows the low byte
    EXPECT_EQ(fanRows(record), (std::vector<int>{40, 11, 2, 1, kStreakRow}));
    record.winnerFlowers = 0;
    record.streakFan = 0;
    EXPECT_EQ(fanRows(record), (std::vector<int>{40, 11, 2}));
}

TEST(GameEndData, SixRowsLieOnThePanelAndSevenGoIntoAScrollViewFromItsTop) {
    const float h = 450;
    // Six: two columns on the panel, pairs 40 apart from H/2 + 5 down, quick stagger.
    const RowPlace first = rowPlace(0, 6, h), second = rowPlace(1, 6, h), last = rowPlace(5, 6, h);
    EXPECT_EQ(first.x, 258);
    EXPECT_EQ(second.x, 476);
    EXPECT_EQ(first.y, 230);
    EXPECT_EQ(last.y, 150);
    EXPECT_FLOAT_EQ(last.delay, 0.1f + 0.05f * 5);
    EXPECT_FLOAT_EQ(last.grow, 0.3f);
    // Seven: content of four pairs, the first pair at the top, only the first six rows grow in.
    EXPECT_EQ(contentHeight(7), 160);
    EXPECT_EQ(rowPlace(0, 7, h).x, 0);
    EXPECT_EQ(rowPlace(1, 7, h).x, 215);
    EXPECT_EQ(rowPlace(0, 7, h).y, 120);
    EXPECT_EQ(rowPlace(6, 7, h).y, 0);
    EXPECT_FLOAT_EQ(rowPlace(5, 7, h).delay, 0.1f + 0.08f * 5);
    EXPECT_FLOAT_EQ(rowPlace(5, 7, h).grow, 0.5f);
    EXPECT_EQ(rowPlace(6, 7, h).grow, 0);
}

TEST(GameEndData, TheCountUpStepsATenthAndEndsOnTheAmount) {
    struct Case {
        int amount, step;
        std::vector<int> shown;
    };
    const Case cases[] = {
        {7, 1, {1, 2, 3, 4, 5, 6}},
        {1000, 100, {100, 200, 300, 400, 500, 600, 700, 800, 900}},
        {1005, 100, {100, 200, 300, 400, 500, 600, 700, 800, 900, 1000}},
        {1, 1, {1}},
        {0, 1, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(countUpStep(c.amount), c.step);
        EXPECT_EQ(countUpValues(c.amount), c.shown);
    }
}

TEST(GameEndData, TheButtonsFollowTheTableRoomAndResult) {
    struct Case {
        const char* name;
        bool offline, won, privateRoom, owner;
        std::string left;
        float countdown;
        std::string right;
        EndAction rightAction;
        bool blink;
    };
    const Case cases[] = {
        {"offline", true, true, false, false, "game_end_bt_04.png", 150, "game_end_bt_05.png", EndAction::GoOnline,
         false},
        {"won, private, owner", false, true, true, true, "game_end_bt_01.png", 140, "jsfj-btn.png", EndAction::Dissolve,
         false},
        {"won, private, guest", false, true, true, false, "game_end_bt_01.png", 140, "game_end_bt_03.png",
         EndAction::WealthNone, false},
        {"won, public", false, true, false, false, "game_end_bt_01.png", 140, "game_end_bt_02.png", EndAction::Wealth,
         true},
        {"lost, owner", false, false, true, true, "game_end_bt_01a.png", 150, "jsfj-btn.png", EndAction::Dissolve,
         false},
        {"lost, public", false, false, false, false, "game_end_bt_01a.png", 150, "game_end_bt_03.png",
         EndAction::WealthNone, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const EndButtons b = endButtons(c.offline, c.won, c.privateRoom, c.owner);
        EXPECT_EQ(b.left, c.left);
        EXPECT_EQ(b.leftAction, EndAction::Continue);
        EXPECT_EQ(b.countdownX, c.countdown);
        EXPECT_EQ(b.right, c.right);
        EXPECT_EQ(b.rightAction, c.rightAction);
        EXPECT_EQ(b.blink, c.blink);
    }
}

TEST(GameEndData, AWonRowGetsABurstForEveryThreeTilesAndAtLeastOne) {
    EXPECT_EQ(MJHuAnima::burstCount(14), 5);
    EXPECT_EQ(MJHuAnima::burstCount(2), 1);
    EXPECT_EQ(MJHuAnima::burstCount(0), 1);
    EXPECT_EQ(MJHuAnima::burstCount(3), 1);
}

} // namespace
} // namespace hall::mahjong::end

namespace hall::table {
namespace {

// The end panel's back-key path: the stack runs a pop-up's hook when cleanAll takes it away, not when its own
// button cleans it off, and not for a tag whose child was already gone.
TEST(PopupStackHook, RunsOnlyWhenTheBackKeyTakesThePopUpAway) {
    PopupStack stack;
    int told = 0;
    stack.push(39, [&] { ++told; });
    stack.push(30);
    stack.clean(39);
    EXPECT_TRUE(stack.cleanAll([](int) { return true; }));
    EXPECT_EQ(told, 0);
    stack.push(39, [&] { ++told; });
    stack.push(31, [&] { told += 10; });
    EXPECT_TRUE(stack.cleanAll([](int tag) { return tag == 39; }));
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(stack.empty());
}

} // namespace
} // namespace hall::table
