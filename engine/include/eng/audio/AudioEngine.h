// Background music and sound effects. File names go through FileUtils' search paths.
//
// Without a sound device (none found, or silent mode for headless runs) the engine runs silent: every call is a no-op
// that still answers as if it played (ids for existing files, volumes, the music's playing state), so screens behave
// the same. A missing or undecodable file is reported once by name and plays nothing.
#pragma once

#include <memory>
#include <string>

namespace eng {

class AudioEngine {
public:
    // 0 means nothing was played.
    using EffectId = unsigned;

    static AudioEngine& instance();
    // Only one engine may be open at a time: the mixer underneath is process-wide. Tests make their own.
    AudioEngine();
    ~AudioEngine(); // shutdown()
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    // Before the first sound: keep the device closed whatever is available.
    void setSilent(bool silent);
    // True when no device is open (silent mode, no device, or not opened yet and unable to open).
    bool isSilent();
    // Stops everything, frees every sound and closes the device. The platform calls it before it shuts SDL down.
    void shutdown();

    // --- music: one piece at a time ---
    bool preloadMusic(const std::string& file);
    void playMusic(const std::string& file, bool loop = true);
    // With `release`, the decoded piece is dropped too.
    void stopMusic(bool release = false);
    void pauseMusic();
    void resumeMusic();
    // Playing and not paused.
    bool isMusicPlaying() const;
    // 0..1, values outside are clamped.
    void setMusicVolume(float volume);
    float getMusicVolume() const;

    // --- effects ---
    // pan -1 (left) .. 1 (right); gain 0..1 on top of the effects volume. The mixer has no pitch change, so `pitch`
    // is accepted and ignored.
    EffectId playEffect(const std::string& file, bool loop = false, float pitch = 1, float pan = 0, float gain = 1);
    void stopEffect(EffectId id);
    void pauseEffect(EffectId id);
    void resumeEffect(EffectId id);
    bool isEffectPlaying(EffectId id) const;
    void pauseEffects();
    void resumeEffects();
    void stopEffects();
    void setEffectsVolume(float volume);
    float getEffectsVolume() const;
    // Decodes an effect ahead of its first play. Safe from a worker thread (games preload their sets that way).
    bool preloadEffect(const std::string& file);
    // Stops the effect wherever it plays and frees it.
    void unloadEffect(const std::string& file);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace eng
