// Push to talk at a table: the steps of one recording (asked for by a press, started on the next frame, asked to
// stop by a release, the time limit or the app going to the background, stopped on the next frame), the seconds it
// has run, which finished clips are sent, and the hall's sound turned down while recording or playing a clip. Each
// table gives its limits; the device is the voice kit and the hall's audio, or a stand-in in tests.
#pragma once

#include <cstdint>

namespace VoiceKit {
class VKToolManager;
}

namespace hall::chat {

struct TalkLimits {
    int maxRecordSeconds = 5; // the recording stops by itself after this
    int minClipMs = 1000;     // shorter clips are dropped
    int maxClipMs = 20000;    // longer clips are dropped
    float quietVolume = 0.02f;
    bool volumesAtPress = false; // the volumes to come back to are taken at each press (else once, at creation)
    bool duckOwnPlayback = true; // a clip the panel plays turns the sound down until it ends
    // A recording leaves the sound as it is when either volume is already the quiet one (else both go quiet).
    bool leaveQuietVolumes = false;
};

inline constexpr TalkLimits kTwoPlayerTalk{};
inline constexpr TalkLimits kTournamentTalk{
    .minClipMs = 0, .quietVolume = 0.05f, .volumesAtPress = true, .duckOwnPlayback = false};
inline constexpr TalkLimits kSichuanTalk = kTournamentTalk;

// What recording needs of the machine.
class TalkDevice {
public:
    virtual ~TalkDevice() = default;
    virtual bool startRecord() = 0;
    virtual void stopRecord() = 0;
    virtual float musicVolume() const = 0;
    virtual float effectVolume() const = 0;
    virtual void setVolumes(float music, float effect) = 0;
};

// The voice kit's recorder and the hall's audio.
TalkDevice& voiceKitDevice();
// The voice kit's tools, or null while the kit is not there.
VoiceKit::VKToolManager* voiceTools();

class PushToTalk {
public:
    enum class State : int { Idle = 0, Requested = 1, Recording = 2, StopRequested = 3 };
    // What a frame or a second did, for the panel to show.
    enum class Change { None, Started, Stopped, LimitReached, IndicatorGone };

    PushToTalk(const TalkLimits& limits, TalkDevice& device);

    // A press on the talk button: a recording is asked for when none runs.
    bool press();
    // A release, a new touch or the app going away: a running or asked-for recording is asked to stop.
    bool release();
    // The per-frame step: starts an asked-for recording or stops one asked to stop.
    Change frame();
    // The 1-s timer while recording: the count goes up; at the limit the recording is asked to stop.
    Change second();
    bool accepts(int clipMs) const { return clipMs >= limits_.minClipMs && clipMs <= limits_.maxClipMs; }

    // A clip the panel plays: the sound goes down when the table's limits say so, and up again at its end.
    void playing();
    void playEnded();
    // The volumes come back to the saved ones (nothing happens before a save).
    void restore();

    State state() const { return state_; }
    int seconds() const { return seconds_; }
    float savedMusic() const { return savedMusic_; }
    float savedEffect() const { return savedEffect_; }
    const TalkLimits& limits() const { return limits_; }

private:
    void save();
    void quieten() { device_.setVolumes(limits_.quietVolume, limits_.quietVolume); }
    bool alreadyQuiet() const {
        return device_.musicVolume() == limits_.quietVolume || device_.effectVolume() == limits_.quietVolume;
    }

    TalkLimits limits_;
    TalkDevice& device_;
    State state_ = State::Idle;
    int seconds_ = 0;
    float savedMusic_ = 0;
    float savedEffect_ = 0;
    bool saved_ = false; // nothing to come back to before the first save
};

} // namespace hall::chat
