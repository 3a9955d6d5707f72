// Connection callbacks.
#include "net/hub/CallBackManager.h"

#include "net/hub/MsgControl.h"
#include "net/wire/BinaryFrame.h"
#include "utils/notify/Notification.h"

namespace hall {

CallBackManager::CallBackManager(ConnectionOwner& owner, MsgControl& hub, net::AesCipher lobbyKey)
    : owner_(owner), hub_(hub), lobbyReader_(std::move(lobbyKey)) {}

void CallBackManager::postNotice(int id) {
    NotificationWrapper::getInstance()->sendNotification(new Notification(id, new TValPkg(0), 0));
}

// Goes through the hub as a typed message without text, whereas the connected notices go through
// the notification wrapper.
void CallBackManager::reportLoginLost() { hub_.dispatchProtocol(new CCProtocol(kProtocolTyped, kNoticeLoginLost, 0u)); }

// The request runs with the lock held, so it must not complete a connect or start another on its
// own thread: the mutex is not recursive. A result of -1 is stored as kNoIndex.
void CallBackManager::startConnect(std::atomic<unsigned>& slot, const std::function<int()>& request) {
    std::lock_guard lock(connectMutex_);
    slot = static_cast<unsigned>(request());
}

void CallBackManager::OnNetSockCreateBack(unsigned index, net::CCNetInterface* conn) {
    enum class Channel { None, Login, Game, Lobby };
    Channel channel = Channel::None;
    {
        // Matched under the lock, acted on outside it: what the hub and the notices do never waits for a connect.
        std::lock_guard lock(connectMutex_);
        if (index == loginIndex_)
            channel = Channel::Login;
        else if (index == gameIndex_)
            channel = Channel::Game;
        else if (index == lobbyIndex_)
            channel = Channel::Lobby;
    }
    // A null connection means the connect failed. Only the login reports this; the stored
    // connections stay as they were.
    if (!conn) {
        if (channel == Channel::Login) reportLoginLost();
        return;
    }
    switch (channel) {
    case Channel::Login:
        login_ = conn;
        // Framed mode matters to OnNetEventRead, which treats each read on this connection as one
        // whole message.
        conn->SetTranModle(net::kTranFramed);
        // The flag goes up before the notice, so whoever receives the notice finds the connection
        // already marked.
        owner_.setLogConnected(true);
        postNotice(kNoticeLoginConnected);
        break;
    case Channel::Game:
        game_ = conn;
        conn->SetTranModle(net::kTranFramed);
        owner_.setGameConnected(true);
        postNotice(kNoticeGameConnected);
        break;
    case Channel::Lobby:
        lobby_ = conn;
        conn->SetTranModle(net::kTranRaw);
        // A new stream: nothing a dead connection left half-read may run into it.
        lobbyReader_.reset();
        owner_.setLobConnect(2);
        break;
    case Channel::None:
        break;
    }
}

// Connections are told apart by pointer, so data from one that is in no slot is dropped. On login
// and game a payload that cannot be split is dropped as well; the lobby is read only in raw mode.
void CallBackManager::OnNetEventRead(net::CCNetInterface* conn, char* data, unsigned len) {
    if (!conn) return;
    if (conn == login_ || conn == game_) {
        if (!data) return;
        auto message = net::splitPayload(net::ByteSpan(reinterpret_cast<const std::uint8_t*>(data), len));
        if (!message) return;
        hub_.dispatchProtocol(new CCProtocol(kProtocolBinary, message->w0, message->w1,
                                             reinterpret_cast<const char*>(message->message.data()),
                                             static_cast<std::uint32_t>(message->message.size())));
    } else if (conn == lobby_ && conn->GetTranModle() == net::kTranRaw) {
        onReceiveData(reinterpret_cast<const unsigned char*>(data), len);
    }
}

// Only a connection still in its slot counts: if a setter has put another pointer there, the close
// of the old one changes no flag and reports nothing.
void CallBackManager::OnNetEventClose(net::CCNetInterface* conn) {
    if (!conn) return;
    if (conn == login_) {
        owner_.setLogConnected(false);
        reportLoginLost();
    } else if (conn == game_) {
        owner_.setGameConnected(false);
    } else if (conn == lobby_) {
        owner_.setLobConnect(0);
    }
}

// A read need not end where a message ends. The reader keeps the unfinished rest for the next
// call, and a text that does not parse is skipped without stopping the stream.
void CallBackManager::onReceiveData(const unsigned char* data, unsigned len) {
    if (!data || len == 0) return;
    lobbyReader_.feed(net::ByteSpan(data, len), [this](std::string_view text) {
        auto message = net::readLobbyMessage(text);
        if (!message) return;
        hub_.dispatchProtocol(new CCProtocol(kProtocolTyped, message->type, message->text.data(),
                                             static_cast<std::uint32_t>(message->text.size())));
    });
}

} // namespace hall
