// The connection owner: the lobby send pump and heartbeat, the lobby connect time-out, the login and game sends and
// the game request head, over a fake network module with the scheduler's clock stepped by hand.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include <eng/scene/Scheduler.h>

#include "hall/hub/NetFakes.h"
#include "net/hub/MsgControl.h"
#include "net/hub/SocketWrapper.h"

namespace hall {
namespace {

using test::FakeConnection;
using test::FakeModule;

// Any kind would do, as long as it differs from kSichuan + 1 and from the 2 that the reconnect
// test uses.
constexpr GAME_CONNECT_TYPE kSichuan = 5;

// The owner gets this function, not its result. Login and lobby have hosts and ports of their own,
// so a logged request shows which server was dialled.
NetworkSettings settings() {
    return NetworkSettings{.loginHost = "login.test",
                           .loginPort = 55000,
                           .lobbyHost = "lobby.test",
                           .lobbyPort = 53566,
                           .byDomain = false,
                           .gameKey = "abcdefghijklmnopqrstuvwxyz012",
                           .lobbyKey = test::kTestLobbyKey};
}

// Each test starts with a running module, the send timer on and no connection requested. Members
// are built in the order they are declared and destroyed in reverse, so the owner goes first,
// while the scheduler, the hub, the log and the connections it refers to still exist.
class SocketWrapperTest : public ::testing::Test {
protected:
    SocketWrapperTest() {
        owner.initialization();
        owner.startSendTimer();
    }

    // Steps the scheduler and the heartbeat clock together, one send tick at a time.
    void advance(double seconds) {
        // The small margin absorbs rounding in the repeated addition, which could otherwise add a
        // tick. A span that is not a whole number of intervals is rounded up: two and a half
        // intervals make three ticks.
        for (double done = 0; done + 1e-6 < seconds; done += SocketWrapper::kSendInterval) {
            // The clock moves before the scheduler runs, so a timer callback already sees the time
            // of its own tick.
            elapsed += SocketWrapper::kSendInterval;
            scheduler.update(SocketWrapper::kSendInterval);
        }
    }
    void tick() { advance(SocketWrapper::kSendInterval); }

    // Completes the latest connect request with the given connection.
    void completeLast(net::CCNetInterface* conn) {
        // A failed assertion leaves only this helper; the calling test goes on.
        ASSERT_FALSE(log.requests.empty());
        // The index logged with the request is what ties a completion to it, so the caller decides
        // which connection object the owner receives.
        owner.callbacks()->OnNetSockCreateBack(static_cast<unsigned>(log.requests.back().index), conn);
    }

    // Read through a lambda whenever the owner asks, so a test can change the session between two
    // heartbeats.
    std::string session = "S-1";
    double elapsed = 0;
    eng::Scheduler scheduler;
    MsgControl hub{scheduler};
    // The fake module writes here and the owner owns the module, so the log must outlive the owner
    // to take the final stop.
    FakeModule::Log log;
    FakeConnection lobby, login, game; // outlive the owner, which closes them as it goes
    // The clock lambda gives whole seconds: an elapsed time of 599.9 reads as 1000599, and only at
    // 600 does it reach 1000600.
    SocketWrapper owner{std::make_unique<FakeModule>(log),
                        scheduler,
                        hub,
                        settings,
                        [this] { return session; },
                        [this] { return static_cast<std::int64_t>(1'000'000 + elapsed); }};
};

// The fixture has already called initialization, so this test only reads what that one call left
// in the log.
TEST_F(SocketWrapperTest, StartsTheModuleWithTheGameKeyAndItsCallbacks) {
    EXPECT_EQ(log.initialKey, "abcdefghijklmnopqrstuvwxyz012");
    EXPECT_EQ(log.inits, 1);
    EXPECT_EQ(log.runs, 1);
    EXPECT_EQ(log.callback, owner.callbacks());
    EXPECT_EQ(owner.getLobConnect(), SocketWrapper::kLobbyClosed);
}

// The lengths tried are 0, 5 and 17, the last just one more than sixteen. Initialization must
// return false before it touches the module.
TEST(SocketWrapperKeys, ALobbyKeyOfAnotherLengthStartsNothing) {
    eng::Scheduler scheduler;
    MsgControl hub{scheduler};
    FakeModule::Log log;
    for (std::string key : {"", "short", "0123456789abcdef0"}) {
        SocketWrapper owner{std::make_unique<FakeModule>(log),
                            scheduler,
                            hub,
                            [key] {
                                NetworkSettings bad = settings();
                                bad.lobbyKey = key;
                                return bad;
                            },
                            {}};
        EXPECT_FALSE(owner.initialization()) << key;
        // A request after the failed start must not dial the lobby either.
        owner.lobSendMessage("{}");
        EXPECT_TRUE(log.requests.empty());
    }
    // The log is declared outside the loop, so this zero holds for all three owners together.
    EXPECT_EQ(log.inits, 0);
}

TEST_F(SocketWrapperTest, RequestsQueuedBeforeTheConnectLeaveOnePerTickWithTheFirstHeartbeat) {
    owner.lobSendMessage(R"({"type":"a"})");
    owner.lobSendMessage(R"({"type":"b"})");
    owner.lobSendMessage(R"({"type":"c"})");
    // An empty text is dropped rather than queued; the count of three further down shows it.
    owner.lobSendMessage("");
    ASSERT_EQ(log.requests.size(), 1u); // one connect for all three
    EXPECT_EQ(log.requests[0].host, "lobby.test");
    EXPECT_EQ(log.requests[0].port, 53566u);
    EXPECT_EQ(owner.getLobConnect(), SocketWrapper::kLobbyConnecting);
    advance(1.0); // still connecting: nothing leaves
    EXPECT_EQ(owner.queuedRequests(), 3u);

    // Completion sets the state and the raw transfer mode at once, but the queue waits for the
    // next tick.
    completeLast(&lobby);
    EXPECT_EQ(owner.getLobConnect(), SocketWrapper::kLobbyConnected);
    EXPECT_EQ(lobby.mode, net::kTranRaw);
    tick();
    // The first tick after the connect sends one request and then the heartbeat, in that order.
    EXPECT_EQ(lobby.lobbyTexts(), (std::vector<std::string>{R"({"type":"a"})", "{'type':'Heartbeat','sid':'S-1'}"}));
    tick();
    tick();
    tick();
    // Four ticks have run since the connect: a with the heartbeat, then b, then c, and the fourth
    // found the queue empty and sent nothing.
    EXPECT_EQ(lobby.lobbyTexts(), (std::vector<std::string>{R"({"type":"a"})", "{'type':'Heartbeat','sid':'S-1'}",
                                                            R"({"type":"b"})", R"({"type":"c"})"}));
    EXPECT_EQ(owner.queuedRequests(), 0u);
}

// The first heartbeat leaves on the first tick after the connect, and the next is counted from it:
// nothing at 599 seconds, one at 600.
TEST_F(SocketWrapperTest, AHeartbeatIsDueAtSixHundredSecondsNotBefore) {
    owner.lobConnect();
    completeLast(&lobby);
    tick();
    ASSERT_EQ(lobby.lobbyTexts().size(), 1u);
    // The second heartbeat must carry S-2, so the session is read when the text is sent and not
    // kept from the connect.
    session = "S-2";
    advance(599.0);
    EXPECT_EQ(lobby.lobbyTexts().size(), 1u);
    advance(1.0);
    EXPECT_EQ(lobby.lobbyTexts(),
              (std::vector<std::string>{"{'type':'Heartbeat','sid':'S-1'}", "{'type':'Heartbeat','sid':'S-2'}"}));
}

// The steps add up to 9.8 seconds, still connecting, and then 10.2, closed. The request at 5
// seconds must not restart the wait, or the state would still be connecting at 10.2.
TEST_F(SocketWrapperTest, AnUnansweredLobbyConnectGivesUpAfterTenSeconds) {
    owner.lobSendMessage(R"({"type":"a"})");
    advance(5.0);
    owner.lobSendMessage(R"({"type":"b"})"); // during the wait: no second connect
    EXPECT_EQ(log.requests.size(), 1u);
    advance(4.8);
    EXPECT_EQ(owner.getLobConnect(), SocketWrapper::kLobbyConnecting);
    advance(0.4);
    EXPECT_EQ(owner.getLobConnect(), SocketWrapper::kLobbyClosed);
    EXPECT_EQ(owner.queuedRequests(), 2u); // they wait for the next connect

    owner.lobSendMessage(R"({"type":"c"})");
    ASSERT_EQ(log.requests.size(), 2u);
    completeLast(&lobby);
    // Both older requests go before c, one per tick, and the heartbeat joins the first of them.
    advance(0.3);
    EXPECT_EQ(lobby.lobbyTexts().front(), R"({"type":"a"})");
    EXPECT_EQ(lobby.lobbyTexts().size(), 4u); // a, heartbeat, b, c
}

TEST_F(SocketWrapperTest, AConnectedLobbyIsNotUndoneByTheTimeOut) {
    owner.lobConnect();
    completeLast(&lobby);
    // Eleven seconds pass the ten-second limit, so a time-out left running after the completion
    // would show here.
    advance(11.0);
    EXPECT_EQ(owner.getLobConnect(), SocketWrapper::kLobbyConnected);
}

// Giving up changes the state but must not forget the request: the late completion carries the old
// index and still has to be matched.
TEST_F(SocketWrapperTest, AConnectCompletingAfterTheTimeOutStillTakesEffect) {
    owner.lobConnect();
    advance(10.5);
    ASSERT_EQ(owner.getLobConnect(), SocketWrapper::kLobbyClosed);
    completeLast(&lobby);
    EXPECT_EQ(owner.getLobConnect(), SocketWrapper::kLobbyConnected);
}

TEST_F(SocketWrapperTest, AClosedLobbyKeepsItsQueueAndTheNextRequestReconnects) {
    owner.lobConnect();
    completeLast(&lobby);
    // No tick ran while the lobby was up, so not even a heartbeat has gone out, and the last check
    // can ask for an empty list.
    owner.callbacks()->OnNetEventClose(&lobby);
    EXPECT_EQ(owner.getLobConnect(), SocketWrapper::kLobbyClosed);
    owner.lobSendMessage(R"({"type":"a"})");
    EXPECT_EQ(log.requests.size(), 2u);
    // The new connect is not completed, so this tick must leave the request in the queue.
    tick();
    EXPECT_TRUE(lobby.lobbyTexts().empty());
}

// Unlike lobby requests, login messages are not queued: without a connection the send returns
// false, both before the connect and after the close.
TEST_F(SocketWrapperTest, LoginSendsOnlyWhileConnected) {
    EXPECT_FALSE(owner.logSendMessage(0, 1001, "x", 1));
    owner.logConnect();
    ASSERT_EQ(log.requests.size(), 1u);
    EXPECT_EQ(log.requests[0].host, "login.test");
    EXPECT_EQ(log.requests[0].port, 55000u);
    completeLast(&login);
    EXPECT_TRUE(owner.isLogConnected());
    EXPECT_TRUE(owner.logSendMessage(0, 1001, "xy", 2));
    ASSERT_EQ(login.frames.size(), 1u);
    EXPECT_EQ(login.frames[0].w1, 1001u);
    EXPECT_EQ(login.frames[0].bytes, "xy");

    owner.logClose();
    EXPECT_EQ(login.closes, 1);
    EXPECT_FALSE(owner.isLogConnected());
    // Closing also resets the login index, so no connection counts as the login one any more.
    EXPECT_EQ(owner.callbacks()->getLoginIndex(), CallBackManager::kNoIndex);
    EXPECT_FALSE(owner.logSendMessage(0, 1001, "x", 1));
}

TEST_F(SocketWrapperTest, GameConnectGoesToTheLoginServerOnceWhileUp) {
    owner.gameConnect(kSichuan);
    ASSERT_EQ(log.requests.size(), 1u);
    EXPECT_EQ(log.requests[0].host, "login.test");
    EXPECT_EQ(owner.getGameConnectType(), kSichuan);
    completeLast(&game);
    owner.gameConnect(kSichuan + 1); // another kind: still nothing
    EXPECT_EQ(log.requests.size(), 1u);
    // The ignored call must not overwrite the kind of the connection that is up. After gameClose a
    // new kind is accepted.
    EXPECT_EQ(owner.getGameConnectType(), kSichuan);

    owner.gameClose();
    EXPECT_EQ(game.closes, 1);
    owner.gameConnect(2);
    EXPECT_EQ(log.requests.size(), 2u);
    EXPECT_EQ(owner.getGameConnectType(), 2);
}

// The task thread may connect to a near server and report it before the request has returned to the owner.
TEST_F(SocketWrapperTest, AConnectCompletedBeforeItsRequestReturnsIsStillMatched) {
    std::thread completer;
    net::CCNetInterface* completeWith = nullptr;
    // The hook runs inside the connect request. The wait in it has a limit because the completion
    // may be held up until the request returns; an endless wait would then block both threads.
    log.beforeReturn = [&](int index) {
        std::promise<void> done;
        std::future<void> reported = done.get_future();
        // The promise moves into the thread because the hook may return first and take its locals
        // with it. The connection pointer is copied, so later changes to completeWith do not reach
        // this thread.
        completer = std::thread([this, index, conn = completeWith, done = std::move(done)]() mutable {
            owner.callbacks()->OnNetSockCreateBack(static_cast<unsigned>(index), conn);
            done.set_value();
        });
        // Give the completion its chance to run first; it may instead wait for the index to be recorded.
        reported.wait_for(std::chrono::milliseconds(200));
    };
    // Joining comes before each next connect, since assigning to a std::thread that is still
    // joinable ends the program. It also makes sure the completion has been handled before the
    // state is checked.
    const auto finish = [&] {
        ASSERT_TRUE(completer.joinable());
        completer.join();
    };

    completeWith = &login;
    owner.logConnect();
    finish();
    EXPECT_TRUE(owner.isLogConnected());

    completeWith = &lobby;
    owner.lobConnect();
    finish();
    EXPECT_EQ(owner.getLobConnect(), SocketWrapper::kLobbyConnected);

    completeWith = &game;
    owner.gameConnect(kSichuan);
    finish();
    EXPECT_TRUE(owner.isGameConnected());
    EXPECT_TRUE(owner.gameSendMsg(1, 4003, "x", 1));
    EXPECT_EQ(game.frames.size(), 1u);
}

// Null data with a length of 3 and real data with a length of 0 both count as no bytes; the
// message still goes out and the call returns true.
TEST_F(SocketWrapperTest, GameSendsWithoutBytesCarryTheWordsAlone) {
    EXPECT_FALSE(owner.gameSendMsg(1, 4003, "x", 1));
    owner.gameConnect(0);
    completeLast(&game);
    struct Case {
        const char* data;
        unsigned len;
        bool withBytes;
    };
    for (Case c : {Case{"abc", 3, true}, Case{nullptr, 3, false}, Case{"abc", 0, false}}) {
        // Each case must find one frame of its own, so the previous one is removed.
        game.frames.clear();
        EXPECT_TRUE(owner.gameSendMsg(1, 4003, c.data, c.len));
        ASSERT_EQ(game.frames.size(), 1u);
        EXPECT_EQ(game.frames[0].withBytes, c.withBytes);
        EXPECT_EQ(game.frames[0].w0, 1u);
        EXPECT_EQ(game.frames[0].w1, 4003u);
    }
}

TEST_F(SocketWrapperTest, ShutDownClosesAndForgetsTheConnections) {
    owner.logConnect();
    completeLast(&login);
    owner.lobConnect();
    completeLast(&lobby);
    owner.deinitialization();
    EXPECT_EQ(login.closes, 1);
    EXPECT_EQ(lobby.closes, 1);
    EXPECT_EQ(log.stops, 1);
    EXPECT_EQ(log.callback, nullptr);
    EXPECT_EQ(owner.getLobConnect(), SocketWrapper::kLobbyClosed);
    // The module destroyed its connection objects; nothing touches them again.
    owner.logClose();
    // A second close would raise the counts to 2, so the owner must have dropped its pointers
    // during the shut-down.
    owner.lobClose();
    EXPECT_EQ(login.closes, 1);
    EXPECT_EQ(lobby.closes, 1);
}

TEST(SocketWrapperTimers, NoTimerOutlivesTheOwner) {
    eng::Scheduler scheduler;
    MsgControl hub{scheduler};
    FakeModule::Log log;
    {
        // The owner is destroyed without deinitialization, so its destructor has to cancel both
        // timers, the send timer and the connect time-out, and stop the module.
        SocketWrapper owner{std::make_unique<FakeModule>(log), scheduler, hub, settings, {}};
        owner.initialization();
        owner.startSendTimer();
        owner.lobConnect();
        EXPECT_EQ(scheduler.timerCount(), 2u);
    }
    EXPECT_EQ(scheduler.timerCount(), 0u);
    EXPECT_EQ(log.stops, 1); // a running module is stopped before its callbacks go
    // Steps past the ten-second connect limit: a timer left behind would call into the destroyed
    // owner here.
    scheduler.update(20.0f);
}

// The head is 45 bytes: a field of 33, which holds up to 32 characters and a closing zero, then 12
// zeros. A session of 40 characters is cut to 32, so byte 32 stays zero.
TEST(GameRequestHead, SessionInAZeroEndedFieldThenTwelveZeros) {
    struct Case {
        std::string session;
        std::size_t kept;
    };
    for (const Case& c :
         {Case{"", 0}, Case{"abc", 3}, Case{std::string(32, 's'), 32}, Case{std::string(40, 's'), 32}}) {
        net::Bytes head = SocketWrapper::gameRequestHead(c.session);
        ASSERT_EQ(head.size(), 45u);
        EXPECT_EQ(std::string(head.begin(), head.begin() + static_cast<long>(c.kept)), c.session.substr(0, c.kept));
        for (std::size_t i = c.kept; i < head.size(); ++i) EXPECT_EQ(head[i], 0) << c.session.size() << " at " << i;
    }
}

} // namespace
} // namespace hall
