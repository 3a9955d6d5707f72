// Every shared dialog drawn over the lobby's ground as a player sees it, at the design size, with its animations
// run to their resting state. Each check reads pixels where the dialog must show its frame, button or picture;
// with HALL_TEST_SHOTS naming a folder the frames are kept there to look at.
#include "DialogFixture.h"

#include "app/config/Settings.h"
#include "app/data/UserData.h"
#include "dialogs/base/comSubLayer.h"
#include "dialogs/game/GameDialog.h"
#include "dialogs/lobby/HelpLayer.h"
#include "dialogs/lobby/RateMeLayer.h"
#include "dialogs/settings/SettingLayer.h"
#include "dialogs/shared/ComDialog.h"
#include "dialogs/shared/ComGetProp.h"
#include "dialogs/shared/ComToastText.h"
#include "dialogs/shared/WaitingLayer.h"

#include <eng/sprite/Sprite.h>

namespace hall {
namespace {

class DialogShots : public testing::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        addLobbyGround();
    }
};

TEST_F(DialogShots, MessageBoxWithTwoButtons) {
    ComDialog& box = *ComDialog::getInstance();
    box.display(textFor("login_load_tips2"), ComDialog::kText);
    box.setDialogMenu(nullptr, nullptr, 1, 2, kCancelCaption, kConfirmCaption);
    step(0.2f);
    shoot();
    EXPECT_TRUE(lit(400, 225));      // the parchment under the text
    EXPECT_TRUE(lit(160 + 88, 107)); // the left button
    EXPECT_TRUE(lit(640 - 88, 107)); // the right button
    EXPECT_FALSE(lit(20, 20));       // the backing darkens the lobby
    box.dismiss();
}

TEST_F(DialogShots, MessageBoxWithAWrappedTextAListTitleCloseAndGold) {
    ComDialog& box = *ComDialog::getInstance();
    box.display(textFor("game_network_account_not_found_tip") + textFor("login_load_tips2") + textFor("update_tips"),
                ComDialog::kText);
    box.setDialogMenu(nullptr, 0, kRightButton, kRightButtonPressed, kConfirmCaption);
    box.setDialogCloseBtn();
    box.setDialogRewardGold(12800);
    step(0.2f);
    shoot();
    EXPECT_TRUE(lit(400, 225));
    box.dismiss();
}

TEST_F(DialogShots, MessageBoxWithTheGodOfWealth) {
    ComDialog& box = *ComDialog::getInstance();
    box.display(textFor("update_tips"), ComDialog::kImageText);
    box.setDialogMenu(nullptr, 0, kRightButton, kRightButtonPressed, kConfirmCaption);
    step(0.2f);
    shoot();
    EXPECT_TRUE(lit(400 - 240 + 115, 225 - 145 + 130)); // the God of Wealth's robe
    box.dismiss();
}

TEST_F(DialogShots, Toast) {
    shoot();
    const eng::Color4B before = pixel(400, 225 - 80);
    ComToastText::getInstance()->display(textFor("setting_account_closed"), 22);
    step(1.0f);
    shoot();
    EXPECT_FALSE(near(pixel(400, 225 - 80), before, 8)); // the toast's ground covers the table's edge
}

TEST_F(DialogShots, PropReceivedAtRest) {
    ComGetProp::getInstance()->display(ComGetProp::kSeeThrough, 3);
    step(1.0f);
    shoot();
    EXPECT_TRUE(lit(365, 225)); // the card beside its eye
    EXPECT_TRUE(lit(400, 92));  // the amount
    ComGetProp::getInstance()->dismiss();
}

TEST_F(DialogShots, WaitingSpinner) {
    WaitingLayer::getInstance()->display();
    step(0.3f);
    shoot();
    EXPECT_TRUE(lit(400, 225 + 30));
    WaitingLayer::dismiss();
}

TEST_F(DialogShots, TableMessageBox) {
    auto box = GameDialog::create(textFor("login_load_tips2"), nullptr, nullptr);
    ASSERT_NE(box, nullptr);
    scene_->addChild(box, 100, 77);
    step(0.2f);
    shoot();
    EXPECT_TRUE(lit(400, 225));
}

TEST_F(DialogShots, RateMe) {
    auto rate = RateMeLayer::create();
    scene_->addChild(rate, RateMeLayer::kLobbyZ, RateMeLayer::kLobbyTag);
    step(0.2f);
    shoot();
    EXPECT_TRUE(lit(400, 225));
}

TEST_F(DialogShots, HelpOnEachPage) {
    auto help = HelpLayer::create();
    scene_->addChild(help, 1000, 2040);
    for (int page = 0; page < HelpLayer::kPageCount; ++page) {
        help->initTopMenu(page);
        step(0.2f);
        shoot();
        EXPECT_TRUE(lit(400, 150)) << "page " << page;
    }
}

TEST_F(DialogShots, SubDialogWithATitle) {
    auto dialog = comSubLayer::create(ViewType::Framed, {498, 301});
    dialog->setTitleSpriteName("sz_tt.png");
    scene_->addChild(dialog, 1000, 2030);
    step(0.2f);
    shoot();
    EXPECT_TRUE(lit(400, 210));
}

// The plain edition's account buttons, then the partner edition's for a visitor.
TEST_F(DialogShots, SettingsInBothEditions) {
    for (int partner : {0, 1}) {
        java_.answers["getNeedSdkLogin"] = partner;
        UserData::getInstance()->setSdkLoginType(partner ? 4 : 0);
        Settings::getInstance()->setUserAccout("jade_dragon88");
        auto panel = SettingLayer::create();
        ASSERT_NE(panel, nullptr);
        scene_->addChild(panel, 1000, 2002);
        step(0.2f);
        shoot();
        EXPECT_TRUE(lit(400, 210));
        panel->removeFromParent();
    }
}

} // namespace
} // namespace hall
