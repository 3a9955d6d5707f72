// The voice kit: short voice messages recorded from the microphone, uploaded to the picture server's host, fetched
// back by URL and played. Every report (recording stopped, upload done, speech finished, download done, playback
// finished, login) is queued under the kit's lock by whichever thread produced it and handed to the listeners by
// updateSdk, at most one a call, on the thread that pumps the kit (the engine's main thread).
//
// There is no speech recogniser: a finished speech report carries an empty recognised text, which callers allow.
// Clips are 16-bit mono WAV files at 16 kHz in the kit's folder.
#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <variant>
#include <vector>

namespace VoiceKit {

// One clip: where it lies on this device (may be empty when only its URL is known), where it lies on the server
// (empty until uploaded) and its 64-bit path id, which callers use as its key and carry in messages as decimal text.
class _VKFilePath { // NOLINT(bugprone-reserved-identifier): the kit's own name for its clip record
public:
    _VKFilePath(std::string localPath, std::string urlPath)
        : localPath_(std::move(localPath)), urlPath_(std::move(urlPath)) {}
    const std::string& getLocalPath() const { return localPath_; }
    void setLocalPath(std::string path) { localPath_ = std::move(path); }
    const std::string& getUrlPath() const { return urlPath_; }
    void setUrlPath(std::string url) { urlPath_ = std::move(url); }
    std::uint64_t getPathId() const { return pathId_; }
    void setPathId(std::uint64_t id) { pathId_ = id; }

private:
    std::string localPath_;
    std::string urlPath_;
    std::uint64_t pathId_ = 0;
};

struct VKFilePathPtrfree {
    void operator()(_VKFilePath* clip) const { delete clip; }
};

// A shared holder: every report and caller that holds a clip shares one object, freed with the last holder.
template <class T, class Free>
class AutoPointer {
public:
    AutoPointer() = default;
    explicit AutoPointer(T* object) : object_(object, Free{}) {}
    T* get() const { return object_.get(); }
    T* operator->() const { return object_.get(); }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }

private:
    std::shared_ptr<T> object_;
};
using ClipPtr = AutoPointer<_VKFilePath, VKFilePathPtrfree>;

// A new clip with a fresh path id.
ClipPtr makeClip(std::string localPath, std::string urlPath);

struct RecordStopNotify {
    int duration = 0; // milliseconds
    ClipPtr clip;
};

struct SpeechStopRespond {
    int errorId = 0; // 0 when the upload succeeded
    std::string errorText;
    std::string text; // recognised text: always empty here
    ClipPtr clip;
    std::string url; // of the uploaded clip
};

struct StartPlayVoiceRespond {
    ClipPtr clip;
};

struct UpLoadFileRespond {
    int result = 0; // 0 done
    std::string errorText;
    std::string url;
    int percent = 0;
};

struct DownLoadFileRespond {
    int result = 0; // 0 done
    std::string errorText;
    ClipPtr clip;
};

struct RecordVoiceNotify {
    int volume = 0; // 0..100 while recording
};

struct CPLoginResponce {
    int result = 0;
    std::string msg;
    std::string iconUrl;
    std::string userId;
    std::string userName;
};

namespace VKListern {
struct VKStopRecordListern {
    virtual ~VKStopRecordListern() = default;
    virtual void onStopRecordListern(RecordStopNotify* notify) = 0;
};
struct VKFinishSpeechListern {
    virtual ~VKFinishSpeechListern() = default;
    virtual void onFinishSpeechListern(SpeechStopRespond* respond) = 0;
};
struct VKFinishPlayListern {
    virtual ~VKFinishPlayListern() = default;
    virtual void onFinishPlayListern(StartPlayVoiceRespond* respond) = 0;
};
struct VKUpLoadFileListern {
    virtual ~VKUpLoadFileListern() = default;
    virtual void onUpLoadFileListern(UpLoadFileRespond* respond) = 0;
};
struct VKDownLoadFileListern {
    virtual ~VKDownLoadFileListern() = default;
    virtual void onDownLoadFileListern(DownLoadFileRespond* respond) = 0;
};
struct VKRecordVoiceListern {
    virtual ~VKRecordVoiceListern() = default;
    virtual void onRecordVoiceListern(RecordVoiceNotify* notify) = 0;
};
struct VKCPLoginListern {
    virtual ~VKCPLoginListern() = default;
    virtual void onCPLoginListern(CPLoginResponce* respond) = 0;
};
} // namespace VKListern

// An ordered list of listeners: adding removes the object first, so none is on a list twice.
template <class Listener>
class ListenerList {
public:
    void add(Listener* listener) {
        remove(listener);
        if (listener) items_.push_back(listener);
    }
    void remove(Listener* listener) { std::erase(items_, listener); }
    // Each listener in list order; a listener removed during the walk is skipped.
    template <class Report>
    void notify(Report* report) {
        const std::vector<Listener*> snapshot = items_;
        for (Listener* listener : snapshot)
            if (std::find(items_.begin(), items_.end(), listener) != items_.end()) deliver(listener, report);
    }
    std::size_t size() const { return items_.size(); }

private:
    static void deliver(VKListern::VKStopRecordListern* l, RecordStopNotify* r) { l->onStopRecordListern(r); }
    static void deliver(VKListern::VKFinishSpeechListern* l, SpeechStopRespond* r) { l->onFinishSpeechListern(r); }
    static void deliver(VKListern::VKFinishPlayListern* l, StartPlayVoiceRespond* r) { l->onFinishPlayListern(r); }
    static void deliver(VKListern::VKUpLoadFileListern* l, UpLoadFileRespond* r) { l->onUpLoadFileListern(r); }
    static void deliver(VKListern::VKDownLoadFileListern* l, DownLoadFileRespond* r) { l->onDownLoadFileListern(r); }
    static void deliver(VKListern::VKRecordVoiceListern* l, RecordVoiceNotify* r) { l->onRecordVoiceListern(r); }
    static void deliver(VKListern::VKCPLoginListern* l, CPLoginResponce* r) { l->onCPLoginListern(r); }
    std::vector<Listener*> items_;
};

// Settings by number. The hall sets 0 (app id), 1 (servers), 2 (folder), 3, 4 and 10; 20 and 21 name where clips
// go up and come down.
enum VKSetting : int {
    kSettingAppId = 0,
    kSettingServers = 1,
    kSettingFolder = 2,
    kSettingTestMode = 3,
    kSettingUploadMode = 4,
    kSettingAutoPlay = 10,
    kSettingUploadUrl = 20,   // POST base: the clip goes up as <base>voice/<name>
    kSettingDownloadUrl = 21, // GET base: the clip comes back from <base>voice/<name>
};
using VKSettingValue = std::variant<bool, std::string, std::vector<std::string>>;

class VKConfigManager {
public:
    void setConfig(int setting, VKSettingValue value);
    std::string text(int setting) const;
    bool flag(int setting) const;

private:
    mutable std::mutex mutex_;
    std::vector<std::pair<int, VKSettingValue>> values_;
};

class VKPlatform;

class VKToolManager {
public:
    ~VKToolManager();
    // Starts recording from the default microphone (or the platform's stand-in input) into a new clip of the kit's
    // folder; false when the run has no sound devices and no stand-in, no microphone can be opened or a recording is
    // already running.
    bool startRecord();
    // Ends the recording: the clip is written and stop-record listeners get its length and path. False when nothing
    // was being recorded or the clip could not be written.
    bool stopRecord();
    bool isRecording() const;
    // Uploads the clip; finish-speech listeners then get its URL (and upload listeners the upload's outcome).
    void speechVoice(const ClipPtr& clip);
    // Plays the clip, fetching it by URL first when it has no local file; finish-play listeners get it at its end.
    void playRecord(const ClipPtr& clip);
    // Stops playback without a finish report.
    void stopPlay();
    bool isPlaying() const;

    void addStopRecordListern(VKListern::VKStopRecordListern* l) { stopRecord_.add(l); }
    void delStopRecordListern(VKListern::VKStopRecordListern* l) { stopRecord_.remove(l); }
    void addFinishSpeechListern(VKListern::VKFinishSpeechListern* l) { finishSpeech_.add(l); }
    void delFinishSpeechListern(VKListern::VKFinishSpeechListern* l) { finishSpeech_.remove(l); }
    void addFinishPlayListern(VKListern::VKFinishPlayListern* l) { finishPlay_.add(l); }
    void delFinishPlayListern(VKListern::VKFinishPlayListern* l) { finishPlay_.remove(l); }
    void addUpLoadFileListern(VKListern::VKUpLoadFileListern* l) { upload_.add(l); }
    void delUpLoadFileListern(VKListern::VKUpLoadFileListern* l) { upload_.remove(l); }
    void addDownLoadFileListern(VKListern::VKDownLoadFileListern* l) { download_.add(l); }
    void delDownLoadFileListern(VKListern::VKDownLoadFileListern* l) { download_.remove(l); }
    void addRecordVoiceListern(VKListern::VKRecordVoiceListern* l) { recordVoice_.add(l); }
    void delRecordVoiceListern(VKListern::VKRecordVoiceListern* l) { recordVoice_.remove(l); }

private:
    friend class VKPlatform;
    explicit VKToolManager(VKPlatform& platform);
    void startPlaying(const ClipPtr& clip);
    void tick(float dt);
    void shutdown();

    struct Recording;
    struct Playback;
    VKPlatform& platform_;
    std::unique_ptr<Recording> recording_;
    std::unique_ptr<Playback> playback_;
    ListenerList<VKListern::VKStopRecordListern> stopRecord_;
    ListenerList<VKListern::VKFinishSpeechListern> finishSpeech_;
    ListenerList<VKListern::VKFinishPlayListern> finishPlay_;
    ListenerList<VKListern::VKUpLoadFileListern> upload_;
    ListenerList<VKListern::VKDownLoadFileListern> download_;
    ListenerList<VKListern::VKRecordVoiceListern> recordVoice_;
};

class VKPlayerManager {
public:
    // Any thread. The kit has no login server of its own: the answer (result 0, the uid and the nickname) is
    // queued like every report.
    void cpLogin(const std::string& uid, const std::string& nickname);
    void addCPLoginListern(VKListern::VKCPLoginListern* l) { login_.add(l); }
    void delCPLoginListern(VKListern::VKCPLoginListern* l) { login_.remove(l); }

private:
    friend class VKPlatform;
    explicit VKPlayerManager(VKPlatform& platform) : platform_(platform) {}
    VKPlatform& platform_;
    ListenerList<VKListern::VKCPLoginListern> login_;
};

class VKPlatform {
public:
    static VKPlatform* getSingletonPtr();

    VKPlatform();
    ~VKPlatform();
    VKPlatform(const VKPlatform&) = delete;
    VKPlatform& operator=(const VKPlatform&) = delete;

    VKConfigManager* getConfigManager() { return &config_; }
    VKToolManager* getToolManager() { return tools_.get(); }
    VKPlayerManager* getPlayerManager() { return players_.get(); }

    // Makes the kit's folder; the kit works only between init and destory.
    bool init();
    bool isStarted() const { return started_; }
    // Delivers at most one queued report to its listeners, and moves playback on by `dt` seconds.
    void updateSdk(float dt);
    // Stops recording and playback, drops queued reports and any transfer in flight; a second call does nothing.
    void destory();

    // Whether the run may open sound devices; without them (a run with no window and no sound) recording is refused
    // before the sound system is touched. Set on the pumping thread before the first recording.
    void setSoundDevices(bool available) { soundDevices_ = available; }
    bool hasSoundDevices() const { return soundDevices_; }
    // Records from this clip (16-bit mono WAV at 16 kHz) in place of a microphone, whether or not the run has sound
    // devices: the clip is heard from its start, looping, at the pace of updateSdk's time. False, and the microphone
    // kept, when the file is no such clip. Set on the pumping thread before the first recording.
    bool useStandInInput(const std::string& clipPath);
    bool hasStandInInput() const { return !standIn_.empty(); }

    // Any thread: queues a report for the pump.
    void post(std::function<void()> report);
    std::size_t queuedCount() const;
    std::string folder() const;

private:
    friend class VKToolManager;
    struct Transfers;
    VKConfigManager config_;
    std::unique_ptr<VKToolManager> tools_;
    std::unique_ptr<VKPlayerManager> players_;
    std::unique_ptr<Transfers> transfers_;
    mutable std::mutex queueMutex_;
    std::deque<std::function<void()>> queue_;
    bool started_ = false;
    bool soundDevices_ = true;
    std::vector<std::int16_t> standIn_; // the stand-in input's clip; empty: the microphone
};

} // namespace VoiceKit
