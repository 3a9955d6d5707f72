// Endpoints by release mode, URLs on the resource host, cached-picture paths and the search paths.
#include "app/config/MyGameConfig.h"

#include "app/config/HallConfig.h"
#include "utils/text/Printed.h"

#include <eng/platform/FileUtils.h>

#include <fstream>
#include <memory>

namespace hall {

namespace {

// Works out where the servers, downloads and cached pictures are. setMyGameConfig derives
// endpoints and URLs from the edition and the checked configuration and keeps them in the single
// instance; until it has run, the getters give the header's empty or zero defaults. The picture
// functions are static and need only the writable folder. The same folder names build the cache
// paths and the search paths, so a picture saved under its full path can be found by its bare file
// name.
constexpr const char* kResourceFolder = "480x800";
constexpr const char* kUserFolder = "user";
constexpr const char* kActFolder = "act";
constexpr const char* kActDetailFolder = "actDetail";
constexpr const char* kGameResFolder = "gameRes";

constexpr const char* kUpPicPath = "/MJImgServer/fm/";
constexpr const char* kDownPicPath = "/ponqres/";
constexpr const char* kDownResPath = "/ponqres/res/gameRes.zip";
constexpr const char* kDownVersionPath = "/ponqres/res/version.html";
constexpr const char* kStatisticsPath = "/quorvel-server/ttrace";

std::unique_ptr<MyGameConfig>& slot() {
    static std::unique_ptr<MyGameConfig> instance;
    return instance;
}

// The writable folder + `folder`, created when missing; a folder that cannot be made leaves the path as it is and
// the caller's file access fails.
std::string writableFolder(const char* folder) {
    std::string path = eng::FileUtils::instance().getWritablePath() + folder;
    eng::FileUtils::createDirectories(path);
    return path;
}

} // namespace

MyGameConfig* MyGameConfig::getInstance() {
    if (!slot()) slot() = std::make_unique<MyGameConfig>();
    return slot().get();
}

// Pointers from getInstance dangle after this. The next getInstance makes a new instance with
// default fields, which needs setMyGameConfig again.
void MyGameConfig::cleanup() { slot().reset(); }

void MyGameConfig::setMyGameConfig(const Edition& edition, const HallConfig& config) {
    VersionName_ = edition.versionName;
    ReleaseMode_ = edition.releaseMode;
    PlatformId_ = edition.platformId;
    ProjectId_ = edition.projectId;
    const bool release = ReleaseMode_ == 1;
    MdServerIP_ = release ? config.lobbyHost : config.testHost;
    // A configured port wins in every mode. With none, mode 1 gives 51566 and any other mode
    // 53566, while the login port below has one default for all modes.
    MdServerPort_ = config.lobbyPort.value_or(release ? kReleaseLobbyPort : kTestLobbyPort);
    LoginServerIP_ = release ? config.loginHost : config.testHost;
    LoginServerPort_ = config.loginPort.value_or(kLoginPort);
    // The base ends without a slash because each path constant begins with one.
    const std::string base =
        "http://" + config.resourceHost + ":" + std::to_string(config.resourcePort.value_or(kResourcePort));
    UpPicUrl_ = base + kUpPicPath;
    DownPicUrl_ = base + kDownPicPath;
    DownResIP_ = base + kDownResPath;
    DownVersionIP_ = base + kDownVersionPath;
    StatisticsIP_ = base + kStatisticsPath;
}

std::string MyGameConfig::getLocalUserImagePath(int userId) {
    return printed("%s/user_id_%d.jpg", writableFolder(kUserFolder).c_str(), userId);
}

std::string MyGameConfig::getLocalActImagePath(int id) {
    return printed("%s/act_id_%d.png", writableFolder(kActFolder).c_str(), id);
}

std::string MyGameConfig::getLocalActDetailImagePath(int id) {
    return printed("%s/act_detail_id_%d.png", writableFolder(kActDetailFolder).c_str(), id);
}

std::string MyGameConfig::getLocalUserImage(int userId) { return printed("user_id_%d.jpg", userId); }

std::string MyGameConfig::getLocalActImage(int id) { return printed("act_id_%d.png", id); }

std::string MyGameConfig::getLocalActDetailImage(int id) { return printed("act_detail_id_%d.png", id); }

bool MyGameConfig::getLocalUserImageData(int userId, std::span<std::uint8_t> buffer, int& length) {
    std::ifstream file(getLocalUserImagePath(userId), std::ios::binary);
    if (!file) return false;
    file.read(reinterpret_cast<char*>(buffer.data()), static_cast<std::streamsize>(buffer.size()));
    // A file shorter than the buffer sets the end and fail flags but not bad, so the byte count
    // decides and only a real read error leaves below. With a buffer of 51200, a file of 51200
    // bytes is accepted and one of 51201 refused, as peek still finds a byte. An empty file
    // succeeds with length 0.
    const std::streamsize got = file.gcount();
    if (file.bad()) return false;
    // A full buffer is only the whole picture when nothing follows.
    if (static_cast<std::size_t>(got) == buffer.size() && file.peek() != std::ifstream::traits_type::eof())
        return false;
    length = static_cast<int>(got);
    return true;
}

void MyGameConfig::setResourcePath(const std::string& path) { eng::FileUtils::instance().addSearchPath(path, true); }

void MyGameConfig::setDefaultResourcePath() { setResourcePath(kResourceFolder); }

// The launcher calls this after setDefaultResourcePath; as each path goes to the front, a file in
// these writable folders hides one of the same name in the default resource folder.
void MyGameConfig::setDownPicPaths() {
    const std::string writable = eng::FileUtils::instance().getWritablePath();
    for (const char* folder : {kUserFolder, kActFolder, kActDetailFolder, kGameResFolder})
        setResourcePath(writable + folder);
}

} // namespace hall
