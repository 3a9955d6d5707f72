// The one object through which the hall uses the network: it starts the network module, owns the connection
// callbacks, opens and closes the login, lobby and game connections, keeps their connected flags and the lobby
// connection's state, queues lobby requests and sends one per 0.1 s tick with a heartbeat every 600 s, and offers
// the binary sends of the login and game connections. Main thread only, except the flags and the lobby state, which
// the network task thread writes through ConnectionOwner.
#pragma once

#include <eng/scene/Scheduler.h>

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "net/hub/CallBackManager.h"
#include "net/wire/ByteIo.h"
#include "net/wire/Ciphers.h"
#include "net/wire/GameHead.h"

namespace hall {

// The game kind of the current game connection (the navigator's connection kinds).
using GAME_CONNECT_TYPE = int;

// The network module as the connection owner uses it. The hall's is the socket engine's module; tests give a fake
// that records requests and lets them complete by hand.
class NetworkModule {
public:
    virtual ~NetworkModule() = default;
    virtual void SetInitialKey(std::string key) = 0;
    virtual int InitNet() = 0;
    virtual bool RunNet() = 0;
    virtual void StopNet() = 0;
    // The request's index, or -1 when it is refused.
    virtual int CreateNetSocket(const char* host, unsigned port) = 0;
    virtual int CreateNetSocketDomain(const char* host, unsigned port) = 0;
    virtual void SetNetMsgBack(net::CNetMsgBack* callback) = 0;
};

// The socket engine's module behind that interface.
std::unique_ptr<NetworkModule> socketNetworkModule(net::CNetModule& module);

// Where the connections go and the keys they start from: the configured endpoints and keys in the hall.
struct NetworkSettings {
    std::string loginHost;
    unsigned loginPort = 0;
    std::string lobbyHost;
    unsigned lobbyPort = 0;
    bool byDomain = false; // ask by host name (release mode is not 0); both forms resolve alike
    std::string gameKey;   // initial key text of the login and game frames
    std::string lobbyKey;  // AES-128 key text of the lobby frames (16 characters)
};

class SocketWrapper : public ConnectionOwner {
public:
    static constexpr float kSendInterval = 0.1f;
    static constexpr float kLobbyConnectTimeout = 10.0f;
    static constexpr std::int64_t kHeartbeatSeconds = 600;
    // Lobby connection states.
    enum LobbyState : int { kLobbyClosed = 0, kLobbyConnecting = 1, kLobbyConnected = 2 };
    // Every game request but the game logins begins with this head: the session text in a zero-ended 33-byte field,
    // then 12 bytes that stay zero unless the request defines them.
    static constexpr std::size_t kSessionField = net::kSessionField;
    static constexpr std::size_t kGameRequestHead = net::kGameRequestHead;

    // Read by initialization(), once the configuration of the run is known.
    using SettingsSource = std::function<NetworkSettings()>;
    // The lobby session text the heartbeat carries.
    using SessionSource = std::function<std::string()>;
    // Whole seconds, for the heartbeat; a steady clock by default.
    using Clock = std::function<std::int64_t()>;

    // The hall's instance: the director's scheduler, the socket engine's module, the configured endpoints and keys.
    static SocketWrapper* getInstance();
    static void desInstance();

    SocketWrapper(std::unique_ptr<NetworkModule> module, eng::Scheduler& scheduler, MsgControl& hub,
                  SettingsSource settings, SessionSource session, Clock clock = {});
    ~SocketWrapper() override;
    SocketWrapper(const SocketWrapper&) = delete;
    SocketWrapper& operator=(const SocketWrapper&) = delete;

    // Starts the module with the game key and hands it the callbacks. False, with nothing started, when the lobby key
    // is not a 16-character text.
    bool initialization();
    void startSendTimer();
    void deinitialization();

    void logConnect();
    bool isLogConnected() const { return logConnected_.load(); }
    void setLogConnected(bool connected) override { logConnected_.store(connected); }
    bool logSendMessage(unsigned w0, unsigned w1, const char* data, unsigned len);
    void logClose();

    void gameConnect(GAME_CONNECT_TYPE kind);
    bool isGameConnected() const { return gameConnected_.load(); }
    void setGameConnected(bool connected) override { gameConnected_.store(connected); }
    // With no bytes (null or length 0) the frame carries w0 and w1 alone. False when nothing was sent.
    bool gameSendMsg(unsigned w0, unsigned w1, const char* data, unsigned len);
    void gameClose();
    GAME_CONNECT_TYPE getGameConnectType() const { return gameKind_; }
    void setGameConnectType(GAME_CONNECT_TYPE kind) { gameKind_ = kind; }

    void lobConnect();
    void lobClose();
    // Queues a request text (an empty one is ignored) and opens the lobby connection if it is not open or opening.
    void lobSendMessage(std::string text);
    int getLobConnect() const { return lobbyState_.load(); }
    void setLobConnect(int state) override { lobbyState_.store(state); }

    // The 0.1 s step: at most one queued request, and the heartbeat when it is due.
    void sendMsgQueue(float dt);
    void lobHeartBeat();
    // One lobby frame of the text on the lobby connection. False when there is none or the text cannot be framed.
    bool lobSend(std::string_view text);

    std::size_t queuedRequests() const { return sendQueue_.size(); }
    CallBackManager* callbacks() const { return callbacks_.get(); }

    static net::Bytes gameRequestHead(std::string_view session);
    static std::string heartbeatText(std::string_view session);

private:
    int request(const std::string& host, unsigned port);
    void forgetConnections();

    std::unique_ptr<NetworkModule> module_;
    MsgControl& hub_;
    SettingsSource settingsSource_;
    SessionSource session_;
    Clock clock_;
    NetworkSettings settings_;
    std::optional<net::AesCipher> lobbyCipher_;
    std::unique_ptr<CallBackManager> callbacks_;
    std::deque<std::string> sendQueue_;
    // None until the first heartbeat, so the first tick after the lobby connects sends one.
    std::optional<std::int64_t> lastHeartbeat_;
    std::atomic<bool> logConnected_{false};
    std::atomic<bool> gameConnected_{false};
    std::atomic<int> lobbyState_{kLobbyClosed};
    GAME_CONNECT_TYPE gameKind_ = 0;
    bool running_ = false;
    eng::TimerGroup timers_; // last, so destroyed first: no timer outlives what it calls
};

} // namespace hall
