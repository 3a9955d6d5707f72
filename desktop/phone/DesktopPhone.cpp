// The desktop stand-in's answers, by Java method name.
#include "phone/DesktopPhone.h"

#include "app/config/MyGameConfig.h"
#include "app/nav/Seams.h"
#include "java/JavaCallbacks.h"
#include "net/http/HttpDownLoad.h"

#include <eng/base/Log.h>
#include <eng/platform/FileUtils.h>
#include <eng/text/Utf8.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sys/stat.h>

namespace desktop {

namespace {

using hall::JavaValue;
namespace cb = hall::java_callbacks;

// Returns a reference into the caller's argument storage, good only while the call lasts; anything
// kept longer must be copied. std::get throws if the argument has another type, and the index is
// not checked, which is why call() runs argumentsFit before any handler.
const std::string& text(std::span<const JavaValue> args, std::size_t i) { return std::get<std::string>(args[i]); }
int number(std::span<const JavaValue> args, std::size_t i) { return std::get<int>(args[i]); }

std::optional<std::string> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // An empty file gives an empty string, while a file that cannot be opened gives nullopt;
    // callers that treat both alike must test for both.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Writes beside the target and renames at the end, so a reader finds either the old content or the
// whole new one. False means the target was not replaced.
bool writeFile(const std::string& path, const std::string& content) {
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    const std::string temporary = path + ".part";
    {
        // The inner block closes the stream before the rename. A failed open also ends here,
        // because the flush then reports failure, and so does a folder that could not be made.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << content;
        if (!out.flush()) return false;
    }
    std::filesystem::rename(temporary, path, error);
    return !error;
}

void toast(const std::string& message) {
    // The toast service is optional; without one the message is dropped.
    if (hall::seams().services.showToast) hall::seams().services.showToast(message, 22);
}

const char* const kFilteredWords[] = {"赌博", "外挂", "作弊", "傻瓜"};

} // namespace

// The handlers capture `this`, so a copy of the object would go on answering from the fields of
// the first one.
DesktopPhone::DesktopPhone(std::string folder) : folder_(std::move(folder)) { fillHandlers(); }

std::string DesktopPhone::loginFile() const { return folder_ + "/phone/login-info.txt"; }

// The serial is made on first need and read back from its file afterwards, so it stays the same
// from run to run. An empty file counts as no serial.
std::string DesktopPhone::deviceSerial() {
    const std::string path = folder_ + "/phone/device-serial.txt";
    if (std::optional<std::string> kept = readFile(path); kept && !kept->empty()) return *kept;
    std::random_device random;
    // Two 32-bit numbers at eight hex digits each make 16 characters, plus one for the terminating
    // zero.
    char serial[17];
    std::snprintf(serial, sizeof serial, "%08x%08x", random(), random());
    writeFile(path, serial);
    return serial;
}

std::int64_t DesktopPhone::downloaded() const {
    if (!updateStarted_) return 0;
    // The steady clock keeps a change of the system time from moving the progress back or ahead.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - *updateStarted_).count();
    // Capped at the full size: 1.5 seconds after the start this gives 3145728 bytes, and from 4
    // seconds on it stays at 8388608.
    return std::min<std::int64_t>(kApkSize, static_cast<std::int64_t>(seconds * kApkBytesPerSecond));
}

// The phone's sensor side reports a shake only while the hall has asked for shakes, as the phone's own does.
void DesktopPhone::keyPressed(const std::string& key) {
    if (key == kShakeKey && cb::getAccelerometerEnable()) cb::setHasAccelerometer();
}

std::string DesktopPhone::filterWords(const std::string& input) {
    std::string out = input;
    for (const char* word : kFilteredWords) {
        const std::string needle = word;
        // The mask is counted in decoded characters, not bytes: a two-character word takes six
        // bytes in UTF-8 but becomes two asterisks.
        const std::string mask(eng::utf8::decode(needle).size(), '*');
        // The text shrinks as it is masked, so the search goes on from the end of the mask. A word
        // found at byte 6 is replaced by two bytes and the next search starts at byte 8.
        for (std::size_t at = out.find(needle); at != std::string::npos; at = out.find(needle, at + mask.size()))
            out.replace(at, needle.size(), mask);
    }
    return out;
}

// nullopt means the call was not answered, because the name is unknown or the arguments do not fit
// the signature. A handled call without a result returns an empty JavaValue instead, so the two
// must not be mixed up.
std::optional<JavaValue> DesktopPhone::call(const hall::JavaMethod& method, std::span<const JavaValue> args) {
    const auto found = handlers_.find(method.name);
    if (found == handlers_.end() || !hall::argumentsFit(method.signature, args)) return std::nullopt;
    return found->second(args);
}

void DesktopPhone::fillHandlers() {
    // Makes a handler that ignores its arguments and gives the same stored answer each time.
    auto value = [](const JavaValue& v) { return [v](std::span<const JavaValue>) { return v; }; };
    // Makes a handler that only logs its note and returns the empty value; a null note keeps it
    // silent.
    auto none = [](const char* note) {
        return [note](std::span<const JavaValue>) {
            if (note) eng::logInfo(std::string("desktop phone: ") + note);
            return JavaValue{};
        };
    };
    Handler nothing = none(nullptr);

    // Edition values: the release edition, without partner SDK or partner login.
    handlers_ = {
        {"getReleaseMode", value(1)},         {"getPlatformId", value(11)},
        {"getProjectId", value(0)},           {"getSimTypeId", value(0)},
        {"getUseNetType", value(1)},          {"getNeedSdkInit", value(0)},
        {"getNeedSdkLogin", value(0)},        {"getNeedStringFee", value(1)},
        {"getNeedSetFee", value(1)},          {"getNeedExit", value(0)},
        {"getNeedPopBang", value(0)},         {"getHaveQQWXLogin", value(0)},
        {"getShowVersion", value(1)},         {"getCurrentVersion", value(std::string("2.1.7"))},
        {"getCurrentVersionCode", value(10)}, {"getDediceName", value(std::string("desktop"))},
    };
    // The table assignment above replaces the whole map, so entries added by name have to come
    // after it.
    handlers_["getUniqueUserSerial"] = [this](auto) { return JavaValue(deviceSerial()); };

    // The clipboard and the stored login information.
    handlers_["copyRoomNum"] = [this](auto args) {
        clipboard_ = std::to_string(number(args, 0));
        return JavaValue{};
    };
    handlers_["getCopyRoomNum"] = [this](auto) { return JavaValue(clipboard_); };
    handlers_["saveLoginInfo"] = [this](auto args) {
        // A failed write is only logged, since the method has no result to report it with; login
        // information stored earlier then stays as it was.
        if (!writeFile(loginFile(), text(args, 0)))
            eng::logWarning("desktop phone: the login information was not kept");
        return JavaValue{};
    };
    handlers_["getHasJiamiFile"] = [this](auto) {
        // The file is read afresh on each call, so information saved in an earlier run counts too.
        // A missing file and an empty one both answer 0.
        const std::optional<std::string> kept = readFile(loginFile());
        return JavaValue(kept && !kept->empty() ? 1 : 0);
    };
    handlers_["getLoginJiamiInfo"] = [this](auto) { return JavaValue(readFile(loginFile()).value_or("")); };
    handlers_["getLoginInfo"] = value(std::string());
    handlers_["readSdkLoginInfo"] = value(std::string());
    handlers_["registerNotification"] = nothing;
    // The desktop has no camera: the "photo" is the next of the practice faces, kept as the player's head picture,
    // uploaded as the phone's helper would, and the upload reported done.
    handlers_["gotoCameraActivity"] = [this](auto args) {
        const int userId = static_cast<int>(number(args, 0));
        // The faces go round: six calls take avatar_0 to avatar_5 and the seventh takes avatar_0
        // again. The counter moves on even when the picture cannot be read.
        const std::string face = "practice/avatar_" + std::to_string(nextFace_++ % kPracticeFaces) + ".jpg";
        const std::optional<std::string> picture = eng::FileUtils::instance().getDataFromFile(face);
        // The picture is stored before the upload is requested, because the request is given only
        // the user id. If reading or storing fails, neither the upload nor its finish callback is
        // made.
        if (!picture || !writeFile(hall::MyGameConfig::getLocalUserImagePath(userId), *picture)) {
            eng::logWarning("desktop phone: no picture to take for the head");
            return JavaValue{};
        }
        eng::logInfo("desktop phone: a practice face stands in for the camera's photo");
        hall::HttpDownLoad::getInstance()->httpUploadUserImageReq(userId);
        cb::uploadHeadFinish();
        return JavaValue{};
    };
    handlers_["gotoVedioActivity"] = none("the desktop has no intro video");

    // Static calls of the activity class.
    handlers_["installApkFile"] = none("nothing is installed on the desktop");
    handlers_["sendSmsTo"] = none("the desktop sends no SMS");
    // The contacts travel back through the callbacks; the return value itself is empty.
    handlers_["getPhoneContacts"] = [](auto) {
        cb::clearContact();
        cb::pushContact("张三", "13800000001");
        cb::pushContact("李四", "13800000002");
        cb::pushContact("王五", "13800000003");
        return JavaValue{};
    };
    handlers_["getFilterWords"] = [](auto args) { return JavaValue(filterWords(text(args, 0))); };
    handlers_["getFilelastModifiedTime"] = [](auto args) {
        struct stat info {};
        // A file that is missing or cannot be examined answers 0.
        if (::stat(text(args, 0).c_str(), &info) != 0) return JavaValue(std::int64_t(0));
        // Milliseconds since the epoch: 12 s and 345678901 ns give 12345. Both returns use a
        // 64-bit integer, so the caller gets one type in either case.
        return JavaValue(std::int64_t(info.st_mtim.tv_sec) * 1000 + info.st_mtim.tv_nsec / 1000000);
    };

    // The APK update: a pretend download that only counts up, then offers nothing to install.
    handlers_["startUpdateGame"] = [this](auto) {
        eng::logInfo("desktop phone: the update download is pretended; nothing is fetched");
        // Starting again restarts the count from zero; the sizes and the readiness below all
        // derive from this one moment.
        updateStarted_ = std::chrono::steady_clock::now();
        return JavaValue(true);
    };
    handlers_["getApkAllSize"] = [this](auto) { return JavaValue(updateStarted_ ? kApkSize : std::int64_t(0)); };
    handlers_["getApkDownSize"] = [this](auto) { return JavaValue(downloaded()); };
    handlers_["isApkFileExist"] = value(false);
    handlers_["isReadyForInstall"] = [this](auto) { return JavaValue(updateStarted_ && downloaded() >= kApkSize); };
    handlers_["cancelUpdate"] = [this](auto) {
        // Without a start time both sizes fall back to 0 and the update is no longer ready.
        updateStarted_.reset();
        return JavaValue{};
    };

    // The recorder helper keeps one text.
    handlers_["getSendAudioData"] = [this](auto) { return JavaValue(audio_); };
    handlers_["saveAudioData"] = [this](auto args) {
        // A new recording text replaces the one before.
        audio_ = text(args, 0);
        return JavaValue{};
    };
    handlers_["playRecoderData"] = nothing;
    handlers_["recoderStart"] = value(false);
    handlers_["recoderStop"] = value(false);

    // The partner SDK: no money moves; the login view logs in at once.
    // Its arguments: the user id, the payment kind, the amount, the goods kind and id, the fee and the code text.
    handlers_["velkPay"] = [this](auto args) {
        eng::logInfo("desktop phone: payment for goods " + std::to_string(number(args, 2)) +
                     " not made: the desktop moves no real money");
        toast("桌面版不收真钱：这次购买没有付款");
        // Looked up when the payment is made, so setPayment() may be called long after the
        // constructor filled this table.
        if (payment_) {
            const std::string& code = text(args, 6);
            // The receiver gets arguments 2, 3 and 4 as amount, kind and id. An empty code text is
            // replaced by the fee in digits, so a fee of 600 arrives as "600".
            payment_(number(args, 2), number(args, 3), number(args, 4),
                     code.empty() ? std::to_string(number(args, 5)) : code);
        }
        return JavaValue{};
    };
    handlers_["velkLogin"] = [](auto) {
        cb::loginCallBack(10001, "桌面玩家", std::to_string(std::time(nullptr)), "desktop", "desktop", "0");
        cb::loginCallBackData("desktop", "desktop-10001");
        // The finish comes last, after both calls before it have handed over the login data.
        cb::loginFinish();
        return JavaValue{};
    };
    handlers_["switchLogin"] = [](auto) {
        cb::switchLogin();
        return JavaValue{};
    };
    handlers_["exitGame"] = [](auto) {
        // The cb:: qualifier matters: a plain exit would be the C library's, which ends the
        // process on the spot.
        cb::exit();
        return JavaValue{};
    };
    handlers_["tencentLogin"] = none("the desktop has no QQ or WeChat login");
    handlers_["tencentShare"] = none("the desktop shares nothing");
    handlers_["visitorUserLogin"] = none("the desktop has no partner account to bind");
    // These are registered although they do nothing, because a name absent from the table would
    // make call() return nullopt.
    for (const char* name : {"recordValidUser", "quitGameDataStatistics", "velkRecycle", "enterLobbyUser",
                             "getBindVantuStatus", "quickLoginDataStatistics", "YKloginDataStatistics"})
        handlers_[name] = nothing;
}

} // namespace desktop
