// The chip tray: buttons only from chips the room has, rebuilt when the room's list comes; the slide with betting;
// the touch that bets once on a tap and every 0.25 s while held; the refusals' texts in each table's order; the
// repeat button.
#include <gtest/gtest.h>

#include "ClothFixture.h"
#include "app/Texts.h"
#include "dice/view/table/YBaoTable.h"
#include "utils/text/Printed.h"
#include "wheel/view/table/BenzTableLayer.h"

namespace hall::bets::testing {
namespace {

// The dice tray and cloth are linked but betting stays closed and no chips are given, so each test
// decides in which order the room's list, the chip sets and the opening arrive. Bets are made by a
// finger on the cloth or by calling the tray, and read back from the host's records.
class TrayTest : public ClothTest {
protected:
    void SetUp() override {
        ClothTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        build(dice::clothData(450), dice::trayData());
    }
    // Indexes into the room's chip list in the order of the buttons, which is how a set's own
    // order becomes visible.
    std::vector<std::int32_t> buttonIndexes() const {
        std::vector<std::int32_t> indexes;
        indexes.reserve(static_cast<std::size_t>(tray_->buttonCount()));
        for (int j = 0; j < tray_->buttonCount(); ++j) indexes.push_back(tray_->button(j)->getIndex());
        return indexes;
    }
};

TEST_F(TrayTest, ButtonsWaitForTheRoomsChipsAndFollowThem) {
    tray_->showChipSets(everyone()); // the sets came before the list
    EXPECT_EQ(tray_->buttonCount(), 0);
    // The sets are not sent again: the tray has kept them and applies them now, leaving out
    // indexes 3 and 4, which three values do not reach.
    tray_->setChipValues({100, 1000, 5000});
    EXPECT_EQ(buttonIndexes(), (std::vector<std::int32_t>{0, 1, 2}));
    EXPECT_EQ(tray_->button(1)->getGold(), 1000);
    EXPECT_EQ(tray_->selected(), 1);
    // A longer list rebuilds the buttons from the same kept sets.
    tray_->setChipValues(roomChips());
    EXPECT_EQ(buttonIndexes(), (std::vector<std::int32_t>{0, 1, 2, 3, 4}));
    EXPECT_EQ(tray_->button(4)->getGold(), 50000);
    // Places outside the row give null on both sides, not the nearest button.
    EXPECT_EQ(tray_->button(5), nullptr);
    EXPECT_EQ(tray_->button(-1), nullptr);
}

TEST_F(TrayTest, ATextThatDoesNotParseKeepsTheButtonsOrMakesTheFirstFive) {
    tray_->setChipValues(roomChips());
    // No set is known yet, so the list's first five stand in.
    tray_->showChipSets(std::string_view("not json"));
    EXPECT_EQ(buttonIndexes(), (std::vector<std::int32_t>{0, 1, 2, 3, 4}));
    tray_->showChipSets(writeChipSets({ChipSet{0, 0, {4, 3, 2, 1, 0}, 3}}));
    EXPECT_EQ(buttonIndexes(), (std::vector<std::int32_t>{4, 3, 2, 1, 0}));
    // First choice 3 is a chip index; in {4, 3, 2, 1, 0} it stands at place 1, which is what
    // selected returns.
    EXPECT_EQ(tray_->selected(), 1);
    // With a good set already laid out, a broken text must not bring back the first five.
    tray_->showChipSets(std::string_view("{"));
    EXPECT_EQ(buttonIndexes(), (std::vector<std::int32_t>{4, 3, 2, 1, 0}));
}

// Sets of which none holds my gold: the dice lay out the list's first five again, the wheel keeps its buttons.
TEST_F(TrayTest, SetsWithoutOneForMyGold) {
    // The set starts at 5000000, and the host reports 1000000 for me.
    const std::vector<ChipSet> rich = {ChipSet{5'000'000, 0, {1, 2, 3, 4, 0}, 2}};
    tray_->setChipValues(roomChips());
    tray_->showChipSets(std::vector<ChipSet>{ChipSet{0, 0, {4, 3, 2, 1, 0}, 4}});
    tray_->showChipSets(rich);
    EXPECT_EQ(buttonIndexes(), (std::vector<std::int32_t>{0, 1, 2, 3, 4}));

    // A second tray on the same host, not linked to a cloth, since only its buttons matter here.
    eng::RefPtr<ChipTray> wheel = ChipTray::create(wheel::trayData(), host_);
    put(wheel, 3);
    wheel->setChipValues(roomChips());
    wheel->showChipSets(std::vector<ChipSet>{ChipSet{0, 0, {4, 3, 2, 1, 0}, 4}});
    wheel->showChipSets(rich);
    // Index 4 comes first only in the earlier layout; the list's first five would put 0 here.
    EXPECT_EQ(wheel->button(0)->getIndex(), 4);
}

TEST_F(TrayTest, TheTraySlidesWithBettingAndMarksTheSelectedButton) {
    openBetting();
    EXPECT_EQ(tray_->button(2)->getPosition(), ChipTray::buttonPlace(2, true));
    EXPECT_TRUE(tray_->button(1)->getIsSelected());
    EXPECT_FLOAT_EQ(tray_->button(1)->getScale(), ClothChipButton::kSelectedScale);
    EXPECT_TRUE(tray_->button(1)->light()->isVisible());
    EXPECT_FALSE(tray_->button(0)->light()->isVisible());
    tray_->select(3, true);
    tray_->select(3, true); // again: stays selected, one sound
    // Long enough for the new button to grow and the old one to shrink back.
    step(0.3f);
    EXPECT_FLOAT_EQ(tray_->button(3)->getScale(), ClothChipButton::kSelectedScale);
    EXPECT_FLOAT_EQ(tray_->button(1)->getScale(), 1.0f);
    // openBetting cleared the sounds, so the count covers just these two calls.
    EXPECT_EQ(std::count(host_.sounds.begin(), host_.sounds.end(), ChipTray::kSelectSound), 1);
    // Closing slides the buttons back and also takes the mark off the selected one.
    tray_->setEnabled(false);
    step(0.3f);
    EXPECT_EQ(tray_->button(2)->getPosition(), ChipTray::buttonPlace(2, false));
    EXPECT_FALSE(tray_->button(3)->getIsSelected());
}

TEST_F(TrayTest, ATapBetsOnceAndAHoldEveryQuarterSecondAndOnRelease) {
    openBetting();
    // Shorter than the first tick, so the only bet comes from the release: button 1 on area 5.
    hold(5, 0.1f);
    EXPECT_EQ(host_.bets, (std::vector<RecordingHost::Bet>{{1, 5}}));
    host_.bets.clear();
    hold(5, 1.02f);
    // Ticks at 0.25, 0.50, 0.75 and 1.00 s, and the release. The extra 0.02 s keeps the fourth
    // tick clear of the boundary.
    EXPECT_EQ(host_.bets.size(), 5u);
    host_.bets.clear();
    tray_->setEnabled(false);
    // With the tray closed, neither the ticks nor the release may send anything.
    hold(5, 0.6f);
    EXPECT_TRUE(host_.bets.empty());
}

TEST_F(TrayTest, ARefusalStopsTheHold) {
    openBetting();
    // Under a cap of 0 even the first chip is too much.
    host_.limitsNow.betCap = 0;
    hold(3, 1.02f);
    EXPECT_TRUE(host_.bets.empty());
    ASSERT_EQ(host_.toasts.size(), 1u); // the first tick refused and ended the hold; the release sends nothing
    EXPECT_EQ(host_.toasts[0].size, BetTexts::kCapSize);
}

TEST_F(TrayTest, ABetIsRefusedWhileTheMultiplierIsZero) {
    openBetting();
    host_.multiplierNow = 0;
    hold(0, 0.1f);
    EXPECT_TRUE(host_.bets.empty());
    // This refusal is silent, unlike the cap's.
    EXPECT_TRUE(host_.toasts.empty());
}

// Each refusal of each table, with the text the player reads.
TEST_F(TrayTest, TheRefusalsTexts) {
    openBetting();
    // The numbers must match the cases below: a cap set to 1000, and the floor and the selected
    // chip, both 1000 as well.
    const std::string cap = printed(textFor(BetTexts::kCapText), 1000LL);
    const std::string full = textFor(BetTexts::kFullText);
    const std::string floor = printed(textFor(BetTexts::kGoldText), 1000LL);
    struct Case {
        const char* what;
        void (*change)(RecordingHost&);
        std::string toast, dialog;
        std::optional<RecordingHost::Bet> sent;
    };
    // With 1000 on the cloth and a chip of 1000, a cap of 1000 is passed. A banker of 10000 covers
    // 10000 / 10 = 1000, already used up, so no button fits. One of 15000 covers 1500: 500 are
    // left, and only the 100 fits, which is index 0.
    const Case cases[] = {
        {"the cap", [](RecordingHost& h) { h.limitsNow.betCap = 1000; }, cap, "", std::nullopt},
        {"the floor", [](RecordingHost& h) { h.gold = 999; }, "", floor, std::nullopt},
        {"my seat's gold", [](RecordingHost& h) { h.seatGold = 999; }, "", floor, std::nullopt},
        {"the cover", [](RecordingHost& h) { h.limitsNow.coverDivisor = 10, h.banker = 10000; }, full, "",
         std::nullopt},
        {"the cover's fallback", [](RecordingHost& h) { h.limitsNow.coverDivisor = 10, h.banker = 15000; }, "", "",
         RecordingHost::Bet{0, 4}},
    };
    // My bets of the round so far: 1000 on area 0.
    cloth_->ownBet(1000, 0);
    host_.sounds.clear();
    for (const Case& c : cases) {
        // Assigned in place, so tray and cloth go on talking to the same object while its fields
        // and records start anew. My 1000 stays, because the cloth holds it.
        host_ = RecordingHost();
        c.change(host_);
        // Each case starts from the 1000 button, whatever the one before left selected.
        tray_->select(1, false);
        tray_->betOn(4);
        EXPECT_EQ(host_.toasts.empty() ? "" : host_.toasts[0].text, c.toast) << c.what;
        EXPECT_EQ(host_.dialogs.empty() ? "" : host_.dialogs[0], c.dialog) << c.what;
        EXPECT_EQ(host_.bets.empty() ? std::nullopt : std::optional(host_.bets[0]), c.sent) << c.what;
    }
}

TEST_F(TrayTest, TheRepeatButtonFollowsTheLastRoundAndMyGold) {
    openBetting();
    EXPECT_FALSE(tray_->isRepeatEnabled()); // nothing revealed yet
    host_.lastBets.assign(17, 0);
    host_.lastBets[2] = 3000;
    host_.lastBets[9] = 2000;
    // Opening the betting again makes the tray look at the last round's bets afresh.
    tray_->setEnabled(true);
    EXPECT_TRUE(tray_->isRepeatEnabled());
    // The repeat costs 3000 + 2000 = 5000, so this is one short: nothing is sent, the dialog names
    // the full price and the button goes off.
    host_.gold = 4999;
    tray_->repeatBets();
    EXPECT_FALSE(tray_->isRepeatEnabled());
    EXPECT_EQ(host_.dialogs, std::vector<std::string>{printed(textFor(BetTexts::kGoldText), 5000LL)});
    // Exactly the price is enough.
    host_.gold = 5000;
    tray_->repeatBets();
    ASSERT_EQ(host_.repeats.size(), 1u);
    EXPECT_EQ(host_.repeats[0], host_.lastBets);
    cloth_->ownBet(100, 0); // my accepted bet turns it off
    // The button was already off, so it is switched on by hand to let the next bet show that it
    // turns it off.
    tray_->setRepeatEnabled(true);
    cloth_->ownBet(100, 0);
    EXPECT_FALSE(tray_->isRepeatEnabled());
}

} // namespace
} // namespace hall::bets::testing
