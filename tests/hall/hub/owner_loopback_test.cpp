// The connection owner end to end over real sockets: a lobby request and heartbeat leave as lobby frames, a lobby
// answer comes back through the hub to its screen, and the login connection carries binary frames both ways.
#include <gtest/gtest.h>

#include <eng/scene/Scheduler.h>

#include <chrono>
#include <functional>
#include <thread>

#include "hall/hub/NetFakes.h"
#include "hall/socket/LoopbackPeer.h"
#include "net/hub/MsgControl.h"
#include "net/hub/SocketWrapper.h"
#include "net/wire/BinaryFrame.h"

namespace hall {
namespace {

using net::test::LoopbackPeer;

// The owner gets this key through settings() and the login test builds its own codec from it, so
// both ends of that connection must keep using this one constant.
const std::string kGameKey = "owner-test-key-of-29-chars!!!";

// Copies each envelope's bytes by pointer and length, so the checks can run after the dispatch and
// need no terminating zero.
class Screen : public eng::Ref {
public:
    void onLobby(CCProtocol* envelope) { lobby.emplace_back(envelope->data(), envelope->dataLen()); }
    void onLogin(CCProtocol* envelope) { login.emplace_back(envelope->data(), envelope->dataLen()); }
    std::vector<std::string> lobby, login;
};

class OwnerLoopback : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed assertion here ends SetUp, and gtest then skips the test body but still runs
        // TearDown.
        ASSERT_TRUE(owner.initialization());
        owner.startSendTimer();
        // The hub is addressed in two ways: lobby answers by their type text, login frames by
        // their message number.
        hub.regMsgCallback("pongRsp", screen.get(), &Screen::onLobby);
        hub.regMsgCallback(1100u, screen.get(), &Screen::onLogin);
    }
    void TearDown() override { owner.deinitialization(); }

    // Steps the main thread's timers and the hub until the condition holds or three seconds pass.
    bool waitFor(const std::function<bool()>& condition) {
        // The condition is tested before the deadline, so one that already holds returns without a
        // step. Each pass sleeps 5 ms but advances the scheduler by 10 ms: at most about 600
        // passes in three seconds, or 6 s of scheduler time.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            scheduler.update(0.01f);
        }
        return true;
    }

    NetworkSettings settings() const {
        return NetworkSettings{.loginHost = "127.0.0.1",
                               .loginPort = loginPeer.port(),
                               .lobbyHost = "127.0.0.1",
                               .lobbyPort = lobbyPeer.port(),
                               .byDomain = false,
                               .gameKey = kGameKey,
                               .lobbyKey = test::kTestLobbyKey};
    }

    // Order matters: the owner is built from the scheduler, hub and module above it, and its
    // settings callback reads the peers' ports. Members are destroyed in reverse, so the owner
    // goes before them.
    LoopbackPeer lobbyPeer, loginPeer;
    eng::Scheduler scheduler;
    MsgControl hub{scheduler};
    net::CNetModule module;
    SocketWrapper owner{socketNetworkModule(module), scheduler, hub, [this] { return settings(); },
                        [] { return std::string("SID-LOOP"); }};
    eng::RefPtr<Screen> screen{new Screen, eng::adopt};
};

TEST_F(OwnerLoopback, LobbyFramesGoOutAndAnAnswerReachesItsScreen) {
    hub.startControlTimer();
    // No connect call comes first: the request is handed over before the peer has accepted, and
    // must still arrive.
    owner.lobSendMessage(R"({"type":"pingReq","n":1})");
    int peer = lobbyPeer.accept();
    ASSERT_GE(peer, 0);
    ASSERT_TRUE(waitFor([&] { return owner.getLobConnect() == SocketWrapper::kLobbyConnected; }));

    // The texts and the reader outlive a single pass, because one read may end inside a frame and
    // the rest comes with a later one.
    std::vector<std::string> texts;
    net::LobbyReader reader(*net::AesCipher::fromText(test::kTestLobbyKey));
    ASSERT_TRUE(waitFor([&] {
        std::vector<std::uint8_t> bytes = LoopbackPeer::read(peer, 1, 20);
        reader.feed(bytes, [&](std::string_view text) { texts.emplace_back(text); });
        return texts.size() >= 2;
    }));
    EXPECT_EQ(texts,
              (std::vector<std::string>{R"({"type":"pingReq","n":1})", "{'type':'Heartbeat','sid':'SID-LOOP'}"}));

    net::AesCipher cipher = *net::AesCipher::fromText(test::kTestLobbyKey);
    // Encoding can yield no frame, so the optional is checked before it is dereferenced below.
    std::optional<net::Bytes> answer = net::encodeLobbyFrame(R"({"type":"pongRsp","n":1})", cipher);
    ASSERT_TRUE(answer);
    LoopbackPeer::trickle(peer, *answer); // a byte at a time: reassembled before it is handed out
    ASSERT_TRUE(waitFor([&] { return !screen->lobby.empty(); }));
    EXPECT_EQ(screen->lobby, std::vector<std::string>{R"({"type":"pongRsp","n":1})"});

    lobbyPeer.hangUp(peer);
    EXPECT_TRUE(waitFor([&] { return owner.getLobConnect() == SocketWrapper::kLobbyClosed; }));
}

TEST_F(OwnerLoopback, TheLoginConnectionCarriesBinaryFramesBothWays) {
    hub.startControlTimer();
    // Unlike the lobby request, a login message sent before connecting is refused with false.
    EXPECT_FALSE(owner.logSendMessage(0, 1001, "hello", 5));
    owner.logConnect();
    int peer = loginPeer.accept();
    ASSERT_GE(peer, 0);
    // The peer's accept is not enough: the owner must also report the connection before a send can
    // be expected to succeed.
    ASSERT_TRUE(waitFor([&] { return owner.isLogConnected(); }));
    ASSERT_TRUE(owner.logSendMessage(0, 1001, "hello", 5));

    net::FrameCodec codec(kGameKey);
    net::FrameReader reader(codec);
    std::optional<net::GameMessage> got;
    ASSERT_TRUE(waitFor([&] {
        reader.feed(LoopbackPeer::read(peer, 1, 20), [&](net::ByteSpan payload) { got = net::splitPayload(payload); });
        return got.has_value();
    }));
    EXPECT_EQ(got->w1, 1001u);
    EXPECT_EQ(std::string(got->message.begin(), got->message.end()), "hello");

    // 1100 is the number SetUp registered for onLogin, so the payload lands in the screen's login
    // list.
    LoopbackPeer::send(peer, codec.encode(0, 1100, net::asBytes("ok")));
    ASSERT_TRUE(waitFor([&] { return !screen->login.empty(); }));
    EXPECT_EQ(screen->login, std::vector<std::string>{"ok"});

    // Nothing steps the scheduler after this call, so the close must take effect without a timer.
    owner.logClose();
    EXPECT_TRUE(LoopbackPeer::seesEnd(peer));
    EXPECT_FALSE(owner.isLogConnected());
}

} // namespace
} // namespace hall
