// The login road's screens as a player sees them, drawn offscreen: the login view in both editions of its buttons,
// the account switch scene, the account and password dialogs with their refusals, and the loading scene's polled
// outcomes (message boxes, the reopened account dialog, the update download). With HALL_TEST_SHOTS naming a folder
// the frames are kept there to look at.
#include "hall/dialogs/DialogFixture.h"

#include "app/config/Settings.h"
#include "app/data/UserData.h"
#include "app/nav/Seams.h"
#include "dialogs/shared/ComDialog.h"
#include "dialogs/shared/ComToastText.h"
#include "lobby/login/ChangePwdLayer.h"
#include "lobby/login/InputAccoutLayer.h"
#include "lobby/login/LoginLoadingLayer.h"
#include "lobby/login/LoginLogic.h"
#include "lobby/login/LoginScene.h"
#include "lobby/login/SwitchAccountScene.h"
#include "net/hub/Protocol.h"

#include <algorithm>
#include <map>

namespace hall {
namespace {

// The scripted phone, also answering the update helper's yes-or-no questions from a table.
class UpdatingPhone : public testing::ScriptedJava {
public:
    // The base class is called first so that the call is still recorded. For a method whose
    // signature returns a boolean (letter Z) its answer is then replaced by the table's, so
    // setting such a method in answers has no effect.
    std::optional<JavaValue> call(const JavaMethod& method, std::span<const JavaValue> args) override {
        std::optional<JavaValue> answer = ScriptedJava::call(method, args);
        if (resultLetter(method.signature) == 'Z') return JavaValue(yes[method.name]);
        return answer;
    }
    // A method not listed counts as no, because looking it up adds it with false.
    std::map<std::string, bool> yes;
};

// Shows a screen in the dialog fixture's scene with the scripted phone behind it. Leaving for the
// loading scene and opening a connection are only counted, so a test can check that a screen asked
// for them.
class LoginScreens : public testing::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        setJavaSide(&phone_);
        // Saved before the replacements below, because seams() is shared beyond this test and
        // TearDown has to put it back.
        saved_ = seams();
        // The loading scene's requests stay here: a new one is counted, and no connection opens.
        seams().scene(ShellScene::Loading) = [this] {
            ++loadingScenes_;
            // An empty scene is returned, so the screen under test stays and can still be looked
            // at.
            return eng::RefPtr<eng::Scene>();
        };
        seams().connections.logConnect = [this] { ++connects_; };
        // Flags, addresses and typed accounts are kept in this shared object, and dropping it
        // keeps one test's settings out of the next. The login status is shared as well and is set
        // back to waiting for the same reason.
        UserData::desInstance();
        LoginLogic::getInstance()->setLoginStatus(kLoginWaiting);
    }
    void TearDown() override {
        ComDialog::getInstance()->dismiss();
        // The replaced functions capture this fixture, so they must be gone before it is
        // destroyed.
        seams() = saved_;
        DialogTest::TearDown();
    }
    // Adds the layer above the scene's other children and runs 0.3 s, which counts towards the
    // times a test measures. The returned pointer owns nothing: a test that lets the layer remove
    // itself has to hold a RefPtr of its own.
    template <class T>
    T* show(eng::RefPtr<T> layer) {
        scene_->addChild(layer, 1000);
        step(0.3f);
        return layer.get();
    }
    bool toastShown() const { return scene_->getChildByTag(ComToastText::kTag) != nullptr; }
    // Compares only the start of each recorded call, so arguments after the name do not matter. A
    // longer method name with the same beginning would match too.
    bool calledJava(const std::string& name) const {
        return std::any_of(phone_.calls.begin(), phone_.calls.end(),
                           [&](const std::string& call) { return call.rfind(name, 0) == 0; });
    }

    UpdatingPhone phone_;
    Seams saved_;
    int loadingScenes_ = 0;
    int connects_ = 0;
};

// --- the login view ---

TEST_F(LoginScreens, ComingBackFromSettingsShowsTheViewAtOnceWithoutStartingALogin) {
    // This flag makes the scene skip the start pictures and show the menu at once.
    UserData::getInstance()->setLoginSceneFlag(true);
    phone_.answers["getNeedSdkLogin"] = 1;
    LoginScene* login = show(LoginScene::create());
    step(1);
    shoot();
    EXPECT_EQ(login->getChildByTag(LoginScene::Tag::StartPicture), nullptr);
    eng::Node* menu = login->getChildByTag(LoginScene::Tag::Menu);
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->getChildByTag(LoginScene::Tag::Account)->isVisible());
    EXPECT_FALSE(menu->getChildByTag(LoginScene::Tag::QQ)->isVisible());
    // The visitor button's place without the QQ and WeChat buttons. With them it moves to 195.
    EXPECT_FLOAT_EQ(menu->getChildByTag(LoginScene::Tag::Visitor)->getPosition().x, 295);
    EXPECT_FALSE(calledJava("velkLogin")); // no automatic partner login
    EXPECT_TRUE(lit(505, 58));             // the account button
    EXPECT_TRUE(lit(45 + 150, 225));       // the game's emblem
}

TEST_F(LoginScreens, TheQQAndWeChatEditionMovesTheVisitorButtonAndHidesTheAccountButton) {
    UserData::getInstance()->setLoginSceneFlag(true);
    phone_.answers["getNeedSdkLogin"] = 1;
    phone_.answers["getHaveQQWXLogin"] = 1;
    LoginScene* login = show(LoginScene::create());
    shoot();
    eng::Node* menu = login->getChildByTag(LoginScene::Tag::Menu);
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->getChildByTag(LoginScene::Tag::Account)->isVisible());
    for (LoginScene::Tag tag : {LoginScene::Tag::QQ, LoginScene::Tag::WeChat})
        EXPECT_TRUE(menu->getChildByTag(tag)->isVisible());
    EXPECT_FLOAT_EQ(menu->getChildByTag(LoginScene::Tag::Visitor)->getPosition().x, 195);
}

TEST_F(LoginScreens, WithoutAKeptRealAccountTheAccountButtonLogsInAsAVisitor) {
    UserData::getInstance()->setLoginSceneFlag(true);
    phone_.answers["getNeedSdkLogin"] = 1;
    // Id and name are both cleared, so there is no kept account for the button to use.
    Settings::getInstance()->setUserId(0);
    Settings::getInstance()->setUserAccout("");
    LoginScene* login = show(LoginScene::create());
    tap(*login->getChildByTag(LoginScene::Tag::Menu)->getChildByTag(LoginScene::Tag::Account));
    // The same number as the type byte of the request for a visitor with nothing stored.
    EXPECT_EQ(UserData::getInstance()->getSdkLoginType(), 4);
    EXPECT_EQ(loadingScenes_, 1);
}

TEST_F(LoginScreens, TheEditionWithoutPartnerLoginGoesStraightToTheLoadingSceneAfterThePictures) {
    LoginScene* login = show(LoginScene::create());
    EXPECT_NE(login->getChildByTag(LoginScene::Tag::StartPicture), nullptr);
    // With the 0.3 s of show() this makes 6.8 s, still within the pictures. The next step reaches
    // 7.6 s, so the change must fall between the two.
    step(6.5f);
    EXPECT_EQ(loadingScenes_, 0);
    step(0.8f);
    EXPECT_EQ(loadingScenes_, 1);
}

// --- the account switch scene and the account dialog ---

TEST_F(LoginScreens, TheSwitchSceneOpensTheAccountDialogWithTheKeptAccount) {
    Settings::getInstance()->setUserAccout("practice");
    Settings::getInstance()->setUserPwd("mahjong8");
    UserData::getInstance()->setDefaultLoginPwd(true);
    SwitchAccountScene* scene = show(SwitchAccountScene::create());
    shoot();
    EXPECT_TRUE(lit(295, 58));
    EXPECT_TRUE(lit(505, 58));
    tap(*scene->getChildByTag(SwitchAccountScene::Tag::Menu)->getChildByTag(SwitchAccountScene::Tag::Account));
    // Gives the tapped button time to open the dialog before it is looked up.
    step(0.3f);
    auto* dialog = scene->getChildByTag<InputAccoutLayer>(int(SwitchAccountScene::Tag::AccountDialog));
    ASSERT_NE(dialog, nullptr);
    shoot();
    EXPECT_EQ(dialog->accountBox()->getText(), "practice");
    EXPECT_EQ(dialog->passwordBox()->getText(), "mahjong8");
    EXPECT_EQ(dialog->passwordBox()->getInputFlag(), eng::InputFlag::Password);
    EXPECT_EQ(dialog->accountBox()->getInputFlag(), eng::InputFlag::None);
}

TEST_F(LoginScreens, TheAccountDialogRefusesTooLongTextsAndStays) {
    struct Case {
        std::size_t account, password;
        bool starts;
    };
    // The limits are those of the request's fields, 32 bytes for the account and 33 for the
    // password. The first two cases exceed one of them by a byte, and the third fills both
    // exactly.
    for (const Case c : {Case{33, 8, false}, Case{8, 34, false}, Case{32, 33, true}}) {
        loadingScenes_ = 0;
        // A toast left from the refused case before would otherwise be taken for this one's.
        ComToastText::getInstance()->dismiss();
        InputAccoutLayer* dialog = show(InputAccoutLayer::create());
        // A successful start takes the dialog out of the scene, which may hold the last other
        // reference. This one keeps it alive for the getParent() checks.
        eng::RefPtr<InputAccoutLayer> held(dialog);
        dialog->accountBox()->setText(std::string(c.account, 'a'));
        dialog->passwordBox()->setText(std::string(c.password, 'p'));
        EXPECT_EQ(dialog->signInLogin(), c.starts);
        EXPECT_EQ(loadingScenes_, c.starts ? 1 : 0);
        EXPECT_EQ(dialog->getParent() != nullptr, !c.starts) << "the dialog stays only when refused";
        EXPECT_EQ(toastShown(), !c.starts);
        if (c.starts) {
            // The typed account is left in UserData, where beginAccountLogin() takes it from when
            // the request is built.
            EXPECT_EQ(UserData::getInstance()->getTempAccount(), std::string(32, 'a'));
        }
        if (dialog->getParent()) dialog->removeFromParent();
    }
}

// --- the password change dialog ---

TEST_F(LoginScreens, ThePasswordChangeMasksBothBoxesAndRefusesAnEmptyPassword) {
    ChangePwdLayer* dialog = show(ChangePwdLayer::create());
    shoot();
    EXPECT_EQ(dialog->newBox()->getInputFlag(), eng::InputFlag::Password);
    EXPECT_EQ(dialog->confirmBox()->getInputFlag(), eng::InputFlag::Password);
    // Both boxes are still empty here. They match, so it is the empty password that is refused and
    // not a mismatch.
    EXPECT_FALSE(dialog->changePwd());
    EXPECT_TRUE(toastShown());
    EXPECT_NE(dialog->getParent(), nullptr);
    dialog->newBox()->setText("abc");
    dialog->confirmBox()->setText("abd");
    EXPECT_FALSE(dialog->changePwd());
    dialog->removeFromParent();
}

TEST_F(LoginScreens, ThePasswordChangeAnswerKeepsTheNewPasswordOrShowsTheRefusal) {
    Settings::getInstance()->setUserPwd("old-one");
    ChangePwdLayer* dialog = show(ChangePwdLayer::create());
    // The successful answer removes the dialog, and its parent is still asked for after that.
    eng::RefPtr<ChangePwdLayer> held(dialog);
    // Any succ but 0 tried here is a refusal: with 3 the stored password and the dialog both stay.
    const std::string refused = R"({"type":"modifyPasswordRsp","succ":3,"emsg":"不行"})";
    dialog->changePwdRsp(
        eng::RefPtr<CCProtocol>(new CCProtocol(1, "modifyPasswordRsp", refused.data(), refused.size()), eng::adopt)
            .get());
    EXPECT_EQ(Settings::getInstance()->getUserPwd(), "old-one");
    EXPECT_NE(dialog->getParent(), nullptr);
    // It reports success and carries a password, but its type is another one. Taking it without
    // looking at the type would store "x".
    const std::string other = R"({"type":"otherRsp","succ":0,"newPW":"x"})";
    dialog->changePwdRsp(
        eng::RefPtr<CCProtocol>(new CCProtocol(1, "otherRsp", other.data(), other.size()), eng::adopt).get());
    EXPECT_EQ(Settings::getInstance()->getUserPwd(), "old-one");
    // The new password is taken from the answer's newPW: the boxes were never filled in this test.
    const std::string done = R"({"type":"modifyPasswordRsp","succ":0,"newPW":"n3w-pass"})";
    dialog->changePwdRsp(
        eng::RefPtr<CCProtocol>(new CCProtocol(1, "modifyPasswordRsp", done.data(), done.size()), eng::adopt).get());
    EXPECT_EQ(Settings::getInstance()->getUserPwd(), "n3w-pass");
    EXPECT_EQ(dialog->getParent(), nullptr);
}

// --- the loading scene ---

TEST_F(LoginScreens, AWrongPasswordIsActedOnAtThePollAndReopensTheAccountDialog) {
    LoginLoadingLayer* loading = show(LoginLoadingLayer::create());
    EXPECT_EQ(connects_, 1);
    LoginLogic::getInstance()->setLoginStatus(kLoginWrongPassword);
    // Makes 1.3 s since the start, before the first poll. The second step reaches 2.3 s and passes
    // it.
    step(1.0f);
    EXPECT_FALSE(ComDialog::getInstance()->getComDialogStatus()) << "only the poll, 2 s after the start, acts";
    step(1.0f);
    ASSERT_TRUE(ComDialog::getInstance()->getComDialogStatus());
    step(0.3f);
    shoot();
    ASSERT_NE(at(scene_, ComDialog::Tag::Backing, ComDialog::Tag::Frame), nullptr);
    eng::MenuItem item;
    // The tag tells the handler which message was confirmed, so the item needs nothing else and is
    // never added to a menu.
    item.setTag(kButtonWrongPassword);
    loading->loginMenuYes(&item);
    step(0.3f);
    auto* dialog = loading->getChildByTag<InputAccoutLayer>(int(LoginLoadingLayer::Tag::AccountDialog));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->passwordBox()->getText(), "") << "the stored password is not offered again";
    shoot();
    // Called without a sender, as closing does not depend on which item was tapped.
    dialog->exitCallback(nullptr); // closed without a login: the message offers the dialog again
    step(0.3f);
    EXPECT_EQ(loading->getChildByTag(LoginLoadingLayer::Tag::AccountDialog), nullptr);
    EXPECT_TRUE(ComDialog::getInstance()->getComDialogStatus());
}

TEST_F(LoginScreens, ALoginLeftWaitingEndsInTheFailureMessage) {
    LoginLoadingLayer* loading = show(LoginLoadingLayer::create());
    double wall = 0;
    loading->setPollClock([&wall] { return wall; });
    // By game time the limit is nearly reached while the wall clock stands at 0.
    step(LoginPoll::kGiveUpAfter - 1);
    EXPECT_FALSE(ComDialog::getInstance()->getComDialogStatus());
    wall = LoginPoll::kGiveUpAfter;
    // Game time is now 1.8 s past the limit (0.3 - 1 + 2.5), and a step longer than the 2 s
    // between polls is sure to include one. Both clocks have reached the limit, so that poll gives
    // up.
    step(2.5f);
    EXPECT_TRUE(ComDialog::getInstance()->getComDialogStatus());
    shoot();
}

TEST_F(LoginScreens, AnUpdateOfAPackageAlreadyThereInstallsItAtOnce) {
    UserData::getInstance()->setNewVerUrl("https://example.com/app.apk");
    // The package counts as already on the phone, so no download may start and no progress bar is
    // shown.
    phone_.yes["isApkFileExist"] = true;
    LoginLoadingLayer* loading = show(LoginLoadingLayer::create());
    loading->startUpdateView();
    EXPECT_TRUE(calledJava("installApkFile"));
    EXPECT_FALSE(calledJava("startUpdateGame"));
    EXPECT_EQ(loading->getChildByTag(LoginLoadingLayer::Tag::BarFrame), nullptr);
}

TEST_F(LoginScreens, TheDownloadViewFollowsTheDownloaderAndInstallsWhenItIsDone) {
    UserData::getInstance()->setNewVerUrl("https://example.com/app.apk");
    // The downloader accepts the job. isApkFileExist is not listed and so answers no, which leads
    // to the download and not straight to installing.
    phone_.yes["startUpdateGame"] = true;
    LoginLoadingLayer* loading = show(LoginLoadingLayer::create());
    loading->startUpdateView();
    ASSERT_NE(loading->getChildByTag(LoginLoadingLayer::Tag::BarFrame), nullptr);
    // The bar takes the place of the waiting animation.
    EXPECT_EQ(loading->getChildByTag(LoginLoadingLayer::Tag::Animation), nullptr);
    step(0.5f);
    shoot();
    EXPECT_TRUE(lit(400, 70 + 20)); // the cancel button
    // Changing the table during the test plays the end of the download. The view asks again while
    // it runs, so a short step is enough for it to notice and install.
    phone_.yes["isReadyForInstall"] = true;
    step(0.2f);
    EXPECT_TRUE(calledJava("installApkFile"));
}

TEST_F(LoginScreens, AnUpdateAddressThatIsNotAWebAddressIsNeverHandedOn) {
    // A local path and not a web address. It is refused before Java is asked anything, even
    // whether the package exists, and the player gets a toast.
    UserData::getInstance()->setNewVerUrl("/sdcard/evil.apk");
    LoginLoadingLayer* loading = show(LoginLoadingLayer::create());
    loading->startUpdateView();
    EXPECT_FALSE(calledJava("startUpdateGame"));
    EXPECT_FALSE(calledJava("isApkFileExist"));
    EXPECT_FALSE(calledJava("installApkFile"));
    EXPECT_TRUE(toastShown());
    EXPECT_EQ(loading->getChildByTag(LoginLoadingLayer::Tag::BarFrame), nullptr);
}

} // namespace
} // namespace hall
