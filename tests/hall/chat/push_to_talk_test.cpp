// Push to talk at a table: the steps of a recording, its time limit, which clips go out and the sound turned down
// meanwhile, for the two-player table's limits and the tournament's.
#include <gtest/gtest.h>

#include "chat/bets/panel/BettingChatPanel.h"
#include "chat/panel/PushToTalk.h"

namespace hall::chat {
namespace {

class FakeDevice : public TalkDevice {
public:
    bool startRecord() override {
        ++starts;
        return true;
    }
    void stopRecord() override { ++stops; }
    float musicVolume() const override { return music; }
    float effectVolume() const override { return effect; }
    void setVolumes(float m, float e) override {
        music = m;
        effect = e;
    }
    int starts = 0, stops = 0;
    float music = 0.8f, effect = 0.6f;
};

using State = PushToTalk::State;
using Change = PushToTalk::Change;

TEST(PushToTalk, APressRecordsFromTheNextFrameUntilAReleaseAndTheFrameAfter) {
    FakeDevice device;
    PushToTalk talk(kTwoPlayerTalk, device);
    EXPECT_TRUE(talk.press());
    EXPECT_FALSE(talk.press()); // one recording at a time
    EXPECT_EQ(device.starts, 0);
    EXPECT_EQ(talk.frame(), Change::Started);
    EXPECT_EQ(talk.state(), State::Recording);
    EXPECT_EQ(device.starts, 1);
    EXPECT_FLOAT_EQ(device.music, 0.02f);
    EXPECT_FLOAT_EQ(device.effect, 0.02f);
    EXPECT_EQ(talk.frame(), Change::None);
    EXPECT_TRUE(talk.release());
    EXPECT_FALSE(talk.release());
    EXPECT_EQ(talk.frame(), Change::Stopped);
    EXPECT_EQ(talk.state(), State::Idle);
    EXPECT_EQ(device.stops, 1);
    EXPECT_FLOAT_EQ(device.music, 0.8f);
    EXPECT_FLOAT_EQ(device.effect, 0.6f);
}

TEST(PushToTalk, HoldingEightSecondsStopsAfterFiveAndTheNextRecordingCountsFromNought) {
    FakeDevice device;
    PushToTalk talk(kTwoPlayerTalk, device);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(talk.press());
        talk.frame();
        std::vector<Change> changes;
        for (int second = 1; second <= 8 && talk.state() != State::Idle; ++second) {
            changes.push_back(talk.second());
            talk.frame();
        }
        EXPECT_EQ(changes,
                  (std::vector<Change>{Change::None, Change::None, Change::None, Change::None, Change::LimitReached}));
        EXPECT_EQ(talk.seconds(), 5);
        EXPECT_EQ(talk.state(), State::Idle);
        EXPECT_FALSE(talk.release()); // the finger lifting later changes nothing
    }
    EXPECT_EQ(device.stops, 2);
}

TEST(PushToTalk, AReleaseBeforeTheFirstFrameStillStartsNothingTwice) {
    FakeDevice device;
    PushToTalk talk(kTwoPlayerTalk, device);
    talk.press();
    EXPECT_TRUE(talk.release()); // asked for, then asked to stop, before any frame
    EXPECT_EQ(talk.frame(), Change::Stopped);
    EXPECT_EQ(device.starts, 0);
    EXPECT_EQ(device.stops, 1); // stopping a recorder that never ran is harmless
}

TEST(PushToTalk, WhichClipsGoOutByTable) {
    FakeDevice device;
    struct Case {
        const char* table;
        TalkLimits limits;
        int ms;
        bool sent;
    } cases[] = {
        {"two-player", kTwoPlayerTalk, 300, false},   {"two-player", kTwoPlayerTalk, 999, false},
        {"two-player", kTwoPlayerTalk, 1000, true},   {"two-player", kTwoPlayerTalk, 20000, true},
        {"two-player", kTwoPlayerTalk, 20001, false}, {"tournament", kTournamentTalk, 0, true},
        {"tournament", kTournamentTalk, 300, true},   {"tournament", kTournamentTalk, 20001, false},
        {"sichuan", kSichuanTalk, 300, true},
    };
    for (const Case& c : cases) {
        PushToTalk talk(c.limits, device);
        EXPECT_EQ(talk.accepts(c.ms), c.sent) << c.table << " " << c.ms << " ms";
    }
}

TEST(PushToTalk, TheTournamentTakesTheVolumesAtThePressAndQuietensToOneTwentieth) {
    FakeDevice device;
    PushToTalk talk(kTournamentTalk, device);
    talk.restore(); // nothing saved yet: the volumes stay
    EXPECT_FLOAT_EQ(device.music, 0.8f);
    device.music = 0.4f; // changed in the settings after the table came up
    talk.press();
    talk.frame();
    EXPECT_FLOAT_EQ(device.music, 0.05f);
    EXPECT_FLOAT_EQ(device.effect, 0.05f);
    talk.release();
    talk.frame();
    EXPECT_FLOAT_EQ(device.music, 0.4f);
    EXPECT_FLOAT_EQ(device.effect, 0.6f);
}

// The betting drawer finds the music already at 0.02: both volumes stay as they are (the two-player panel turns the
// effects down too), and the stop brings back those saved.
TEST(PushToTalk, TheBettingDrawerLeavesTheSoundAloneWhenOneVolumeIsAlreadyQuiet) {
    const struct {
        const TalkLimits* limits;
        float effectWhileRecording;
    } cases[] = {{&kBettingTalk, 0.6f}, {&kTwoPlayerTalk, 0.02f}};
    for (const auto& c : cases) {
        FakeDevice device;
        device.music = 0.02f;
        PushToTalk talk(*c.limits, device); // saves 0.02 and 0.6 for the stop
        talk.press();
        talk.frame();
        EXPECT_FLOAT_EQ(device.music, 0.02f);
        EXPECT_FLOAT_EQ(device.effect, c.effectWhileRecording);
        talk.release();
        talk.frame();
        EXPECT_FLOAT_EQ(device.music, 0.02f);
        EXPECT_FLOAT_EQ(device.effect, 0.6f);
    }
}

TEST(PushToTalk, OnlyTheTwoPlayerPanelTurnsTheSoundDownForTheClipsItPlays) {
    for (bool twoPlayer : {true, false}) {
        FakeDevice device;
        PushToTalk talk(twoPlayer ? kTwoPlayerTalk : kTournamentTalk, device);
        talk.playing();
        EXPECT_FLOAT_EQ(device.music, twoPlayer ? 0.02f : 0.8f);
        talk.playEnded();
        EXPECT_FLOAT_EQ(device.music, 0.8f);
    }
}

} // namespace
} // namespace hall::chat
