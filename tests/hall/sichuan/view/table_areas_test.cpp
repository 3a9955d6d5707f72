// The Sichuan table layer's seats, information and effects areas on the table's ground: every child under its tag
// and z-order, built once however often its area is built, and the table's calls reaching the child that shows
// them, as a player sees the table between two hands.
#include <gtest/gtest.h>

#include <eng/sprite/Sprite.h>
#include <eng/text/AtlasLabel.h>

#include "hall/sichuan/view/SichuanViewFixture.h"
#include "sichuan/view/XLCHGameLayer.h"
#include "sichuan/view/effects/XLCHDiceAnima.h"
#include "sichuan/view/effects/XLCHGamePlayOpTipManage.h"
#include "sichuan/view/effects/XLCHGameStartAnima.h"
#include "sichuan/view/effects/XLCHHuAnima.h"
#include "sichuan/view/info/XLCHDeskInfo.h"
#include "sichuan/view/info/XLCHGamePlayInfo.h"
#include "sichuan/view/info/XLCHGamePlayTip.h"
#include "sichuan/view/info/XLCHGameTask.h"
#include "sichuan/view/seats/XLCHDeskMenuTis.h"
#include "sichuan/view/seats/XLCHGameUserInfoMenu.h"
#include "sichuan/view/seats/XLCHGameUserManage.h"
#include "sichuan/view/seats/XLCHGameUserStatus.h"
#include "sichuan/view/seats/XLCHGameWait.h"

namespace hall::sichuan {
namespace {

// Puts the real table layer over a ground picture and builds its three areas twice before each
// test, so the tests here also cover a repeated build. Getters, builders and clears are called
// through table_, while the calls that should reach a child view go through table() as the table's
// interface.
class SichuanTableAreas : public testing::SichuanViewTest {
protected:
    void SetUp() override {
        SichuanViewTest::SetUp();
        // Returning from the base set-up ends only that function, so a skip or a fatal failure has
        // to be checked here before the layer is made.
        if (IsSkipped() || HasFatalFailure()) return;
        eng::RefPtr<eng::Sprite> ground = eng::Sprite::create("four_game_bg.png");
        ASSERT_NE(ground, nullptr);
        ground->setAnchorPoint({0, 0});
        add(ground);
        table_ = &add(XLCHGameLayer::create());
        // The entry has to go before the children are counted. If it were counted in before_ and
        // removed later, the difference taken in the first test would come out one too small.
        table_->removeChildByTag(static_cast<int>(TableTag::LoadEntry)); // the table as it stands once loaded
        before_ = table_->getChildren().size();                          // the layer's own ground
        // A builder that added its child again on the second pass would raise the child count
        // checked in the first test.
        for (int twice = 0; twice < 2; ++twice) {
            table_->initInfoViews();
            table_->initSeatViews();
            table_->initEffectViews();
        }
    }
    void TearDown() override {
        // The layer's sounds load on a worker of their own: let it finish while the resources are still there.
        waitForSoundPreload();
        SichuanViewTest::TearDown();
    }
    // Hands the layer out as XLCHTableView, so calls made through it can use only what that
    // interface offers.
    XLCHTableView& table() { return *table_; }

    XLCHGameLayer* table_ = nullptr;
    // Number of children before any area was built; the first test subtracts it to count the
    // areas' own children.
    std::size_t before_ = 0;
};

// Checks each view twice over, once by its getter and once by its tag, then compares the total to
// catch duplicates.
TEST_F(SichuanTableAreas, EveryChildStandsUnderItsTagAndZOrderOnce) {
    // The getters return different view types, so each row keeps only whether its getter found
    // something, worked out while the array is filled.
    struct Case {
        TableTag tag;
        TableZ z;
        bool found;
    };
    const Case cases[] = {
        {TableTag::UserManage, TableZ::UserManage, table_->getXLCHGameUserManage() != nullptr},
        {TableTag::UserInfoMenu, TableZ::UserInfoMenu, table_->getPlayerInfoMenu() != nullptr},
        {TableTag::UserStatus, TableZ::UserStatus, table_->getGamePlayerStatus() != nullptr},
        {TableTag::GameWait, TableZ::GameWait, table_->getXLCHGameWait() != nullptr},
        {TableTag::StartAnima, TableZ::StartAnima, table_->getGameStartAnima() != nullptr},
        {TableTag::OpTipManage, TableZ::OpTipManage, table_->getXLCHGamePlayOpTipManage() != nullptr},
        {TableTag::PlayInfo, TableZ::PlayInfo, table_->getXLCHGamePlayInfo() != nullptr},
        {TableTag::DeskInfo, TableZ::DeskInfo, table_->getXLCHDeskInfo() != nullptr},
        {TableTag::Dice, TableZ::Dice, table_->getDiceAnima() != nullptr},
        {TableTag::PlayTip, TableZ::PlayTip, table_->getXLCHGamePlayTip() != nullptr},
        {TableTag::OutCardTip, TableZ::OutCardTip, table_->getXLCHGamePlayOutCardTip() != nullptr},
        {TableTag::Task, TableZ::Task, table_->getXLCHGameTask() != nullptr},
        {TableTag::HuAnima, TableZ::HuAnima, table_->getHuAnima() != nullptr},
        {TableTag::ChangeGold, TableZ::ChangeGold, table_->getChangeGoldAnima() != nullptr},
        {TableTag::MyOpAnima, TableZ::MyOpAnima, table_->getMyOpAnima() != nullptr},
        {TableTag::DeskMenuTis, TableZ::DeskMenuTis, table_->getDeskMenuTis() != nullptr},
        {TableTag::GangEffect, TableZ::GangEffect, table_->getGangEffect() != nullptr},
        {TableTag::EndAnima, TableZ::EndAnima, table_->getGameEndAnima() != nullptr},
    };
    // A missing getter result is only noted and the loop goes on, but a missing child ends the
    // test, since the next check reads its z-order through the pointer.
    for (const Case& c : cases) {
        EXPECT_TRUE(c.found) << static_cast<int>(c.tag);
        eng::Node* child = table_->getChildByTag(static_cast<int>(c.tag));
        ASSERT_NE(child, nullptr) << static_cast<int>(c.tag);
        EXPECT_EQ(child->getLocalZOrder(), static_cast<int>(c.z)) << static_cast<int>(c.tag);
    }
    // A lookup by tag returns a single child and would not notice a second one with the same tag.
    // The count does: 18 rows are expected, so one child built twice gives 19.
    EXPECT_EQ(table_->getChildren().size() - before_, std::size(cases)) << "building an area again adds nothing";
    // Views count from 0, so view 3 is the last of the four.
    ASSERT_NE(table_->getXLCHGamePlayOpTipManage()->getTipByViewId(3), nullptr) << "the four tips are made";
    EXPECT_FLOAT_EQ(table_->huAnimaTotalTime(), 0);
}

// Drives the table through its interface as a game would, reads the results back from the child
// views, then undoes them in two stages: first single clearing calls, then the clearing of whole
// areas.
TEST_F(SichuanTableAreas, TheTablesCallsReachTheirViewsAndTheTableLooksRightBetweenHands) {
    seatAll(0);
    const char* names[] = {"东风客", "南山竹", "西子湖", "北海"};
    for (int view = 0; view < kSeats; ++view) {
        XLCH_SaveUserBaseInfo copy;
        // View 0 is me and the others get the ids 9001 to 9003. The last argument alternates 0, 1,
        // 0, 1 round the table.
        copy.seat = player(view == 0 ? kMe : 9000 + view, view, names[view], view % 2);
        table().seatPlayerEntry(view, copy);
        // Each seat gets a different sum, 25000, 26111, 27222 and 28333, so a swapped seat can be
        // seen in the picture.
        table().seatShowGold(copy.seat.userId, 25000 + 1111 * view, 3, 0);
    }
    table().infoSetRoomInfo();
    // The count has to be set before it is reduced: 55 - 3 = 52, which is read back below both as
    // a number and as the label's text.
    table().infoSetRemainCards(55);
    table().infoReduceCards(3);
    // getCurPlayer is expected to answer 1 below, the player given here, although the direction is
    // turned to 2 right after.
    table().infoSetPlayerTime(1, 15);
    table().directionTurnTo(2);
    table().seatStartTurn(1); // without the table's logic there is no turn time: the seats stay still
    table().statusBadge(3, Badge::kGaveUp);
    table().waitInitStatus(WaitState::kReady, 0);
    table().waitPlayerReady(1);
    table().waitPlayerReady(2);
    table().tipsStart(2, Op::kPeng);
    table().goldBadge(-1800, true);
    // Lets the effects started above run for a moment before the picture is taken; the peng tip
    // must still have its art at this point.
    step(0.4f);
    shoot();

    XLCHGamePlayInfo* info = table_->getXLCHGamePlayInfo();
    EXPECT_EQ(info->getRemainCardsNum(), 52);
    EXPECT_EQ(info->getCurPlayer(), 1);
    EXPECT_EQ(info->getChildByTag<eng::AtlasLabel>(XLCHGamePlayInfo::Tag::WallCount)->getText(), "52");
    for (int view = 0; view < kSeats; ++view)
        EXPECT_TRUE(table_->getXLCHGameUserManage()->getUserByViewID(view)->isVisible()) << view;
    EXPECT_EQ(table_->getGamePlayerStatus()->getPlayerStatusByViewID(3), Badge::kGaveUp);
    // The ready marks of seats 1 and 2 leave my start button in place.
    EXPECT_NE(table_->getXLCHGameWait()->button(XLCHGameWait::kReadyStart), nullptr);
    EXPECT_NE(table_->getXLCHGamePlayOpTipManage()->getTipByViewId(2)->getChildByTag(XLCHGamePlayOpTip::kArt), nullptr);

    table().waitClear();
    table().infoClearPlayerTime();
    // Hides the other players' seats and keeps mine, which is why view 0 is still expected to be
    // visible and view 2 is not.
    table().seatsClearOthers();
    EXPECT_EQ(table_->getXLCHGameWait()->panel(), nullptr);
    EXPECT_TRUE(table_->getXLCHGameUserManage()->getUserByViewID(0)->isVisible());
    EXPECT_FALSE(table_->getXLCHGameUserManage()->getUserByViewID(2)->isVisible());
    // Clearing the areas empties the views but keeps them as children, so the info pointer taken
    // earlier can still be read afterwards.
    table_->clearSeatViews();
    table_->clearInfoViews();
    table_->clearEffectViews();
    EXPECT_EQ(table_->getGamePlayerStatus()->getPlayerStatusByViewID(3), 0);
    EXPECT_EQ(info->getRemainCardsNum(), 0);
    EXPECT_EQ(table_->getDeskMenuTis()->getChildByTag(XLCHDeskMenuTis::kGoldPlate), nullptr)
        << "the gold badge goes with the hand";
}

} // namespace
} // namespace hall::sichuan
