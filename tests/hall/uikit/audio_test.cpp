// Audio: the effect sets and spoken lines as the tables name them (and as the built resources hold them), volumes
// clamped, switched and kept over a restart, the preload worker with its loading flag, and the random variants.
#include "utils/audio/Audio.h"

#include "UikitFixtures.h"
#include "engine/services/TempFolder.h"

#include <eng/audio/AudioEngine.h>
#include <eng/storage/UserDefault.h>

#include <gtest/gtest.h>

#include <condition_variable>
#include <map>
#include <set>

namespace hall {
namespace {

// Pins the size of each set and that no name occurs twice in it; the numbers 7 and -1 belong to no
// set and must give an empty list. Adding or removing a sound means changing the count here.
TEST(EffectNames, EachSetHasItsNamesOnce) {
    const struct {
        int set;
        std::size_t count;
    } sets[] = {{kLobbyEffects, 18},
                {kMJGameEffects, 96},
                {kMatchEffects, 110},
                {kTTZEffects, 28},
                {kBenzEffects, 33},
                {kYBaoEffects, 28},
                {kXLCHEffects, 194},
                {7, 0},
                {-1, 0}};
    for (const auto& s : sets) {
        const auto names = effectSetNames(s.set);
        EXPECT_EQ(names.size(), s.count) << "set " << s.set;
        // A std::set drops repeats, so equal sizes mean that all names differ.
        EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size()) << "set " << s.set;
    }
    const auto two = effectSetNames(kMJGameEffects);
    const auto match = effectSetNames(kMatchEffects);
    // Compares the first 96 names only; the tournament's remaining 14 are its own. The match list
    // must be at least as long as the other for this call.
    EXPECT_TRUE(std::equal(two.begin(), two.end(), match.begin())) << "the tournament starts with the two-player set";
}

// A list holds the variants of one line, and an empty list means there is nothing to say. The
// upper hex digit of a tile code picks the family: 3 is wan 3, 0x13 is feng 3, while 0x15 to 0x17
// have names without a number.
TEST(EffectNames, SpokenLinesByTileAndClaim) {
    using V = std::vector<std::string>;
    EXPECT_EQ(voice::tile(false, 3), V{"game_boy_wan_3"});
    EXPECT_EQ(voice::tile(true, 6), (V{"game_girl_wan_6", "game_girl_wan_6_1"}));
    EXPECT_EQ(voice::tile(false, 0x13), V{"game_boy_feng_3"});
    EXPECT_EQ(voice::tile(true, 0x15), V{"game_girl_zhong"});
    EXPECT_EQ(voice::tile(false, 0x16), (V{"game_boy_facai", "game_boy_facai_1"}));
    EXPECT_EQ(voice::tile(false, 0x17), V{"game_boy_baiban"});
    // These lie just outside the ranges: 10 follows wan 9, 0x10 comes before the first feng and
    // 0x18 follows baiban. 0x21 belongs to a family that only the xlch lines have.
    for (int none : {0, 10, 0x10, 0x18, 0x21}) EXPECT_TRUE(voice::tile(false, none).empty()) << none;

    EXPECT_EQ(voice::operate(true, 4), (V{"game_girl_op_chi", "game_girl_op_chi_1"}));
    EXPECT_EQ(voice::operate(false, 128), (V{"game_boy_op_hu_zimo", "game_boy_op_hu_zimo_1", "game_boy_op_hu"}));
    // 144 is 128 + 16 but has a line of its own; the lines of 128 are not mixed in.
    EXPECT_EQ(voice::operate(false, 144), (V{"game_boy_op_jb", "game_boy_op_jb_1"}));
    for (int none : {0, 3, 256}) EXPECT_TRUE(voice::operate(false, none).empty()) << none;
    EXPECT_EQ(voice::flower(true), "game_girl_buhua");
    EXPECT_EQ(voice::chat(false, 9), "game_boy_chat_9");
    EXPECT_EQ(voice::chat(false, 10), "");

    // The file name carries the tile code as two hex digits, so 0x02 becomes 02 and 0x29 becomes
    // 29. The number of variants depends on the voice: two for the boy here, three for the girl.
    EXPECT_EQ(voice::xlchTile(false, 0x02), (V{"xlch/xlch_card_02_boy_0", "xlch/xlch_card_02_boy_1"}));
    EXPECT_EQ(voice::xlchTile(true, 0x02).size(), 3u);
    EXPECT_EQ(voice::xlchTile(true, 0x11).back(), "xlch/xlch_card_11_girl_4");
    EXPECT_EQ(voice::xlchTile(false, 0x29), (V{"xlch/xlch_card_29_boy_0", "xlch/xlch_card_29_boy_1"}));
    for (int none : {0, 0x0a, 0x10, 0x31}) EXPECT_TRUE(voice::xlchTile(true, none).empty()) << none;
    // The spelling "gril" is part of the file name. EveryNameIsABuiltSound looks this name up
    // among the built sounds, so it can change only together with the file.
    EXPECT_EQ(voice::xlchOperate(true, 8), (V{"xlch/xlch_gril_gang_ming_0", "xlch/xlch_gril_gang_ming_1"}));
    EXPECT_EQ(voice::xlchOperate(false, 64), V{"xlch/xlch_boy_hu_dianpao_0"});
    EXPECT_TRUE(voice::xlchOperate(false, 256).empty());
    // Phrase numbers are written in hex, so phrase 16 ends in 10, while phrase 10 has no sound.
    EXPECT_EQ(voice::xlchChat(true, 16), "xlch/xlch_girl_chat_txt_10");
    EXPECT_EQ(voice::xlchChat(false, 1), "xlch/xlch_boy_chat_1");
    EXPECT_EQ(voice::xlchChat(false, 10), "");
}

TEST(EffectNames, EveryNameIsABuiltSound) {
    const std::string res = testing::builtResources();
    if (res.empty()) GTEST_SKIP() << "no built resources beside the test binary";
    std::set<std::string> names;
    // Names with %d are patterns for a numbered family and not files, so they are left out of the
    // lookup.
    for (int set = 0; set < kEffectSetCount; ++set)
        for (const std::string& name : effectSetNames(set))
            if (name.find("%d") == std::string::npos) names.insert(name);
    for (bool girl : {false, true}) {
        // Runs over every code below 0x30, including those without a line; their empty lists add
        // nothing. The same holds for the claim codes up to 256.
        for (int tile = 0; tile < 0x30; ++tile) {
            for (const auto& n : voice::tile(girl, tile)) names.insert(n);
            for (const auto& n : voice::xlchTile(girl, tile)) names.insert(n);
        }
        for (int op = 0; op <= 256; ++op) {
            for (const auto& n : voice::operate(girl, op)) names.insert(n);
            for (const auto& n : voice::xlchOperate(girl, op)) names.insert(n);
        }
        for (int phrase = 1; phrase <= 16; ++phrase) {
            if (!voice::chat(girl, phrase).empty()) names.insert(voice::chat(girl, phrase));
            if (!voice::xlchChat(girl, phrase).empty()) names.insert(voice::xlchChat(girl, phrase));
        }
        names.insert(voice::flower(girl));
    }
    // A name may include a folder, as in xlch/xlch_boy_chat_1, and is still taken relative to
    // audio/effect.
    for (const std::string& name : names)
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(res) / "audio/effect" / (name + ".ogg")))
            << name;
}

// An Audio over its own store, with the engine silent and the effect files of `names` present (empty files: a
// silent engine only looks them up).
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override { eng::AudioEngine::instance().setSilent(true); }
    // Audio was built on *store_, so it is released first. The engine is shared, so its silence is
    // lifted for the tests that follow.
    void TearDown() override {
        audio_.reset();
        store_.reset();
        eng::AudioEngine::instance().setSilent(false);
    }
    // Stands for a program start. A second call in one test is a restart: the old Audio goes
    // first, then a new store reads the same file, so only what was written there survives.
    // References from an earlier call must not be used afterwards.
    Audio& start() {
        audio_.reset();
        store_ = std::make_unique<eng::UserDefault>(folder_ / "preferences.txt");
        audio_ = eng::RefPtr<Audio>(new Audio(*store_), eng::adopt);
        return *audio_;
    }
    void addEffects(const std::vector<std::string>& names) {
        for (const auto& name : names) folder_.write("audio/effect/" + name + ".ogg", "");
    }

    // Declared first because roots_ needs its path, and start() keeps the preferences file in it.
    eng::testing::TempFolder folder_;
    testing::ResourceRoots roots_{{folder_.path()}};
    std::unique_ptr<eng::UserDefault> store_;
    eng::RefPtr<Audio> audio_;
};

TEST_F(AudioTest, FirstStartPlaysAtNinetyFivePercent) {
    Audio& audio = start();
    EXPECT_FLOAT_EQ(audio.getMusicVolume(), 0.95f);
    EXPECT_FLOAT_EQ(audio.getEffectVolume(), 0.95f);
    // The engine must have the value too: construction applies the volumes without any setter
    // being called.
    EXPECT_FLOAT_EQ(eng::AudioEngine::instance().getMusicVolume(), 0.95f);
    EXPECT_FLOAT_EQ(eng::AudioEngine::instance().getEffectsVolume(), 0.95f);
}

TEST_F(AudioTest, VolumesClampApplyAndSurviveARestartOnlyWhenSaved) {
    Audio& audio = start();
    // Out-of-range values go to the nearest end: 1.5 becomes 1 and -0.2 becomes 0.
    audio.setMusicVolume(1.5f);
    audio.setEffectsVolume(-0.2f);
    EXPECT_FLOAT_EQ(audio.getMusicVolume(), 1.0f);
    EXPECT_FLOAT_EQ(audio.getEffectVolume(), 0.0f);
    EXPECT_FLOAT_EQ(eng::AudioEngine::instance().getMusicVolume(), 1.0f);
    audio.setMusicVolume(0.3f);
    audio.saveMusicVolume();
    audio.setEffectsVolume(0.6f); // not saved

    Audio& again = start();
    EXPECT_FLOAT_EQ(again.getMusicVolume(), 0.3f);
    // The unsaved 0.6 is gone, and with nothing stored the effects return to the first-start
    // value.
    EXPECT_FLOAT_EQ(again.getEffectVolume(), 0.95f);
    // The reset has a default of its own, 0.5, unlike the 0.95 of a first start.
    again.setDefaultVolume();
    EXPECT_FLOAT_EQ(again.getEffectVolume(), 0.5f) << "the reset default of an unstored volume";
}

TEST_F(AudioTest, SwitchedOffKindsPlayAtZeroButKeepTheirVolume) {
    Audio& audio = start();
    audio.setMusicVolume(0.4f);
    audio.enableMusic(false);
    EXPECT_FLOAT_EQ(eng::AudioEngine::instance().getMusicVolume(), 0.0f);
    // While music is off, a new volume is only remembered; the engine stays at zero.
    audio.setMusicVolume(0.7f);
    EXPECT_FLOAT_EQ(eng::AudioEngine::instance().getMusicVolume(), 0.0f);
    EXPECT_FLOAT_EQ(audio.getMusicVolume(), 0.7f);
    audio.playMusic("homebg.mp3");
    EXPECT_FLOAT_EQ(eng::AudioEngine::instance().getMusicVolume(), 0.0f);
    // The fallback is true, so reading false proves that the switch was stored.
    EXPECT_FALSE(store_->getBool(Audio::kMusicStateKey, true));
    audio.enableMusic(true);
    // Back to 0.7, the last volume set, not the 0.4 that applied when music was switched off.
    EXPECT_FLOAT_EQ(eng::AudioEngine::instance().getMusicVolume(), 0.7f);

    audio.enableEffect(false);
    EXPECT_FLOAT_EQ(eng::AudioEngine::instance().getEffectsVolume(), 0.0f);
    audio.toBackground();
    EXPECT_FLOAT_EQ(eng::AudioEngine::instance().getMusicVolume(), 0.0f);
    // Returning to the foreground restores only the kinds that are switched on.
    audio.toForeground();
    EXPECT_FLOAT_EQ(eng::AudioEngine::instance().getMusicVolume(), 0.7f);
    EXPECT_FLOAT_EQ(eng::AudioEngine::instance().getEffectsVolume(), 0.0f) << "effects stay off";
}

TEST_F(AudioTest, EffectsPlayByShortNameAndMissingOnesGiveZero) {
    addEffects({"lob_005"});
    Audio& audio = start();
    EXPECT_NE(audio.playEffect("lob_005"), 0u);
    EXPECT_EQ(audio.playEffect("no_such_effect"), 0u);
    EXPECT_EQ(audio.playEffectFullName(""), 0u);
    // The full name is the path with its extension, while playEffect adds audio/effect/ and .ogg
    // itself.
    EXPECT_NE(audio.playEffectFullName("audio/effect/lob_005.ogg"), 0u);
}

// The preload worker waits in the preload hook until the test lets it go.
class Gate {
public:
    // Registers the caller before blocking, so awaitWaiter() can tell that the worker has arrived.
    // Once opened the gate stays open: only the first file is held up, and later calls pass
    // straight through.
    void wait() {
        std::unique_lock lock(mutex_);
        ++waiting_;
        changed_.notify_all();
        changed_.wait(lock, [this] { return open_; });
    }
    void awaitWaiter() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return waiting_ > 0; });
    }
    void open() {
        std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }

private:
    // Guards both waiting_ and open_. They share one condition variable, so every change wakes all
    // waiters and each checks its own predicate.
    std::mutex mutex_;
    std::condition_variable changed_;
    int waiting_ = 0;
    bool open_ = false;
};

TEST_F(AudioTest, OnePreloadAtATimeAndEachSetOnce) {
    addEffects(effectSetNames(kLobbyEffects));
    Audio& audio = start();
    Gate gate;
    // The hook runs on the preload worker while the list belongs to the test, hence the lock on
    // both sides.
    std::mutex seenMutex;
    std::vector<std::string> seen;
    audio.setPreloadHookForTests([&](const std::string& path) {
        gate.wait();
        std::lock_guard lock(seenMutex);
        seen.push_back(path);
    });

    audio.loadEffectStart(kLobbyEffects);
    EXPECT_TRUE(audio.isLoading()) << "set before the worker runs";
    audio.loadEffectStart(kTTZEffects); // ignored: a preload runs
    // From here on the worker is known to be stuck inside the hook, so the next two checks surely
    // run during a preload.
    gate.awaitWaiter();
    EXPECT_EQ(audio.playEffect("lob_005"), 0u) << "dropped while loading";
    // This variant skips the loading check and plays the same file that playEffect has just
    // dropped.
    EXPECT_NE(audio.playEffectNoLoad("lob_005"), 0u);
    gate.open();
    audio.loadEffectStart(kLobbyEffects); // may or may not come while the first runs: either way nothing more loads
    while (audio.isLoading()) std::this_thread::yield();

    EXPECT_TRUE(audio.getLobbyLoaded());
    EXPECT_FALSE(audio.getTTZLoaded());
    std::lock_guard lock(seenMutex);
    // Exactly one lobby set: neither the repeated request nor the ignored one added a path.
    ASSERT_EQ(seen.size(), 18u);
    EXPECT_EQ(seen.front(), "audio/effect/lob_004.ogg");
    EXPECT_NE(audio.playEffect("lob_005"), 0u);

    audio.unLoadEffect(kLobbyEffects);
    EXPECT_FALSE(audio.getLobbyLoaded());
}

// The set has 28 names, of which 22 reach the worker; the other six are patterns with %d. No sound
// files are written here, as the hook is handed each path regardless.
TEST_F(AudioTest, NumberedFamiliesAreNotPreloadedByTheirPattern) {
    Audio& audio = start();
    std::vector<std::string> seen;
    audio.setPreloadHookForTests([&](const std::string& path) { seen.push_back(path); });
    audio.loadEffectStart(kYBaoEffects);
    while (audio.isLoading()) std::this_thread::yield();
    EXPECT_EQ(seen.size(), 22u);
    for (const auto& path : seen) EXPECT_EQ(path.find('%'), std::string::npos) << path;
}

TEST_F(AudioTest, VariantsAreChosenEvenly) {
    Audio& audio = start();
    // A fixed seed makes the counts below the same on every run.
    audio.seedRandomForTests(7);
    std::map<std::string, int> heard;
    audio.setPlayHookForTests([&](const std::string& name) { ++heard[name]; });
    for (int i = 0; i < 3000; ++i) audio.playGameOperateEffect(false, 128);
    ASSERT_EQ(heard.size(), 3u);
    // 3000 draws over three variants give 1000 each on average, with a standard deviation of about
    // 26, so 120 leaves ample room for an even choice and still catches a skewed one.
    for (const auto& [name, count] : heard) EXPECT_NEAR(count, 1000, 120) << name;

    heard.clear();
    for (int i = 0; i < 1000; ++i) audio.XLCHPlayGameCardEffect(true, 0x11);
    EXPECT_EQ(heard.size(), 5u) << "all five variants of the girl's one-bamboo";
    heard.clear();
    // None of these three codes has a line, so the play hook must not be called at all.
    audio.playGameCardEffect(false, 0x30);
    audio.XLCHplayGameOperateEffect(false, 256);
    audio.playGameChatEffect(true, 0);
    EXPECT_TRUE(heard.empty());
    audio.playGameBuHuaEffect(true);
    audio.XLCHplayGameChatEffect(false, 16);
    EXPECT_EQ(heard, (std::map<std::string, int>{{"game_girl_buhua", 1}, {"xlch/xlch_boy_chat_10", 1}}));
}

} // namespace
} // namespace hall
