// The native side's bridge to the app's Java half: one method per Java method. Each passes its arguments in the
// Java method's order and converts the result; when Java cannot be reached it answers that method's own default
// and does nothing else, so no caller ever sees a failure.
#pragma once

#include "java/JavaSide.h"

#include <cstdint>
#include <string>

namespace hall {

class CppCallJava {
public:
    // Defaults of the edition values when Java cannot be reached.
    inline static const std::string kDefaultVersionName = "2.1.7";
    inline static const std::string kDefaultDeviceName = "androidMechine";

    // On the process's Java side.
    static CppCallJava* getInstance();
    static void desInstance();
    // On a side of the caller's (tests, the desktop stand-in's own checks).
    explicit CppCallJava(JavaSide& side) : side_(&side) {}
    CppCallJava() = default;

    // --- the activity's instance methods ---
    int getRealseMode();
    int getPlatformId();
    int getProjectId();
    int getSimTypeId();
    int getUseNetType();
    int getNeedSdkInit();
    int getNeedSdkLogin();
    int getNeedStringFee();
    int getNeedSetFee();
    int getNeedExit();
    int getNeedPopBang();
    int getHaveQQWXLogin();
    int getShowVersion();
    // The Java version text only when getShowVersion() is 1 and the call succeeds, else "2.1.7".
    std::string getVersionName();
    int getVersionCode();
    std::string getDeviceUUID();
    std::string getDeviceName();
    void copyRoomNum(int roomNum);
    std::string getCopyRoomNum();
    void openNativeCamera(int userId);
    void registerNotification(int value);
    void saveLoginInfo(const std::string& enciphered);
    int hasJiami();
    std::string getLoginJiamiInfo();
    std::string getLoginInfo();
    std::string readSdkLoginInfo();

    // --- static methods of the activity class ---
    void installGameApk(const std::string& path);
    void sendShareSms(const std::string& first, const std::string& second);
    void getPhoneContacts();
    std::string getFilterWords(const std::string& text);
    std::int64_t getFilelastModifiedTime(const std::string& path);
    void playOpenVedio();

    // --- the APK update helper ---
    bool startUpdateGame(const std::string& url);
    // Java's long sizes, cut to their low 32 bits.
    int getFileAllLen();
    int getFileDownLen();
    bool isApkFileExist(const std::string& name);
    bool isReadyForInstall();
    void cancelUpdate();

    // --- the recorder helper ---
    std::string getSendAudioData();
    void playRecoderData(const std::string& data);
    void saveAudioData(const std::string& data);
    bool startRecoder();
    bool stopRecoder();

    // --- the partner-SDK helper ---
    // The player's id from UserData goes first, then the four values, the int fee and the fee text.
    void thirdPay(int kind, int goods, int first, int second, int fee, const std::string& feeText);
    void thirdInit() {}
    void thirdLogin(const std::string& text);
    void tencentLogin(int which);
    void switchLogin(const std::string& text);
    void visitorUserLogin(const std::string& text);
    void recordValidUser();
    void quitGameDataStatistics();
    void thirdExitGame();
    void recycle();
    void enterLobbyUser();
    void getBindVantuStatus();
    void quickLoginDataStatistics();
    void YKloginDataStatistics();
    void thirdShare(int target);

    // Parts of a recorded clip's text: between "timestamp:" and ",base64", and before ",base64".
    static std::string getAudioTimeStamp(const std::string& text);
    static std::string getAudioInfo(const std::string& text);

private:
    JavaSide& side() { return side_ ? *side_ : javaSide(); }
    int askInt(const JavaMethod& method, int fallback);
    std::string askText(const JavaMethod& method, const std::string& fallback, std::span<const JavaValue> args = {});
    // Runs a void method; false when it could not be reached.
    bool run(const JavaMethod& method, std::span<const JavaValue> args = {});
    template <class T>
    T ask(const JavaMethod& method, T fallback, std::span<const JavaValue> args = {});

    JavaSide* side_ = nullptr; // null: the process's current side
};

} // namespace hall
