// The desktop's stand-in of the phone: stored login information that survives a restart (a damaged file reads as
// none), payments that move no money and say so, the partner login, the pretend update and the word filter.
#include "engine/services/LogCapture.h"
#include "engine/services/TempFolder.h"
#include "phone/DesktopPhone.h"

#include "app/config/MyGameConfig.h"
#include "app/config/Settings.h"
#include "app/data/UserData.h"
#include "java/CppCallJava.h"
#include "java/VelkUtils.h"

#include <eng/platform/FileUtils.h>
#include <eng/storage/UserDefault.h>

#include <gtest/gtest.h>

namespace desktop {
namespace {

// Settings and VelkUtils both take this 16-character key. Keeping it constant means that a second
// Run over the same folder works with the same key as the first.
const std::string kKey = "DesktopLobbyKey!";

// Each test builds one or more Run objects over the temporary folder. What a Run leaves in that
// folder is there for the next one, which is how the tests play a restart without ending the
// process.
class Phone : public ::testing::Test {
protected:
    // UserData is shared by the whole process, and the tests change its login state, contacts and
    // shake flags. It is dropped after each test so that the next does not start from them.
    void TearDown() override { hall::UserData::desInstance(); }
    // One run of the hall over the folder: a fresh stand-in, preferences and facade.
    struct Run {
        explicit Run(const std::string& folder)
            : phone(folder), java(phone), store(folder + "/preferences.txt"),
              settings(store, kKey, [] { return std::string("2024/05/01"); }),
              utils(java, settings, *hall::UserData::getInstance(), kKey) {
            settings.init();
        }
        // Members are built in the order they are declared here, whatever the initialiser list
        // says: java is given phone, settings is given store, and utils is given java and
        // settings. Moving a declaration above one it depends on would pass on an object that is
        // not built yet.
        DesktopPhone phone;
        hall::CppCallJava java;
        eng::UserDefault store;
        hall::Settings settings;
        hall::VelkUtils utils;
    };
    eng::testing::TempFolder folder_;
};

TEST_F(Phone, StoredLoginInformationSurvivesARestart) {
    eng::testing::LogCapture log;
    // This temporary Run ends at the semicolon, so the Run below has to open the folder afresh.
    Run(folder_.path()).utils.saveUserInfoToFile(5150, "桌面账号", "pw-秘密");
    {
        Run run(folder_.path());
        run.settings.setUserPwd(""); // the preferences alone are not enough
        // 2 is the answer when a stored record was read back; the damaged records further down
        // give 1 for the same call.
        EXPECT_EQ(run.utils.getUserInfoFromFile(), 2);
        EXPECT_EQ(hall::UserData::getInstance()->getId(), 5150u);
        EXPECT_EQ(hall::UserData::getInstance()->getPassWord(), "pw-秘密");
    }
    const std::string file = eng::testing::TempFolder::read(folder_ / "phone/login-info.txt");
    // "pw-" is the plain start of the password, so finding it would mean that the password was
    // stored readable. The log lines are held to the same rule.
    EXPECT_EQ(file.find("pw-"), std::string::npos);
    for (const std::string& line : log.lines()) EXPECT_EQ(line.find("pw-"), std::string::npos) << line;
}

TEST_F(Phone, TheCameraTakesAPracticeFaceAsTheHeadPicture) {
    eng::testing::TempFolder resources;
    resources.write("practice/avatar_0.jpg", "first face");
    resources.write("practice/avatar_1.jpg", "second face");
    eng::FileUtils& files = eng::FileUtils::instance();
    files.setResourceRoots({resources.path()});
    files.setWritablePath(folder_.path() + "/");
    Run run(folder_.path());
    // Two pictures are on offer and the camera moves on with each call: the first takes avatar_0,
    // the second avatar_1. Both write to the one path of user 1234567, so the second face is what
    // remains.
    run.java.openNativeCamera(1234567);
    run.java.openNativeCamera(1234567);
    EXPECT_EQ(eng::testing::TempFolder::read(hall::MyGameConfig::getLocalUserImagePath(1234567)), "second face");
}

TEST_F(Phone, ADamagedStoredRecordReadsAsNone) {
    Run(folder_.path()).utils.saveUserInfoToFile(5150, "acc", "pw");
    std::string file = eng::testing::TempFolder::read(folder_ / "phone/login-info.txt");
    // Three kinds of damage: the second half cut off, the first four characters replaced with the
    // length unchanged, and one character too many at the end. A check of the length alone would
    // let the second through.
    for (const std::string& damaged :
         {file.substr(0, file.size() / 2), std::string("QUJD") + file.substr(4), file + "x"}) {
        folder_.write("phone/login-info.txt", damaged);
        Run run(folder_.path());
        run.settings.setUserPwd("");
        EXPECT_EQ(run.utils.getUserInfoFromFile(), 1);
        // A rejected record must not leave part of itself behind, so the user id stays 0.
        EXPECT_EQ(run.settings.getUserId(), 0);
    }
}

TEST_F(Phone, PaymentsMoveNoMoneyAndSaySo) {
    eng::testing::LogCapture log;
    Run run(folder_.path());
    run.utils.velkPay(0, 6, 0, 0, "6");
    EXPECT_EQ(log.count("moves no real money"), 1u);
}

TEST_F(Phone, ThePartnerLoginViewLogsInAtOnce) {
    Run run(folder_.path());
    run.utils.loginSdkView();
    // Status and id are checked straight after the call, with no frame run between, so the login
    // must be complete when loginSdkView returns.
    EXPECT_EQ(hall::UserData::getInstance()->getSdkLoginStatus(), 1);
    EXPECT_EQ(hall::UserData::getInstance()->getSdkUserId(), 10001);
    run.java.getPhoneContacts();
    EXPECT_EQ(hall::UserData::getInstance()->getContacts().size(), 3u);
}

TEST_F(Phone, ThePretendUpdateCountsUpAndInstallsNothing) {
    Run run(folder_.path());
    EXPECT_EQ(run.java.getFileAllLen(), 0);
    EXPECT_TRUE(run.java.startUpdateGame("http://127.0.0.1/hall.apk"));
    // The full size is known as soon as the update starts. The downloaded length moves with the
    // pretend progress, so the next line checks no more than its upper limit.
    EXPECT_EQ(run.java.getFileAllLen(), DesktopPhone::kApkSize);
    EXPECT_LE(run.java.getFileDownLen(), DesktopPhone::kApkSize);
    run.java.cancelUpdate();
    EXPECT_FALSE(run.java.isReadyForInstall());
}

TEST_F(Phone, TheWordFilterMasksEachCharacterOfAForbiddenWord) {
    // Masking goes by character, not by byte: 赌博 is six bytes of UTF-8 but becomes two stars, and
    // the four-byte emoji at the end must come through whole.
    EXPECT_EQ(DesktopPhone::filterWords("不要赌博，也别用外挂😀"), "不要**，也别用**😀");
    EXPECT_EQ(DesktopPhone::filterWords("平常的话"), "平常的话");
    // The edition values are the release edition's.
    Run run(folder_.path());
    EXPECT_EQ(run.java.getRealseMode(), 1);
    EXPECT_EQ(run.java.getDeviceName(), "desktop");
    const std::string serial = run.java.getDeviceUUID();
    EXPECT_EQ(serial.size(), 16u);
    // A second Run over the same folder must report the same serial, so it cannot be made up anew
    // at each start.
    EXPECT_EQ(Run(folder_.path()).java.getDeviceUUID(), serial);
}

TEST_F(Phone, TheShakeKeyShakesOnlyWhileTheHallListens) {
    DesktopPhone phone(folder_.path());
    hall::UserData& user = *hall::UserData::getInstance();
    user.setAccelerometerEnable(false);
    user.setHasAccelerometer(false);
    // Three presses cover the rule: the right key while the hall does not listen, another key
    // while it does, and finally the right key while it does. The last alone may set the flag.
    phone.keyPressed(DesktopPhone::kShakeKey);
    EXPECT_FALSE(user.getHasAccelerometer());
    user.setAccelerometerEnable(true);
    phone.keyPressed("S");
    EXPECT_FALSE(user.getHasAccelerometer());
    phone.keyPressed(DesktopPhone::kShakeKey);
    EXPECT_TRUE(user.getHasAccelerometer());
}

} // namespace
} // namespace desktop
