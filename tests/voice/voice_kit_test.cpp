// The voice kit: clip files checked within their bounds, listeners on a list once, one report a pump, a recording
// from the capture device handed over with its length, an upload to the picture host and a clip fetched back by URL
// and played to its end, a run without sound devices that never opens one, a stand-in input that records a clip in
// its place, and a shutdown that stops everything once.
#include "engine/services/ScriptedHttpPeer.h"
#include "engine/services/TempFolder.h"

#include "Wav.h"

#include <voice/VoiceKit.h>

#include <eng/audio/AudioEngine.h>

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace VoiceKit {
namespace {

// Can stand on five lists at once and records what arrives on each. The lists hold bare pointers,
// so a listener still on one has to be alive whenever the kit is pumped.
struct Listener : VKListern::VKStopRecordListern,
                  VKListern::VKFinishSpeechListern,
                  VKListern::VKFinishPlayListern,
                  VKListern::VKDownLoadFileListern,
                  VKListern::VKCPLoginListern {
    // Copying the report also copies its ClipPtr, which keeps the clip alive for the test after
    // the report itself is gone.
    void onStopRecordListern(RecordStopNotify* n) override { stopped.push_back(*n); }
    void onFinishSpeechListern(SpeechStopRespond* r) override { speeches.push_back(*r); }
    // Keeps the holder and not a copy of the clip, so a test can check that the very object it
    // passed in came back.
    void onFinishPlayListern(StartPlayVoiceRespond* r) override { played.push_back(r->clip); }
    void onDownLoadFileListern(DownLoadFileRespond* r) override { downloads.push_back(r->result); }
    void onCPLoginListern(CPLoginResponce* r) override { logins.push_back(r->userName); }
    std::vector<RecordStopNotify> stopped;
    std::vector<SpeechStopRespond> speeches;
    std::vector<ClipPtr> played;
    std::vector<int> downloads;
    std::vector<std::string> logins;
};

// Pumps the kit like frames do until `done` or two seconds have passed.
template <class Done>
bool pumpUntil(VKPlatform& kit, Done done) {
    // 400 rounds of 5 ms make the two seconds. The kit is told 10 ms a round, so its own time can
    // move on by up to four seconds.
    for (int i = 0; i < 400 && !done(); ++i) {
        kit.updateSdk(0.01f);
        // Uploads, downloads and the local peer need real time, which the time passed to updateSdk
        // does not give them.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Asked again because the last pump may have been the one that fulfilled it, so `done` must be
    // free of side effects.
    return done();
}

TEST(Clips, LengthIsReadOnlyFromAWholePcmHeader) {
    // 16000 samples at the kit's 16 kHz are exactly one second, hence the 1000 ms below.
    const std::vector<std::int16_t> second(16000, 100);
    const std::string good = wav::encode(second);
    EXPECT_EQ(wav::durationMs(good), 1000);
    std::string notPcm = good;
    // Offset 20 is the low byte of the WAV format code, which is 1 for PCM.
    notPcm[20] = 3; // a float format
    std::string lying = good;
    // The data size starts at 40, low byte first. The true 32000 bytes become 65535 once both low
    // bytes are 0xff.
    lying[40] = '\xff'; // the data chunk claims more than there is
    lying[41] = '\xff';
    for (const std::string& bad : {good.substr(0, 30), std::string("RIFF"), notPcm, lying, std::string(64, '\0')})
        EXPECT_FALSE(wav::durationMs(bad));
}

TEST(Kit, ListenersAreOnAListOnceAndReportsComeOneAPump) {
    VKPlatform kit;
    eng::testing::TempFolder folder;
    // Set before init, because init makes the folder.
    kit.getConfigManager()->setConfig(kSettingFolder, folder.path());
    ASSERT_TRUE(kit.init());
    Listener listener;
    kit.getPlayerManager()->addCPLoginListern(&listener);
    // The second add replaces the first entry. If it stood twice, one pump would log "yv7" two
    // times.
    kit.getPlayerManager()->addCPLoginListern(&listener);
    // Both logins come from another thread, which shows that they are queued and not delivered on
    // the spot. The join makes the count of two certain, and using one thread fixes their order.
    std::thread([&] {
        kit.getPlayerManager()->cpLogin("7", "yv7");
        kit.getPlayerManager()->cpLogin("8", "yv8");
    }).join();
    EXPECT_EQ(kit.queuedCount(), 2u);
    // A step of zero still delivers a report; it only leaves playback where it is.
    kit.updateSdk(0);
    EXPECT_EQ(listener.logins, std::vector<std::string>{"yv7"});
    kit.updateSdk(0);
    EXPECT_EQ(listener.logins, (std::vector<std::string>{"yv7", "yv8"}));
    kit.getPlayerManager()->delCPLoginListern(&listener);
    // This report is queued and pumped like the others but finds an empty list, so the count stays
    // at two.
    kit.getPlayerManager()->cpLogin("9", "yv9");
    kit.updateSdk(0);
    EXPECT_EQ(listener.logins.size(), 2u);
}

TEST(Kit, ARecordingGoesUpAndComesBackToBePlayedToItsEnd) {
    eng::AudioEngine audio;
    audio.setSilent(true);
    VKPlatform kit;
    eng::testing::TempFolder folder;
    // Declared before the peer, whose handler refers to it, so it outlives the peer. The test
    // reads it only after the speech report, when the upload has been answered.
    std::string uploaded;
    eng::testing::ScriptedHttpPeer peer([&](const eng::testing::ReceivedRequest& request) {
        if (request.head.rfind("POST /up/voice/", 0) == 0) {
            uploaded = request.body;
            return std::string("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
        }
        // Any other request gets the stored upload back, so the clip played later holds the bytes
        // that were recorded.
        return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(uploaded.size()) + "\r\n\r\n" + uploaded;
    });
    kit.getConfigManager()->setConfig(kSettingFolder, folder.path());
    // The two bases differ so that the reported URL shows which one was used. Each ends in a slash
    // because the kit appends voice/ and the name directly.
    kit.getConfigManager()->setConfig(kSettingUploadUrl, peer.url("/up/"));
    kit.getConfigManager()->setConfig(kSettingDownloadUrl, peer.url("/down/"));
    ASSERT_TRUE(kit.init());
    Listener listener;
    VKToolManager& tools = *kit.getToolManager();
    tools.addStopRecordListern(&listener);
    tools.addFinishSpeechListern(&listener);
    tools.addFinishPlayListern(&listener);
    tools.addDownLoadFileListern(&listener);

    ASSERT_TRUE(tools.startRecord()) << "the capture device of the test audio driver did not open";
    EXPECT_FALSE(tools.startRecord());
    // Real time, since the capture device does not depend on the pump. Its exact yield is not
    // fixed, so the test asks only for a length above zero.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ASSERT_TRUE(tools.stopRecord());
    ASSERT_TRUE(pumpUntil(kit, [&] { return !listener.stopped.empty(); }));
    const ClipPtr clip = listener.stopped[0].clip;
    EXPECT_GT(listener.stopped[0].duration, 0);
    // 0 is the id of a clip that was never given one.
    EXPECT_NE(clip->getPathId(), 0u);

    tools.speechVoice(clip);
    ASSERT_TRUE(pumpUntil(kit, [&] { return !listener.speeches.empty(); }));
    const SpeechStopRespond& speech = listener.speeches[0];
    EXPECT_EQ(speech.errorId, 0) << speech.errorText;
    EXPECT_EQ(speech.text, ""); // no recogniser
    // rfind with position 0 is a test for a prefix: the URL must start with the download base,
    // although the clip went up through the other one.
    EXPECT_EQ(speech.url.rfind(peer.url("/down/voice/rec_"), 0), 0u) << speech.url;
    EXPECT_EQ(wav::durationMs(uploaded), listener.stopped[0].duration);

    // Known by URL alone, as another player's message gives it.
    ClipPtr remote = makeClip("", speech.url);
    // With no local path the clip is fetched first, so a download report comes before the finish
    // report, each in a pump of its own.
    tools.playRecord(remote);
    ASSERT_TRUE(pumpUntil(kit, [&] { return !listener.played.empty(); }));
    EXPECT_EQ(listener.downloads, std::vector<int>{0});
    EXPECT_EQ(listener.played[0].get(), remote.get());
    // The fetch fills in the path on the shared clip, so the caller's own holder sees it.
    EXPECT_FALSE(remote->getLocalPath().empty());
    EXPECT_FALSE(tools.isPlaying());

    kit.destory();
    kit.destory();
    // `tools` is still used here, so destory has to stop the tool manager without freeing it.
    EXPECT_FALSE(tools.startRecord());
}

// A suite of its own, so a process of its own: these tests check that the sound system is never opened, which no
// other test may have done before them.
TEST(SilentKit, ARunWithoutSoundDevicesRefusesToRecordWithoutOpeningTheSoundSystem) {
    VKPlatform kit;
    eng::testing::TempFolder folder;
    kit.getConfigManager()->setConfig(kSettingFolder, folder.path());
    ASSERT_TRUE(kit.init());
    kit.setSoundDevices(false);
    // An ASSERT, because if audio were already up the check at the end would prove nothing about
    // startRecord.
    ASSERT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    EXPECT_FALSE(kit.getToolManager()->startRecord());
    EXPECT_FALSE(kit.getToolManager()->isRecording());
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

TEST(Clips, SamplesAreReadOnlyInTheKitsOwnForm) {
    // Holds both ends of the 16-bit range, so a lost sign or a clipped value breaks the round
    // trip.
    const std::vector<std::int16_t> ramp{0, 1, -2, 300, -32768, 32767};
    EXPECT_EQ(wav::samples(wav::encode(ramp)), ramp);
    std::string stereo = wav::encode(ramp);
    // Offset 22 is the low byte of the channel count and offset 34 that of the bits per sample.
    // The samples stay as they were, so the header alone must cause the refusal.
    stereo[22] = 2;
    std::string eightBit = wav::encode(ramp);
    eightBit[34] = 8;
    for (const std::string& other : {wav::encode(ramp, 44100), stereo, eightBit, std::string("RIFF")})
        EXPECT_FALSE(wav::samples(other));
}

// Without sound devices a stand-in clip is recorded at the pump's pace, looping, and the sound system is never opened.
TEST(SilentKit, AStandInInputRecordsItsClipAtThePumpsPace) {
    VKPlatform kit;
    eng::testing::TempFolder folder;
    kit.getConfigManager()->setConfig(kSettingFolder, folder.path());
    ASSERT_TRUE(kit.init());
    kit.setSoundDevices(false);
    std::vector<std::int16_t> source(8000); // half a second
    // A ramp from -1000 to 999, repeated four times. The subtraction wraps in unsigned arithmetic,
    // and the cast to 16 bits brings back the negative value: i = 0 gives -1000.
    for (std::size_t i = 0; i < source.size(); ++i) source[i] = static_cast<std::int16_t>(i % 2000 - 1000);
    const std::string clip = folder.path() + "/mic.wav";
    const std::string wrong = folder.path() + "/wide.wav";
    ASSERT_TRUE(wav::writeFile(clip, wav::encode(source)));
    ASSERT_TRUE(wav::writeFile(wrong, wav::encode(source, 44100)));
    // Tried before the good clip, so that hasStandInInput can show that a refused file leaves the
    // microphone in place.
    EXPECT_FALSE(kit.useStandInInput(wrong));
    EXPECT_FALSE(kit.useStandInInput(folder.path() + "/none.wav"));
    EXPECT_FALSE(kit.hasStandInInput());
    ASSERT_TRUE(kit.useStandInInput(clip));

    Listener listener;
    kit.getToolManager()->addStopRecordListern(&listener);
    ASSERT_TRUE(kit.getToolManager()->startRecord());
    // Twelve steps of 0.1 s make 1.2 s, about 19200 samples. Adding up float steps can miss by a
    // little, hence the tolerance on the length and the lower bound of 19000.
    for (int i = 0; i < 12; ++i) kit.updateSdk(0.1f);
    ASSERT_TRUE(kit.getToolManager()->stopRecord());
    ASSERT_TRUE(pumpUntil(kit, [&] { return !listener.stopped.empty(); }));
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    EXPECT_NEAR(listener.stopped[0].duration, 1200, 1);
    const auto recorded = wav::samples(*wav::readFile(listener.stopped[0].clip->getLocalPath(), 1 << 20));
    ASSERT_TRUE(recorded);
    ASSERT_GE(recorded->size(), 19000u);
    // The first sample, the last before the clip loops, the first after it, and one in the third
    // pass: 16123 % 8000 = 123, where the source holds -877.
    for (std::size_t i : {std::size_t{0}, std::size_t{7999}, std::size_t{8000}, std::size_t{16123}})
        EXPECT_EQ((*recorded)[i], source[i % source.size()]) << i;
}

TEST(Kit, AClipThatCannotBeFetchedStillEndsItsPlayback) {
    eng::AudioEngine audio;
    audio.setSilent(true);
    VKPlatform kit;
    eng::testing::TempFolder folder;
    // The request succeeds and the five bytes arrive whole, but they are no WAV file, so the
    // failure must come from checking the content.
    eng::testing::ScriptedHttpPeer peer([](const eng::testing::ReceivedRequest&) {
        return std::string("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nnoise");
    });
    kit.getConfigManager()->setConfig(kSettingFolder, folder.path());
    ASSERT_TRUE(kit.init());
    Listener listener;
    kit.getToolManager()->addFinishPlayListern(&listener);
    kit.getToolManager()->addDownLoadFileListern(&listener);
    kit.getToolManager()->playRecord(makeClip("", peer.url("/down/voice/x.wav")));
    ASSERT_TRUE(pumpUntil(kit, [&] { return !listener.played.empty(); }));
    // One failed download is reported and the finish report still follows, so a caller waiting for
    // the end is not left hanging. The clip gets no local path from the bad file.
    EXPECT_EQ(listener.downloads, std::vector<int>{1});
    EXPECT_TRUE(listener.played[0]->getLocalPath().empty());
}

} // namespace
} // namespace VoiceKit
