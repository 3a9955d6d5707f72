// The betting cloth: accepted bets reach the sums whole while their chips fly; the waves of the players without a
// seat; the bets laid at once on joining; the settling of chips to the banker and home; my results and the
// count-up.
#include <gtest/gtest.h>

#include "ClothFixture.h"
#include "dice/view/table/YBaoTable.h"
#include "wheel/view/table/BenzTableLayer.h"

namespace hall::bets::testing {
namespace {

// The tests drive a linked dice cloth and tray directly, with betting already open, and move time
// only through step. That lets them compare two sets of sums: areaSum and ownSum, which take a bet
// at once, and shownAreaSum and shownOwnSum, which follow the chips as they land. The host's
// records show which sounds, gestures and count-up steps went out.
class ClothOnDice : public ClothTest {
protected:
    void SetUp() override {
        ClothTest::SetUp();
        // A return inside the base SetUp ends only the base, so its skip or failure must be asked
        // for again here before anything is put on the scene.
        if (IsSkipped() || HasFatalFailure()) return;
        build(dice::clothData(450), dice::trayData());
        openBetting();
    }
    // Keeps the order in which the cloth holds the chips, so comparisons also check that the
    // larger values were thrown first.
    std::vector<std::int64_t> valuesOn(int area) const {
        std::vector<std::int64_t> values;
        for (const ClothChip* chip : cloth_->chipsOn(area)) values.push_back(chip->getGold());
        return values;
    }
    // The chip's own area number picks the rectangle, so a chip filed under the wrong area fails
    // here too. Position and rectangle are compared without conversion and must be in the same
    // coordinates.
    bool insideChipRect(const ClothChip& chip) const {
        const eng::Rect r = cloth_->data().areas[static_cast<std::size_t>(chip.getXZArea())].chips;
        return r.contains(chip.getPosition());
    }
};

TEST_F(ClothOnDice, MyBetReachesTheSumsWholeAndTheShownSumsAsItsChipsLand) {
    struct Case {
        std::int64_t amount;
        std::vector<std::int64_t> chips;
        const char* sound;
    };
    // 16100 splits into 10000 + 5000 + 1000 + 100. A bet pictured by exactly one chip has its own
    // sound; several chips, or none at all, give the other one.
    const Case cases[] = {
        {16100, {10000, 5000, 1000, 100}, BettingCloth::kManySound},
        {50000, {50000}, BettingCloth::kOwnSound},
        {16150, {10000, 5000, 1000, 100}, BettingCloth::kManySound}, // 50 that no chip pictures
        {50, {}, BettingCloth::kManySound},
    };
    // Each case gets a fresh area, 3 to 6, so its sums start from zero and chips of earlier cases
    // are not counted.
    int area = 3;
    for (const Case& c : cases) {
        host_.sounds.clear();
        cloth_->ownBet(c.amount, area);
        EXPECT_EQ(valuesOn(area), c.chips) << c.amount;
        EXPECT_EQ(cloth_->ownSum(area), c.amount);
        EXPECT_EQ(cloth_->areaSum(area), c.amount);
        EXPECT_EQ(host_.sounds, std::vector<std::string>{c.sound});
        // A bet of 50 has no chip to wait for, so only pictured bets can show the lag.
        if (!c.chips.empty()) {
            EXPECT_EQ(cloth_->shownOwnSum(area), 0) << "lags while the chips fly";
        }
        step(0.3f);
        // The shown sum takes the whole bet, 16150 and not the 16100 its chips add up to.
        EXPECT_EQ(cloth_->shownOwnSum(area), c.amount);
        EXPECT_EQ(cloth_->shownAreaSum(area), c.amount);
        EXPECT_TRUE(cloth_->ownLabel(area)->isVisible());
        for (const ClothChip* chip : cloth_->chipsOn(area)) {
            EXPECT_TRUE(insideChipRect(*chip));
            EXPECT_EQ(chip->getUserId(), RecordingHost::kMe);
        }
        ++area;
    }
    EXPECT_EQ(cloth_->ownTotal(), 16100 + 50000 + 16150 + 50);
    // Nobody else has bet, so the two totals must agree, the unpictured 50s included.
    EXPECT_EQ(cloth_->clothTotal(), cloth_->ownTotal());
}

TEST_F(ClothOnDice, AnAreaFullOfChipsTakesFurtherBetsInItsSumsAlone) {
    const std::int64_t most = cloth_->data().maxChipsPerArea;
    // Each bet of 100 is one chip, which leaves room for exactly one more on the area.
    for (std::int64_t k = 1; k < most; ++k) cloth_->ownBet(100, 4);
    EXPECT_EQ(static_cast<std::int64_t>(cloth_->chipsOn(4).size()), most - 1);
    cloth_->ownBet(300, 4); // one more chip fits; the other 200 are the sums' alone
    std::vector<std::int64_t> totals(17, 0);
    // Totals cover the whole table, my bets included. What exceeds the area's present sum, here
    // 5000, is the outsiders' part, and it finds no room for a chip.
    totals[4] = 100 * (most - 1) + 300 + 5000;
    cloth_->outsiderTotals(totals);
    EXPECT_EQ(static_cast<std::int64_t>(cloth_->chipsOn(4).size()), most);
    EXPECT_EQ(cloth_->areaSum(4), totals[4]);
    step(3.0f);
    EXPECT_EQ(cloth_->shownAreaSum(4), totals[4]);
    // My 200 without a chip belong to my shown sum; the outsiders' 5000 do not.
    EXPECT_EQ(cloth_->shownOwnSum(4), 100 * (most - 1) + 300);
}

TEST_F(ClothOnDice, MyChipsLeaveFromTheirButtons) {
    cloth_->ownBet(5000, 7);
    ASSERT_EQ(cloth_->chipsOn(7).size(), 1u);
    // 5000 is the third of the room's chips, hence button 2.
    const ClothChipButton& button = *tray_->button(2);
    // Read before any step, while the chip is still at its start. The button's position is in its
    // parent's space, so it goes through world space to reach the cloth's.
    EXPECT_EQ(cloth_->chipsOn(7)[0]->getPosition(),
              cloth_->convertToNodeSpace(button.getParent()->convertToWorldSpace(button.getPosition())));
}

TEST_F(ClothOnDice, ASeatedPlayersBetFliesFromTheSeatAndAnUnseatedOneWaitsForTheTotals) {
    // Only player 77 gets a point; for 88 below, seatOf answers nothing.
    host_.seats[77] = {60, 300};
    cloth_->seatedBet(77, 2100, 16);
    EXPECT_EQ(valuesOn(16), (std::vector<std::int64_t>{1000, 1000, 100}));
    EXPECT_EQ(cloth_->chipsOn(16)[0]->getPosition(), eng::Vec2(60, 300));
    EXPECT_EQ(cloth_->areaSum(16), 2100);
    // One gesture for each chip thrown: 1000, 1000 and 100.
    EXPECT_EQ(host_.gestures[77], 3);
    EXPECT_EQ(host_.sounds, std::vector<std::string>{BettingCloth::kManySound});
    step(0.2f); // the second 1000 waits 0.1 s: still in flight
    EXPECT_LT(cloth_->shownAreaSum(16), 2100);
    step(0.3f);
    EXPECT_EQ(cloth_->shownAreaSum(16), 2100);
    EXPECT_EQ(cloth_->shownOwnSum(16), 0);

    host_.sounds.clear();
    // Without a seat there is no place to throw from: the bet is heard, but sums and chips stay as
    // they were until the totals bring it.
    cloth_->seatedBet(88, 5000, 16);
    EXPECT_EQ(cloth_->areaSum(16), 2100);
    EXPECT_EQ(cloth_->chipsOn(16).size(), 3u);
    EXPECT_EQ(host_.sounds, std::vector<std::string>{BettingCloth::kManySound});
    std::vector<std::int64_t> totals(17, 0);
    // 7100 less the 2100 already counted leaves 5000, a single chip thrown for the outsiders.
    totals[16] = 7100;
    cloth_->outsiderTotals(totals);
    EXPECT_EQ(cloth_->areaSum(16), 7100);
    EXPECT_EQ(valuesOn(16).back(), 5000);
    EXPECT_EQ(cloth_->chipsOn(16).back()->getUserId(), ClothChip::kOutsider);
}

TEST_F(ClothOnDice, TheOutsidersComeInWavesFromTheLeftEdge) {
    std::vector<std::int64_t> totals(17, 0);
    cloth_->outsiderTotals(totals); // nothing beyond the sums: nothing thrown
    EXPECT_EQ(cloth_->chipCount(), 0u);
    // Four chips of 1000 and nine of 100, since 4900 is below the 5000 chip.
    totals[0] = 4 * 1000 + 9 * 100; // thirteen chips
    totals[2] = 50;                 // below every chip: to the sum at once
    cloth_->outsiderTotals(totals);
    EXPECT_EQ(cloth_->areaSum(0), 4900);
    EXPECT_EQ(cloth_->shownAreaSum(2), 50);
    ASSERT_EQ(cloth_->chipsOn(0).size(), 13u);
    for (const ClothChip* chip : cloth_->chipsOn(0)) EXPECT_EQ(chip->getPosition(), cloth_->outsidePoint());
    // A chip still waiting for its wave has a running action as well, so only chips at rest are
    // counted.
    auto landed = [&] {
        int n = 0;
        for (const ClothChip* chip : cloth_->chipsOn(0)) n += chip->getNumberOfRunningActions() == 0;
        return n;
    };
    // Wave w's first chip leaves at (w + 1) × 0.15 s and flies 0.35 s; the second chips half a second later. (An
    // action starts on the frame after it is run.)
    step(0.15f + 0.35f + 0.08f);
    // At 0.58 s the first chip, due at 0.50 s, is down; the second wave's first is due at 0.65 s.
    EXPECT_EQ(landed(), 1);
    EXPECT_EQ(std::count(host_.sounds.begin(), host_.sounds.end(), BettingCloth::kOtherSound), 0);
    step(0.72f); // by 1.3 s: the six first chips, two second ones; the thirteenth left at 1.05 s with its sound
    // The sixth wave's first chip is due at 0.90 + 0.35 = 1.25 s. Second chips are due at 1.00,
    // 1.15 and 1.30 s, and the last of these is still short of its end by the starting frame.
    EXPECT_EQ(landed(), 6 + 2);
    EXPECT_EQ(std::count(host_.sounds.begin(), host_.sounds.end(), BettingCloth::kOtherSound), 1);
    step(1.0f);
    EXPECT_EQ(landed(), 13);
    EXPECT_EQ(cloth_->shownAreaSum(0), 4900);
    cloth_->outsiderTotals(totals); // the same totals again: nothing more
    EXPECT_EQ(cloth_->chipsOn(0).size(), 13u);
}

TEST_F(ClothOnDice, BetsMadeBeforeJoiningLieAtOnce) {
    // Each entry is a user, a chair and a point. Chair 9 lies past the eight rows below, so player
    // 62 must add no bet.
    host_.others = {{61, 2, {60, 300}}, {62, 9, {60, 200}}, {RecordingHost::kMe, 3, {60, 100}}};
    // One row for each chair, one column for each area.
    std::vector<std::vector<std::int32_t>> rows(8, std::vector<std::int32_t>(17, 0));
    rows[2][4] = 1100; // chair 2's bet
    rows[3][4] = 5000; // my own chair's row is not another player's
    std::vector<std::int64_t> round(17, 0);
    round[4] = 10100;
    round[6] = 300;
    cloth_->seatedBetsSoFar(rows);
    cloth_->outsiderBetsSoFar(rows, round);
    // The round's total is the final word for the area: the chairs' rows are part of the 10100 and
    // are not added on top.
    EXPECT_EQ(cloth_->areaSum(4), 10100);
    // No step has run, so the shown sum must be right without any flight.
    EXPECT_EQ(cloth_->shownAreaSum(4), 10100);
    EXPECT_EQ(cloth_->areaSum(6), 300);
    ASSERT_EQ(host_.seatBets.size(), 1u);
    EXPECT_EQ(host_.seatBets[0].userId, 61u);
    int seated = 0;
    for (const ClothChip* chip : cloth_->chipsOn(4)) {
        EXPECT_TRUE(insideChipRect(*chip));
        seated += chip->getUserId() == 61;
    }
    EXPECT_EQ(seated, 2); // 1000 and 100
    EXPECT_TRUE(cloth_->sumLabel(6)->isVisible());
}

TEST_F(ClothOnDice, TheRevealsSumsReplaceTheTablesAndTheResetClearsThem) {
    cloth_->ownBet(1000, 0);
    std::vector<std::int64_t> totals(17, 0);
    totals[0] = 9000;
    cloth_->setAreaSums(totals);
    // The given sum replaces my 1000 and is not added to it: 9000, not 10000.
    EXPECT_EQ(cloth_->areaSum(0), 9000);
    EXPECT_TRUE(cloth_->sumLabel(0)->isVisible());
    // An area whose sum is zero shows no label.
    EXPECT_FALSE(cloth_->sumLabel(1)->isVisible());
    cloth_->resetSums();
    EXPECT_EQ(cloth_->clothTotal(), 0);
    EXPECT_EQ(cloth_->ownTotal(), 0);
    EXPECT_FALSE(cloth_->sumLabel(0)->isVisible());
    EXPECT_FALSE(cloth_->ownLabel(0)->isVisible());
}

TEST_F(ClothOnDice, LosingChipsGoToTheBankerAndWinningOnesHome) {
    host_.seats[61] = {60, 300};
    host_.seats[RecordingHost::kMe] = {700, 300}; // I sit on a seat as well: the dice send mine to my own place
    cloth_->ownBet(1000, 1);
    cloth_->seatedBet(61, 100, 1);
    std::vector<std::int64_t> totals(17, 0);
    // 1100 are mine and player 61's; the remaining 100 become one outsider's chip, so area 1 holds
    // all three kinds of owner.
    totals[1] = 1100 + 100;
    totals[5] = 5000;
    cloth_->outsiderTotals(totals);
    // Lets the waves land, so that the settling starts from chips at rest.
    step(2.0f);
    std::vector<bool> losers(17, true), winners(17, false);
    losers[1] = false;
    winners[1] = true;
    host_.sounds.clear();
    cloth_->chipsToBanker(losers);
    EXPECT_TRUE(cloth_->chipsOn(5).empty());
    EXPECT_EQ(host_.sounds, std::vector<std::string>{BettingCloth::kCollectSound});
    // Owners are noted before the chips are sent off, because chipsOn(1) is empty afterwards.
    std::vector<std::pair<ClothChip*, std::uint32_t>> going;
    for (ClothChip* chip : cloth_->chipsOn(1)) going.emplace_back(chip, chip->getUserId());
    // These references keep the chips alive once the cloth lets go of them; the plain pointers in
    // going are read after that.
    std::vector<eng::RefPtr<ClothChip>> kept(cloth_->chipsOn(1).begin(), cloth_->chipsOn(1).end());
    cloth_->chipsToOwners(winners);
    EXPECT_TRUE(cloth_->chipsOn(1).empty());
    step(0.6f);
    // Each chip ended its flight where it went and left the cloth.
    for (const auto& [chip, user] : going) {
        // My chips must end at my own place and not at the seat at (700, 300) that also carries my
        // id.
        const eng::Vec2 home = user == RecordingHost::kMe ? *host_.own
                               : user == 61u              ? host_.seats[61]
                                                          : cloth_->outsidePoint();
        EXPECT_LT(chip->getPosition().distance(home), 0.5f) << user;
        EXPECT_EQ(chip->getParent(), nullptr);
    }
}

TEST_F(ClothOnDice, MyResultsThenTheCountUp) {
    // The entries not written out are zero, so area 1 has neither stake nor result and gets no
    // label.
    const std::int64_t net[17] = {-1000, 0, 300};
    const std::int64_t stakes[17] = {1000, 0, 100};
    cloth_->showOwnResults(net, stakes);
    ASSERT_NE(cloth_->resultLabel(0), nullptr);
    EXPECT_EQ(cloth_->resultLabel(0)->describe().find('-') != std::string::npos, true);
    EXPECT_NE(cloth_->resultLabel(2), nullptr);
    EXPECT_EQ(cloth_->resultLabel(1), nullptr);
    // One won area is enough for the winning sound, although the round as a whole is −700.
    EXPECT_EQ(host_.sounds.back(), BettingCloth::kWinSound);
    bool ran = false;
    cloth_->runOwnResults([&] { ran = true; });
    // The callback and the removal of the labels come between 0.95 and 1.05 s.
    step(0.95f);
    EXPECT_FALSE(ran);
    step(0.1f);
    EXPECT_TRUE(ran);
    EXPECT_EQ(cloth_->resultLabel(0), nullptr);

    // Bets of 1100 and a result of −700: eight steps of 400 / 8, then the end.
    cloth_->endOwnResults(1100, -700);
    EXPECT_EQ(host_.sounds.back(), BettingCloth::kGoldSound);
    step(0.5f);
    // Half the steps after half a second. The host stores each shown amount as its seat gold, so
    // steps holds the differences, 50 each.
    EXPECT_EQ(host_.steps.size(), 4u);
    step(0.6f);
    EXPECT_EQ(host_.steps, std::vector<std::int64_t>(8, 50));
    EXPECT_EQ(host_.ended, std::vector<bool>{true});
}

TEST_F(ClothOnDice, NoCountUpWhenIWonNothing) {
    const std::int64_t net[17] = {-1000};
    const std::int64_t stakes[17] = {1000};
    cloth_->showOwnResults(net, stakes);
    EXPECT_EQ(host_.sounds.back(), BettingCloth::kLoseSound);
    host_.sounds.clear();
    // 1000 − 1000 leaves nothing to count, so the end is reported at once, with false, no step and
    // no sound.
    cloth_->endOwnResults(1000, -1000);
    EXPECT_TRUE(host_.steps.empty());
    EXPECT_EQ(host_.ended, std::vector<bool>{false});
    EXPECT_TRUE(host_.sounds.empty());
}

} // namespace
} // namespace hall::bets::testing
