// The bridge against a real VM run with its JNI checks on: the fixture loads libgamehall.so with System.load, the
// native side calls the four Java classes (Chinese and emoji texts, a method that is absent, one that throws), the
// Java side calls the natives back, and the VM reports no misuse of JNI.
#include "engine/services/LogCapture.h"
#include "engine/services/TempFolder.h"
#include "engine/services/TestVm.h"

#include "app/config/HallConfig.h"
#include "app/config/Settings.h"
#include "app/data/UserData.h"
#include "java/CppCallJava.h"
#include "java/VelkUtils.h"

#include <eng/jni/JniHelper.h>
#include <eng/storage/UserDefault.h>

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace hall::testing {
namespace {

using eng::JniHelper;
constexpr const char* kNatives = "com.velk.qf.majiang.JavaCallCpp";
const std::string kLobbyKey = "LobbyKeyFor16Ch!";

// Everything the VM prints (its JNI check warnings among it). Never destroyed: the VM still prints while the process
// ends, after static objects are gone.
std::mutex& vmOutputMutex() {
    static auto* mutex = new std::mutex;
    return *mutex;
}
std::string& vmOutputText() {
    static auto* text = new std::string;
    return *text;
}

jint JNICALL collectVmOutput(FILE*, const char* format, va_list args) {
    char line[2048];
    const int n = std::vsnprintf(line, sizeof line, format, args);
    std::lock_guard lock(vmOutputMutex());
    vmOutputText() += line;
    return n;
}

std::string vmOutput() {
    std::lock_guard lock(vmOutputMutex());
    return vmOutputText();
}

JavaVM* startVm(std::string& error) {
    static std::string reason;
    static JavaVM* vm = []() -> JavaVM* {
        JavaVM* made = eng::testing::startTestVm(HALL_JVM_LIBRARY,
                                                 {{std::string("-Djava.class.path=") + HALL_JAVA_FIXTURE},
                                                  {"-Xcheck:jni"},
                                                  {"-Xmx64m"},
                                                  {"-XX:+UseSerialGC"},
                                                  {"vfprintf", reinterpret_cast<void*>(&collectVmOutput)}},
                                                 reason);
        if (!made) return nullptr;
        JNIEnv* env = nullptr;
        made->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_8);
        // The fixture loads the library as the app does; its load hook hands the VM to the engine.
        jclass natives = env->FindClass("com/velk/qf/majiang/JavaCallCpp");
        jmethodID load = natives ? env->GetStaticMethodID(natives, "load", "(Ljava/lang/String;)V") : nullptr;
        jstring path = env->NewStringUTF(HALL_LIBRARY_FILE);
        if (load) env->CallStaticVoidMethod(natives, load, path);
        if (!load || env->ExceptionCheck()) {
            env->ExceptionDescribe();
            env->ExceptionClear();
            reason = "the fixture could not load the library";
        }
        env->DeleteLocalRef(path);
        if (natives) env->DeleteLocalRef(natives);
        return reason.empty() ? made : nullptr;
    }();
    error = reason;
    return vm;
}

class RealJava : public ::testing::Test {
protected:
    void SetUp() override {
        HALL_SKIP_VM_UNDER_THREAD_CHECKER();
        std::string error;
        ASSERT_NE(startVm(error), nullptr) << error;
        // System.load ran the library's load hook.
        ASSERT_NE(JniHelper::getJavaVM(), nullptr);
    }
    void TearDown() override {
        UserData::desInstance();
        const std::string output = vmOutput();
        EXPECT_EQ(output.find("WARNING"), std::string::npos) << output;
        EXPECT_EQ(output.find("FATAL"), std::string::npos) << output;
    }
    CppCallJava java_; // on the process's side: the VM's
};

TEST_F(RealJava, EditionValuesAndTextsComeFromTheActivity) {
    EXPECT_EQ(java_.getRealseMode(), 2);
    EXPECT_EQ(java_.getPlatformId(), 27);
    EXPECT_EQ(java_.getProjectId(), 3);
    EXPECT_EQ(java_.getUseNetType(), 4);
    EXPECT_EQ(java_.getNeedStringFee(), 0);
    EXPECT_EQ(java_.getNeedExit(), 1);
    EXPECT_EQ(java_.getVersionName(), "3.4.5-测试");
    EXPECT_EQ(java_.getVersionCode(), 345);
    EXPECT_EQ(java_.getDeviceUUID(), "serial-😀-设备");
    java_.copyRoomNum(804321);
    EXPECT_EQ(java_.getCopyRoomNum(), "804321");
    EXPECT_EQ(java_.getFilterWords("坏人😀坏"), "*人😀*");
    EXPECT_EQ(java_.getFilelastModifiedTime("/tmp"), 0x123456789A);
    EXPECT_TRUE(java_.startUpdateGame("http://127.0.0.1/a.apk"));
    EXPECT_FALSE(java_.startUpdateGame("ftp://x"));
    EXPECT_EQ(java_.getFileAllLen(), 0x400); // the low 32 bits of Java's long
    EXPECT_TRUE(java_.isApkFileExist("hall.apk"));
    java_.saveAudioData("语音😀");
    EXPECT_EQ(java_.getSendAudioData(), "语音😀");
}

TEST_F(RealJava, AbsentAndThrowingMethodsGiveTheirDefaultsAndALogLine) {
    eng::testing::LogCapture log;
    EXPECT_EQ(java_.getDeviceName(), "androidMechine"); // throws
    EXPECT_EQ(log.count("no device name on purpose"), 1u);
    java_.thirdShare(1); // throws
    EXPECT_EQ(log.count("share refused on purpose"), 1u);
    EXPECT_EQ(java_.readSdkLoginInfo(), ""); // absent
    java_.registerNotification(3);           // absent
    EXPECT_FALSE(java_.stopRecoder());       // absent
    EXPECT_GE(log.count("recoderStop"), 1u);
    EXPECT_TRUE(java_.startRecoder());
    // Nothing is left pending: the next call works.
    EXPECT_EQ(java_.getPlatformId(), 27);
}

TEST_F(RealJava, PaymentReachesThePartnerHelperWithThePlayersIdFirst) {
    UserData::getInstance()->setId(900001);
    java_.thirdPay(0, 6, 1, 2, 600, "六元😀");
    EXPECT_EQ(JniHelper::callStatic<std::string>(kNatives, "lastPay"), "900001,0,6,1,2,600,六元😀");
}

TEST_F(RealJava, JavaReportsReachThePlayerData) {
    UserData& user = *UserData::getInstance();
    java_.getPhoneContacts();                 // the fixture answers through clearContact and pushContact
    ASSERT_EQ(user.getContacts().size(), 2u); // the one without a number is skipped
    EXPECT_EQ(user.getContacts()[0]->getName(), "张三😀");
    EXPECT_EQ(user.getContacts()[1]->getPhone(), "13900139000");

    java_.thirdLogin(""); // the fixture's login view answers with a login
    EXPECT_EQ(user.getSdkUserId(), 88001);
    EXPECT_EQ(user.getSdkUserName(), "玩家🀄");
    EXPECT_EQ(user.getSdkDesc(), "描述");
    EXPECT_EQ(user.getSdkAmounts(), "100");
    EXPECT_EQ(user.getSdkCBData(), "cb-data");
    EXPECT_EQ(user.getSdkLoginStatus(), 1);

    user.setFBUserName("kept");
    EXPECT_TRUE(JniHelper::callStatic(kNatives, "sendProfile"));
    EXPECT_EQ(user.getFBName(), "名字😀");
    EXPECT_EQ(user.getFBUserName(), "kept"); // a null text leaves the stored one
    EXPECT_EQ(user.getFBCity(), "杭州");

    EXPECT_TRUE(JniHelper::callStatic(kNatives, "sendUpdate", 3));
    EXPECT_EQ(user.getUpdateState(), 3);
    user.setAccelerometerEnable(true);
    EXPECT_EQ(JniHelper::callStatic<bool>(kNatives, "askAccelerometer"), true);
    EXPECT_TRUE(user.getHasAccelerometer());
}

TEST_F(RealJava, ThePartnerKeyIsHandedToJavaAsConfigured) {
    HallConfig config = HallConfig::current();
    config.partnerKey = std::string(848, 'A');
    HallConfig::setCurrent(config);
    EXPECT_EQ(JniHelper::callStatic<std::string>(kNatives, "askSecret"), std::string(848, 'A'));
}

TEST_F(RealJava, StoredLoginInformationGoesThroughJavaAndBack) {
    eng::testing::TempFolder folder;
    eng::UserDefault store(folder / "preferences.txt");
    Settings settings(store, kLobbyKey, [] { return std::string("2024/05/01"); });
    settings.init();
    VelkUtils utils(java_, settings, *UserData::getInstance(), kLobbyKey);
    utils.saveUserInfoToFile(31337, "账号😀", "pw-密码");
    const std::string kept = JniHelper::callStatic<std::string>(kNatives, "savedLogin").value_or("");
    EXPECT_FALSE(kept.empty());
    EXPECT_EQ(kept.find("pw-"), std::string::npos); // Java holds only the enciphered form
    EXPECT_EQ(utils.getUserInfoFromFile(), 2);
    EXPECT_EQ(UserData::getInstance()->getAccount(), "账号😀");
    EXPECT_EQ(UserData::getInstance()->getPassWord(), "pw-密码");
    EXPECT_TRUE(JniHelper::callStatic(kNatives, "forgetLogin"));
}

} // namespace
} // namespace hall::testing
