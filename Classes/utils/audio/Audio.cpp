// The audio singleton over the engine's audio: volumes, switches, preloaded effect sets and the spoken lines.
#include "utils/audio/Audio.h"

#include "app/StartSettings.h"

#include <eng/audio/AudioEngine.h>
#include <eng/storage/UserDefault.h>

#include <algorithm>

namespace hall {

namespace {

// Stays null until getInstance() first runs and again after desInstance(). It has no lock, because
// the singleton is created and dropped on the main thread.
Audio* gAudio = nullptr;

// Pieces preloadMusic() decodes ahead: every table's but the wheel's and the dice's.
constexpr const char* kPreloadedMusic[] = {"homebg.mp3",     "gamebg.mp3",     "game_ting.mp3", "match_bm.mp3",
                                           "match_play.mp3", "match_ting.mp3", "ttz_bg.mp3",    "xlch_bg.mp3"};

// Stored volumes pass through here as well as the setters' arguments, so a kept volume stays
// within 0 to 1: 1.4 becomes 1 and -0.2 becomes 0.
float clamped(float volume) { return std::clamp(volume, 0.0f, 1.0f); }

eng::AudioEngine& engine() { return eng::AudioEngine::instance(); }

} // namespace

Audio* Audio::getInstance() {
    if (!gAudio) gAudio = new Audio(eng::UserDefault::instance());
    return gAudio;
}

// Gives up the singleton's own reference and forgets the pointer, so a later getInstance() builds
// a new instance that reads its volumes from the store again. Calling it with no instance does
// nothing.
void Audio::desInstance() {
    if (gAudio) gAudio->release();
    gAudio = nullptr;
}

Audio::Audio(eng::UserDefault& store)
    : store_(store), musicVolume_(clamped(store.getFloat(kMusicVolumeKey, kDefaultVolume))),
      effectVolume_(clamped(store.getFloat(kEffectVolumeKey, kDefaultVolume))) {
    // --seed fixes the spoken variants as it fixes every other random choice.
    if (const auto& seed = startSettings().seed)
        random_.seed(std::uint32_t(*seed));
    else
        random_.seed(std::random_device{}());
    // Both switches start on, so this hands the engine the volumes just read rather than 0.
    applyMusicVolume();
    applyEffectVolume();
}

Audio::~Audio() {
    // The worker calls into the engine and uses this object's members, so it must end before the
    // engine shuts down. Destroying a std::thread that is still joinable would also terminate the
    // program.
    if (worker_.joinable()) worker_.join();
    engine().shutdown();
}

std::string Audio::effectPath(const std::string& name) {
    const std::string_view format = kEffectPath;
    // Splits the format around its placeholder and puts the name between the halves. For "lob_004"
    // the placeholder is at 13, so the text before it is "audio/effect/", the text from 15 on is
    // ".ogg", and the result is "audio/effect/lob_004.ogg".
    const std::size_t at = format.find("%s");
    std::string path(format.substr(0, at));
    path.append(name).append(format.substr(at + 2));
    return path;
}

// --- effects ---

unsigned Audio::play(const std::string& path, bool loop) { return engine().playEffect(path, loop, 1.0f, 0.0f, 1.0f); }

unsigned Audio::playEffect(const std::string& name, bool loop) {
    if (playHook_) playHook_(name);
    if (loading_) return 0; // a table's first sounds during its preload are dropped, not queued
    return play(effectPath(name), loop);
}

unsigned Audio::playEffectNoLoad(const std::string& name, bool loop) {
    if (playHook_) playHook_(name);
    return play(effectPath(name), loop);
}

// Unlike the two calls that take a name, this one does not tell the play hook.
unsigned Audio::playEffectFullName(const std::string& path, bool loop) {
    if (loading_ || path.empty()) return 0;
    return play(path, loop);
}

void Audio::stopEffect(unsigned id) { engine().stopEffect(id); }

void Audio::stop() {
    engine().stopEffects();
    engine().stopMusic();
}

// --- music ---

void Audio::playMusic(const std::string& name, bool loop) {
    // toBackground() sets the engine's level to 0 without touching the kept volume, so the level
    // is set again before a piece starts.
    applyMusicVolume();
    engine().playMusic(kMusicFolder + name, loop);
}

void Audio::stopMusic() { engine().stopMusic(); }

void Audio::preloadMusic() {
    // These names carry their extension already, unlike effect names, so only the folder is put in
    // front.
    for (const char* piece : kPreloadedMusic) engine().preloadMusic(std::string(kMusicFolder) + piece);
}

// --- volumes and switches ---

void Audio::applyMusicVolume() { engine().setMusicVolume(musicEnabled_ ? musicVolume_ : 0.0f); }

// Switching a kind off only sends 0 to the engine. The kept volume is untouched, so switching it
// on again restores the old level.
void Audio::applyEffectVolume() { engine().setEffectsVolume(effectEnabled_ ? effectVolume_ : 0.0f); }

void Audio::setMusicVolume(float volume) {
    musicVolume_ = clamped(volume);
    applyMusicVolume();
}

void Audio::setEffectsVolume(float volume) {
    effectVolume_ = clamped(volume);
    applyEffectVolume();
}

void Audio::saveMusicVolume() {
    store_.setFloat(kMusicVolumeKey, musicVolume_);
    store_.flush();
}

void Audio::saveEffectVolume() {
    store_.setFloat(kEffectVolumeKey, effectVolume_);
    store_.flush();
}

void Audio::enableMusic(bool enabled) {
    if (enabled != musicEnabled_) {
        musicEnabled_ = enabled;
        applyMusicVolume();
    }
    // Written even when the switch did not change, so the store holds the last value asked for.
    store_.setBool(kMusicStateKey, enabled);
    store_.flush();
}

void Audio::enableEffect(bool enabled) {
    if (enabled != effectEnabled_) {
        effectEnabled_ = enabled;
        applyEffectVolume();
    }
    store_.setBool(kEffectStateKey, enabled);
    store_.flush();
}

void Audio::initialization() {
    if (initialised_) return;
    initialised_ = true;
    setDefaultVolume();
}

// With nothing stored, the constructor starts at 0.95 and this call then lowers both volumes to
// 0.5. A stored value gives the same result in both places.
void Audio::setDefaultVolume() {
    setEffectsVolume(store_.getFloat(kEffectVolumeKey, kResetVolume));
    setMusicVolume(store_.getFloat(kMusicVolumeKey, kResetVolume));
}

// Goes to the engine directly, not through the setters, so the kept volumes survive for
// toForeground() and for a save made meanwhile.
void Audio::toBackground() {
    engine().setMusicVolume(0);
    engine().setEffectsVolume(0);
}

void Audio::toForeground() {
    if (!musicEnabled_) return;
    engine().setMusicVolume(musicVolume_);
    engine().setEffectsVolume(effectEnabled_ ? effectVolume_ : 0.0f);
}

// --- effect sets ---

void Audio::setPreloadHookForTests(std::function<void(const std::string& path)> hook) {
    std::lock_guard lock(hookMutex_);
    preloadHook_ = std::move(hook);
}

void Audio::loadEffectStart(AudioEffectType set) {
    bool idle = false;
    // Tests and sets the flag in one atomic step, so a caller that finds a preload running leaves
    // without touching worker_.
    if (!loading_.compare_exchange_strong(idle, true)) return;
    // The last worker cleared the flag as its final step, so this join is at once.
    if (worker_.joinable()) worker_.join();
    // The lambda holds a bare pointer to this object, which is sound because the destructor joins
    // the worker.
    worker_ = std::thread([this, set] { preLoadEffect(set); });
}

void Audio::preLoadEffect(AudioEffectType set) {
    // The range test must come first, since loaded() indexes an array by the set number. A bad or
    // already loaded set skips the work but still reaches the line that clears the flag.
    if (set >= 0 && set < kEffectSetCount && !loaded(set)) {
        for (const std::string& name : effectSetNames(set)) {
            // A numbered family ("ybao/dice%d") has no file of its own; its members load when first played.
            if (name.find("%d") != std::string::npos) continue;
            const std::string path = effectPath(name);
            {
                // The main thread may replace the hook while the worker runs. The lock is held
                // during the call, so a hook must not call setPreloadHookForTests() itself.
                std::lock_guard lock(hookMutex_);
                if (preloadHook_) preloadHook_(path);
            }
            engine().preloadEffect(path);
        }
        setLoaded(set, true);
    }
    // Must stay the last step: once it is false, another preload may start and unLoadEffect() may
    // proceed.
    loading_ = false;
}

void Audio::unLoadEffect(AudioEffectType set) {
    // Refusing during a preload keeps the engine from loading and unloading effects on two threads
    // at once.
    if (set < 0 || set >= kEffectSetCount || !loaded(set) || loading_) return;
    for (const std::string& name : effectSetNames(set))
        if (name.find("%d") == std::string::npos) engine().unloadEffect(effectPath(name));
    setLoaded(set, false);
}

// --- spoken lines ---

void Audio::playGameEffectRand(int n, const std::string& a, const std::string& b, const std::string& c,
                               const std::string& d, const std::string& e) {
    // The distribution needs its lower bound not above its upper one, and n = 0 would ask for 0 to
    // -1.
    if (n <= 0) return;
    const int k = std::uniform_int_distribution<int>(0, n - 1)(random_);
    const std::string* pick[] = {&a, &b, &c, &d};
    const std::string& name = k < 4 ? *pick[k] : e;
    // Goes through playEffect(), so a spoken line is also dropped while a preload runs.
    if (!name.empty()) playEffect(name, false);
}

void Audio::playOneOf(const std::vector<std::string>& names) {
    // At most five variants are recorded for any line.
    auto at = [&names](std::size_t i) { return i < names.size() ? names[i] : std::string(); };
    if (!names.empty())
        playGameEffectRand(int(std::min<std::size_t>(names.size(), 5)), at(0), at(1), at(2), at(3), at(4));
}

void Audio::playGameCardEffect(bool girl, int tile) { playOneOf(voice::tile(girl, tile)); }

void Audio::XLCHPlayGameCardEffect(bool girl, int tile) { playOneOf(voice::xlchTile(girl, tile)); }

void Audio::playGameOperateEffect(bool girl, int op) { playOneOf(voice::operate(girl, op)); }

void Audio::XLCHplayGameOperateEffect(bool girl, int op) { playOneOf(voice::xlchOperate(girl, op)); }

void Audio::playGameBuHuaEffect(bool girl) { playEffect(voice::flower(girl), false); }

void Audio::playGameChatEffect(bool girl, int phrase) {
    const std::string name = voice::chat(girl, phrase);
    // A phrase without a recording gives an empty name, which would otherwise become the path
    // "audio/effect/.ogg".
    if (!name.empty()) playEffect(name, false);
}

void Audio::XLCHplayGameChatEffect(bool girl, int phrase) {
    const std::string name = voice::xlchChat(girl, phrase);
    if (!name.empty()) playEffect(name, false);
}

} // namespace hall
