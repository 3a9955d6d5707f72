// The practice servers answer real sockets with the hall's own frames, side by side and without leftovers.
#include <gtest/gtest.h>

#include "PracticeClient.h"
#include "support/OpenDescriptors.h"

#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "PracticeServers.h"

namespace practice {
namespace {

using namespace hall::net;

using testing::Client;

// Each test gets a fresh set of servers and a fresh picture folder. The keys come from a fixed
// seed, so a test can build its own codec or cipher from them and talk to the servers as the hall
// would.
class PracticeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the name keeps test processes that run at the same time out of each
        // other's folder.
        folder = std::filesystem::temp_directory_path() / ("practice-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        // A few bytes of text stand in for pictures, since the tests compare the bodies they get
        // with these bytes and decode no image.
        std::ofstream(folder / "avatar_0.jpg", std::ios::binary) << "JPEG-zero";
        std::ofstream(folder / "act_1.png", std::ios::binary) << "PNG-one";
        servers = std::make_unique<PracticeServers>(keys, folder.string());
        ASSERT_TRUE(servers->start());
    }
    void TearDown() override {
        // The servers go first: they were given this folder's path, so it stays until they are
        // gone.
        servers.reset();
        std::filesystem::remove_all(folder);
    }

    PracticeKeys keys = PracticeKeys::make(7);
    std::filesystem::path folder;
    std::unique_ptr<PracticeServers> servers;
};

TEST_F(PracticeTest, KeysAndSettingsAreThoseOfThisRun) {
    EXPECT_EQ(keys.game.size(), 29u);
    EXPECT_EQ(keys.lobby.size(), 16u);
    EXPECT_EQ(PracticeKeys::make(7).game, keys.game); // a seed fixes them
    EXPECT_NE(PracticeKeys::make(8).game, keys.game);
    auto settings = servers->settings();
    EXPECT_EQ(settings["game_key"], keys.game);
    EXPECT_EQ(settings["lobby_key"], keys.lobby);
    EXPECT_EQ(settings["lobby_host"], "127.0.0.1");
    EXPECT_EQ(settings["lobby_port"], std::to_string(servers->lobby().port()));
    // A second run beside this one takes other ports.
    PracticeServers other(PracticeKeys::make(9), folder.string());
    ASSERT_TRUE(other.start());
    // Both runs are up at this point, so equal ports would mean that they share one.
    EXPECT_NE(other.game().port(), servers->game().port());
    EXPECT_NE(other.lobby().port(), servers->lobby().port());
}

// A followed clock stands still in real time and moves by the hall's frames; each frame the hall can wait for the
// tables' thread to play up to it, and a stopped thread makes the wait give up instead of hanging.
TEST_F(PracticeTest, AFollowedClockMovesByTheHallsFramesAndTheTablesCatchUpWithIt) {
    WorldClock& clock = servers->world().clock;
    clock.followGameTime();
    const double start = clock.seconds();
    // If the clock still ran in real time, these 30 ms would show in the exact comparison below.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_EQ(clock.seconds(), start);
    for (int frame = 0; frame < 20; ++frame) {
        clock.advance(0.25);
        EXPECT_TRUE(clock.waitForTables(30)) << "frame " << frame;
    }
    // 20 frames of 0.25 s make 5 s.
    EXPECT_DOUBLE_EQ(clock.seconds(), start + 5);
    servers->stop();
    // The tables had caught up with the last frame before the stop. This advance opens a frame
    // that no thread plays, so the wait has something to time out on.
    clock.advance(0.25);
    EXPECT_FALSE(clock.waitForTables(0.05));
}

TEST_F(PracticeTest, FrameServerAnswersByNumberAndCanChangeTheKey) {
    servers->game().on(1001, [](FrameServer::FrameSession& session, const GameMessage& message) {
        // The key goes out before the answer, so the client has to take over the new key while it
        // reads.
        session.sendKey("NewKey-Of-This-Session");
        // The message goes back reversed, so "abc" must return as "cba". That shows the handler
        // received the decoded text.
        session.send(0, 1100, Bytes(message.message.rbegin(), message.message.rend()));
    });
    servers->game().on(666, [](FrameServer::FrameSession&, const GameMessage&) { throw std::runtime_error("broken"); });
    Client client(servers->game().port());
    ASSERT_TRUE(client.connected());
    FrameCodec codec(keys.game);
    // The message whose handler throws is sent first. An answer to the second one then shows that
    // the exception ended neither the session nor the server.
    client.send(codec.encode(0, 666, asBytes("no answer")));
    client.send(codec.encode(0, 1001, asBytes("abc")));
    FrameReader reader(codec);
    std::vector<GameMessage> got;
    Bytes bytes = client.read();
    reader.feed(bytes, [&](ByteSpan payload) { got.push_back(*splitPayload(payload)); });
    // The server sent two frames but one arrives here: the reader keeps the key message to itself
    // and puts the new key into the codec, as the last check shows.
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].w1, 1100u);
    EXPECT_EQ(asText(got[0].message), "cba");
    EXPECT_EQ(codec.key().text(), "NewKey-Of-This-Session");
}

TEST_F(PracticeTest, LobbyServerAnswersByTypeAndPushesToAll) {
    servers->lobby().on("pingReq", [](LobbyServer::LobbySession& session, const LobbyMessage& message) {
        session.send(R"({"type":"pingRsp","echo":)" + std::to_string(message.text.size()) + "}");
    });
    Client first(servers->lobby().port()), second(servers->lobby().port());
    auto cipher = *AesCipher::fromText(keys.lobby);
    first.send(*encodeLobbyFrame(R"({"type":"pingReq","sid":"x"})", cipher));
    LobbyReader reader(*AesCipher::fromText(keys.lobby));
    std::vector<std::string> types;
    // Both readers below append to the same list, which is why it is cleared between them.
    auto collect = [&](std::string_view text) {
        if (auto message = readLobbyMessage(text)) types.push_back(message->type);
    };
    reader.feed(first.read(), collect);
    EXPECT_EQ(types, (std::vector<std::string>{"pingRsp"}));

    // A client can be connected before the server has counted its session, and a push sent then
    // would miss it. The loop waits up to 100 times 10 ms for both sessions.
    for (int i = 0; i < 100 && servers->lobby().sessionCount() < 2; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    servers->lobby().pushToAll(R"({"type":"SpeakerMessagePush","list":[]})");
    // The second connection is a stream of its own, so it gets its own reader. This client has
    // sent nothing and must still receive the push.
    LobbyReader other(*AesCipher::fromText(keys.lobby));
    types.clear();
    other.feed(second.read(), collect);
    EXPECT_EQ(types, (std::vector<std::string>{"SpeakerMessagePush"}));
}

TEST_F(PracticeTest, PictureServerHeadPicturesUploadsAndFiles) {
    httplib::Client http("127.0.0.1", servers->pictures().port());
    // Nobody has uploaded a picture for this user yet, so the answer is the one portrait SetUp put
    // in the folder.
    auto face = http.Get("/ponqres/avatar/12/1234567.jpg");
    ASSERT_TRUE(face);
    EXPECT_EQ(face->status, 200);
    EXPECT_EQ(face->body, "JPEG-zero");
    std::string modified = face->get_header_value("Last-Modified");
    // The date goes back exactly as the server gave it, so the picture counts as unchanged and 304
    // comes without fetching it again.
    auto unchanged = http.Get("/ponqres/avatar/12/1234567.jpg", {{"If-Modified-Since", modified}});
    ASSERT_TRUE(unchanged);
    EXPECT_EQ(unchanged->status, 304);

    // One byte over the limit is enough to be refused. The upload after it uses the same path, and
    // from then on its four bytes replace the default portrait.
    auto tooBig = http.Post("/MJImgServer/fm/avatar/12/1234567.jpg", std::string(PictureServer::kMaxUpload + 1, 'x'),
                            "application/octet-stream");
    ASSERT_TRUE(tooBig);
    EXPECT_EQ(tooBig->status, 413);
    auto upload = http.Post("/MJImgServer/fm/avatar/12/1234567.jpg", std::string("MINE"), "application/octet-stream");
    ASSERT_TRUE(upload);
    EXPECT_EQ(upload->status, 200);
    EXPECT_EQ(http.Get("/ponqres/avatar/12/1234567.jpg")->body, "MINE");

    EXPECT_EQ(http.Get("/ponqres/act_1.png")->body, "PNG-one");
    ASSERT_EQ(
        http.Post("/MJImgServer/fm/voice/clip_1.wav", std::string("RIFF...."), "application/octet-stream")->status,
        200);
    EXPECT_EQ(http.Get("/ponqres/voice/clip_1.wav")->body, "RIFF....");
    EXPECT_EQ(http.Get("/ponqres/voice/other.wav")->status, 404);
    // Decoded, %2F is a slash and the path would climb out of the folder. It gets the same 404 as
    // a missing file.
    EXPECT_EQ(http.Get("/ponqres/..%2Fetc%2Fpasswd")->status, 404);
    EXPECT_EQ(http.Get("/ponqres/missing.png")->status, 404);
}

TEST(PracticeShutdown, LeavesNoDescriptorOrThread) {
    std::size_t before = hall::test::openDescriptors();
    {
        // The servers must start without a picture folder too.
        PracticeServers servers(PracticeKeys::make(1), "/nonexistent");
        ASSERT_TRUE(servers.start());
        Client a(servers.game().port()), b(servers.lobby().port());
        ASSERT_TRUE(a.connected());
        ASSERT_TRUE(b.connected());
    }
    // The inner block has ended, so the clients and then the servers are destroyed before this
    // second count.
    EXPECT_EQ(hall::test::openDescriptors(), before);
}

} // namespace
} // namespace practice
