// The lobby as the player sees it, in the open and the restricted display mode, with the exit dialog and the
// private-room dialog over it; each check reads pixels where the screen must show its ground, bars or dialog. With
// HALL_TEST_SHOTS naming a folder the frames are kept there to look at.
#include "../PrivateRoomRecord.h"
#include "LobbyRootFixture.h"

#include "dialogs/shared/ComDialog.h"
#include "lobby/extras/SiRenRoom.h"
#include "lobby/rooms/LobbyRoomLayer.h"
#include "lobby/root/QuitLayer.h"

namespace hall {
namespace {

class LobbyShots : public testing::LobbyRootTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        LobbyRootTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        user().setisCheck(GetParam());
        user().setNickname("雀友八零零一");
        user().setGold(128000);
        user().setGem(36);
        user().initSessionRsp.ShowFlop = 1;
        user().initSessionRsp.ShowBcs = 1;
        user().initSessionRsp.CQDelay = 3725;
        hall::testing::addPracticePrivateRoom();
        // The room buttons the login answer lists: two-player, tournament, entertainment, Sichuan, banker.
        int sort = 0;
        for (int id : {1, 2, 4, 6, 3}) {
            auto icon = std::make_unique<GameRoomIcon>();
            icon->setRoomSort(++sort);
            icon->setRoomId(id);
            icon->setRoomIsOpen(true);
            GameData::getInstance()->pushIconItem(std::move(icon));
        }
    }
    void TearDown() override {
        GameData::desInstance();
        LobbyRootTest::TearDown();
    }
};

TEST_P(LobbyShots, TheLobbyWithItsBarsGridAndDecoration) {
    buildLobby(5.0f); // the petals start after 4 s
    shoot();
    EXPECT_TRUE(lit(336, 30, 120)); // the quick-start button on the bottom bar, off its lettering
    ASSERT_NE(lobby_->roomGrid(), nullptr);
    eng::MenuItem* mahjong = lobby_->roomGrid()->buttonOf(1);
    ASSERT_NE(mahjong, nullptr);
    const eng::Vec2 at = mahjong->convertToWorldSpace(
        eng::Vec2(mahjong->getContentSize().width / 2, mahjong->getContentSize().height / 2));
    EXPECT_TRUE(lit(int(at.x), int(at.y))) << "the two-player button";
}

TEST_P(LobbyShots, TheExitDialogBeforeAndAfterItsAnswer) {
    buildLobby(1.0f);
    lobby_->backKey();
    step(0.3f);
    shoot();
    deliver("desSessionRsp", R"({"type":"desSessionRsp","succ":0,"percent":64,"pop-up":0})");
    step(0.1f);
    shoot();
    // The frame's foot stands 60 above the window's; the points are off the captions' lettering.
    EXPECT_TRUE(lit(151 + 134 - 60, 60 + 57, 100)); // the leave button
    EXPECT_TRUE(lit(151 + 366 - 60, 60 + 57));      // the stay button
    if (!GetParam()) {
        EXPECT_TRUE(lit(151 + 141 + 70, 60 + 204)); // the God-of-Wealth card beside the figure
    }
}

TEST_P(LobbyShots, ThePrivateRoomDialogInEachMode) {
    buildLobby(1.0f);
    for (int type : {kSiRenCreate, kSiRenJoin}) {
        lobby_->enterSiRenRoomDlg(type);
        step(0.3f);
        shoot();
        EXPECT_NE(lobby_->dialogAt(LobbyTag::SiRenRoom), nullptr);
        EXPECT_TRUE(lit(400, 225));
        lobby_->closeSiRenRoomDlg();
        step();
    }
}

TEST_P(LobbyShots, TheGoldShortPromptWithItsAmountOverTheLobby) {
    buildLobby(1.0f);
    lobby_->disGoldNotEnough(500000, "private_room_tips1"); // beyond 128,000 gold and 36 gems at 10,000 each
    step(0.5f);
    shoot();
    EXPECT_TRUE(ComDialog::getInstance()->getComDialogStatus());
    EXPECT_TRUE(lit(400, 225)) << "the box's ground";
}

INSTANTIATE_TEST_SUITE_P(Modes, LobbyShots, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& mode) { return mode.param ? "Restricted" : "Open"; });

} // namespace
} // namespace hall
