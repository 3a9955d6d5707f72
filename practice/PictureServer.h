// The practice picture and resource server over HTTP: head pictures by user id (with If-Modified-Since), uploads of
// head pictures, activity pictures, the resource archive and its version file, and the statistics upload.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>

namespace httplib {
class Server;
}

namespace practice {

class PictureServer {
public:
    static constexpr std::size_t kMaxUpload = 51200;
    // A minute of 16 kHz mono sound and its header.
    static constexpr std::size_t kMaxVoiceClip = 2 * 1024 * 1024;

    // `pictures`: a folder whose files are served under the download base by their names (activity pictures,
    // default head pictures "avatar_<n>.jpg").
    explicit PictureServer(std::string pictures);
    ~PictureServer();
    PictureServer(const PictureServer&) = delete;
    PictureServer& operator=(const PictureServer&) = delete;

    // The portrait ("avatar_<n>.jpg") of a user id without an upload; nothing: the face the id picks.
    using Portraits = std::function<std::optional<int>(std::uint32_t userId)>;
    // Before start.
    void portraitsFrom(Portraits portraits) { portraits_ = std::move(portraits); }

    bool start(std::uint16_t port = 0);
    void stop();
    std::uint16_t port() const { return port_; }

    // What has been uploaded, by user id.
    std::size_t uploadCount();
    std::size_t statisticsCount() const { return statistics_; }

private:
    void routes();

    std::string pictures_;
    Portraits portraits_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    std::uint16_t port_ = 0;
    std::mutex mutex_;
    std::map<unsigned, std::string> uploads_;
    std::map<std::string, std::string> voices_;
    std::atomic<std::size_t> statistics_{0};
};

} // namespace practice
