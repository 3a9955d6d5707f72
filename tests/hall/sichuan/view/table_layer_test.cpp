// The Sichuan table layer on the offscreen surface with the built pictures: it waits for every one of its sheet and
// pack requests (the arrival ring's pack twice) before it builds and binds its logic, its quit confirmation warns
// while a hand is played unless I have given it up, and the keep-waiting dialog's confirm restarts the matching.
#include <gtest/gtest.h>

#include <eng/sprite/SpriteFrame.h>

#include "app/Texts.h"
#include "app/data/GameData.h"
#include "hall/sichuan/view/SichuanTableFixture.h"
#include "sichuan/logic/XLCHGameLogic.h"
#include "sichuan/view/XLCHGameLayer.h"
#include "utils/audio/Audio.h"

namespace hall::sichuan {
namespace {

class SichuanTableTest : public testing::SichuanBuiltTable {
protected:
    eng::Node* dialog() const { return table_->child(TableTag::Dialog); }
};

TEST_F(SichuanTableTest, TheTableWaitsForEveryRequestThenBindsItsLogic) {
    EXPECT_NE(table_->child(TableTag::LoadEntry), nullptr);
    EXPECT_EQ(table_->getGameLogic(), nullptr);
    setUpTable();
    const std::size_t requests = table_->config().sheets.size() + table_->config().packs.size();
    EXPECT_EQ(table_->config().packs.size(), 9u);
    EXPECT_EQ(table_->getcurLoadResCount(), static_cast<int>(requests));
    ASSERT_NE(table_->getGameLogic(), nullptr);
    for (const char* sheet : {"four_mj.plist", "xlch_game.plist", "xlch_start.plist", "game_majiang.plist"})
        EXPECT_TRUE(eng::SpriteFrameCache::instance().isSheetLoaded(sheet)) << sheet;
    // The entry stays until the logic's login takes it away.
    EXPECT_NE(table_->child(TableTag::LoadEntry), nullptr);
    table_->loadingDismiss();
    EXPECT_EQ(table_->child(TableTag::LoadEntry), nullptr);
    shoot();
}

TEST_F(SichuanTableTest, TheQuitConfirmationWarnsDuringAHandUnlessIGaveItUp) {
    setUpTable();
    table_->loadingDismiss();
    XLCHGameLogic& logic = *table_->getGameLogic();
    struct Case {
        int status;
        bool gaveUp;
        const char* key;
    };
    const Case cases[] = {{XLCHGameStatus::kWaiting, false, "game_quit_tips"},
                          {XLCHGameStatus::kPlaying, false, "xlch_quit_ingame_tips"},
                          {XLCHGameStatus::kPlaying, true, "game_quit_tips"},
                          {XLCHGameStatus::kHandEnded, false, "game_quit_tips"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        logic.setGameStatus(c.status);
        table_->chatButton(!c.gaveUp);
        table_->onKeyReleased(eng::KeyCode::Back);
        ASSERT_NE(dialog(), nullptr);
        EXPECT_TRUE(showsText(*dialog(), textFor(c.key)));
        table_->onKeyReleased(eng::KeyCode::Back); // the key closes the confirmation again
        EXPECT_EQ(dialog(), nullptr);
    }
    // The next hand's clearing lights the chat button again, and with it the warning.
    logic.setGameStatus(XLCHGameStatus::kPlaying);
    table_->chatButton(false);
    table_->clearGamePlayData();
    table_->displayBackToLobbyConfirm();
    ASSERT_NE(dialog(), nullptr);
    EXPECT_TRUE(showsText(*dialog(), textFor("xlch_quit_ingame_tips")));
}

TEST_F(SichuanTableTest, TheKeepWaitingDialogStaysUnderTheKeyAndItsConfirmRestartsTheWait) {
    setUpTable();
    table_->loadingDismiss();
    for (bool changeDesk : {false, true}) {
        table_->displayInMatchingTimeOutDialog(changeDesk);
        ASSERT_NE(dialog(), nullptr);
        EXPECT_TRUE(showsText(*dialog(), textFor("xlch_matching_timeout_text")));
        table_->onKeyReleased(eng::KeyCode::Back);
        EXPECT_NE(dialog(), nullptr);
        if (changeDesk)
            table_->startChangeDesk();
        else
            table_->startMatchingWait();
        EXPECT_EQ(dialog(), nullptr);
        EXPECT_FALSE(table_->getIsExit());
    }
}

} // namespace
} // namespace hall::sichuan
