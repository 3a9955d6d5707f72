// The banker table's betting areas and chip piles: the touch gestures (tap, hold, slide), the checks a bet passes in
// their order with their texts, the area totals that count up and never fall, and the piles' greedy chips and the
// feed of the bets nobody at the table placed.
#include <gtest/gtest.h>

#include "banker/protocol/Requests.h"
#include "banker/view/bets/TTPlayXZRectMange.h"
#include "banker/view/bets/TTPlayXZStackMange.h"
#include "banker/view/cards/TTAdaa.h"
#include "hall/banker/view/BankerViewFixture.h"
#include "utils/text/Printed.h"

namespace hall::banker::testing {
namespace {

// Ten times the default cap of 1,000,000, so with the defaults neither my gold nor the banker's is
// what refuses a bet.
constexpr std::int64_t kRich = 10'000'000;

// The gestures are called straight on the widget and the director's clock is stepped by hand, so a
// test reads its bets from requests_ and its refusals from view_.calls.
class AreasTest : public BankerViewFixture {
protected:
    void SetUp() override {
        BankerViewFixture::SetUp();
        // A skip or a fatal failure in the base SetUp only returns from that function, so it has
        // to be asked about here again; table_ may not exist after it.
        if (IsSkipped() || HasFatalFailure()) return;
        areas = &add(TTPlayXZRectMange::create(*table_));
        table_->areas = areas;
        bettingWith();
    }
    // The betting phase with my gold, the banker's gold, the room's cap, floor and multiplier, and my bets so far.
    void bettingWith(std::int64_t myGold = kRich, std::int64_t bankerGold = kRich, std::int32_t cap = 1'000'000,
                     std::int32_t floor = 1000, std::uint32_t multiplier = 1, PerArea<std::int32_t> myBets = {},
                     PerArea<std::int64_t> totals = {}) {
        // The chip index chosen next points into this list: index 0 is the chip of 100, index 2
        // that of 5,000 and index 4 that of 100,000.
        data().setSelectChipGoldList({100, 1000, 5000, 10000, 100000});
        data().setSelectChipIndx(0);
        data().setRoomLimits(cap, floor, multiplier);
        data().setMyGold(myGold);
        MSG_SC_TTZ_StartXZ betting = BankerLogicFixture::betting();
        betting.banker.gold = bankerGold;
        betting.myBets = myBets;
        betting.areaTotals = totals;
        data().gameStartXZ(betting, {});
        // Gestures are taken while the menu is enabled, so this comes last, once the limits and
        // the phase are in the data.
        areas->gameXZMenuEnable(true);
    }
    // The middle of an area's touch item, on the screen.
    eng::Vec2 areaPoint(int area) const {
        // Area 2 lies two steps to the right of area 0; the height is the same for the three of
        // them.
        return {TTPlayXZRectMange::kItemX + TTPlayXZRectMange::kItemStep * float(area),
                table_->midY(TTPlayXZRectMange::kItemDy) + TTPlayXZRect::kSize.height / 2};
    }
    // The areas of the bets sent, in the order sent. A request is recognised by comparing its
    // whole body with one built for chip 0 and the fixture's session text, so a bet with another
    // chip is left out here and has to be counted with sentOf.
    std::vector<int> betAreas() const {
        std::vector<int> sent;
        for (const auto& r : requests_)
            if (r.id == Msg::kXZ)
                for (int area = 0; area < 3; ++area)
                    if (r.body == TTZRequests::bet("session-text", 0, std::uint8_t(area)).body) sent.push_back(area);
        return sent;
    }
    // Not owned: the node tree under root_ holds the widget, and the base TearDown takes that tree
    // off the scene before it drops the table and the logic.
    TTPlayXZRectMange* areas = nullptr;
};

TEST_F(AreasTest, ATapBetsOnceOnReleaseAndAHoldBetsEveryQuarterSecond) {
    areas->onTouchBegan(areaPoint(1));
    // Shorter than the quarter second to the first repeat, so the press is still a tap.
    step(0.1f);
    EXPECT_TRUE(betAreas().empty()) << "nothing until the release or the first repeat";
    areas->onTouchEnded(areaPoint(1));
    EXPECT_EQ(betAreas(), std::vector<int>{1});

    requests_.clear();
    areas->onTouchBegan(areaPoint(0));
    // The fifth repeat would come at 1.25 s; stopping at 1.1 s leaves room on both sides for frame
    // rounding.
    step(1.1f);
    EXPECT_EQ(betAreas().size(), 4u) << "at 0.25, 0.5, 0.75 and 1 s";
    // The release bets once more even after a hold: four repeats and the release make five.
    areas->onTouchEnded(areaPoint(0));
    EXPECT_EQ(betAreas(), (std::vector<int>{0, 0, 0, 0, 0}));
    step(1);
    EXPECT_EQ(betAreas().size(), 5u) << "the release ends the repeat";
}

TEST_F(AreasTest, ARefusalEndsTheHold) {
    // A cap of 1,000 and 800 bet already: the first repeat passes the check (800 < 1,000), the server's result
    // raises my bets to the cap, and the next repeat is refused and ends the press.
    bettingWith(kRich, kRich, 1000, 1000, 1, {800, 0, 0});
    // The 800 lie on area 0 and the press is on area 2, so the cap is held against my bets on the
    // areas together.
    areas->onTouchBegan(areaPoint(2));
    step(0.3f);
    ASSERT_EQ(betAreas().size(), 1u);
    // 800 + 0 + 200 makes 1,000, which is the cap itself: reaching it is enough for a refusal.
    MSG_SC_UserXZResult result = BankerLogicFixture::bet(kMe, 2, 200, kRich - 1000, {800, 0, 200});
    result.bets = {800, 0, 200};
    data().gameXZResultMe(result);
    // Repeats at 0.5, 0.75, 1 and 1.25 s would fit in here, so a hold that went on after the
    // refusal would show up as further toasts.
    step(1);
    EXPECT_EQ(betAreas().size(), 1u);
    EXPECT_EQ(view_.count("toast"), 1u) << "refused once, then no more tries";
    EXPECT_EQ(areas->pressedTag(), -1);
    areas->onTouchEnded(areaPoint(2));
    EXPECT_EQ(betAreas().size(), 1u) << "nor on the release";
}

// Moving onto another area turns the press into a slide. The areas passed on the way get no bet,
// and the release decides by the point where the finger is lifted.
TEST_F(AreasTest, ASlideStopsTheRepeatAndBetsOnceWhereItEnds) {
    areas->onTouchBegan(areaPoint(0));
    areas->onTouchMoved(areaPoint(1));
    areas->onTouchMoved(areaPoint(2));
    step(1);
    EXPECT_TRUE(betAreas().empty()) << "a slide never repeats";
    areas->onTouchEnded(areaPoint(2));
    EXPECT_EQ(betAreas(), std::vector<int>{2});

    requests_.clear();
    areas->onTouchBegan({400, 420}); // above the areas
    areas->onTouchEnded({400, 420});
    areas->onTouchBegan(areaPoint(0));
    // The press began on area 0, yet the release point lies on no area, which is how a player
    // takes a bet back before it is sent.
    areas->onTouchEnded({400, 420}); // released off the area
    EXPECT_TRUE(betAreas().empty());
}

TEST_F(AreasTest, AHiddenMenuTakesNoGesture) {
    areas->gameXZMenuEnable(false);
    areas->onTouchBegan(areaPoint(1));
    step(1);
    areas->onTouchEnded(areaPoint(1));
    EXPECT_TRUE(betAreas().empty());
    // Not even a refusal's text: the gesture is dropped before the checks of a bet run.
    EXPECT_TRUE(view_.calls.empty());
    // Shown again, a hold that outlives the menu stops at its next repeat.
    areas->gameXZMenuEnable(true);
    areas->onTouchBegan(areaPoint(1));
    // The menu goes away while the finger is still down, so the repeat already running has to
    // notice it by itself; no release comes to end it.
    areas->gameXZStop();
    step(1);
    EXPECT_TRUE(betAreas().empty());
}

// Each refusal and its text, in the order the checks run; the amounts pass 2^31 where they can.
TEST_F(AreasTest, TheChecksBeforeABetInTheirOrder) {
    // The first seven values go through bettingWith; the chip and the banker's seat are set after
    // it, because bettingWith puts the chip back to index 0.
    struct Case {
        const char* what;
        std::int64_t myGold, bankerGold;
        std::int32_t cap, floor;
        std::uint32_t multiplier;
        PerArea<std::int32_t> myBets;
        PerArea<std::int64_t> totals;
        int chip;
        bool banker;
        std::string call; // the view's call, or empty for the bet sent
    };
    // The amounts sit close to the limits. For the full banker the totals are 1,999,999,999, times
    // the multiplier 2 makes 3,999,999,998, just two below the banker's 4,000,000,000, so the chip
    // of 100 no longer fits. For the short gold, 3,000 passes the floor of 1,000, but chip 2 is
    // worth 5,000.
    const Case cases[] = {
        {"my own banker",
         kRich,
         kRich,
         1'000'000,
         1000,
         1,
         {},
         {},
         0,
         true,
         "toast " + textFor("ttz_xz_mezj_tip") + " 20"},
        {"the cap reached",
         kRich,
         kRich,
         1000,
         1000,
         1,
         {600, 400, 0},
         {600, 400, 0},
         0,
         false,
         "toast " + printed(textFor("ttz_gold_xz_max_tip"), 1000LL) + " 20"},
        {"below the room's floor",
         999,
         kRich,
         1'000'000,
         1000,
         1,
         {},
         {},
         0,
         false,
         "goldShortDialog " + printed(textFor("ttz_gold_limit_tip"), 1000LL)},
        {"the banker full",
         kRich,
         4'000'000'000LL,
         2'000'000'000,
         1000,
         2,
         {},
         {1'000'000'000, 999'999'999, 0},
         0,
         false,
         "toast " + textFor("ttz_gold_xz_full_tip") + " 20"},
        {"sent past 2^31", 9'000'000'000LL, 3'000'000'000LL, 2'100'000'000, 1000, 1, {}, {}, 4, false, ""},
        {"my gold short for the chip",
         3000,
         kRich,
         1'000'000,
         1000,
         3,
         {},
         {},
         2,
         false,
         "goldShortDialog " + printed(textFor("ttz_gold_xz_limit_tip"), 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        view_.calls.clear();
        requests_.clear();
        bettingWith(c.myGold, c.bankerGold, c.cap, c.floor, c.multiplier, c.myBets, c.totals);
        data().setSelectChipIndx(std::uint8_t(c.chip));
        data().setMySZStatus(c.banker ? TTZ_MY_SZ_STATUS::Banker : TTZ_MY_SZ_STATUS::None);
        // The callback is called directly with an item's tag, so no press, repeat or release can
        // add a second try.
        areas->XZMenuCallBack(eng::toNumber(TTPlayXZRectMange::Tag::Item) + 1);
        if (!c.call.empty()) {
            // One call and no more: the first check that fails ends the try, and the later ones
            // add no text of their own.
            ASSERT_EQ(view_.calls.size(), 1u);
            EXPECT_EQ(view_.calls[0], c.call);
            EXPECT_EQ(sentOf(Msg::kXZ), 0u);
        } else {
            EXPECT_TRUE(view_.calls.empty());
            EXPECT_EQ(betAreas().size(), 0u) << "chip 4, not chip 0";
            EXPECT_EQ(sentOf(Msg::kXZ), 1u);
        }
    }
    data().setMySZStatus(TTZ_MY_SZ_STATUS::None);
}

TEST_F(AreasTest, TotalsCountUpInSixTicksAndNeverFall) {
    TTPlayXZRect* area = areas->getXZRect(0);
    // With false the total is set without counting, which gives the next rises a known start of
    // 100.
    area->setXZGold(0, 100, false);
    EXPECT_EQ(area->shownTotal(), 100);
    area->setTotalXZ(106, true);
    EXPECT_EQ(area->shownTotal(), 106) << "a rise of six or less at once";
    // From 106 this is a rise of 3,000,000,000, on average 500,000,000 for each of the six ticks,
    // and too large for a signed 32-bit difference.
    area->setTotalXZ(3'000'000'106LL, true);
    EXPECT_TRUE(area->isCounting());
    // The ticks are called by hand and the clock stands still, so the timer adds none of its own.
    for (int tick = 0; tick < 6; ++tick) area->totalGoldRun();
    EXPECT_EQ(area->shownTotal(), 3'000'000'106LL) << "a 64-bit rise";
    EXPECT_FALSE(area->isCounting());
    area->setTotalXZ(2000, true);
    EXPECT_EQ(area->getTotalXZGold(), 3'000'000'106LL) << "a late push with an older total is ignored";
    EXPECT_EQ(shown(area->getChildByTag(TTPlayXZRect::Tag::Total)), "3,000,000,106");
    area->setMyXZ(1500);
    EXPECT_EQ(shown(area->getChildByTag(TTPlayXZRect::Tag::Mine)), "1,500");
}

// The piles without the betting areas: totals and bets are handed straight to the piles, and no
// betting phase is started.
class PilesTest : public BankerViewFixture {
protected:
    void SetUp() override {
        BankerViewFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        piles = &add(TTPlayXZStackMange::create(*table_));
        table_->piles = piles;
        pile = piles->getStack(0);
    }
    // Chips carry consecutive tags from Tag::Chip in the order they were added, so the pictures
    // come out in that order. A gap in the tags would give an empty string instead of a crash.
    std::vector<std::string> chipsOf(const TTPlayXZStack& on) const {
        std::vector<std::string> chips;
        chips.reserve(static_cast<std::size_t>(on.chipCount()));
        for (int k = 0; k < on.chipCount(); ++k)
            chips.push_back(shown(on.getChildByTag(eng::toNumber(TTPlayXZStack::Tag::Chip) + k)));
        return chips;
    }
    TTPlayXZStackMange* piles = nullptr;
    TTPlayXZStack* pile = nullptr;
};

TEST_F(PilesTest, ARiseQueuesItsGreedyChipsAndASmallOneOnlyTheTotal) {
    pile->refreashTotalChip(1500, true);
    // These are chip indexes, not amounts: 1,500 is split into 1,000 (index 2) and 500 (index 1),
    // the largest first.
    EXPECT_EQ(pile->pending(), (std::vector<int>{2, 1}));
    EXPECT_EQ(pile->pileTotal(), 1500);
    pile->refreashTotalChip(1550, true);
    EXPECT_EQ(pile->pending().size(), 2u) << "50 is no chip";
    // The 50 has no chip but still moves the total, so the next rise is measured from 1,550.
    EXPECT_EQ(pile->pileTotal(), 1550);
    pile->refreashTotalChip(1000, true);
    EXPECT_EQ(pile->pileTotal(), 1550) << "a falling total is ignored";
}

TEST_F(PilesTest, TheFeedDrawsASixthOfWhatIsLeftEachTick) {
    EXPECT_EQ(TTPlayXZStack::drawPerTick(60), 10);
    EXPECT_EQ(TTPlayXZStack::drawPerTick(50), 8);
    EXPECT_EQ(TTPlayXZStack::drawPerTick(42), 7);
    EXPECT_EQ(TTPlayXZStack::drawPerTick(6), 1);
    // A sixth of anything below six rounds down to 0; without the minimum of one the last five
    // chips would stay queued and the feed would not end.
    EXPECT_EQ(TTPlayXZStack::drawPerTick(1), 1);
    // Sixty rises of 100 queue sixty chips.
    for (int k = 0; k < 60; ++k) pile->refreashTotalChip(pile->pileTotal() + 100, true);
    ASSERT_EQ(pile->pending().size(), 60u);
    // Running sums of the three draws: 60 left gives 10, 50 left gives 8, 42 left gives 7.
    const int drawn[] = {10, 18, 25};
    for (int expected : drawn) {
        pile->checkOtherChipVector();
        EXPECT_EQ(pile->drawnCount(), expected);
    }
    EXPECT_EQ(pile->chipCount(), 25);
    EXPECT_EQ(pile->pileTotal(), 6000) << "drawing a chip in does not count it again";
    // The 35 chips still queued need 18 more ticks by the same rule, the last eleven drawing one
    // chip each.
    step(3);
    EXPECT_EQ(pile->chipCount(), 60) << "the feed runs by itself and stops";
    EXPECT_FALSE(pile->isFeeding());
}

TEST_F(PilesTest, TheFirstSixteenChipsKeepToTheInnerRectangle) {
    // A later chip may still land inside the inner rectangle by chance, so just one of those after
    // the sixteenth has to lie outside it.
    bool outside = false;
    for (int k = 0; k < 200; ++k) {
        pile->addOneChipByGold(100, {}, false);
        const eng::Vec2 at = pile->getChildByTag(eng::toNumber(TTPlayXZStack::Tag::Chip) + k)->getPosition();
        EXPECT_TRUE(pile->fullRect().contains(at)) << k;
        if (k < TTPlayXZStack::kInnerChips)
            EXPECT_TRUE(pile->innerRect().contains(at)) << "chip " << k + 1;
        else
            outside = outside || !pile->innerRect().contains(at);
    }
    EXPECT_TRUE(outside) << "from the 17th chip on the whole rectangle is used";
}

TEST_F(PilesTest, ASeatedPlayersBetFliesItsChipsFromTheSeatsHead) {
    const eng::Vec2 head{104, 100};
    // 2,600 splits into 2,000, 500 and 100, the chip indexes 3, 1 and 0; the picture names count
    // from 01, hence 04, 02 and 01.
    piles->playerXZResult({.area = 1, .amount = 2600, .totals = {0, 2600, 0}}, head);
    TTPlayXZStack& on = *piles->getStack(1);
    EXPECT_EQ(chipsOf(on), (std::vector<std::string>{"ttz_chip_x_04.png", "ttz_chip_x_02.png", "ttz_chip_x_01.png"}));
    EXPECT_EQ(on.pileTotal(), 2600);
    EXPECT_TRUE(on.pending().empty()) << "the total is what the chips already stand for";
    EXPECT_EQ(view_.count("effect ttz_chip_many"), 1u);
    // Lets the chips land first, so that the way back is measured from the pile.
    step(1);
    // No target is given: the pile has to remember where its chips came from.
    piles->getStack(1)->playerCollectChip();
    step(0.45f);
    EXPECT_LT(on.getChildByTag(eng::toNumber(TTPlayXZStack::Tag::Chip))->getPosition().distance(head), 30)
        << "the chips go back where they came from";
    step(1);
    EXPECT_EQ(on.chipCount(), 0);
}

TEST_F(PilesTest, HugeBetsShowAtMostAPileOfChips) {
    // No chip is worth more than 1,000,000, so an uncut split would make at least 3,000 nodes. The
    // pile's total must stay exact although the chips shown are cut.
    pile->addChipsByGold(3'000'000'000LL, {}, false);
    EXPECT_EQ(pile->pileTotal(), 3'000'000'000LL);
    EXPECT_LE(pile->chipCount(), TTPlayXZStack::kMaxChips);
    pile->refreashTotalChip(9'000'000'000'000LL, true);
    EXPECT_EQ(pile->pileTotal(), 9'000'000'000'000LL);
    // The chips lying there plus those still waiting; the drawn ones are subtracted because they
    // are already in chipCount.
    EXPECT_LE(pile->chipCount() + int(pile->pending().size()) - pile->drawnCount(), TTPlayXZStack::kMaxChips);
}

} // namespace
} // namespace hall::banker::testing
