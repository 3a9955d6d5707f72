// Practice frame server.
#include "FrameServer.h"

namespace practice {

using namespace hall::net;

// Turns received bytes into messages for the handlers, and outgoing messages into enciphered
// frames. codecMutex_ guards a session's codec and reader, since send() may be called from other
// threads than the server's; connectMutex_ guards the connect, disconnect and tick callbacks. Both
// are released before a callback runs, so a handler may send or replace callbacks without locking
// itself out.
void FrameServer::FrameSession::send(std::uint32_t w0, std::uint32_t w1, const Bytes& message) {
    Bytes frame;
    {
        std::lock_guard lock(codecMutex_);
        frame = codec_.encode(w0, w1, message);
    }
    write(std::move(frame));
}

void FrameServer::FrameSession::sendKey(const std::string& key) {
    // The zero-filled body holds the key and at least one zero byte, rounded up to whole 8-byte
    // blocks: 7 characters take 8 bytes, 8 take 16.
    Bytes frame(kFrameHeaderSize + (key.size() + 1 + 7) / 8 * 8, 0);
    std::copy(key.begin(), key.end(), frame.begin() + kFrameHeaderSize);
    {
        std::lock_guard lock(codecMutex_);
        codec_.seal(frame, true, true);
        frame[16] |= kFrameKeyFrame;
        // The swap follows seal(), because the receiver can only read the key frame with the key
        // it already has. One lock covers both steps, so no send() encodes between them.
        codec_.setKey(key);
    }
    write(std::move(frame));
}

void FrameServer::on(std::uint32_t messageNumber, Handler handler) { handlers_.on(messageNumber, std::move(handler)); }

void FrameServer::onUnhandled(Handler handler) { handlers_.onUnhandled(std::move(handler)); }

void FrameServer::onConnect(ConnectHandler handler) {
    std::lock_guard lock(connectMutex_);
    connectHandler_ = std::move(handler);
}

void FrameServer::onDisconnect(ConnectHandler handler) {
    std::lock_guard lock(connectMutex_);
    disconnectHandler_ = std::move(handler);
}

void FrameServer::onTick(std::function<void()> tick, int everyMs) {
    {
        std::lock_guard lock(connectMutex_);
        tick_ = std::move(tick);
    }
    // This is only the longest wait: traffic or wake() ends it sooner and onIdle() still runs, so
    // a tick must measure time itself.
    setWaitMs(everyMs);
}

void FrameServer::onClose(Session& session) {
    ConnectHandler handler;
    {
        std::lock_guard lock(connectMutex_);
        handler = disconnectHandler_;
    }
    // During stop() this runs on the stopping thread with sessionsMutex_ held, so the handler must
    // not call sessionCount() or forEachSession().
    if (handler) handler(static_cast<FrameSession&>(session));
}

void FrameServer::onIdle() {
    std::function<void()> tick;
    {
        std::lock_guard lock(connectMutex_);
        tick = tick_;
    }
    if (tick) tick();
}

void FrameServer::onOpen(Session& session) {
    ConnectHandler handler;
    {
        std::lock_guard lock(connectMutex_);
        handler = connectHandler_;
    }
    if (handler) handler(static_cast<FrameSession&>(session));
}

void FrameServer::onBytes(Session& base, const std::uint8_t* data, std::size_t size) {
    auto& session = static_cast<FrameSession&>(base);
    std::vector<GameMessage> messages;
    bool keep = false;
    {
        std::lock_guard lock(session.codecMutex_);
        keep = session.reader_.feed(ByteSpan(data, size), [&](ByteSpan payload) {
            if (auto message = splitPayload(payload)) messages.push_back(std::move(*message));
        });
    }
    // Messages completed before a wrong checksum are still dispatched; the session is closed after
    // them.
    for (const GameMessage& message : messages) {
        handlers_.dispatch(message.w1, session, message);
    }
    if (!keep) session.close(); // a wrong checksum, as the hall's own reader treats it
}

} // namespace practice
