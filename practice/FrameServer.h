// The practice login and game server: binary frames (DES and CRC under the run's game key) with a table of handlers
// by message number, which later parts of the hall fill with their answers.
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>

#include "HandlerTable.h"
#include "LoopbackServer.h"
#include "net/wire/BinaryFrame.h"

namespace practice {

class FrameServer : public LoopbackServer {
public:
    class FrameSession : public Session {
    public:
        explicit FrameSession(const std::string& key) : codec_(key), reader_(codec_) {}
        // One message frame, enciphered and checksummed as the hall sends its own.
        void send(std::uint32_t w0, std::uint32_t w1, const Bytes& message);
        // Replaces the session's key: a key frame under the current key, then the new key both ways.
        void sendKey(const std::string& key);
        // What a handler may keep about its player between messages.
        std::map<std::string, std::string> state;

    private:
        friend class FrameServer;
        std::mutex codecMutex_;
        hall::net::FrameCodec codec_;
        hall::net::FrameReader reader_;
    };

    using Handlers = HandlerTable<std::uint32_t, FrameSession, hall::net::GameMessage>;
    using Handler = Handlers::Handler;

    explicit FrameServer(std::string key) : key_(std::move(key)) {}
    ~FrameServer() override { stop(); }

    // Handlers run on the server thread, one message at a time.
    void on(std::uint32_t messageNumber, Handler handler);
    // Called for messages no handler takes (the default logs nothing and answers nothing).
    void onUnhandled(Handler handler);
    // Called on the server thread for each new connection, before its first bytes.
    using ConnectHandler = std::function<void(FrameSession& session)>;
    void onConnect(ConnectHandler handler);
    // Called on the server thread when a connection is gone (also for those still open when the server stops).
    void onDisconnect(ConnectHandler handler);
    // The disconnect handler now set, so that a later area may wrap it.
    ConnectHandler disconnectHandler() {
        std::lock_guard lock(connectMutex_);
        return disconnectHandler_;
    }
    // The handler now registered for the message number, so that a later area may wrap it.
    Handler handler(std::uint32_t messageNumber) { return handlers_.handler(messageNumber); }
    // Called on the server thread every `everyMs` milliseconds or sooner, between messages: the clock of whatever
    // the server plays on its own (set before start).
    void onTick(std::function<void()> tick, int everyMs);
    // The tick now set, so that a later area may wrap it.
    std::function<void()> tickHandler() {
        std::lock_guard lock(connectMutex_);
        return tick_;
    }

protected:
    std::unique_ptr<Session> makeSession() override { return std::make_unique<FrameSession>(key_); }
    void onBytes(Session& session, const std::uint8_t* data, std::size_t size) override;
    void onOpen(Session& session) override;
    void onClose(Session& session) override;
    void onIdle() override;

private:
    std::string key_;
    Handlers handlers_;
    std::mutex connectMutex_;
    ConnectHandler connectHandler_;
    ConnectHandler disconnectHandler_;
    std::function<void()> tick_;
};

} // namespace practice
