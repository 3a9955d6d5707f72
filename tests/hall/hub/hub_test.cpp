// The message hub, the notification registry and the connection callbacks.
#include <gtest/gtest.h>

#include <eng/scene/Scheduler.h>

#include "net/hub/CallBackManager.h"
#include "net/hub/MsgControl.h"
#include "net/wire/BinaryFrame.h"
#include "utils/notify/Notification.h"

namespace hall {
namespace {

// Records what reaches it, in one log shared by all listeners of a test.
class Listener : public eng::Ref {
public:
    Listener(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
    void onMessage(CCProtocol* envelope) {
        log_.push_back(name_ + ":" +
                       (envelope->kind() == kProtocolTyped ? envelope->type() : std::to_string(envelope->w1())));
        if (onCall) onCall(envelope);
    }
    void other(CCProtocol* envelope) { log_.push_back(name_ + ".other:" + envelope->type()); }
    void onNotice(Notification* notice) { log_.push_back(name_ + ":" + std::to_string(notice->id())); }
    void otherNotice(Notification* notice) { log_.push_back(name_ + ".other:" + std::to_string(notice->id())); }
    std::function<void(CCProtocol*)> onCall;

private:
    std::vector<std::string>& log_;
    std::string name_;
};

CCProtocol* typed(const std::string& type) { return new CCProtocol(kProtocolTyped, type, "{}", 2); }
CCProtocol* binary(std::uint32_t number) { return new CCProtocol(kProtocolBinary, 1, number, "ab", 2); }

class HubTest : public ::testing::Test {
protected:
    eng::Scheduler scheduler;
    MsgControl hub{scheduler};
    std::vector<std::string> log;
    eng::RefPtr<Listener> a{new Listener(log, "a"), eng::adopt};
    eng::RefPtr<Listener> b{new Listener(log, "b"), eng::adopt};
};

TEST_F(HubTest, APairIsListedOnceAndOneUnregisterRemovesIt) {
    hub.regMsgCallback("loginRsp", a.get(), &Listener::onMessage);
    hub.regMsgCallback("loginRsp", a.get(), &Listener::onMessage);
    hub.regMsgCallback("loginRsp", a.get(), &Listener::other);
    hub.dispatchProtocol(typed("loginRsp"));
    hub.controlDispatcher(0);
    EXPECT_EQ(log, (std::vector<std::string>{"a:loginRsp", "a.other:loginRsp"}));
    hub.unregMsgCallback("loginRsp", a.get(), &Listener::onMessage);
    hub.dispatchProtocol(typed("loginRsp"));
    hub.controlDispatcher(0);
    EXPECT_EQ(log.back(), "a.other:loginRsp");
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(HubTest, OneOfEachKindPerStepTypedFirstInArrivalOrder) {
    hub.regMsgCallback("A", a.get(), &Listener::onMessage);
    hub.regMsgCallback("B", a.get(), &Listener::onMessage);
    hub.regMsgCallback("C", a.get(), &Listener::onMessage);
    hub.regMsgCallback(4003u, a.get(), &Listener::onMessage);
    hub.dispatchProtocol(binary(4003));
    for (const char* type : {"A", "B", "C"}) hub.dispatchProtocol(typed(type));
    hub.dispatchProtocol(new CCProtocol(2, "A", "x", 1)); // a kind that is never delivered
    hub.controlDispatcher(0);
    EXPECT_EQ(log, (std::vector<std::string>{"a:A", "a:4003"}));
    hub.controlDispatcher(0);
    hub.controlDispatcher(0);
    hub.controlDispatcher(0);
    EXPECT_EQ(log, (std::vector<std::string>{"a:A", "a:4003", "a:B", "a:C"}));
    EXPECT_EQ(hub.queuedCount(), 0u);
}

TEST_F(HubTest, TheTimerDispatchesEvery30Milliseconds) {
    hub.regMsgCallback("A", a.get(), &Listener::onMessage);
    for (int i = 0; i < 3; ++i) hub.dispatchProtocol(typed("A"));
    hub.startControlTimer();
    scheduler.update(0.02f);
    EXPECT_TRUE(log.empty());
    scheduler.update(0.02f);
    EXPECT_EQ(log.size(), 1u);
    hub.stopControlTimer();
    scheduler.update(0.1f);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(HubTest, RemovalsDuringAHandOutAreSafe) {
    hub.regMsgCallback("A", a.get(), &Listener::onMessage);
    hub.regMsgCallback("A", b.get(), &Listener::onMessage);
    eng::RefPtr<Listener> c(new Listener(log, "c"), eng::adopt);
    hub.regMsgCallback("A", c.get(), &Listener::onMessage);
    // a unregisters itself and removes c; b, listed after a, is still called once; c is not.
    a->onCall = [&](CCProtocol*) {
        hub.unregMsgCallback("A", a.get(), &Listener::onMessage);
        hub.unregAllFor(c.get());
        hub.regMsgCallback("A", c.get(), &Listener::other); // added during the hand-out: waits for the next one
    };
    hub.dispatchProtocol(typed("A"));
    hub.controlDispatcher(0);
    EXPECT_EQ(log, (std::vector<std::string>{"a:A", "b:A"}));
}

TEST_F(HubTest, ADestroyedTargetIsSkippedAndACallbackMayPostToTheHub) {
    hub.regMsgCallback("A", a.get(), &Listener::onMessage);
    hub.regMsgCallback("A", b.get(), &Listener::onMessage);
    b.reset();                                                          // closed without unregistering
    a->onCall = [&](CCProtocol*) { hub.dispatchProtocol(typed("A")); }; // re-enters the queue lock
    hub.dispatchProtocol(typed("A"));
    hub.controlDispatcher(0);
    EXPECT_EQ(log, (std::vector<std::string>{"a:A"}));
    EXPECT_EQ(hub.queuedCount(), 1u);
}

TEST_F(HubTest, EnvelopesCopyTheirBytesWithATrailingZero) {
    CCProtocol envelope(kProtocolBinary, 7, 8, "abc", 3);
    ASSERT_NE(envelope.data(), nullptr);
    EXPECT_EQ(envelope.dataLen(), 3u);
    EXPECT_EQ(envelope.data()[3], '\0');
    CCProtocol none(kProtocolTyped, std::string("notice"), 42u);
    EXPECT_EQ(none.data(), nullptr);
    EXPECT_EQ(none.w1(), 42u);
    EXPECT_EQ(none.classType(), ClassType::None);
}

TEST(Notifications, OrderDuplicatesRemovalAndUnheardNotices) {
    std::vector<std::string> log;
    eng::RefPtr<Listener> a(new Listener(log, "a"), eng::adopt);
    NotificationWrapper registry;
    registry.registerNotificationListener(100, a.get(), &Listener::onNotice);
    registry.registerNotificationListener(100, a.get(), &Listener::onNotice);
    registry.registerNotificationListener(100, a.get(), &Listener::otherNotice);
    registry.registerNotificationListener(101, a.get(), &Listener::onNotice);
    std::int64_t before = eng::Ref::liveCount();
    registry.sendNotification(new Notification(100, new TValPkg(0), 0));
    registry.sendNotification(new Notification(555, new TValPkg(1.5f), 0)); // nobody listens: destroyed unseen
    EXPECT_EQ(eng::Ref::liveCount(), before);
    EXPECT_EQ(log, (std::vector<std::string>{"a:100", "a.other:100"}));
    registry.unregisterNotificationListener(a.get());
    registry.sendNotification(new Notification(100, nullptr, 0));
    registry.sendNotification(new Notification(101, nullptr, 0));
    EXPECT_EQ(log.size(), 2u);
}

TEST(TValPkgTest, ReadingAsAnotherTypeGivesTheNeutralValue) {
    EXPECT_EQ(TValPkg(3).toInt(), 3);
    EXPECT_EQ(TValPkg(2.5f).toInt(), -1);
    EXPECT_EQ(TValPkg(7).toFloat(), -1.0f);
    EXPECT_FALSE(TValPkg(7).toBoolean());
    EXPECT_TRUE(TValPkg(true).toBoolean());
    EXPECT_EQ(TValPkg(7).toObject(), nullptr);
    EXPECT_EQ(TValPkg().type(), TValPkg::kNone);
}

// A connection that only keeps its mode.
class FakeConn : public net::CCNetInterface {
public:
    void Send(const char*, unsigned, bool, bool) override {}
    void Send(unsigned, unsigned, const char*, unsigned, bool, bool) override {}
    void Send(unsigned, unsigned, bool, bool) override {}
    void SendStr(const char*, unsigned) override {}
    void Close() override {}
    unsigned GetPort() override { return 0; }
    const char* GetIP() override { return ""; }
    int GetState() override { return 1; }
    void SetTranModle(net::TranModel mode) override { mode_ = mode; }
    net::TranModel GetTranModle() override { return mode_; }

private:
    net::TranModel mode_ = net::kTranFramed;
};

class Owner : public ConnectionOwner {
public:
    void setLogConnected(bool connected) override { login = connected; }
    void setGameConnected(bool connected) override { game = connected; }
    void setLobConnect(int state) override { lobby = state; }
    bool login = false, game = false;
    int lobby = 0;
};

class CallbacksTest : public HubTest {
protected:
    void SetUp() override {
        callbacks.setLoginIndex(1);
        callbacks.setLobIndex(2);
        callbacks.setGameIndex(3);
        NotificationWrapper::getInstance()->registerNotificationListener(kNoticeLoginConnected, a.get(),
                                                                         &Listener::onNotice);
        NotificationWrapper::getInstance()->registerNotificationListener(kNoticeGameConnected, a.get(),
                                                                         &Listener::onNotice);
    }
    void TearDown() override { NotificationWrapper::desInstance(); }

    Owner owner;
    CallBackManager callbacks{owner, hub, *net::AesCipher::fromText("callback-lobbyk!")};
    FakeConn login, lobby, game, stray;
};

TEST_F(CallbacksTest, ConnectsSetModesFlagsAndNotices) {
    callbacks.OnNetSockCreateBack(1, &login);
    callbacks.OnNetSockCreateBack(2, &lobby);
    callbacks.OnNetSockCreateBack(3, &game);
    callbacks.OnNetSockCreateBack(9, &stray); // not current: stays open and idle
    callbacks.OnNetSockCreateBack(1, nullptr);
    EXPECT_TRUE(owner.login);
    EXPECT_TRUE(owner.game);
    EXPECT_EQ(owner.lobby, 2);
    EXPECT_EQ(lobby.GetTranModle(), net::kTranRaw);
    EXPECT_EQ(login.GetTranModle(), net::kTranFramed);
    EXPECT_EQ(log, (std::vector<std::string>{"a:100", "a:101"}));
    callbacks.OnNetEventClose(&lobby);
    callbacks.OnNetEventClose(&game);
    EXPECT_EQ(owner.lobby, 0);
    EXPECT_FALSE(owner.game);
    EXPECT_TRUE(owner.login);
}

TEST_F(CallbacksTest, BinaryPayloadsBecomeEnvelopesUnlessTheyLie) {
    callbacks.OnNetSockCreateBack(3, &game);
    hub.regMsgCallback(4003u, b.get(), &Listener::onMessage);
    std::vector<std::uint32_t> lengths;
    b->onCall = [&](CCProtocol* envelope) { lengths.push_back(envelope->dataLen()); };

    net::Bytes empty(12, 0);
    net::storeU32le(empty.data() + 4, 4003);
    net::Bytes full = empty;
    net::storeU32le(full.data() + 8, 3);
    full.insert(full.end(), {'x', 'y', 'z'});
    net::Bytes lying = full;
    net::storeU32le(lying.data() + 8, 4);
    for (net::Bytes* payload : {&empty, &full, &lying})
        callbacks.OnNetEventRead(&game, reinterpret_cast<char*>(payload->data()),
                                 static_cast<unsigned>(payload->size()));
    callbacks.OnNetEventRead(&game, reinterpret_cast<char*>(empty.data()), 11);
    for (int i = 0; i < 4; ++i) hub.controlDispatcher(0);
    EXPECT_EQ(lengths, (std::vector<std::uint32_t>{0, 3}));
}

TEST_F(CallbacksTest, LobbyFramesInOneChunkComeOutInOrderAndANewConnectionStartsClean) {
    callbacks.OnNetSockCreateBack(2, &lobby);
    hub.regMsgCallback("First", b.get(), &Listener::onMessage);
    hub.regMsgCallback("Second", b.get(), &Listener::onMessage);
    auto cipher = *net::AesCipher::fromText("callback-lobbyk!");
    net::Bytes chunk = *net::encodeLobbyFrame(R"({"type":"First"})", cipher);
    net::Bytes second = *net::encodeLobbyFrame(R"({"type":"Second"})", cipher);
    chunk.insert(chunk.end(), second.begin(), second.end());
    net::Bytes notTyped = net::wrapLobbyPayload(net::asBytes(R"({"kind":"x"})"), false, 0);
    chunk.insert(chunk.end(), notTyped.begin(), notTyped.end());
    callbacks.OnNetEventRead(&lobby, reinterpret_cast<char*>(chunk.data()), static_cast<unsigned>(chunk.size()));
    // Half a frame, then the connection is replaced: the half must not swallow the new stream's frame.
    callbacks.OnNetEventRead(&lobby, reinterpret_cast<char*>(second.data()), 20);
    callbacks.OnNetSockCreateBack(2, &lobby);
    callbacks.OnNetEventRead(&lobby, reinterpret_cast<char*>(second.data()), static_cast<unsigned>(second.size()));
    for (int i = 0; i < 4; ++i) hub.controlDispatcher(0);
    EXPECT_EQ(log, (std::vector<std::string>{"b:First", "b:Second", "b:Second"}));
}

} // namespace
} // namespace hall
