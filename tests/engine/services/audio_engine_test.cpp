// Music and effects on SDL's dummy sound driver (a real mixer that plays into nothing), a device that fails to open,
// silent mode, and missing or corrupt sound files.
#include "FileUtilsTest.h"
#include "LogCapture.h"

#include <eng/audio/AudioEngine.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace eng::testing {
namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (old_.empty()) {
            ::unsetenv(name_);
        } else {
            ::setenv(name_, old_.c_str(), 1);
        }
    }

private:
    const char* name_;
    std::string old_;
};

class Audio : public FileUtilsFixture {
protected:
    void SetUp() override {
        FileUtilsFixture::SetUp();
        const char* data = std::getenv("HALL_TEST_DATA");
        ASSERT_NE(data, nullptr);
        std::filesystem::create_directories(temp / "audio");
        for (const char* name : {"tone.ogg", "tune.mp3"})
            std::filesystem::copy_file(std::string(data) + "/audio/" + name, temp / ("audio/" + std::string(name)));
        temp.write("audio/corrupt.ogg", "OggS but not really a sound file at all");
    }

    static bool waitUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 200 && !done(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return done();
    }

    ScopedEnv driver{"SDL_AUDIODRIVER", "dummy"};
};

TEST_F(Audio, EffectsPlayStopAndFinishOnTheirOwn) {
    AudioEngine audio;
    ASSERT_FALSE(audio.isSilent());
    const auto once = audio.playEffect("audio/tone.ogg");
    const auto looped = audio.playEffect("audio/tone.ogg", true);
    ASSERT_NE(once, 0u);
    ASSERT_NE(looped, 0u);
    EXPECT_NE(once, looped);
    EXPECT_TRUE(audio.isEffectPlaying(looped));

    // The quarter-second tone ends by itself; the looped one goes on until stopped.
    EXPECT_TRUE(waitUntil([&] { return !audio.isEffectPlaying(once); }));
    EXPECT_TRUE(audio.isEffectPlaying(looped));
    audio.stopEffect(looped);
    EXPECT_FALSE(audio.isEffectPlaying(looped));
    // Stopping what has stopped, or an id never given, is harmless.
    audio.stopEffect(looped);
    audio.stopEffect(0);
    audio.stopEffect(12345);
}

TEST_F(Audio, PausingAndResumingEffects) {
    AudioEngine audio;
    const auto a = audio.playEffect("audio/tone.ogg", true);
    const auto b = audio.playEffect("audio/tone.ogg", true);
    audio.pauseEffect(a);
    EXPECT_FALSE(audio.isEffectPlaying(a));
    EXPECT_TRUE(audio.isEffectPlaying(b));
    audio.resumeEffect(a);
    EXPECT_TRUE(audio.isEffectPlaying(a));

    audio.pauseEffects();
    EXPECT_FALSE(audio.isEffectPlaying(a));
    EXPECT_FALSE(audio.isEffectPlaying(b));
    audio.resumeEffects();
    EXPECT_TRUE(audio.isEffectPlaying(a));
    EXPECT_TRUE(audio.isEffectPlaying(b));

    audio.stopEffects();
    EXPECT_FALSE(audio.isEffectPlaying(a));
    EXPECT_FALSE(audio.isEffectPlaying(b));
}

TEST_F(Audio, UnloadingAnEffectStopsItWherever) {
    AudioEngine audio;
    EXPECT_TRUE(audio.preloadEffect("audio/tone.ogg"));
    const auto id = audio.playEffect("audio/tone.ogg", true);
    audio.unloadEffect("audio/tone.ogg");
    EXPECT_FALSE(audio.isEffectPlaying(id));
    // It loads again on the next play.
    const auto again = audio.playEffect("audio/tone.ogg", true);
    EXPECT_TRUE(audio.isEffectPlaying(again));
}

TEST_F(Audio, PreloadingFromAWorkerThread) {
    AudioEngine audio;
    bool loaded = false;
    std::thread worker([&] { loaded = audio.preloadEffect("audio/tone.ogg"); });
    worker.join();
    EXPECT_TRUE(loaded);
    EXPECT_NE(audio.playEffect("audio/tone.ogg"), 0u);
}

TEST_F(Audio, MusicPlaysPausesResumesAndStops) {
    AudioEngine audio;
    for (const char* piece : {"audio/tune.mp3", "audio/tone.ogg"}) {
        SCOPED_TRACE(piece);
        audio.playMusic(piece, true);
        EXPECT_TRUE(audio.isMusicPlaying());
        audio.pauseMusic();
        EXPECT_FALSE(audio.isMusicPlaying());
        audio.resumeMusic();
        EXPECT_TRUE(audio.isMusicPlaying());
        audio.stopMusic(true);
        EXPECT_FALSE(audio.isMusicPlaying());
    }
    // Played once, the half-second tune ends by itself.
    audio.playMusic("audio/tune.mp3", false);
    EXPECT_TRUE(waitUntil([&] { return !audio.isMusicPlaying(); }));
}

TEST_F(Audio, VolumesAreClamped) {
    AudioEngine audio;
    struct Case {
        float given, kept;
    };
    for (const Case c : {Case{1.5f, 1.0f}, Case{-0.2f, 0.0f}, Case{0.25f, 0.25f}}) {
        audio.setMusicVolume(c.given);
        audio.setEffectsVolume(c.given);
        EXPECT_EQ(audio.getMusicVolume(), c.kept);
        EXPECT_EQ(audio.getEffectsVolume(), c.kept);
    }
}

TEST_F(Audio, MissingAndCorruptSoundsAreReportedOnceByName) {
    LogCapture log;
    AudioEngine audio;
    const auto before = missingResourceCount();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(audio.playEffect("audio/nothing_here.ogg"), 0u);
        EXPECT_EQ(audio.playEffect("audio/corrupt.ogg"), 0u);
        EXPECT_FALSE(audio.preloadEffect("audio/corrupt.ogg"));
        audio.playMusic("audio/no_music.mp3");
        EXPECT_FALSE(audio.isMusicPlaying());
        audio.playMusic("audio/corrupt.ogg");
        EXPECT_FALSE(audio.isMusicPlaying());
    }
    EXPECT_EQ(log.count("audio/nothing_here.ogg"), 1u);
    EXPECT_EQ(log.count("audio/corrupt.ogg"), 1u);
    EXPECT_EQ(log.count("audio/no_music.mp3"), 1u);
    EXPECT_EQ(missingResourceCount() - before, 3);
    // The good sounds still play, and a piece that cannot play still ends the one before it.
    EXPECT_NE(audio.playEffect("audio/tone.ogg"), 0u);
    audio.playMusic("audio/tune.mp3");
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.playMusic("audio/no_music.mp3");
    EXPECT_FALSE(audio.isMusicPlaying());
}

// Without a device the engine says so once and keeps answering: ids for files that exist, 0 for missing ones, the
// music's state and the volumes as set.
void expectSilentAnswers(AudioEngine& audio) {
    EXPECT_TRUE(audio.isSilent());
    const auto looped = audio.playEffect("audio/tone.ogg", true);
    EXPECT_NE(looped, 0u);
    EXPECT_TRUE(audio.isEffectPlaying(looped));
    audio.stopEffect(looped);
    EXPECT_FALSE(audio.isEffectPlaying(looped));
    EXPECT_EQ(audio.playEffect("audio/missing.ogg"), 0u);
    EXPECT_TRUE(audio.preloadEffect("audio/tone.ogg"));
    audio.unloadEffect("audio/tone.ogg");

    audio.playMusic("audio/tune.mp3");
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.pauseMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.resumeMusic();
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.stopMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.setMusicVolume(0.5f);
    EXPECT_EQ(audio.getMusicVolume(), 0.5f);
    audio.pauseEffects();
    audio.resumeEffects();
    audio.stopEffects();
}

TEST_F(Audio, ADeviceThatCannotOpenMeansSilence) {
    ScopedEnv none("SDL_AUDIODRIVER", "no_such_sound_driver");
    LogCapture log;
    AudioEngine audio;
    expectSilentAnswers(audio);
    EXPECT_EQ(log.count("running silent"), 1u);
}

TEST_F(Audio, SilentModeNeverOpensTheDevice) {
    LogCapture log;
    AudioEngine audio;
    audio.setSilent(true);
    expectSilentAnswers(audio);
    // The dummy driver would have opened: silence here is the mode, not a failure.
    EXPECT_EQ(log.count("running silent"), 0u);
}

TEST_F(Audio, GoingSilentClosesAnOpenDevice) {
    AudioEngine audio;
    EXPECT_FALSE(audio.isSilent());
    EXPECT_NE(audio.playEffect("audio/tone.ogg", true), 0u);
    audio.setSilent(true);
    expectSilentAnswers(audio);
}

} // namespace
} // namespace eng::testing
