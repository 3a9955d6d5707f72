// The optional archive of extra resources: the updater compares the server's version text with the version last
// installed, downloads the zip when they differ, unpacks it on a worker thread and records the new version only
// once the unpack is whole. MyGameDownRes puts the updater to work for the writable "gameRes" folder, which the
// search paths try first. Nothing in the hall starts it yet; it is ready for a screen that offers the download.
// Every node and search-path change happens on the main thread; the worker only unpacks and counts.
#pragma once

#include "utils/update/ArchiveUnpacker.h"

#include <eng/scene/Node.h>
#include <eng/scene/Scheduler.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace eng {
class UserDefault;
}

namespace hall {

class ResourceArchiveUpdater : public eng::Node {
public:
    enum ErrorCode { kCreateFile = 0, kNetwork = 1, kNoNewVersion = 2, kUncompress = 3 };
    inline static const char* const kVersionKey = "res_archive_version";
    struct Callbacks {
        std::function<void(int percent)> progress;
        std::function<void()> finished;
        std::function<void(int code)> error;
    };

    using Node::init;
    bool init(std::string packageUrl, std::string versionUrl, std::string storagePath, Callbacks callbacks,
              eng::UserDefault* store = nullptr);
    static eng::RefPtr<ResourceArchiveUpdater> create(std::string packageUrl, std::string versionUrl,
                                                      std::string storagePath, Callbacks callbacks,
                                                      eng::UserDefault* store = nullptr) {
        return eng::make<ResourceArchiveUpdater>(std::move(packageUrl), std::move(versionUrl), std::move(storagePath),
                                                 std::move(callbacks), store);
    }
    ~ResourceArchiveUpdater() override;

    // Asks for the version text; `answer` hears whether it differs from the installed one (false also when it
    // cannot be had, which the error callback reports).
    void checkUpdate(std::function<void(bool differs)> answer);
    // Downloads and unpacks the archive of the version last checked; progress, completion and errors come through
    // the callbacks, on the main thread.
    void startUpdate();
    const std::string& getStoragePath() const { return storage_; }
    std::string installedVersion() const;
    bool isBusy() const { return busy_; }

private:
    struct Unpack; // shared with the worker
    void startUnpack(std::string archive);
    void poll();
    void finish(bool ok, const std::string& why);

    std::string packageUrl_, versionUrl_, storage_;
    Callbacks callbacks_;
    eng::UserDefault* store_ = nullptr;
    std::string remoteVersion_;
    bool busy_ = false;
    std::shared_ptr<Unpack> unpack_;
    std::thread worker_;
    int shownProgress_ = -1;
    eng::TimerGroup timers_;
};

class MyGameDownRes : public eng::Node {
public:
    inline static const char* const kFolder = "gameRes";

    static MyGameDownRes* getInstance();
    // Destroys the singleton (a node's own cleanup() stops its actions and timers).
    static void destroyInstance();

    // Starts the check and, when the version differs, the download (once; later calls while it runs do nothing).
    void downResources();
    // The writable path + "gameRes", created when missing.
    void createResDir();

    void downResProgress(int percent) { progress_ = percent; }
    void downResFinish() { finished_ = true; }
    // The old resources stay in use and nothing retries.
    void downResError(int /*code*/) {}

    bool isFinished() const { return finished_; }
    int getProgress() const { return progress_; }
    const std::string& getStoragePath() const { return storage_; }
    ResourceArchiveUpdater* getUpdater() const { return updater_; }
    // Where the installed version is kept; the hall's preferences unless set before the first download.
    void setStore(eng::UserDefault* store) { store_ = store; }

private:
    eng::UserDefault* store_ = nullptr;
    std::string storage_;
    ResourceArchiveUpdater* updater_ = nullptr; // a child
    std::atomic<bool> finished_{false};
    std::atomic<int> progress_{0};
};

} // namespace hall
