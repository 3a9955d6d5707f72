// Connection owner.
#include "net/hub/SocketWrapper.h"

#include <eng/scene/Director.h>

#include <chrono>
#include <cstdio>

#include "app/config/HallConfig.h"
#include "app/config/MyGameConfig.h"
#include "app/data/UserData.h"
#include "app/nav/Seams.h"
#include "net/hub/MsgControl.h"
#include "net/wire/LobbyFrame.h"

namespace hall {
namespace {

const std::string kSendPump = "SocketWrapper.sendPump";
const std::string kLobbyTimeout = "SocketWrapper.lobbyConnectTimeout";

// Adapter that forwards to a module it refers to but does not own, so the module has to outlive
// it. Destroying the adapter does not stop the network.
class SocketModule final : public NetworkModule {
public:
    explicit SocketModule(net::CNetModule& module) : module_(module) {}
    void SetInitialKey(std::string key) override { module_.SetInitialKey(std::move(key)); }
    int InitNet() override { return module_.InitNet(); }
    bool RunNet() override { return module_.RunNet(); }
    void StopNet() override { module_.StopNet(); }
    int CreateNetSocket(const char* host, unsigned port) override { return module_.CreateNetSocket(host, port); }
    int CreateNetSocketDomain(const char* host, unsigned port) override {
        return module_.CreateNetSocketDomain(host, port);
    }
    void SetNetMsgBack(net::CNetMsgBack* callback) override { module_.SetNetMsgBack(callback); }

private:
    net::CNetModule& module_;
};

// A steady clock keeps a change of the device's time from hastening or delaying the heartbeat. The
// cast cuts fractions off: 5.9 s counts as 5.
std::int64_t steadySeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The endpoints MyGameConfig chose for the release mode and the keys of this run's configuration.
NetworkSettings configuredSettings() {
    MyGameConfig& config = *MyGameConfig::getInstance();
    const HallConfig& keys = HallConfig::current();
    return NetworkSettings{.loginHost = config.getLoginServerIP(),
                           .loginPort = static_cast<unsigned>(config.getLoginServerPort()),
                           .lobbyHost = config.getMdServerIP(),
                           .lobbyPort = static_cast<unsigned>(config.getMdServerPort()),
                           .byDomain = config.getReleaseMode() != 0,
                           .gameKey = keys.gameKey,
                           .lobbyKey = keys.lobbyKey};
}

std::unique_ptr<SocketWrapper>& instanceSlot() {
    static std::unique_ptr<SocketWrapper> instance;
    return instance;
}

// The shell reaches the connection owner through its seam.
[[maybe_unused]] const bool kLinked = [] {
    // Static initialization only stores these functions. Each looks the instance up when it is
    // called, so nothing is built before the program starts, and a call after desInstance reaches
    // the new instance.
    ConnectionCalls& calls = seams().connections;
    calls.initialization = [] { SocketWrapper::getInstance()->initialization(); };
    calls.startSendTimer = [] { SocketWrapper::getInstance()->startSendTimer(); };
    calls.logConnect = [] { SocketWrapper::getInstance()->logConnect(); };
    calls.gameConnect = [](int kind) { SocketWrapper::getInstance()->gameConnect(kind); };
    calls.getGameConnectType = [] { return SocketWrapper::getInstance()->getGameConnectType(); };
    return true;
}();

} // namespace

std::unique_ptr<NetworkModule> socketNetworkModule(net::CNetModule& module) {
    return std::make_unique<SocketModule>(module);
}

SocketWrapper* SocketWrapper::getInstance() {
    // What the owner uses exists before its slot, so that at process end it is destroyed after the owner.
    net::CNetModule& module = net::CNetModule::getSingleton();
    eng::Scheduler& scheduler = eng::Director::instance().getScheduler();
    MsgControl& hub = *MsgControl::getInstance();
    auto& slot = instanceSlot();
    if (!slot) {
        // The settings and the session are passed as functions, not values: the endpoints are read
        // at initialization, and the session text anew for each heartbeat, so a session that
        // changes later is picked up.
        slot = std::make_unique<SocketWrapper>(socketNetworkModule(module), scheduler, hub, configuredSettings,
                                               [] { return UserData::getInstance()->getSession(); });
    }
    return slot.get();
}

void SocketWrapper::desInstance() { instanceSlot().reset(); }

SocketWrapper::SocketWrapper(std::unique_ptr<NetworkModule> module, eng::Scheduler& scheduler, MsgControl& hub,
                             SettingsSource settings, SessionSource session, Clock clock)
    : module_(std::move(module)), hub_(hub), settingsSource_(std::move(settings)), session_(std::move(session)),
      clock_(clock ? std::move(clock) : Clock(steadySeconds)), timers_(scheduler) {}

SocketWrapper::~SocketWrapper() {
    // The timers go first because the send pump and the connect timeout work on members that
    // deinitialization changes.
    timers_.unscheduleAll();
    // The task thread must not call into the callbacks once they are gone.
    if (running_) deinitialization();
}

bool SocketWrapper::initialization() {
    // Read again on each initialization, so changed endpoints apply after a restart of the
    // network. Without a source the settings stay as they are.
    if (settingsSource_) settings_ = settingsSource_();
    // One cipher for the sends here on the main thread, one for the callbacks' reads on the task thread.
    lobbyCipher_ = net::AesCipher::fromText(settings_.lobbyKey);
    std::optional<net::AesCipher> readCipher = net::AesCipher::fromText(settings_.lobbyKey);
    if (!lobbyCipher_ || !readCipher) {
        std::fprintf(stderr, "network: the lobby key is not a 16-character text; the network stays off\n");
        return false;
    }
    // Created once and kept through deinitialization, which only clears the connections it
    // remembers. Until it exists, the connect and close methods return without doing anything.
    if (!callbacks_) callbacks_ = std::make_unique<CallBackManager>(*this, hub_, std::move(*readCipher));
    // The key is handed over before the module is initialized and run, so it is in place when the
    // module starts.
    module_->SetInitialKey(settings_.gameKey);
    module_->InitNet();
    running_ = module_->RunNet();
    module_->SetNetMsgBack(callbacks_.get());
    // A fresh start knows no connection, so both flags, the lobby state and the heartbeat time
    // begin anew, whether or not RunNet succeeded.
    setLogConnected(false);
    setGameConnected(false);
    setLobConnect(kLobbyClosed);
    lastHeartbeat_.reset();
    return running_;
}

void SocketWrapper::startSendTimer() {
    timers_.schedule(
        kSendPump, [this](float dt) { sendMsgQueue(dt); }, kSendInterval);
}

void SocketWrapper::deinitialization() {
    // The login and lobby connections are closed while the module still runs. Detaching the
    // callbacks comes before StopNet, and the remembered pointers are cleared after it.
    logClose();
    lobClose();
    module_->SetNetMsgBack(nullptr);
    module_->StopNet();
    // Keeps the destructor from shutting the module down a second time after an explicit
    // deinitialization.
    running_ = false;
    // The module has destroyed its connection objects: none may be closed or compared with again.
    forgetConnections();
    setLobConnect(kLobbyClosed);
    setLogConnected(false);
    setGameConnected(false);
}

void SocketWrapper::forgetConnections() {
    if (!callbacks_) return;
    callbacks_->setLoginSocket(nullptr);
    callbacks_->setLobSocket(nullptr);
    callbacks_->setGameSocket(nullptr);
    callbacks_->setLoginIndex(CallBackManager::kNoIndex);
    callbacks_->setLobIndex(CallBackManager::kNoIndex);
    callbacks_->setGameIndex(CallBackManager::kNoIndex);
}

int SocketWrapper::request(const std::string& host, unsigned port) {
    return settings_.byDomain ? module_->CreateNetSocketDomain(host.c_str(), port)
                              : module_->CreateNetSocket(host.c_str(), port);
}

void SocketWrapper::logConnect() {
    if (!callbacks_) return;
    // The request is passed as a function, so the callback manager makes the call itself and
    // receives the index it returns.
    callbacks_->startLoginConnect([this] { return request(settings_.loginHost, settings_.loginPort); });
}

bool SocketWrapper::logSendMessage(unsigned w0, unsigned w1, const char* data, unsigned len) {
    // The flag and the pointer are checked separately because the network task thread can change
    // the flag between the two reads. False means that nothing was handed to the connection.
    if (!isLogConnected() || !callbacks_) return false;
    net::CCNetInterface* conn = callbacks_->getLoginSocket();
    if (!conn) return false;
    conn->Send(w0, w1, data, len, true, true);
    return true;
}

void SocketWrapper::logClose() {
    if (!callbacks_) return;
    if (net::CCNetInterface* conn = callbacks_->getLoginSocket()) {
        conn->Close();
        setLogConnected(false);
        // A close the hall asked for is no lost login: its close event no longer matches the login connection.
        callbacks_->setLoginSocket(nullptr);
        callbacks_->setLoginIndex(CallBackManager::kNoIndex);
    }
}

void SocketWrapper::gameConnect(GAME_CONNECT_TYPE kind) {
    if (isGameConnected() || !callbacks_) return;
    setGameConnectType(kind); // before the connect, whose notice asks for it
    // A game connection goes to the login endpoint; the kind is not part of the request and is
    // only kept for getGameConnectType.
    callbacks_->startGameConnect([this] { return request(settings_.loginHost, settings_.loginPort); });
}

bool SocketWrapper::gameSendMsg(unsigned w0, unsigned w1, const char* data, unsigned len) {
    if (!isGameConnected() || !callbacks_) return false;
    net::CCNetInterface* conn = callbacks_->getGameSocket();
    if (!conn) return false;
    // Either condition is enough for the short form: a null pointer with length 8 and a valid
    // pointer with length 0 both send the two words alone.
    if (data && len != 0)
        conn->Send(w0, w1, data, len, true, true);
    else
        conn->Send(w0, w1, true, true);
    return true;
}

void SocketWrapper::gameClose() {
    if (!callbacks_) return;
    if (net::CCNetInterface* conn = callbacks_->getGameSocket()) conn->Close();
    setGameConnected(false);
    callbacks_->setGameIndex(CallBackManager::kNoIndex);
}

void SocketWrapper::lobConnect() {
    if (!callbacks_) return;
    // While a connect is pending or open, further calls end here, so three requests queued in a
    // row start one connect.
    int state = getLobConnect();
    if (state == kLobbyConnecting || state == kLobbyConnected) return;
    // Marked before the request: the task thread may complete a near connect as soon as the index is recorded, and
    // its "connected" must not be overwritten by a "connecting" set afterwards.
    setLobConnect(kLobbyConnecting);
    callbacks_->startLobConnect([this] { return request(settings_.lobbyHost, settings_.lobbyPort); });
    timers_.scheduleOnce(
        kLobbyTimeout,
        [this](float) {
            // Only a connect still pending gives up; one the task thread completed meanwhile stays.
            int connecting = kLobbyConnecting;
            // The comparison and the change are one atomic step. If the state is already
            // kLobbyConnected, the exchange fails and leaves it. A separate read and write could
            // overwrite a connect completed between them.
            lobbyState_.compare_exchange_strong(connecting, kLobbyClosed);
        },
        kLobbyConnectTimeout);
}

void SocketWrapper::lobClose() {
    if (!callbacks_) return;
    if (net::CCNetInterface* conn = callbacks_->getLobSocket()) {
        conn->Close();
        callbacks_->setLobIndex(CallBackManager::kNoIndex);
    }
}

void SocketWrapper::lobSendMessage(std::string text) {
    if (text.empty()) return;
    // The text is queued whatever the connect does. It waits until a tick finds the lobby
    // connected, and after a failed connect the next request tries again. Before initialization no
    // connect starts, but the text is still kept.
    lobConnect();
    sendQueue_.push_back(std::move(text));
}

void SocketWrapper::sendMsgQueue(float) { lobHeartBeat(); }

void SocketWrapper::lobHeartBeat() {
    // Nothing leaves the queue until the lobby is connected. After that, 25 waiting texts need 25
    // ticks, about 2.5 s at the 0.1 s interval.
    if (getLobConnect() != kLobbyConnected) return;
    if (!sendQueue_.empty()) {
        std::string text = std::move(sendQueue_.front());
        // The text is removed before it is sent, so one too long for a frame cannot hold up those
        // behind it.
        sendQueue_.pop_front();
        lobSend(text);
    }
    std::int64_t now = clock_();
    // With the last heartbeat at second 1000, a tick at 1599 sends none and one at 1600 does. The
    // test follows the queued request, so one tick can send both, the request first.
    if (!lastHeartbeat_ || now - *lastHeartbeat_ >= kHeartbeatSeconds) {
        lobSend(heartbeatText(session_ ? session_() : std::string()));
        lastHeartbeat_ = now;
    }
}

bool SocketWrapper::lobSend(std::string_view text) {
    if (!callbacks_ || !lobbyCipher_) return false;
    net::CCNetInterface* conn = callbacks_->getLobSocket();
    if (!conn) return false;
    // Encoding can fail for a text that does not fit a frame, so the result is tested before its
    // bytes are used.
    std::optional<net::Bytes> frame = net::encodeLobbyFrame(text, *lobbyCipher_);
    if (!frame) {
        std::fprintf(stderr, "network: a lobby request of %zu bytes does not fit one frame and is dropped\n",
                     text.size());
        return false;
    }
    conn->SendStr(reinterpret_cast<const char*>(frame->data()), static_cast<unsigned>(frame->size()));
    return true;
}

net::Bytes SocketWrapper::gameRequestHead(std::string_view session) { return net::gameRequestHead(session); }

// For the session abc the result is {'type':'Heartbeat','sid':'abc'}; an empty session leaves the
// sid value empty but keeps the key.
std::string SocketWrapper::heartbeatText(std::string_view session) {
    // The server's own form, single quotes and all.
    return "{'type':'Heartbeat','sid':'" + std::string(session) + "'}";
}

} // namespace hall
