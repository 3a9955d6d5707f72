// The application's side of the network module: it knows which connection is the login, the lobby and the game
// connection, turns every received message into an envelope for the hub, reassembles the lobby byte stream, keeps
// the connection owner's flags up to date and announces new login and game connections. Runs on the task thread.
#pragma once

#include <atomic>
#include <functional>
#include <mutex>

#include "net/socket/NetModule.h"
#include "net/wire/LobbyFrame.h"

namespace hall {

class MsgControl;

// What the callbacks tell the connection owner.
class ConnectionOwner {
public:
    virtual ~ConnectionOwner() = default;
    virtual void setLogConnected(bool connected) = 0;
    virtual void setGameConnected(bool connected) = 0;
    // 0 closed, 1 connecting, 2 connected.
    virtual void setLobConnect(int state) = 0;
};

class CallBackManager : public net::CNetMsgBack {
public:
    static constexpr unsigned kNoIndex = static_cast<unsigned>(-1);

    CallBackManager(ConnectionOwner& owner, MsgControl& hub, net::AesCipher lobbyKey);

    void setLoginSocket(net::CCNetInterface* conn) { login_ = conn; }
    net::CCNetInterface* getLoginSocket() const { return login_; }
    void setLobSocket(net::CCNetInterface* conn) { lobby_ = conn; }
    net::CCNetInterface* getLobSocket() const { return lobby_; }
    void setGameSocket(net::CCNetInterface* conn) { game_ = conn; }
    net::CCNetInterface* getGameSocket() const { return game_; }
    // Ask for a connection through `request` and record the index it returns as the login, lobby or game
    // connection. The task thread may complete a connect to a near server before `request` has returned; its
    // completion is matched only once the index is recorded.
    void startLoginConnect(const std::function<int()>& request) { startConnect(loginIndex_, request); }
    void startLobConnect(const std::function<int()>& request) { startConnect(lobbyIndex_, request); }
    void startGameConnect(const std::function<int()>& request) { startConnect(gameIndex_, request); }

    void setLoginIndex(unsigned index) { loginIndex_ = index; }
    unsigned getLoginIndex() const { return loginIndex_; }
    void setLobIndex(unsigned index) { lobbyIndex_ = index; }
    unsigned getLobIndex() const { return lobbyIndex_; }
    void setGameIndex(unsigned index) { gameIndex_ = index; }
    unsigned getGameIndex() const { return gameIndex_; }

    void OnNetSockCreateBack(unsigned index, net::CCNetInterface* conn) override;
    void OnNetEventOpen(net::CCNetInterface*) override {}
    void OnNetEventRead(net::CCNetInterface* conn, char* data, unsigned len) override;
    void OnNetEventClose(net::CCNetInterface* conn) override;

    // The lobby stream reader.
    void onReceiveData(const unsigned char* data, unsigned len);

private:
    void startConnect(std::atomic<unsigned>& slot, const std::function<int()>& request);
    void postNotice(int id);
    // The login's waiting ends: its connection could not be opened or has closed.
    void reportLoginLost();

    ConnectionOwner& owner_;
    MsgControl& hub_;
    // Written by the main thread (the owner sets indices and may close), read here.
    std::atomic<net::CCNetInterface*> login_{nullptr};
    std::atomic<net::CCNetInterface*> lobby_{nullptr};
    std::atomic<net::CCNetInterface*> game_{nullptr};
    std::atomic<unsigned> loginIndex_{kNoIndex};
    std::atomic<unsigned> lobbyIndex_{kNoIndex};
    std::atomic<unsigned> gameIndex_{kNoIndex};
    // Held while a connect is asked for and its index recorded, and while a completion is matched to an index.
    std::mutex connectMutex_;
    net::LobbyReader lobbyReader_;
};

} // namespace hall
