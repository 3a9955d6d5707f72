// Music and sound effects for every screen: the kept volumes and on/off switches, each game's effect set preloaded on
// a worker thread when the game is entered, and the mahjong tables' spoken lines in a boy's or a girl's voice, one
// recorded variant at random. Main thread only, but for the preload worker.
#pragma once

#include "utils/audio/EffectNames.h"

#include <eng/scene/Node.h>

#include <array>
#include <atomic>
#include <functional>
#include <mutex>
#include <random>
#include <string>
#include <thread>

namespace eng {
class UserDefault;
}

namespace hall {

class Audio : public eng::Node {
public:
    static constexpr float kDefaultVolume = 0.95f;
    // The volume setDefaultVolume() falls back to.
    static constexpr float kResetVolume = 0.5f;
    inline static const char* const kMusicVolumeKey = "korsa_music_volume";
    inline static const char* const kEffectVolumeKey = "korsa_effect_volume";
    inline static const char* const kMusicStateKey = "korsa_music_state";
    inline static const char* const kEffectStateKey = "korsa_effect_state";
    inline static const char* const kEffectPath = "audio/effect/%s.ogg";
    inline static const char* const kMusicFolder = "audio/music/";

    static Audio* getInstance();
    static void desInstance();

    // An instance over its own preferences store (the singleton uses the hall's). Shuts the audio engine down when
    // it goes.
    explicit Audio(eng::UserDefault& store);
    ~Audio() override;

    // --- effects ---
    // Plays "audio/effect/<name>.ogg" (pitch 1, pan 0, gain 1); 0 while a preload runs or when the file is missing.
    unsigned playEffect(const std::string& name, bool loop = false);
    // The same, also while a preload runs.
    unsigned playEffectNoLoad(const std::string& name, bool loop = false);
    // A path as it stands; 0 while a preload runs or for an empty path.
    unsigned playEffectFullName(const std::string& path, bool loop = false);
    void stopEffect(unsigned id);
    // Every effect and the music.
    void stop();

    // --- music ---
    // "audio/music/<name>" at the music volume (0 while music is off).
    void playMusic(const std::string& name, bool loop = true);
    void stopMusic();
    // The pieces of every table, except the wheel's and the dice's.
    void preloadMusic();

    // --- volumes and switches ---
    float getMusicVolume() const { return musicVolume_; }
    float getEffectVolume() const { return effectVolume_; }
    // Clamped to 0..1, kept and applied at once (0 while that kind is off); not stored.
    void setMusicVolume(float volume);
    void setEffectsVolume(float volume);
    // Store the kept volume and flush the store.
    void saveMusicVolume();
    void saveEffectVolume();
    bool isMusicEnabled() const { return musicEnabled_; }
    bool isEffectEnabled() const { return effectEnabled_; }
    void enableMusic(bool enabled);
    void enableEffect(bool enabled);
    // Once: setDefaultVolume().
    void initialization();
    // The stored volumes with 0.5 as their default, through the setters.
    void setDefaultVolume();
    // Silences both kinds, or brings back the kept volumes (when music is on).
    void toBackground();
    void toForeground();

    // --- effect sets ---
    // Preloads a set on a worker thread unless one is being preloaded already. The loading flag is set before the
    // worker starts, so a second call at once is ignored too.
    void loadEffectStart(AudioEffectType set);
    // Unloads a loaded set while no preload runs.
    void unLoadEffect(AudioEffectType set);
    bool isLoading() const { return loading_; }
    bool getLobbyLoaded() const { return loaded(kLobbyEffects); }
    void setLobbyLoaded(bool value) { setLoaded(kLobbyEffects, value); }
    bool getMJGameLoaded() const { return loaded(kMJGameEffects); }
    void setMJGameLoaded(bool value) { setLoaded(kMJGameEffects, value); }
    bool getMatchLoaded() const { return loaded(kMatchEffects); }
    void setMatchLoaded(bool value) { setLoaded(kMatchEffects, value); }
    bool getTTZLoaded() const { return loaded(kTTZEffects); }
    void setTTZLoaded(bool value) { setLoaded(kTTZEffects, value); }
    bool getBenzLoaded() const { return loaded(kBenzEffects); }
    void setBenzLoaded(bool value) { setLoaded(kBenzEffects, value); }
    bool getYBaoLoaded() const { return loaded(kYBaoEffects); }
    void setYBaoLoaded(bool value) { setLoaded(kYBaoEffects, value); }
    bool getXLCHLoaded() const { return loaded(kXLCHEffects); }
    void setXLCHLoaded(bool value) { setLoaded(kXLCHEffects, value); }

    // --- spoken lines ---
    // Picks k uniformly from 0..n-1 and plays a, b, c or d for k = 0 to 3, e for any other k.
    void playGameEffectRand(int n, const std::string& a, const std::string& b, const std::string& c = {},
                            const std::string& d = {}, const std::string& e = {});
    void playGameCardEffect(bool girl, int tile);
    void XLCHPlayGameCardEffect(bool girl, int tile);
    void playGameOperateEffect(bool girl, int op);
    void XLCHplayGameOperateEffect(bool girl, int op);
    void playGameBuHuaEffect(bool girl);
    void playGameChatEffect(bool girl, int phrase);
    void XLCHplayGameChatEffect(bool girl, int phrase);

    // Test seams: told the name of each effect asked to play (before the loading check), and each file the preload
    // worker loads (on the worker thread). Null removes them.
    void setPlayHookForTests(std::function<void(const std::string& name)> hook) { playHook_ = std::move(hook); }
    void setPreloadHookForTests(std::function<void(const std::string& path)> hook);
    void seedRandomForTests(std::uint32_t seed) { random_.seed(seed); }

private:
    static std::string effectPath(const std::string& name);
    unsigned play(const std::string& path, bool loop);
    void playOneOf(const std::vector<std::string>& names);
    void preLoadEffect(AudioEffectType set);
    bool loaded(int set) const { return loaded_[std::size_t(set)]; }
    void setLoaded(int set, bool value) { loaded_[std::size_t(set)] = value; }
    void applyMusicVolume();
    void applyEffectVolume();

    eng::UserDefault& store_;
    float musicVolume_;
    float effectVolume_;
    bool musicEnabled_ = true;
    bool effectEnabled_ = true;
    bool initialised_ = false;
    // Shared with the preload worker.
    std::atomic<bool> loading_{false};
    std::array<std::atomic<bool>, kEffectSetCount> loaded_{};
    std::thread worker_;
    std::mutex hookMutex_;
    std::function<void(const std::string&)> preloadHook_;

    std::mt19937 random_;
    std::function<void(const std::string&)> playHook_;
};

} // namespace hall
