// An opponent's tile list on the Sichuan table: what a delete does in each display mode, the compaction and sort of
// the known tiles, lookups that consume equal tiles slot by slot, counts beyond the hand's fourteen slots, and the
// return to backs (laid down once the seat has won).
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "sichuan/view/desk/XLCHPlayerCardLayer.h"

namespace hall::sichuan {
namespace {

using Tiles = mjtable::OpponentTiles;

struct DeleteCase {
    const char* name;
    int mode;
    bool byIndex;
    int countAfter;
};

TEST(OpponentTileList, ADeleteLowersTheCountByModeWhetherOrNotTheTileIsKnown) {
    // The seat holds 5 tiles; 0x05 and 0x23 are known (or shown). The deleted tile 0x11 (slot 4, empty) is not.
    const DeleteCase cases[] = {
        {"backs", 0, false, 4},
        {"backs by slot", 0, true, 4},
        {"laid down", XLCHPlayerCardLogic::kLaidDown, false, 4},
        {"seen through", Tiles::kSeenThrough, false, 4},
        {"seen through by slot", Tiles::kSeenThrough, true, 4},
        {"shown", Tiles::kShown, false, 5},
        {"shown by slot", Tiles::kShown, true, 5},
    };
    const std::array<std::uint8_t, 2> known{0x23, 0x05};
    for (const DeleteCase& c : cases) {
        SCOPED_TRACE(c.name);
        XLCHPlayerCardLogic cards;
        if (c.mode == Tiles::kShown) {
            const std::array<std::uint8_t, 5> all{0x23, 0x05, 0x07, 0x08, 0x09};
            cards.setDisplayAllCardData(5, all.data());
        } else if (c.mode == Tiles::kSeenThrough) {
            cards.setCurCardNum(5);
            cards.setDisplayToushiCardData(2, known.data());
        } else {
            cards.setDisplayMode(c.mode);
            cards.setCurCardNum(5);
        }
        if (c.byIndex)
            cards.deleteCardIndx(c.mode == Tiles::kShown ? 5 : 4);
        else
            cards.deleteCardData(0x11);
        EXPECT_EQ(cards.getCurCardNum(), c.countAfter);
    }
    // Backs never go below none.
    XLCHPlayerCardLogic empty;
    empty.deleteCardData(0x05);
    empty.deleteCardIndx(0);
    EXPECT_EQ(empty.getCurCardNum(), 0);
}

TEST(OpponentTileList, KnownTilesCompactSortAndAreLookedUpOnceEach) {
    XLCHPlayerCardLogic cards;
    cards.setCurCardNum(3);
    const std::array<std::uint8_t, 4> seen{0x23, 0, 0x05, 0x05};
    cards.setDisplayToushiCardData(4, seen.data());
    EXPECT_EQ(cards.getDisplayMode(), Tiles::kSeenThrough);
    EXPECT_EQ(cards.getDisplayCardNum(), 3);
    EXPECT_EQ(cards.getCurCardNum(), 3); // the count is the seat's, not the prop's
    EXPECT_EQ(std::vector<int>({cards.getCardDataByIndx(0), cards.getCardDataByIndx(1), cards.getCardDataByIndx(2),
                                cards.getCardDataByIndx(3)}),
              std::vector<int>({0x05, 0x05, 0x23, 0}));

    EXPECT_EQ(cards.searchCardIndx(0x05, 1), 1);
    EXPECT_EQ(cards.searchCardIndx(0x05, 1), 0);
    EXPECT_EQ(cards.searchCardIndx(0x05, 1), -1);
    EXPECT_EQ(cards.searchCardIndx(0, -1), -1);
    cards.initSearchData();
    EXPECT_EQ(cards.searchCardIndx(0x05, -1), 0);
    EXPECT_EQ(cards.searchCardIndx(0x05, -1), 1);
    EXPECT_EQ(cards.searchCardIndx(0x23, -1), 2);
}

TEST(OpponentTileList, CountsBeyondTheFourteenSlotsAreClamped) {
    std::array<std::uint8_t, Tiles::kSlots> full{};
    full.fill(0x01);
    XLCHPlayerCardLogic cards;
    cards.setCurCardNum(13);
    cards.setDisplayToushiCardData(255, full.data());
    EXPECT_EQ(cards.getDisplayCardNum(), Tiles::kSlots);
    EXPECT_EQ(cards.getCurCardNum(), 13);

    cards.setDisplayAllCardData(-3, full.data());
    EXPECT_EQ(cards.getCurCardNum(), 0);
    cards.setDisplayAllCardData(40, full.data());
    EXPECT_EQ(cards.getCurCardNum(), Tiles::kSlots);
    cards.addCard(0x02); // a fifteenth shown tile is ignored
    EXPECT_EQ(cards.getCurCardNum(), Tiles::kSlots);
    EXPECT_EQ(cards.getCardDataByIndx(Tiles::kSlots), 0); // no slot past the hand
}

TEST(OpponentTileList, ReturningToBacksLaysTheHandDownOnlyForASeatThatHasWon) {
    XLCHGameLogicData model;
    model.won[2] = 1;
    const std::array<std::uint8_t, 2> seen{0x05, 0x06};
    for (int view : {1, 2}) {
        SCOPED_TRACE(view);
        XLCHPlayerCardLogic cards;
        cards.setCurCardNum(8);
        cards.setDisplayToushiCardData(2, seen.data());
        cards.setDisplayNone(view, model);
        EXPECT_EQ(cards.getDisplayMode(), view == 2 ? XLCHPlayerCardLogic::kLaidDown : 0);
        EXPECT_EQ(cards.getCardDataByIndx(0), 0);
        EXPECT_EQ(cards.getDisplayCardNum(), 0);
        EXPECT_EQ(cards.getCurCardNum(), 8);
    }
}

} // namespace
} // namespace hall::sichuan
