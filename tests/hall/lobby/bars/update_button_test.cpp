// The lobby's update button: which button an update offer shows, a download that cannot start, the progress shown
// as a whole percentage and the install button once the package is complete; only a web address is handed on.
#include "BarsFixture.h"

#include "dialogs/shared/ComDialog.h"
#include "dialogs/shared/ComToastText.h"
#include "lobby/bars/LobbyUpdateLayer.h"

#include <eng/sprite/ProgressTimer.h>
#include <eng/text/AtlasLabel.h>

namespace hall::testing {
namespace {

using Update = LobbyUpdateLayer;

// Puts the real update layer on the fixture's scene from an offer stored in the user data, then
// calls its button and message-box callbacks directly and checks which children it shows. phone_
// stands for the phone: its answers are scripted by call name and its counts tell which calls were
// made. Answers that decide the first button are set before build(), because the tests look for
// that button as soon as it returns.
class UpdateButtonTest : public BarsTest {
protected:
    // The offer is stored before create(), so the layer finds it while it is built. update_ is
    // only borrowed: the scene holds the layer, and the pointer must not be used once the layer is
    // removed.
    Update& build(int flag, const std::string& url = "https://update.example/hall.apk") {
        user().setGameUpdateFlag(flag);
        user().setNewVerUrl(url);
        user().setNewVerDesp("新版本：牌桌更流畅");
        auto made = Update::create();
        EXPECT_NE(made, nullptr);
        update_ = made.get();
        scene_->addChild(made, 103, 1003);
        step();
        return *update_;
    }
    // Taps the update button and confirms the message box.
    void askAndConfirm() {
        eng::Node* button = update_->buttonOf(Update::kTagUpdate);
        ASSERT_NE(button, nullptr);
        update_->lobbymenuCB(button);
        ASSERT_TRUE(ComDialog::getInstance()->getComDialogStatus());
        // Stands in for a press on the box's confirm button; the callback must also close the box,
        // which the next check proves.
        update_->lobbyUpdateCB(nullptr);
        EXPECT_FALSE(ComDialog::getInstance()->getComDialogStatus());
    }
    bool toastShown() const { return scene_->getChildByTag(ComToastText::kTag) != nullptr; }

    Update* update_ = nullptr;
};

TEST_F(UpdateButtonTest, TheOfferDecidesTheButton) {
    struct Case {
        int flag;
        bool downloaded;
        bool update, install;
    };
    // Flag 0 shows nothing even with a package on the phone. Flag 1 shows update or install
    // depending on the package. Flag 2 never shows the update button: without a package there is
    // no button at all, with one there is install.
    for (const Case& c : {Case{0, true, false, false}, Case{1, false, true, false}, Case{1, true, false, true},
                          Case{2, false, false, false}, Case{2, true, false, true}}) {
        phone_.answers["isApkFileExist"] = JavaValue(c.downloaded);
        build(c.flag);
        EXPECT_EQ(update_->buttonOf(Update::kTagUpdate) != nullptr, c.update) << c.flag << c.downloaded;
        EXPECT_EQ(update_->buttonOf(Update::kTagInstall) != nullptr, c.install) << c.flag << c.downloaded;
        // Each round removes its layer, so the next build() does not leave two under the same tag.
        scene_->removeChild(update_);
    }
}

TEST_F(UpdateButtonTest, ADownloadThatCannotStartSaysSoAndKeepsTheButton) {
    phone_.answers["startUpdateGame"] = JavaValue(false);
    build(1);
    askAndConfirm();
    EXPECT_TRUE(toastShown());
    // A failed start leaves the layer as it was, so the player can try again from the same button.
    EXPECT_NE(update_->buttonOf(Update::kTagUpdate), nullptr);
    EXPECT_EQ(update_->getChildByTag(Update::kTagProgressView), nullptr);
}

TEST_F(UpdateButtonTest, AnAddressThatIsNotOnTheWebIsNeverHandedToThePhone) {
    // The phone would say yes to both questions, so the missing install button and the zero counts
    // below can only come from the check of the address.
    phone_.answers["startUpdateGame"] = JavaValue(true);
    phone_.answers["isApkFileExist"] = JavaValue(true);
    build(1, "file:///sdcard/evil.apk");
    EXPECT_EQ(update_->buttonOf(Update::kTagInstall), nullptr);
    askAndConfirm();
    EXPECT_EQ(phone_.count("startUpdateGame"), 0);
    EXPECT_EQ(phone_.count("isApkFileExist"), 0);
    EXPECT_TRUE(toastShown());
    EXPECT_NE(update_->buttonOf(Update::kTagUpdate), nullptr);
}

TEST_F(UpdateButtonTest, TheDownloadShowsAWholePercentageThenTheInstallButton) {
    struct Case {
        long long done, total;
        int percent;
    };
    // Fractions are cut, not rounded: 999 of 1000 is 99.9 and shows 99, so 100 means complete.
    // More than the total stays at 100, and a total of 0 gives 0 instead of a division by zero.
    for (const Case& c : {Case{0, 1000, 0}, Case{333, 1000, 33}, Case{999, 1000, 99}, Case{1000, 1000, 100},
                          Case{1500, 1000, 100}, Case{5, 0, 0}})
        EXPECT_EQ(Update::percentOf(c.done, c.total), c.percent) << c.done << "/" << c.total;

    phone_.answers["startUpdateGame"] = JavaValue(true);
    phone_.answers["getApkAllSize"] = JavaValue(std::int64_t(3000));
    phone_.answers["getApkDownSize"] = JavaValue(std::int64_t(1000));
    build(1);
    askAndConfirm();
    EXPECT_EQ(update_->buttonOf(Update::kTagUpdate), nullptr);
    eng::Node* view = update_->getChildByTag(Update::kTagProgressView);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(update_->isPolling());
    // Gives the polling time to read the sizes: 1000 of 3000 is 33.3, shown as 33 by both the
    // label and the bar.
    step(0.55f);
    auto* label = view->getChildByTag<eng::AtlasLabel>(Update::kTagPercent);
    auto* timer = view->getChildByTag<eng::ProgressTimer>(Update::kTagProgress);
    ASSERT_TRUE(label && timer);
    EXPECT_EQ(label->getText(), "33");
    EXPECT_FLOAT_EQ(timer->getPercentage(), 33);
    // The sign follows the digits.
    EXPECT_FLOAT_EQ(view->getChildByTag(Update::kTagPercentSign)->getPositionX(), label->getBoundingBox().maxX());

    phone_.answers["isReadyForInstall"] = JavaValue(true);
    // The sizes still say a third; readiness alone ends the polling and swaps the progress view
    // for the install button.
    step(0.55f);
    EXPECT_EQ(update_->getChildByTag(Update::kTagProgressView), nullptr);
    EXPECT_FALSE(update_->isPolling());
    eng::Node* install = update_->buttonOf(Update::kTagInstall);
    ASSERT_NE(install, nullptr);
    EXPECT_EQ(install->getLocalZOrder(), Update::kZInstallOverView);
    update_->lobbymenuCB(install);
    EXPECT_EQ(phone_.count("installApkFile"), 1);
}

TEST_F(UpdateButtonTest, LeavingTheLobbyCancelsTheDownload) {
    build(1);
    // Counted after build(), so a cancel made while building would not disturb the comparison.
    const int before = phone_.count("cancelUpdate");
    scene_->removeChild(update_);
    update_ = nullptr;
    step();
    EXPECT_EQ(phone_.count("cancelUpdate"), before + 1);
}

} // namespace
} // namespace hall::testing
