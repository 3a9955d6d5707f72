// The version check and download on the engine's HTTP client, the unpack on one worker thread, and the hand-over of
// its progress and result to the main thread by a per-frame poll.
#include "utils/update/MyGameDownRes.h"

#include "app/config/MyGameConfig.h"
#include "utils/text/MYStringUtils.h"

#include <eng/base/Log.h>
#include <eng/net/HttpClient.h>
#include <eng/platform/FileUtils.h>
#include <eng/storage/UserDefault.h>

#include <filesystem>

namespace hall {

namespace {

// A version text is a short line; anything longer is not one.
constexpr std::size_t kMaxVersionLength = 64;
constexpr long kPackageTimeoutSeconds = 600;
constexpr const char* kPollKey = "unpack";

// Holds the one reference that getInstance detached from its smart pointer, so destroyInstance has
// to release it by hand.
MyGameDownRes* gDownRes = nullptr;

} // namespace

// The state of one unpack, shared by the node and its worker. The main thread fills archive and
// folder before the thread starts; after that the two sides meet only through the atomics, until
// finished is set.
struct ResourceArchiveUpdater::Unpack {
    std::string archive;
    std::string folder;
    std::atomic<std::uint64_t> done{0}, total{0};
    std::atomic<bool> cancel{false};
    std::atomic<bool> finished{false};
    // Written by the worker before `finished` is set, read by the main thread after it sees it.
    bool ok = false;
    std::string why;
};

bool ResourceArchiveUpdater::init(std::string packageUrl, std::string versionUrl, std::string storagePath,
                                  Callbacks callbacks, eng::UserDefault* store) {
    if (!Node::init()) return false;
    packageUrl_ = std::move(packageUrl);
    versionUrl_ = std::move(versionUrl);
    storage_ = std::move(storagePath);
    callbacks_ = std::move(callbacks);
    // A null store means the engine's shared preferences, so store_ is never null once init has
    // succeeded.
    store_ = store ? store : &eng::UserDefault::instance();
    return true;
}

ResourceArchiveUpdater::~ResourceArchiveUpdater() {
    // Cancel comes before the join, so that the wait lasts only until the unpack notices the flag,
    // not until the whole archive is done. The join itself is required: destroying a std::thread
    // that is still joinable terminates the program.
    if (unpack_) unpack_->cancel = true;
    if (worker_.joinable()) worker_.join();
}

std::string ResourceArchiveUpdater::installedVersion() const { return store_->getString(kVersionKey); }

void ResourceArchiveUpdater::checkUpdate(std::function<void(bool differs)> answer) {
    eng::HttpRequest request;
    request.url = versionUrl_;
    eng::HttpClient::instance().send(
        std::move(request), eng::WeakRef<eng::Ref>(this),
        [this, answer = std::move(answer)](const eng::HttpResponse& response) {
            std::string version = response.body;
            MYStringUtils::trim(version);
            // The length is tested after trimming, so a body of blanks alone counts as no version,
            // and 64 characters pass where 65 do not.
            if (!response.succeeded || response.responseCode != 200 || version.empty() ||
                version.size() > kMaxVersionLength) {
                eng::logWarning(
                    "resource archive: no version from " + versionUrl_ + " (" +
                    (response.succeeded ? "status " + std::to_string(response.responseCode) : response.error) + ")");
                if (callbacks_.error) callbacks_.error(kNetwork);
                if (answer) answer(false);
                return;
            }
            // Kept even when it equals the installed version, because startUpdate refuses to run
            // without it and finish records it as the installed one.
            remoteVersion_ = version;
            const bool differs = version != installedVersion();
            // An unchanged version also goes through the error callback, as kNoNewVersion, before
            // the answer of false.
            if (!differs && callbacks_.error) callbacks_.error(kNoNewVersion);
            if (answer) answer(differs);
        });
}

void ResourceArchiveUpdater::startUpdate() {
    // Does nothing while a download or unpack is under way, or before a check has brought a
    // version.
    if (busy_ || remoteVersion_.empty()) return;
    busy_ = true;
    // -1 matches no percentage, so the first poll reports even 0.
    shownProgress_ = -1;
    eng::HttpRequest request;
    request.url = packageUrl_;
    request.timeout = kPackageTimeoutSeconds;
    eng::HttpClient::instance().send(
        std::move(request), eng::WeakRef<eng::Ref>(this), [this](const eng::HttpResponse& response) {
            if (!response.succeeded || response.responseCode != 200) {
                eng::logWarning(
                    "resource archive: download failed (" +
                    (response.succeeded ? "status " + std::to_string(response.responseCode) : response.error) + ")");
                busy_ = false;
                if (callbacks_.error) callbacks_.error(kNetwork);
                return;
            }
            startUnpack(response.body);
        });
}

void ResourceArchiveUpdater::startUnpack(std::string archive) {
    // Assigning to a std::thread that is still joinable terminates the program, so an earlier
    // worker is joined first.
    if (worker_.joinable()) worker_.join();
    unpack_ = std::make_shared<Unpack>();
    unpack_->archive = std::move(archive);
    unpack_->folder = storage_;
    // The worker captures its own shared reference to the job and not the node, so it touches no
    // member of the updater.
    worker_ = std::thread([job = unpack_] {
        const bool ok = unpackArchive(
            job->archive, job->folder, &job->why,
            [&job](std::uint64_t done, std::uint64_t total) {
                job->total = total;
                job->done = done;
            },
            &job->cancel);
        job->ok = ok;
        job->archive.clear();
        // Must be the worker's last write: the release pairs with the acquire in poll, which makes
        // ok and why readable there without a lock.
        job->finished.store(true, std::memory_order_release);
    });
    timers_.schedule(
        kPollKey, [this](float) { poll(); }, 0);
}

void ResourceArchiveUpdater::poll() {
    const std::uint64_t total = unpack_->total, done = unpack_->done;
    // Total stays zero until the first entry is done, hence the guard against dividing by it. The
    // division rounds down: 37 of 150 entries gives 24.
    const int percent = total ? int(done * 100 / total) : 0;
    // Reports only changes, and holds back 100 even when all entries are counted; finish sends it
    // once the version is recorded.
    if (percent != shownProgress_ && percent < 100) {
        shownProgress_ = percent;
        if (callbacks_.progress) callbacks_.progress(percent);
    }
    if (!unpack_->finished.load(std::memory_order_acquire)) return;
    timers_.unschedule(kPollKey);
    // Returns almost at once, since setting finished is the last thing the worker does. Joining
    // here also leaves worker_ free for the next unpack.
    worker_.join();
    finish(unpack_->ok, unpack_->why);
}

// Ends an update on the main thread. On failure the stored version stays as it was: with "1.2"
// installed and "1.3" on the server, a failed unpack keeps "1.2", and the next check answers again
// that they differ.
void ResourceArchiveUpdater::finish(bool ok, const std::string& why) {
    busy_ = false;
    if (!ok) {
        eng::logWarning("resource archive: not installed: " + why);
        if (callbacks_.error) callbacks_.error(kUncompress);
        return;
    }
    // Only a whole unpack counts as installed.
    store_->setString(kVersionKey, remoteVersion_);
    store_->flush();
    // Files that now stand in front of ones found before.
    eng::FileUtils::instance().clearCache();
    if (callbacks_.progress) callbacks_.progress(100);
    if (callbacks_.finished) callbacks_.finished();
}

// --- MyGameDownRes ---

MyGameDownRes* MyGameDownRes::getInstance() {
    if (!gDownRes) gDownRes = eng::make<MyGameDownRes>().detach();
    return gDownRes;
}

void MyGameDownRes::destroyInstance() {
    if (gDownRes) gDownRes->release();
    gDownRes = nullptr;
}

// The error_code overloads keep a filesystem failure from throwing out of here.
void MyGameDownRes::createResDir() {
    storage_ = eng::FileUtils::instance().getWritablePath() + kFolder;
    std::error_code error;
    if (!std::filesystem::is_directory(storage_, error)) std::filesystem::create_directories(storage_, error);
}

void MyGameDownRes::downResources() {
    if (updater_) {
        // A check during a running update would replace remoteVersion_, which finish later records
        // for the archive being unpacked.
        if (!updater_->isBusy())
            updater_->checkUpdate([this](bool differs) {
                if (differs) updater_->startUpdate();
            });
        return;
    }
    createResDir();
    ResourceArchiveUpdater::Callbacks callbacks{
        .progress = [this](int percent) { downResProgress(percent); },
        .finished = [this] { downResFinish(); },
        .error = [this](int code) { downResError(code); },
    };
    MyGameConfig* config = MyGameConfig::getInstance();
    auto updater =
        ResourceArchiveUpdater::create(config->getDownResIP(), config->getDownVersionIP(), storage_, callbacks, store_);
    // The raw pointer is good for as long as the updater remains a child, as the local smart
    // pointer ends with this call.
    updater_ = updater.get();
    addChild(updater);
    // The storage folder in front, then its "gameRes" folder in front of that.
    MyGameConfig::setResourcePath(storage_ + "/");
    // With a writable path of "/w/", the calls add "/w/gameRes/" and then "/w/gameRes/gameRes/".
    // Both happen before the check, so files from an earlier install are found whatever the server
    // answers.
    MyGameConfig::setResourcePath(storage_ + "/" + kFolder + "/");
    updater_->checkUpdate([this](bool differs) {
        if (differs) updater_->startUpdate();
    });
}

} // namespace hall
