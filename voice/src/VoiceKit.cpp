// The kit's platform, its report queue, recording, transfers and playback.
#include <voice/VoiceKit.h>

#include "Capture.h"
#include "Wav.h"

#include <eng/audio/AudioEngine.h>
#include <eng/base/Log.h>
#include <eng/net/HttpClient.h>
#include <eng/platform/FileUtils.h>

#include <atomic>
#include <chrono>
#include <filesystem>

namespace VoiceKit {

namespace {

// The largest clip the kit fetches: a minute of recording with room to spare.
constexpr std::size_t kMaxClipBytes = 4 * 1024 * 1024;
constexpr const char* kVoicePath = "voice/";

// Puts the clock's milliseconds above a 12-bit counter, so ids drawn within one millisecond differ
// for up to 4096 draws. At 1000 ms with the counter at 5 the id is 1000 * 4096 + 5 = 4096005.
std::uint64_t nextPathId() {
    static std::atomic<std::uint32_t> counter{0};
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    return (static_cast<std::uint64_t>(ms) << 12) | (counter.fetch_add(1) & 0xFFF);
}

std::string fileName(const std::string& path) { return std::filesystem::path(path).filename().string(); }

} // namespace

// The id set here later names the file that playRecord stores a fetched clip in.
ClipPtr makeClip(std::string localPath, std::string urlPath) {
    ClipPtr clip(new _VKFilePath(std::move(localPath), std::move(urlPath)));
    clip->setPathId(nextPathId());
    return clip;
}

// --- settings ---

void VKConfigManager::setConfig(int setting, VKSettingValue value) {
    std::lock_guard lock(mutex_);
    // Replacing the value in place keeps one entry for each setting, which the getters rely on
    // when they take the first match.
    for (auto& [id, kept] : values_)
        if (id == setting) {
            kept = std::move(value);
            return;
        }
    values_.emplace_back(setting, std::move(value));
}

// A setting that was never set and one kept under another type both read as empty text. The result
// is a copy, so it stays valid after the lock is released.
std::string VKConfigManager::text(int setting) const {
    std::lock_guard lock(mutex_);
    for (const auto& [id, value] : values_)
        if (id == setting)
            if (const auto* text = std::get_if<std::string>(&value)) return *text;
    return {};
}

// Like text, a missing setting or one of another type falls back, here to false.
bool VKConfigManager::flag(int setting) const {
    std::lock_guard lock(mutex_);
    for (const auto& [id, value] : values_)
        if (id == setting)
            if (const auto* on = std::get_if<bool>(&value)) return *on;
    return false;
}

// --- the platform ---

struct VKPlatform::Transfers {
    explicit Transfers(VKPlatform& platform) : http(2) {
        // Finished transfers are put in the report queue, so the callbacks given to send run from
        // updateSdk, in turn with the other reports.
        http.setDelivery([&platform](std::function<void()> done) { platform.post(std::move(done)); });
    }
    eng::HttpClient http;
};

VKPlatform* VKPlatform::getSingletonPtr() {
    static VKPlatform instance;
    return &instance;
}

VKPlatform::VKPlatform() : tools_(new VKToolManager(*this)), players_(new VKPlayerManager(*this)) {}

VKPlatform::~VKPlatform() { destory(); }

std::string VKPlatform::folder() const {
    std::string folder = config_.text(kSettingFolder);
    if (folder.empty()) folder = eng::FileUtils::instance().getWritablePath() + "voice";
    return folder;
}

bool VKPlatform::init() {
    // A second call succeeds without replacing transfers_, which may have requests under way.
    if (started_) return true;
    std::error_code error;
    std::filesystem::create_directories(folder(), error);
    if (error) {
        eng::logWarning("voice: the clip folder cannot be made");
        return false;
    }
    // Made before started_ is set, because speechVoice and playRecord check that the platform is
    // started and then use transfers_ without a check of its own.
    transfers_ = std::make_unique<Transfers>(*this);
    started_ = true;
    return true;
}

// Drives the whole kit: it moves recording and playback on by dt, then runs at most one queued
// report. Several reports queued in one call are therefore handed out over the following calls,
// oldest first.
void VKPlatform::updateSdk(float dt) {
    tools_->tick(dt);
    std::function<void()> report;
    {
        // The lock covers only the removal. The report runs after it is released, because a
        // listener may call something that posts, such as stopRecord, and post takes this same
        // mutex.
        std::lock_guard lock(queueMutex_);
        if (queue_.empty()) return;
        report = std::move(queue_.front());
        queue_.pop_front();
    }
    report();
}

// The order matters. Clearing started_ makes new work refused, then recording and playback stop,
// then the client shuts down. The queue is emptied last, so reports posted during these steps are
// dropped along with the older ones.
void VKPlatform::destory() {
    if (!started_) return;
    started_ = false;
    tools_->shutdown();
    if (transfers_) transfers_->http.shutdown();
    transfers_.reset();
    std::lock_guard lock(queueMutex_);
    queue_.clear();
}

// The way in for all reports. Listeners are not called from here, only later from updateSdk, so
// the caller has returned from its own work by then.
void VKPlatform::post(std::function<void()> report) {
    std::lock_guard lock(queueMutex_);
    queue_.push_back(std::move(report));
}

std::size_t VKPlatform::queuedCount() const {
    std::lock_guard lock(queueMutex_);
    return queue_.size();
}

// --- login ---

void VKPlayerManager::cpLogin(const std::string& uid, const std::string& nickname) {
    platform_.post([this, uid, nickname] {
        // The respond lives only as long as this report runs, so a listener must copy what it
        // wants to keep instead of holding the pointer. The other reports work the same way.
        CPLoginResponce respond{0, "ok", "", uid, nickname};
        login_.notify(&respond);
    });
}

// --- recording, transfers, playback ---

bool VKPlatform::useStandInInput(const std::string& clipPath) {
    const std::optional<std::string> bytes = wav::readFile(clipPath, kMaxClipBytes);
    std::optional<std::vector<std::int16_t>> clip = bytes ? wav::samples(*bytes) : std::nullopt;
    if (!clip || clip->empty()) return false;
    standIn_ = std::move(*clip);
    return true;
}

struct VKToolManager::Recording {
    std::unique_ptr<Input> input;
    ClipPtr clip;
    // Seconds since the last level report; tick adds to it and sets it back to zero.
    float sinceLevel = 0;
};

struct VKToolManager::Playback {
    ClipPtr clip;
    eng::AudioEngine::EffectId effect = 0;
    // Seconds left by the clip's own length. Counting them down in tick is how the end of playback
    // is found; the audio engine is not asked.
    float remaining = 0;
};

VKToolManager::VKToolManager(VKPlatform& platform) : platform_(platform) {}
VKToolManager::~VKToolManager() = default;

bool VKToolManager::startRecord() {
    if (!platform_.isStarted() || recording_) return false;
    auto recording = std::make_unique<Recording>();
    if (platform_.hasStandInInput())
        recording->input = std::make_unique<StandInInput>(platform_.standIn_);
    else if (platform_.hasSoundDevices())
        recording->input = std::make_unique<Capture>();
    else
        return false;
    // The recording is kept in a local until the input has opened, so a failed start leaves
    // recording_ empty and startRecord can be called again.
    if (!recording->input->open()) {
        eng::logWarning("voice: no microphone could be opened");
        return false;
    }
    // The same id goes into the file name and the clip, so the two can be matched.
    const std::uint64_t id = nextPathId();
    recording->clip = ClipPtr(new _VKFilePath(platform_.folder() + "/rec_" + std::to_string(id) + ".wav", ""));
    recording->clip->setPathId(id);
    recording_ = std::move(recording);
    return true;
}

bool VKToolManager::isRecording() const { return recording_ != nullptr; }

bool VKToolManager::stopRecord() {
    if (!recording_) return false;
    // Moved out first, so the recording has ended whatever follows. If the write fails,
    // isRecording is already false, a new recording can start, and no stop report is posted.
    std::unique_ptr<Recording> recording = std::move(recording_);
    const std::vector<std::int16_t> samples = recording->input->close();
    const std::string bytes = wav::encode(samples);
    if (!wav::writeFile(recording->clip->getLocalPath(), bytes)) {
        eng::logWarning("voice: the clip could not be written");
        return false;
    }
    // In milliseconds: 24000 samples at 16 kHz give 24000 * 1000 / 16000 = 1500.
    const int duration = static_cast<int>(samples.size() * 1000 / wav::kSampleRate);
    platform_.post([this, clip = recording->clip, duration] {
        RecordStopNotify notify{duration, clip};
        stopRecord_.notify(&notify);
    });
    return true;
}

// Uploads the clip's file under one address and reports it under another, with the same name below
// both. The parts are joined as they are, so each setting must end in its own slash: "U/" and
// rec_5.wav give "U/voice/rec_5.wav".
void VKToolManager::speechVoice(const ClipPtr& clip) {
    if (!clip || !platform_.isStarted()) return;
    const std::string up = platform_.getConfigManager()->text(kSettingUploadUrl);
    const std::string down = platform_.getConfigManager()->text(kSettingDownloadUrl);
    const std::optional<std::string> bytes = wav::readFile(clip->getLocalPath(), kMaxClipBytes);
    // A failure is told to both the upload and the speech listeners, as a success is, so that
    // neither is left waiting. It is called only from within a queued report or a transfer's
    // callback.
    auto fail = [this, clip](const std::string& why) {
        UpLoadFileRespond uploaded{1, why, "", 0};
        upload_.notify(&uploaded);
        SpeechStopRespond speech{1, why, "", clip, ""};
        finishSpeech_.notify(&speech);
    };
    if (up.empty() || down.empty() || !bytes || !wav::durationMs(*bytes)) {
        // Posted instead of called directly, so a listener does not hear of the failure from
        // inside speechVoice.
        platform_.post([fail, noUrl = up.empty() || down.empty()] {
            fail(noUrl ? "no upload address" : "the clip cannot be read");
        });
        return;
    }
    const std::string name = fileName(clip->getLocalPath());
    eng::HttpRequest request;
    request.method = eng::HttpRequest::Method::Post;
    request.url = up + kVoicePath + name;
    request.headers = {"Content-Type: audio/wav"};
    request.body = *bytes;
    platform_.transfers_->http.send(
        std::move(request), [this, clip, fail, url = down + kVoicePath + name](const eng::HttpResponse& response) {
            if (!response.succeeded || response.responseCode != 200) {
                fail(response.succeeded ? "upload refused (" + std::to_string(response.responseCode) + ")"
                                        : "upload failed: " + response.error);
                return;
            }
            // From here on playRecord can fetch the clip by its address when the local file is
            // gone.
            clip->setUrlPath(url);
            UpLoadFileRespond uploaded{0, "", url, 100};
            upload_.notify(&uploaded);
            SpeechStopRespond speech{0, "", "", clip, url};
            finishSpeech_.notify(&speech);
        });
}

void VKToolManager::playRecord(const ClipPtr& clip) {
    if (!clip || !platform_.isStarted()) return;
    std::error_code error;
    // A local file is played without a transfer. Passing error keeps a file system failure from
    // throwing; such a path counts as no file, and the address is tried next.
    if (!clip->getLocalPath().empty() && std::filesystem::is_regular_file(clip->getLocalPath(), error)) {
        startPlaying(clip);
        return;
    }
    // A clip that could not be fetched still reports the end of its playback, after the failed
    // download, so whoever waits for the end hears of it.
    auto finished = [this, clip](std::string why) {
        DownLoadFileRespond downloaded{1, std::move(why), clip};
        download_.notify(&downloaded);
        StartPlayVoiceRespond played{clip};
        finishPlay_.notify(&played);
    };
    if (clip->getUrlPath().empty()) {
        platform_.post([finished] { finished("the clip has neither a file nor an address"); });
        return;
    }
    eng::HttpRequest request;
    request.url = clip->getUrlPath();
    const std::string path = platform_.folder() + "/get_" + std::to_string(clip->getPathId()) + ".wav";
    platform_.transfers_->http.send(std::move(request), [this, clip, path, finished](const eng::HttpResponse& got) {
        // The body must parse as WAV before it is written, so an error page sent with status 200
        // does not become the clip's file.
        if (!got.succeeded || got.responseCode != 200 || got.body.size() > kMaxClipBytes ||
            !wav::durationMs(got.body)) {
            finished("the clip could not be fetched");
            return;
        }
        if (!wav::writeFile(path, got.body)) {
            finished("the clip could not be kept");
            return;
        }
        // Set only once the file is in place; the next playRecord then finds it and skips the
        // download.
        clip->setLocalPath(path);
        DownLoadFileRespond downloaded{0, "", clip};
        download_.notify(&downloaded);
        startPlaying(clip);
    });
}

// One clip plays at a time, so whatever is playing is stopped first.
void VKToolManager::startPlaying(const ClipPtr& clip) {
    stopPlay();
    const std::optional<std::string> bytes = wav::readFile(clip->getLocalPath(), kMaxClipBytes);
    const std::optional<int> duration = bytes ? wav::durationMs(*bytes) : std::nullopt;
    auto playback = std::make_unique<Playback>();
    playback->clip = clip;
    // A clip of 1500 ms sets remaining to 1.5. Without a duration no effect is started and
    // remaining stays 0, so the next tick posts the finish report and listeners need no special
    // case.
    if (duration) {
        playback->effect = eng::AudioEngine::instance().playEffect(clip->getLocalPath());
        playback->remaining = static_cast<float>(*duration) / 1000.0f;
    }
    // A clip that cannot be read ends at once.
    playback_ = std::move(playback);
}

// Posts nothing: a clip that is stopped or replaced gets no finish report, which comes only from
// tick when the time has run out.
void VKToolManager::stopPlay() {
    if (!playback_) return;
    // Zero means that no effect was started, as for a clip that could not be read.
    if (playback_->effect) eng::AudioEngine::instance().stopEffect(playback_->effect);
    playback_.reset();
}

bool VKToolManager::isPlaying() const { return playback_ != nullptr; }

void VKToolManager::tick(float dt) {
    if (recording_) {
        recording_->input->advance(dt);
        recording_->sinceLevel += dt;
        // The count restarts at zero and does not carry the excess: with a dt of 0.04 the third
        // tick reaches 0.12, reports, and the next report is three ticks away again.
        if (recording_->sinceLevel >= 0.1f) {
            recording_->sinceLevel = 0;
            // The level is read now and not when the report runs, since the recording may have
            // ended by then.
            platform_.post([this, volume = recording_->input->takeLevel()] {
                RecordVoiceNotify level{volume};
                recordVoice_.notify(&level);
            });
        }
    }
    if (!playback_) return;
    playback_->remaining -= dt;
    if (playback_->remaining > 0) return;
    // Copied out first because stopPlay destroys the playback that holds it, and the report still
    // needs the clip.
    ClipPtr clip = playback_->clip;
    stopPlay();
    platform_.post([this, clip] {
        StartPlayVoiceRespond played{clip};
        finishPlay_.notify(&played);
    });
}

void VKToolManager::shutdown() {
    if (recording_) {
        // The samples handed back are discarded: a recording cut off by the shutdown writes no
        // file and posts no report.
        recording_->input->close();
        recording_.reset();
    }
    stopPlay();
}

} // namespace VoiceKit
