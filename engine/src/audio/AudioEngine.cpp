// Music and effects on SDL_mixer. The device opens on the first sound; when it cannot (no device, or silent mode)
// the engine keeps answering from its own bookkeeping so that screens behave the same without sound.
#include <eng/audio/AudioEngine.h>
#include <eng/base/Log.h>
#include <eng/platform/FileUtils.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <set>
#include <vector>

namespace eng {

namespace {

// Plays one piece of music and many short effects through SDL_mixer, or keeps track of them
// without a device. Public methods lock the mutex in Impl and then use its helpers, which expect
// the lock to be held; most calls that need sound first go through ensureOpen and take the silent
// branch if it fails. Decoded sounds are cached by full path and owned by those caches until
// released or closed. Effects are addressed by ids, which the voices table maps to mixer channels.
constexpr int kChannels = 32;
constexpr int kFrequency = 44100;
constexpr int kChunkSize = 1024;

// Maps 0..1 to the mixer's integer range, clamping first: 0.5 becomes 64 of 128.
int mixerVolume(float volume) { return int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

// SDL keeps per-thread state (its error text) that it frees itself only for the threads it started. A thread of
// the caller's that decodes sounds (the games preload on workers) frees it when it ends.
void freeSdlThreadStateAtThreadExit() {
    struct Cleanup {
        ~Cleanup() { SDL_TLSCleanup(); }
    };
    // Constructed on a thread's first call and destroyed when that thread ends, so repeated calls
    // register the cleanup just once per thread.
    thread_local Cleanup cleanup;
    (void)cleanup;
}

// An effect that is playing, or that played, on a mixer channel. The id tells a later play on the same channel apart.
struct Voice {
    AudioEngine::EffectId id = 0;
    Mix_Chunk* chunk = nullptr;
    float gain = 1;
};

} // namespace

struct AudioEngine::Impl {
    // Not recursive: code that holds it must use Impl's helpers and not call back into the public
    // methods.
    mutable std::mutex mutex;
    bool silentRequested = false;
    bool tried = false; // an open was attempted since the last shutdown
    bool open = false;  // the mixer is open
    bool subsystem = false;

    std::map<std::string, Mix_Music*> music; // by full path
    Mix_Music* current = nullptr;
    std::string currentPath;
    bool musicPlaying = false; // bookkeeping for silent mode
    bool musicPaused = false;
    float musicVolume = 1;

    std::map<std::string, Mix_Chunk*> chunks; // by full path
    std::vector<Voice> voices = std::vector<Voice>(kChannels);
    // Looping effects started while silent: they count as playing until stopped.
    std::set<EffectId> silentLoops;
    // Starts at 1 because 0 means "no effect". close() does not reset it, so ids handed out before
    // a shutdown do not match later plays.
    EffectId nextId = 1;
    float effectsVolume = 1;
    bool effectsPaused = false;

    std::set<std::string> reported; // files already reported missing or corrupt

    bool ensureOpen();
    void close();
    std::string resolve(const std::string& file);
    void report(const std::string& file, const std::string& reason);
    template <class Sound, class Loader>
    Sound* cached(std::map<std::string, Sound*>& cache, const std::string& file, Loader load);
    Mix_Chunk* chunkFor(const std::string& file);
    Mix_Music* musicFor(const std::string& file);
    int channelOf(EffectId id) const;
    void applyVoiceVolume(int channel);
};

bool AudioEngine::Impl::ensureOpen() {
    if (open) return true;
    // After a failed attempt every call stays silent without trying the device again, until
    // close() clears the flag.
    if (silentRequested || tried) return false;
    tried = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logWarning(std::string("audio: no sound device (") + SDL_GetError() + "), running silent");
        return false;
    }
    subsystem = true;
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, kChunkSize) != 0) {
        logWarning(std::string("audio: the sound device did not open (") + Mix_GetError() + "), running silent");
        // Undoes the steps already taken, so that close() does not quit the subsystem a second
        // time.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystem = false;
        return false;
    }
    // Has to match the size of voices, which is indexed by channel number.
    Mix_AllocateChannels(kChannels);
    // The volume may have been set while the mixer was closed, when it was only stored.
    Mix_VolumeMusic(mixerVolume(musicVolume));
    open = true;
    return true;
}

// Works from any state, open or not, and may be repeated. Playback is halted first, then the
// sounds are freed while the mixer is still open, and the mixer and the subsystem go last.
// Volumes, effectsPaused and the list of reported files survive, and clearing tried lets the next
// sound open the device again.
void AudioEngine::Impl::close() {
    if (open) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
    }
    for (auto& [path, piece] : music) Mix_FreeMusic(piece);
    for (auto& [path, chunk] : chunks) Mix_FreeChunk(chunk);
    music.clear();
    chunks.clear();
    current = nullptr;
    currentPath.clear();
    musicPlaying = musicPaused = false;
    voices.assign(kChannels, Voice{});
    silentLoops.clear();
    if (open) {
        Mix_CloseAudio();
        Mix_Quit();
    }
    if (subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open = subsystem = tried = false;
}

std::string AudioEngine::Impl::resolve(const std::string& file) {
    std::string path = FileUtils::instance().fullPathForFilename(file);
    if (path.empty()) report(file, "not found");
    return path;
}

void AudioEngine::Impl::report(const std::string& file, const std::string& reason) {
    // insert tells whether the name is new, so a file requested over and over is reported once,
    // with its first reason.
    if (reported.insert(file).second) reportMissingResource("sound", file, reason);
}

// The decoded sound of `file` from `cache`, decoding it with `load` on first use.
template <class Sound, class Loader>
Sound* AudioEngine::Impl::cached(std::map<std::string, Sound*>& cache, const std::string& file, Loader load) {
    const std::string path = resolve(file);
    if (path.empty()) return nullptr;
    // Keyed by the resolved path, so two names that lead to the same file share one decoded sound.
    // Failures are not stored: a later request tries to load again.
    if (auto found = cache.find(path); found != cache.end()) return found->second;
    Sound* sound = load(path.c_str());
    if (!sound) {
        report(file, Mix_GetError());
        return nullptr;
    }
    cache.emplace(path, sound);
    return sound;
}

Mix_Chunk* AudioEngine::Impl::chunkFor(const std::string& file) {
    return cached(chunks, file, [](const char* path) { return Mix_LoadWAV(path); });
}

Mix_Music* AudioEngine::Impl::musicFor(const std::string& file) { return cached(music, file, Mix_LoadMUS); }

int AudioEngine::Impl::channelOf(EffectId id) const {
    // Unused voices also carry id 0, so without this check id 0 would match the first free
    // channel.
    if (id == 0) return -1;
    for (int channel = 0; channel < kChannels; ++channel)
        if (voices[channel].id == id) return channel;
    return -1;
}

void AudioEngine::Impl::applyVoiceVolume(int channel) {
    // The two volumes multiply: 0.5 overall with a gain of 0.5 gives 0.25, or 32 of 128.
    Mix_Volume(channel, mixerVolume(effectsVolume * voices[channel].gain));
}

AudioEngine& AudioEngine::instance() {
    static AudioEngine engine;
    return engine;
}

AudioEngine::AudioEngine() : impl_(std::make_unique<Impl>()) {}
AudioEngine::~AudioEngine() { shutdown(); }

void AudioEngine::setSilent(bool silent) {
    std::lock_guard lock(impl_->mutex);
    impl_->silentRequested = silent;
    // Closing drops the caches and forgets what was playing; turning silence off again does not
    // restart it.
    if (silent && impl_->open) impl_->close();
}

bool AudioEngine::isSilent() {
    std::lock_guard lock(impl_->mutex);
    // Asking may itself open the device, because only an attempt shows whether there is sound.
    return !impl_->ensureOpen();
}

void AudioEngine::shutdown() {
    std::lock_guard lock(impl_->mutex);
    impl_->close();
}

bool AudioEngine::preloadMusic(const std::string& file) {
    freeSdlThreadStateAtThreadExit();
    std::lock_guard lock(impl_->mutex);
    // Without a mixer nothing is decoded; success then means that the file can be found.
    if (!impl_->ensureOpen()) return !impl_->resolve(file).empty();
    return impl_->musicFor(file) != nullptr;
}

void AudioEngine::playMusic(const std::string& file, bool loop) {
    std::lock_guard lock(impl_->mutex);
    Impl& d = *impl_;
    if (!d.ensureOpen()) {
        const std::string path = d.resolve(file);
        // Loop is not considered here: without a mixer there is no end of the piece to notice, so
        // it counts as playing until stopped or replaced.
        d.musicPlaying = !path.empty();
        d.musicPaused = false;
        d.currentPath = path;
        return;
    }
    // The piece asked for replaces the old one even when it cannot play: no stale music under a new screen.
    Mix_HaltMusic();
    d.musicPlaying = false;
    Mix_Music* piece = d.musicFor(file);
    // current and currentPath still name the previous piece here and stay a matching pair, which
    // stopMusic relies on when it releases.
    if (!piece) return;
    d.current = piece;
    d.currentPath = FileUtils::instance().fullPathForFilename(file);
    d.musicPaused = false;
    // Music counts total plays, so 1 means once, while Mix_PlayChannel counts extra repeats and
    // takes 0 for once.
    if (Mix_PlayMusic(piece, loop ? -1 : 1) != 0) {
        d.report(file, Mix_GetError());
        d.musicPlaying = false;
        return;
    }
    d.musicPlaying = true;
}

void AudioEngine::stopMusic(bool release) {
    std::lock_guard lock(impl_->mutex);
    Impl& d = *impl_;
    if (d.open) Mix_HaltMusic();
    d.musicPlaying = d.musicPaused = false;
    if (release && d.current) {
        // The cache entry is erased together with the piece; otherwise the next play would find a
        // freed pointer.
        d.music.erase(d.currentPath);
        Mix_FreeMusic(d.current);
        d.current = nullptr;
        d.currentPath.clear();
    }
}

void AudioEngine::pauseMusic() {
    std::lock_guard lock(impl_->mutex);
    if (impl_->open) Mix_PauseMusic();
    // Pausing with no music started leaves the flag false.
    impl_->musicPaused = impl_->musicPlaying;
}

void AudioEngine::resumeMusic() {
    std::lock_guard lock(impl_->mutex);
    if (impl_->open) Mix_ResumeMusic();
    impl_->musicPaused = false;
}

bool AudioEngine::isMusicPlaying() const {
    std::lock_guard lock(impl_->mutex);
    const Impl& d = *impl_;
    if (!d.open) return d.musicPlaying && !d.musicPaused;
    // SDL_mixer reports paused music as playing, hence the second test.
    return Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0;
}

void AudioEngine::setMusicVolume(float volume) {
    std::lock_guard lock(impl_->mutex);
    impl_->musicVolume = std::clamp(volume, 0.0f, 1.0f);
    if (impl_->open) Mix_VolumeMusic(mixerVolume(impl_->musicVolume));
}

float AudioEngine::getMusicVolume() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->musicVolume;
}

AudioEngine::EffectId AudioEngine::playEffect(const std::string& file, bool loop, float /*pitch*/, float pan,
                                              float gain) {
    std::lock_guard lock(impl_->mutex);
    Impl& d = *impl_;
    if (!d.ensureOpen()) {
        if (d.resolve(file).empty()) return 0;
        // One-shots get a valid id but are not recorded, so they count as finished at once; only
        // loops need to be remembered.
        const EffectId id = d.nextId++;
        if (loop) d.silentLoops.insert(id);
        return id;
    }
    Mix_Chunk* chunk = d.chunkFor(file);
    if (!chunk) return 0;
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) {
        // Every channel busy: the effect is dropped, as a phone's mixer drops it.
        if (channel >= 0) Mix_HaltChannel(channel);
        return 0;
    }
    const EffectId id = d.nextId++;
    d.voices[channel] = Voice{id, chunk, std::clamp(gain, 0.0f, 1.0f)};
    // A channel keeps the volume of its previous sound, so it is set anew for each play.
    d.applyVoiceVolume(channel);
    const float side = std::clamp(pan, -1.0f, 1.0f);
    // Only the side turned away from is lowered: pan 0.5 gives left 128 and right 255, and pan 0
    // leaves both at 255.
    const auto left = std::uint8_t(std::lround(255 * std::min(1.0f, 1 - side)));
    const auto right = std::uint8_t(std::lround(255 * std::min(1.0f, 1 + side)));
    Mix_SetPanning(channel, left, right);
    // An effect started while all are paused is held too, until resumed.
    if (d.effectsPaused) Mix_Pause(channel);
    return id;
}

void AudioEngine::stopEffect(EffectId id) {
    std::lock_guard lock(impl_->mutex);
    // An id may come from silent mode, where it has no channel, so the set is cleared before the
    // channel lookup.
    impl_->silentLoops.erase(id);
    const int channel = impl_->channelOf(id);
    if (channel < 0) return;
    if (impl_->open) Mix_HaltChannel(channel);
    impl_->voices[channel] = Voice{};
}

void AudioEngine::pauseEffect(EffectId id) {
    std::lock_guard lock(impl_->mutex);
    const int channel = impl_->channelOf(id);
    if (channel >= 0 && impl_->open) Mix_Pause(channel);
}

void AudioEngine::resumeEffect(EffectId id) {
    std::lock_guard lock(impl_->mutex);
    const int channel = impl_->channelOf(id);
    if (channel >= 0 && impl_->open) Mix_Resume(channel);
}

bool AudioEngine::isEffectPlaying(EffectId id) const {
    std::lock_guard lock(impl_->mutex);
    const Impl& d = *impl_;
    if (!d.open) return d.silentLoops.count(id) != 0;
    const int channel = d.channelOf(id);
    // The voice may outlast its sound, so the mixer is asked whether the channel is active, still
    // holds this chunk and is not paused.
    return channel >= 0 && Mix_Playing(channel) != 0 && Mix_GetChunk(channel) == d.voices[channel].chunk &&
           Mix_Paused(channel) == 0;
}

void AudioEngine::pauseEffects() {
    std::lock_guard lock(impl_->mutex);
    impl_->effectsPaused = true;
    if (impl_->open) Mix_Pause(-1);
}

void AudioEngine::resumeEffects() {
    std::lock_guard lock(impl_->mutex);
    impl_->effectsPaused = false;
    // Resumes every channel, including those paused singly through pauseEffect.
    if (impl_->open) Mix_Resume(-1);
}

void AudioEngine::stopEffects() {
    std::lock_guard lock(impl_->mutex);
    if (impl_->open) Mix_HaltChannel(-1);
    // Clearing the table makes all earlier ids unknown. effectsPaused is left alone, so new
    // effects still start held if it was set.
    impl_->voices.assign(kChannels, Voice{});
    impl_->silentLoops.clear();
}

void AudioEngine::setEffectsVolume(float volume) {
    std::lock_guard lock(impl_->mutex);
    impl_->effectsVolume = std::clamp(volume, 0.0f, 1.0f);
    if (!impl_->open) return;
    // Reapplied to each channel, so sounds already playing change at once and keep their own gain.
    for (int channel = 0; channel < kChannels; ++channel) impl_->applyVoiceVolume(channel);
}

float AudioEngine::getEffectsVolume() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->effectsVolume;
}

bool AudioEngine::preloadEffect(const std::string& file) {
    freeSdlThreadStateAtThreadExit();
    std::lock_guard lock(impl_->mutex);
    if (!impl_->ensureOpen()) return !impl_->resolve(file).empty();
    return impl_->chunkFor(file) != nullptr;
}

void AudioEngine::unloadEffect(const std::string& file) {
    std::lock_guard lock(impl_->mutex);
    Impl& d = *impl_;
    const auto found = d.chunks.find(FileUtils::instance().fullPathForFilename(file));
    // While the mixer is closed the cache is empty, so the channel calls below run only with an
    // open mixer.
    if (found == d.chunks.end()) return;
    for (int channel = 0; channel < kChannels; ++channel) {
        if (d.voices[channel].chunk != found->second) continue;
        Mix_HaltChannel(channel);
        d.voices[channel] = Voice{};
    }
    // A channel that finished on its own may still name the chunk; halting every channel that does keeps the
    // mixer from reading freed samples.
    for (int channel = 0; channel < kChannels; ++channel)
        if (Mix_GetChunk(channel) == found->second) Mix_HaltChannel(channel);
    // Freed only after both passes, and the entry is erased last because found supplies the
    // pointer up to here.
    Mix_FreeChunk(found->second);
    d.chunks.erase(found);
}

} // namespace eng
