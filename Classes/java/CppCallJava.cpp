// The Java methods by name and signature, and the defaults each call falls back to.
#include "java/CppCallJava.h"

#include "app/data/UserData.h"

#include <eng/base/Log.h>

#include <array>
#include <memory>

namespace hall {

namespace {

constexpr JavaClass kActivity = JavaClass::Activity;
constexpr JavaClass kUpdate = JavaClass::Update;
constexpr JavaClass kRecorder = JavaClass::Recorder;
constexpr JavaClass kSdk = JavaClass::Sdk;

constexpr JavaMethod activityCall(const char* name, const char* signature) {
    return {kActivity, true, name, signature};
}
constexpr JavaMethod staticCall(JavaClass owner, const char* name, const char* signature) {
    return {owner, false, name, signature};
}

std::unique_ptr<CppCallJava>& slot() {
    static std::unique_ptr<CppCallJava> instance;
    return instance;
}

// The recorder calls and the video call say in the log when Java could not take them.
void noteUnreached(const JavaMethod& method) {
    eng::logInfo(std::string("java: ") + method.name + " could not be reached");
}

} // namespace

CppCallJava* CppCallJava::getInstance() {
    if (!slot()) slot() = std::make_unique<CppCallJava>();
    return slot().get();
}

void CppCallJava::desInstance() { slot().reset(); }

template <class T>
T CppCallJava::ask(const JavaMethod& method, T fallback, std::span<const JavaValue> args) {
    const std::optional<JavaValue> result = side().call(method, args);
    if (result)
        if (const T* value = std::get_if<T>(&*result)) return *value;
    return fallback;
}

int CppCallJava::askInt(const JavaMethod& method, int fallback) { return ask<int>(method, fallback); }

std::string CppCallJava::askText(const JavaMethod& method, const std::string& fallback,
                                 std::span<const JavaValue> args) {
    return ask<std::string>(method, fallback, args);
}

bool CppCallJava::run(const JavaMethod& method, std::span<const JavaValue> args) {
    return side().call(method, args).has_value();
}

// --- the activity's instance methods ---

int CppCallJava::getRealseMode() { return askInt(activityCall("getReleaseMode", "()I"), 1); }
int CppCallJava::getPlatformId() { return askInt(activityCall("getPlatformId", "()I"), 11); }
int CppCallJava::getProjectId() { return askInt(activityCall("getProjectId", "()I"), 0); }
int CppCallJava::getSimTypeId() { return askInt(activityCall("getSimTypeId", "()I"), 0); }
int CppCallJava::getUseNetType() { return askInt(activityCall("getUseNetType", "()I"), 1); }
int CppCallJava::getNeedSdkInit() { return askInt(activityCall("getNeedSdkInit", "()I"), 0); }
int CppCallJava::getNeedSdkLogin() { return askInt(activityCall("getNeedSdkLogin", "()I"), 0); }
int CppCallJava::getNeedStringFee() { return askInt(activityCall("getNeedStringFee", "()I"), 1); }
int CppCallJava::getNeedSetFee() { return askInt(activityCall("getNeedSetFee", "()I"), 1); }
int CppCallJava::getNeedExit() { return askInt(activityCall("getNeedExit", "()I"), 0); }
int CppCallJava::getNeedPopBang() { return askInt(activityCall("getNeedPopBang", "()I"), 0); }
int CppCallJava::getHaveQQWXLogin() { return askInt(activityCall("getHaveQQWXLogin", "()I"), 0); }
int CppCallJava::getShowVersion() { return askInt(activityCall("getShowVersion", "()I"), 1); }

std::string CppCallJava::getVersionName() {
    if (getShowVersion() != 1) return kDefaultVersionName;
    return askText(activityCall("getCurrentVersion", "()Ljava/lang/String;"), kDefaultVersionName);
}

int CppCallJava::getVersionCode() { return askInt(activityCall("getCurrentVersionCode", "()I"), 10); }
std::string CppCallJava::getDeviceUUID() {
    return askText(activityCall("getUniqueUserSerial", "()Ljava/lang/String;"), "");
}
std::string CppCallJava::getDeviceName() {
    return askText(activityCall("getDediceName", "()Ljava/lang/String;"), kDefaultDeviceName);
}
void CppCallJava::copyRoomNum(int roomNum) {
    const JavaValue args[] = {roomNum};
    run(activityCall("copyRoomNum", "(I)V"), args);
}
std::string CppCallJava::getCopyRoomNum() {
    return askText(activityCall("getCopyRoomNum", "()Ljava/lang/String;"), "");
}
void CppCallJava::openNativeCamera(int userId) {
    const JavaValue args[] = {userId};
    run(activityCall("gotoCameraActivity", "(I)Ljava/lang/Object;"), args);
}
void CppCallJava::registerNotification(int value) {
    const JavaValue args[] = {value};
    run(activityCall("registerNotification", "(I)V"), args);
}
void CppCallJava::saveLoginInfo(const std::string& enciphered) {
    const JavaValue args[] = {enciphered};
    run(activityCall("saveLoginInfo", "(Ljava/lang/String;)V"), args);
}
int CppCallJava::hasJiami() { return askInt(activityCall("getHasJiamiFile", "()I"), 0); }
std::string CppCallJava::getLoginJiamiInfo() {
    return askText(activityCall("getLoginJiamiInfo", "()Ljava/lang/String;"), "");
}
std::string CppCallJava::getLoginInfo() { return askText(activityCall("getLoginInfo", "()Ljava/lang/String;"), ""); }
std::string CppCallJava::readSdkLoginInfo() {
    return askText(activityCall("readSdkLoginInfo", "()Ljava/lang/String;"), "");
}

// --- static methods of the activity class ---

void CppCallJava::installGameApk(const std::string& path) {
    const JavaValue args[] = {path};
    run(staticCall(kActivity, "installApkFile", "(Ljava/lang/String;)V"), args);
}
void CppCallJava::sendShareSms(const std::string& first, const std::string& second) {
    const JavaValue args[] = {first, second};
    run(staticCall(kActivity, "sendSmsTo", "(Ljava/lang/String;Ljava/lang/String;)V"), args);
}
void CppCallJava::getPhoneContacts() { run(staticCall(kActivity, "getPhoneContacts", "()V")); }
std::string CppCallJava::getFilterWords(const std::string& text) {
    const JavaValue args[] = {text};
    return askText(staticCall(kActivity, "getFilterWords", "(Ljava/lang/String;)Ljava/lang/String;"), "", args);
}
std::int64_t CppCallJava::getFilelastModifiedTime(const std::string& path) {
    const JavaValue args[] = {path};
    return ask<std::int64_t>(staticCall(kActivity, "getFilelastModifiedTime", "(Ljava/lang/String;)J"), 0, args);
}
void CppCallJava::playOpenVedio() {
    const JavaMethod method = staticCall(kActivity, "gotoVedioActivity", "()Ljava/lang/Object;");
    if (!run(method)) noteUnreached(method);
}

// --- the APK update helper ---

bool CppCallJava::startUpdateGame(const std::string& url) {
    const JavaValue args[] = {url};
    return ask<bool>(staticCall(kUpdate, "startUpdateGame", "(Ljava/lang/String;)Z"), false, args);
}
int CppCallJava::getFileAllLen() {
    return static_cast<int>(ask<std::int64_t>(staticCall(kUpdate, "getApkAllSize", "()J"), 0));
}
int CppCallJava::getFileDownLen() {
    return static_cast<int>(ask<std::int64_t>(staticCall(kUpdate, "getApkDownSize", "()J"), 0));
}
bool CppCallJava::isApkFileExist(const std::string& name) {
    const JavaValue args[] = {name};
    return ask<bool>(staticCall(kUpdate, "isApkFileExist", "(Ljava/lang/String;)Z"), false, args);
}
bool CppCallJava::isReadyForInstall() { return ask<bool>(staticCall(kUpdate, "isReadyForInstall", "()Z"), false); }
void CppCallJava::cancelUpdate() { run(staticCall(kUpdate, "cancelUpdate", "()V")); }

// --- the recorder helper ---

std::string CppCallJava::getSendAudioData() {
    const JavaMethod method = staticCall(kRecorder, "getSendAudioData", "()Ljava/lang/String;");
    const std::optional<JavaValue> result = side().call(method, {});
    if (const auto* text = result ? std::get_if<std::string>(&*result) : nullptr) return *text;
    noteUnreached(method);
    return "";
}
void CppCallJava::playRecoderData(const std::string& data) {
    const JavaMethod method = staticCall(kRecorder, "playRecoderData", "(Ljava/lang/String;)V");
    const JavaValue args[] = {data};
    if (!run(method, args)) noteUnreached(method);
}
void CppCallJava::saveAudioData(const std::string& data) {
    const JavaMethod method = staticCall(kRecorder, "saveAudioData", "(Ljava/lang/String;)V");
    const JavaValue args[] = {data};
    if (!run(method, args)) noteUnreached(method);
}
bool CppCallJava::startRecoder() {
    const JavaMethod method = staticCall(kRecorder, "recoderStart", "()Z");
    const std::optional<JavaValue> result = side().call(method, {});
    if (const bool* done = result ? std::get_if<bool>(&*result) : nullptr) return *done;
    noteUnreached(method);
    return false;
}
bool CppCallJava::stopRecoder() {
    const JavaMethod method = staticCall(kRecorder, "recoderStop", "()Z");
    const std::optional<JavaValue> result = side().call(method, {});
    if (const bool* done = result ? std::get_if<bool>(&*result) : nullptr) return *done;
    noteUnreached(method);
    return false;
}

// --- the partner-SDK helper ---

void CppCallJava::thirdPay(int kind, int goods, int first, int second, int fee, const std::string& feeText) {
    const JavaValue args[] = {
        static_cast<int>(UserData::getInstance()->getId()), kind, goods, first, second, fee, feeText};
    run(staticCall(kSdk, "velkPay", "(IIIIIILjava/lang/String;)V"), args);
}
void CppCallJava::thirdLogin(const std::string& text) {
    const JavaValue args[] = {text};
    run(staticCall(kSdk, "velkLogin", "(Ljava/lang/String;)V"), args);
}
void CppCallJava::tencentLogin(int which) {
    const JavaValue args[] = {which};
    run(staticCall(kSdk, "tencentLogin", "(I)V"), args);
}
void CppCallJava::switchLogin(const std::string& text) {
    const JavaValue args[] = {text};
    run(staticCall(kSdk, "switchLogin", "(Ljava/lang/String;)V"), args);
}
void CppCallJava::visitorUserLogin(const std::string& text) {
    const JavaValue args[] = {text};
    run(staticCall(kSdk, "visitorUserLogin", "(Ljava/lang/String;)V"), args);
}
void CppCallJava::recordValidUser() { run(staticCall(kSdk, "recordValidUser", "()V")); }
void CppCallJava::quitGameDataStatistics() { run(staticCall(kSdk, "quitGameDataStatistics", "()V")); }
void CppCallJava::thirdExitGame() { run(staticCall(kSdk, "exitGame", "()V")); }
void CppCallJava::recycle() { run(staticCall(kSdk, "velkRecycle", "()V")); }
void CppCallJava::enterLobbyUser() { run(staticCall(kSdk, "enterLobbyUser", "()V")); }
void CppCallJava::getBindVantuStatus() { run(staticCall(kSdk, "getBindVantuStatus", "()V")); }
void CppCallJava::quickLoginDataStatistics() { run(staticCall(kSdk, "quickLoginDataStatistics", "()V")); }
void CppCallJava::YKloginDataStatistics() { run(staticCall(kSdk, "YKloginDataStatistics", "()V")); }
void CppCallJava::thirdShare(int target) {
    const JavaValue args[] = {target};
    run(staticCall(kSdk, "tencentShare", "(I)V"), args);
}

// --- clip texts ---

std::string CppCallJava::getAudioTimeStamp(const std::string& text) {
    static const std::string kStart = "timestamp:";
    const std::size_t start = text.find(kStart);
    const std::size_t from = start == std::string::npos ? 0 : start + kStart.size();
    const std::size_t end = text.find(",base64", from);
    if (start == std::string::npos) return "";
    return text.substr(from, end == std::string::npos ? std::string::npos : end - from);
}

std::string CppCallJava::getAudioInfo(const std::string& text) { return text.substr(0, text.find(",base64")); }

} // namespace hall
