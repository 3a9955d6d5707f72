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

void CallBackManager::reportLoginLost() { hub_.dispatchProtocol(new CCProtocol(kProtocolTyped, kNoticeLoginLost, 0u)); }

void CallBackManager::OnNetSockCreateBack(unsigned index, net::CCNetInterface* conn) {
    if (!conn) {
        if (index == loginIndex_) reportLoginLost();
        return;
    }
    if (index == loginIndex_) {
        login_ = conn;
        conn->SetTranModle(net::kTranFramed);
        owner_.setLogConnected(true);
        postNotice(kNoticeLoginConnected);
    } else if (index == gameIndex_) {
        game_ = conn;
        conn->SetTranModle(net::kTranFramed);
        owner_.setGameConnected(true);
        postNotice(kNoticeGameConnected);
    } else if (index == lobbyIndex_) {
        lobby_ = conn;
        conn->SetTranModle(net::kTranRaw);
        // A new stream: nothing a dead connection left half-read may run into it.
        lobbyReader_.reset();
        owner_.setLobConnect(2);
    }
}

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
