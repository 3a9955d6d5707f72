// The steps of a recording at a table, its time limit and the sound turned down meanwhile.
#include "chat/panel/PushToTalk.h"

#include "utils/audio/Audio.h"

#include <voice/VoiceKit.h>

namespace hall::chat {

// Looks the kit up at each call instead of keeping a pointer, because the platform may not exist
// yet. KitDevice tests the result before each use.
VoiceKit::VKToolManager* voiceTools() {
    VoiceKit::VKPlatform* platform = VoiceKit::VKPlatform::getSingletonPtr();
    return platform ? platform->getToolManager() : nullptr;
}

namespace {

class KitDevice : public TalkDevice {
public:
    bool startRecord() override {
        VoiceKit::VKToolManager* tools = voiceTools();
        // Without the kit this reports false, as a start that the kit itself refuses does.
        return tools && tools->startRecord();
    }
    void stopRecord() override {
        // The isRecording test matters for a press released before the next frame: the state goes
        // from Requested straight to StopRequested, so a stop arrives with no start before it.
        if (VoiceKit::VKToolManager* tools = voiceTools(); tools && tools->isRecording()) tools->stopRecord();
    }
    float musicVolume() const override { return Audio::getInstance()->getMusicVolume(); }
    float effectVolume() const override { return Audio::getInstance()->getEffectVolume(); }
    void setVolumes(float music, float effect) override {
        Audio::getInstance()->setMusicVolume(music);
        Audio::getInstance()->setEffectsVolume(effect);
    }
};

} // namespace

TalkDevice& voiceKitDevice() {
    // Made at the first call and kept until the program ends, so the reference a PushToTalk holds
    // stays valid.
    static KitDevice device;
    return device;
}

PushToTalk::PushToTalk(const TalkLimits& limits, TalkDevice& device) : limits_(limits), device_(device) {
    // With volumesAtPress off this is the only save, so restore() goes back to the volumes of this
    // moment.
    if (!limits_.volumesAtPress) save();
}

void PushToTalk::save() {
    savedMusic_ = device_.musicVolume();
    savedEffect_ = device_.effectVolume();
    saved_ = true;
}

bool PushToTalk::press() {
    // A press is also refused in StopRequested, until frame() has stopped the earlier recording.
    if (state_ != State::Idle) return false;
    state_ = State::Requested;
    return true;
}

// True only for the call that changes the state; second() relies on this to report LimitReached
// once per recording.
bool PushToTalk::release() {
    if (state_ != State::Requested && state_ != State::Recording) return false;
    state_ = State::StopRequested;
    return true;
}

PushToTalk::Change PushToTalk::frame() {
    if (state_ == State::Requested) {
        state_ = State::Recording;
        // The save must come before quieten(), or the quiet volumes would be the ones restored
        // later.
        if (limits_.volumesAtPress) save();
        if (!limits_.leaveQuietVolumes || !alreadyQuiet()) quieten();
        device_.startRecord();
        seconds_ = 0;
        return Change::Started;
    }
    if (state_ == State::StopRequested) {
        state_ = State::Idle;
        restore();
        device_.stopRecord();
        return Change::Stopped;
    }
    return Change::None;
}

PushToTalk::Change PushToTalk::second() {
    ++seconds_;
    if (state_ == State::StopRequested) return Change::IndicatorGone;
    // With a limit of 5, the first four calls after a start give None and the fifth gives
    // LimitReached; a further call before the next frame gives IndicatorGone.
    if (seconds_ >= limits_.maxRecordSeconds && release()) return Change::LimitReached;
    return Change::None;
}

void PushToTalk::playing() {
    if (limits_.duckOwnPlayback) quieten();
}

void PushToTalk::playEnded() {
    if (limits_.duckOwnPlayback) restore();
}

void PushToTalk::restore() {
    if (saved_) device_.setVolumes(savedMusic_, savedEffect_);
}

} // namespace hall::chat
