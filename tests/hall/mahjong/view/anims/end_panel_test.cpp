// The end-of-hand panel built from made-up end records on the offscreen surface: won and lost, with few and many
// fan rows, the count-up of won gold, the continue countdown, and what its buttons send in and out of private rooms.
#include <gtest/gtest.h>

#include <eng/sprite/SpriteFrame.h>
#include <eng/text/AtlasLabel.h>
#include <eng/ui/Menu.h>
#include <eng/ui/ScrollView.h>

#include "app/data/UserData.h"
#include "hall/mahjong/view/TableFixture.h"
#include "mahjong/logic/MJGameLogic.h"
#include "mahjong/view/anims/MJGameEndLayer.h"

namespace hall::mahjong {
namespace {

// A test first fills the logic's last end record with wonRecord(), alters it if needed, and only
// then calls open(), which builds the panel from that logic.
class EndPanelTest : public testing::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        // A skip or fatal failure in the base set-up only returns from that function, so it has to
        // be checked here before going on without a built fixture.
        if (IsSkipped() || HasFatalFailure()) return;
        eng::SpriteFrameCache::instance().addSpriteFramesWithFile("game_anims.plist");
        // These switches live in process-wide singletons and change which buttons the panel shows,
        // so they start from known values.
        UserData::getInstance()->setisCheck(false);
        GameData::getInstance()->setOffLine(false);
    }
    void TearDown() override {
        GameData::getInstance()->setIsSiRenRoom(false);
        TableFixture::TearDown();
    }
    // A won hand of mine (chair 0): 1000 gold, total 24 from 12 doubled, a peng and ten standing tiles.
    MSG_S_GameEnd& wonRecord(int patterns) {
        // This is the logic's own record and not a copy, so changes made through the returned
        // reference reach the panel if they come before open().
        MSG_S_GameEnd& end = logic_->getGameLogicData().lastEnd;
        end = {};
        end.winner = 0;
        end.goldChange = {1000, -1000};
        end.fanSum = 12;
        end.fanTotal = 24;
        end.factor1 = 2;
        end.factor2 = 1;
        end.winningTile = 0x05;
        // Ten standing tiles and the peng make 13: two runs, a triplet of 0x04, the peng of 0x15
        // and a lone 0x05, which the winning tile pairs.
        end.winnerHand.count = 10;
        const std::uint8_t tiles[] = {0x01, 0x02, 0x03, 0x11, 0x12, 0x13, 0x04, 0x04, 0x04, 0x05};
        std::copy(std::begin(tiles), std::end(tiles), end.winnerHand.tiles.begin());
        end.winnerHand.meldCount = 1;
        end.winnerHand.melds[0] =
            tagWeaveItem{.kind = Op::kPeng, .centre = 0x15, .isPublic = 1, .tiles = {0x15, 0x15, 0x15, 0}};
        // Longer than the time any test with this value steps through, so the countdown does not
        // press continue and send a ready that the test did not ask for.
        end.continueSeconds = 9;
        end.patternCount = static_cast<std::uint8_t>(patterns);
        const std::uint8_t some[] = {0, 12, 22, 39, 3, 16, 21, 11, 9};
        // Repeats after nine ids, so more than nine patterns would contain duplicates. The count
        // must stay within the record's pattern slots.
        for (int i = 0; i < patterns; ++i) end.patterns[static_cast<std::size_t>(i)] = some[i % 9];
        return end;
    }
    MJGameEndLayer* open() {
        eng::RefPtr<MJGameEndLayer> panel = MJGameEndLayer::create(logic_.get());
        // EXPECT and not ASSERT, because a fatal assertion can only be used in a function
        // returning void. Callers check the returned pointer themselves.
        EXPECT_NE(panel, nullptr);
        if (!panel) return nullptr;
        scene_->addChild(panel, 35, 39);
        step();
        // The scene keeps the panel alive after the local reference ends. A test that closes the
        // panel must hold a reference of its own.
        return panel.get();
    }
    eng::Node* button(MJGameEndLayer* panel, int tag) { return at(panel, MJGameEndLayer::Menu, tag); }
};

TEST_F(EndPanelTest, AWonHandCountsItsGoldUpByTenthsAndLaysFiveRowsOnThePanel) {
    // Three patterns, one row for the flowers whatever their number, and one for the streak make
    // five rows, within the six that fit without scrolling.
    wonRecord(3).winnerFlowers = 2;
    logic_->getGameLogicData().lastEnd.streakFan = 1;
    MJGameEndLayer* panel = open();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->getWon());
    EXPECT_EQ(panel->getChildByTag(MJGameEndLayer::Scroll), nullptr);
    int rows = 0;
    // The rows share one tag, so they are counted by walking the children.
    for (const auto& child : panel->getChildren()) rows += child->getTag() == MJGameEndLayer::Rows ? 1 : 0;
    EXPECT_EQ(rows, 5);
    // The running label starts at one step while the static one waits hidden.
    ASSERT_NE(panel->getCountUpLabel(), nullptr);
    EXPECT_EQ(panel->getCountUpLabel()->getText(), "100");
    EXPECT_FALSE(panel->getGoldLabel()->isVisible());
    // 1000 gold counts in steps of 100, about one every tenth of a second: the label starts at 100
    // and has moved four steps on by now.
    step(0.45f);
    EXPECT_EQ(panel->getCountUpLabel()->getText(), "500");
    step(0.6f);
    shoot();
    // The running label is gone once the count ends, and the static one takes over with the exact
    // amount.
    EXPECT_EQ(panel->getCountUpLabel(), nullptr);
    EXPECT_TRUE(panel->getGoldLabel()->isVisible());
    EXPECT_EQ(panel->getGoldLabel()->getText(), "1000");
    // The God-of-Wealth button blinks beside the continue button.
    EXPECT_NE(panel->getChildByTag(MJGameEndLayer::Blink), nullptr);
    EXPECT_TRUE(button(panel, MJGameEndLayer::RightButton)->isVisible());
}

TEST_F(EndPanelTest, ALostHandShowsItsLossWithoutCountingAndSevenRowsScrollFromTheTop) {
    MSG_S_GameEnd& end = wonRecord(7);
    end.winner = 1;
    // The loss is shown without a minus sign; the digits' own font image, checked below, marks it
    // as a loss.
    end.goldChange = {-2500, 2500};
    end.factor1 = 1;
    end.paidOut = true;
    MJGameEndLayer* panel = open();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->getWon());
    EXPECT_EQ(panel->getCountUpLabel(), nullptr);
    ASSERT_NE(panel->getGoldLabel(), nullptr);
    EXPECT_EQ(panel->getGoldLabel()->getText(), "2500");
    EXPECT_EQ(panel->getGoldLabel()->getAtlasFile(), "fonts/game_end_txt_10.png");
    auto* scroll = panel->getChildByTag<eng::ScrollView>(MJGameEndLayer::Scroll);
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->getViewSize().height, 120);
    // Seven rows make four pairs of 40, so 160 of content in a view of 120. An offset of -40
    // brings the top pair into view first.
    EXPECT_EQ(scroll->getContentOffset(), eng::Vec2(0, 120 - 160));
    EXPECT_EQ(panel->getChildByTag(MJGameEndLayer::Blink), nullptr);
    // A multiplier of 1 leaves only the total and its mark, from x 274.
    int formula = 0;
    for (const auto& child : panel->getChildren()) formula += child->getTag() == MJGameEndLayer::Formula ? 1 : 0;
    EXPECT_EQ(formula, 2);
    step(1);
    shoot();
}

TEST_F(EndPanelTest, ACountdownOfZeroPressesContinueOnItsFirstTickOnline) {
    wonRecord(1).continueSeconds = 0;
    logic_->setOfflineMode(true); // gold enough for the next hand
    MJGameEndLayer* panel = open();
    ASSERT_NE(panel, nullptr);
    // Keeps the panel alive after it leaves the scene, so that its missing parent can still be
    // checked.
    eng::RefPtr<eng::Node> keep(panel);
    step(0.5f);
    EXPECT_EQ(sentOf(Msg::kReady), 0u);
    // Brings the time past one second, when the first tick comes. A countdown of 0 does not fire
    // at once.
    step(0.6f);
    EXPECT_EQ(sentOf(Msg::kReady), 1u);
    EXPECT_EQ(keep->getParent(), nullptr);
}

TEST_F(EndPanelTest, InAPrivateRoomClosingSendsReadyAndAGuestsGreyButtonDoesNothing) {
    GameData::getInstance()->setIsSiRenRoom(true);
    UserData::getInstance()->setId(7); // the room's owner is someone else
    wonRecord(2);
    MJGameEndLayer* panel = open();
    ASSERT_NE(panel, nullptr);
    eng::RefPtr<eng::Node> keep(panel);
    EXPECT_EQ(panel->getButtons().rightAction, end::EndAction::WealthNone);
    // In a private room the grey button shows no tip and leaves the panel open, unlike the public
    // case tested below.
    tap(*button(panel, MJGameEndLayer::RightButton));
    EXPECT_EQ(panel->getChildByTag(MJGameEndLayer::Tip), nullptr);
    EXPECT_EQ(keep->getParent(), scene_);
    EXPECT_TRUE(sent_.empty());
    tap(*button(panel, MJGameEndLayer::CloseButton));
    EXPECT_EQ(sentOf(Msg::kReady), 1u);
    EXPECT_EQ(keep->getParent(), nullptr);
    // Taken away by the back key instead, the panel still owes the room my ready.
    MJGameEndLayer::closedByBackKey(*logic_);
    // Static and given only the logic, because the panel is already gone when the back key's hook
    // runs. The count rises from 1 to 2.
    EXPECT_EQ(sentOf(Msg::kReady), 2u);
}

TEST_F(EndPanelTest, OutsidePrivateRoomsTheGreyButtonShowsItsTipAgainWhenPressedTwice) {
    MSG_S_GameEnd& end = wonRecord(2);
    end.winner = 1;
    end.goldChange = {-300, 300};
    MJGameEndLayer* panel = open();
    ASSERT_NE(panel, nullptr);
    tap(*button(panel, MJGameEndLayer::RightButton));
    auto* tip = panel->getChildByTag<eng::Sprite>(MJGameEndLayer::Tip);
    ASSERT_NE(tip, nullptr);
    // Late enough for the tip to be fading, so a second press has something to restore.
    step(2.7f);
    EXPECT_LT(tip->getOpacity(), 255);
    tap(*button(panel, MJGameEndLayer::RightButton));
    // The same sprite is used again, so quick presses do not stack several tips.
    EXPECT_EQ(panel->getChildByTag(MJGameEndLayer::Tip), tip);
    EXPECT_EQ(tip->getOpacity(), 255);
    shoot();
    // Counted from the second press: the tip gets its full time again before it is removed.
    step(3.1f);
    EXPECT_EQ(panel->getChildByTag(MJGameEndLayer::Tip), nullptr);
    EXPECT_TRUE(sent_.empty());
}

TEST_F(EndPanelTest, TheRestrictedModeHidesTheRightButton) {
    // Set before the panel is built. A public win would otherwise show the right button with its
    // blink, and both must be gone.
    UserData::getInstance()->setisCheck(true);
    wonRecord(1);
    MJGameEndLayer* panel = open();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(button(panel, MJGameEndLayer::RightButton)->isVisible());
    EXPECT_EQ(panel->getChildByTag(MJGameEndLayer::Blink), nullptr);
    UserData::getInstance()->setisCheck(false);
}

} // namespace
} // namespace hall::mahjong
