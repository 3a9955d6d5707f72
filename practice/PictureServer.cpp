// Practice picture server on cpp-httplib.
#include "PictureServer.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace practice {
namespace {

// Reads the whole file into memory, in binary so the picture bytes stay as they are. A file that
// cannot be opened gives an empty string, not an error.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The server's pictures never change while it runs: they are as old as its start.
std::string httpDate(std::time_t when) {
    std::tm utc{};
    // The result goes into the local utc: plain gmtime would share one static buffer between
    // requests handled at the same time.
    gmtime_r(&when, &utc);
    char text[64];
    std::strftime(text, sizeof text, "%a, %d %b %Y %H:%M:%S GMT", &utc);
    return text;
}

// The inverse of httpDate; timegm reads the fields as UTC, where mktime would shift them by the
// local zone. Text in another form gives 0, which is earlier than any start time, so the caller
// sends the full picture.
std::time_t parseHttpDate(const std::string& text) {
    std::tm utc{};
    if (!strptime(text.c_str(), "%a, %d %b %Y %H:%M:%S GMT", &utc)) return 0;
    return timegm(&utc);
}

// Keeps a name inside its folder: no separator, and no ".." anywhere, so even "a..b.jpg" is
// refused.
bool isPictureName(const std::string& name) {
    return !name.empty() && name.find("..") == std::string::npos && name.find('/') == std::string::npos;
}

} // namespace

PictureServer::PictureServer(std::string pictures)
    : pictures_(std::move(pictures)), server_(std::make_unique<httplib::Server>()) {}

PictureServer::~PictureServer() { stop(); }

// The routes are registered and the port bound before the thread exists, so port() holds the real
// number once this returns true. After a failed bind no thread runs and stop() does nothing.
bool PictureServer::start(std::uint16_t port) {
    routes();
    int bound =
        port == 0 ? server_->bind_to_any_port("127.0.0.1") : (server_->bind_to_port("127.0.0.1", port) ? port : -1);
    if (bound <= 0) return false;
    port_ = static_cast<std::uint16_t>(bound);
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // A stop before the loop runs would be lost (the loop would then run for ever): wait until it does.
    for (int i = 0; i < 500 && !server_->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return true;
}

void PictureServer::stop() {
    // Makes a second stop, or one without a successful start, harmless; the destructor relies on
    // this.
    if (!thread_.joinable()) return;
    server_->stop();
    thread_.join();
}

std::size_t PictureServer::uploadCount() {
    std::lock_guard lock(mutex_);
    return uploads_.size();
}

void PictureServer::routes() {
    // Taken once and copied into the picture handler, so the date sent as Last-Modified and the
    // one compared with are the same.
    const std::time_t started = std::time(nullptr);

    // Head pictures: an uploaded one, else one of the folder's default faces: the portrait the world gives the id,
    // or one the id picks.
    server_->Get(R"(/ponqres/avatar/(\d+)/(\d+)\.jpg)",
                 [this, started](const httplib::Request& request, httplib::Response& response) {
                     unsigned id = static_cast<unsigned>(std::stoul(request.matches[2]));
                     std::string body;
                     {
                         // The picture is copied out so that the lock is gone before the disk is
                         // read and portraits_ is called, which may take a lock of its own.
                         std::lock_guard lock(mutex_);
                         if (auto found = uploads_.find(id); found != uploads_.end()) body = found->second;
                     }
                     // Empty means no upload: the upload route refuses empty bodies.
                     if (body.empty()) {
                         std::vector<std::filesystem::path> faces;
                         std::error_code error;
                         for (const auto& entry : std::filesystem::directory_iterator(pictures_, error))
                             if (entry.path().filename().string().rfind("avatar_", 0) == 0)
                                 faces.push_back(entry.path());
                         // Directory order is unspecified; sorting makes an id pick the same face
                         // on each request.
                         std::sort(faces.begin(), faces.end());
                         // Also covers a folder that cannot be read, and keeps the modulo below
                         // from dividing by zero.
                         if (faces.empty()) {
                             response.status = 404;
                             return;
                         }
                         const std::optional<int> portrait = portraits_ ? portraits_(id) : std::nullopt;
                         // Portrait 0 is valid; a missing or negative one falls back to the id.
                         // With 4 faces, id 10 gives 10 % 4 = 2, the third face.
                         const std::size_t face = portrait && *portrait >= 0 ? std::size_t(*portrait) : id;
                         body = readFile(faces[face % faces.size()]);
                     }
                     // A client that returns our Last-Modified matches exactly and gets 304; a
                     // date from before this start gets the body.
                     if (request.has_header("If-Modified-Since") &&
                         parseHttpDate(request.get_header_value("If-Modified-Since")) >= started) {
                         response.status = 304;
                         return;
                     }
                     response.set_header("Last-Modified", httpDate(started));
                     response.set_content(body, "image/jpeg");
                 });

    server_->Post(R"(/MJImgServer/fm/avatar/(\d+)/(\d+)\.jpg)",
                  [this](const httplib::Request& request, httplib::Response& response) {
                      if (request.body.empty() || request.body.size() > kMaxUpload) {
                          response.status = 413;
                          return;
                      }
                      std::lock_guard lock(mutex_);
                      // A later upload replaces the earlier one, so uploadCount() counts users,
                      // not uploads.
                      uploads_[static_cast<unsigned>(std::stoul(request.matches[2]))] = request.body;
                      response.set_content("{\"succ\":0}", "application/json");
                  });

    // Voice clips of the table chats: kept by name and fetched back by anyone who got the URL.
    server_->Post(R"(/MJImgServer/fm/voice/([A-Za-z0-9_.-]+))",
                  [this](const httplib::Request& request, httplib::Response& response) {
                      std::string name = request.matches[1];
                      // The route's pattern already excludes slashes but lets dots through, so
                      // ".." is caught here.
                      if (request.body.empty() || request.body.size() > kMaxVoiceClip || !isPictureName(name)) {
                          response.status = 413;
                          return;
                      }
                      std::lock_guard lock(mutex_);
                      voices_[name] = request.body;
                      response.set_content("{\"succ\":0}", "application/json");
                  });
    server_->Get(R"(/ponqres/voice/([A-Za-z0-9_.-]+))",
                 [this](const httplib::Request& request, httplib::Response& response) {
                     // Held until the content is set, because found points into the map and an
                     // upload of the same name could change the clip meanwhile.
                     std::lock_guard lock(mutex_);
                     auto found = voices_.find(request.matches[1]);
                     if (found == voices_.end()) {
                         response.status = 404;
                         return;
                     }
                     response.set_content(found->second, "audio/wav");
                 });

    server_->Post("/quorvel-server/ttrace", [this](const httplib::Request&, httplib::Response& response) {
        // The counter is atomic, so it needs no lock; the request's body is ignored.
        ++statistics_;
        response.set_content("{\"succ\":0}", "application/json");
    });

    // The resource archive: none is offered, so the version file names the version the hall already has.
    server_->Get("/ponqres/res/version.html",
                 [](const httplib::Request&, httplib::Response& response) { response.set_content("0", "text/html"); });
    server_->Get("/ponqres/res/gameRes.zip",
                 [](const httplib::Request&, httplib::Response& response) { response.status = 404; });

    // Activity pictures and anything else under the download base: files of the folder by name.
    server_->Get(R"(/ponqres/([^/]+))", [this](const httplib::Request& request, httplib::Response& response) {
        std::string name = request.matches[1];
        std::filesystem::path path = std::filesystem::path(pictures_) / name;
        std::error_code error;
        // The name is checked first, so a refused one never reaches the file system.
        if (!isPictureName(name) || !std::filesystem::is_regular_file(path, error)) {
            response.status = 404;
            return;
        }
        response.set_content(readFile(path), name.ends_with(".png") ? "image/png" : "image/jpeg");
    });
}

} // namespace practice
