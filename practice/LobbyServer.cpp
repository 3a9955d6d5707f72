// Practice lobby server.
#include "LobbyServer.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace practice {

using namespace hall::net;

namespace {

// Reads lobby frames into messages, dispatches them by type and sends JSON texts back as frames.
// Each session builds two ciphers from the server's key, one for sending and one inside its
// reader. cipherMutex_ covers encoding and reading, and is released before handlers run, because a
// handler that answers through send() takes it again.
AesCipher cipherFor(const std::string& key) {
    std::optional<AesCipher> cipher = AesCipher::fromText(key);
    if (!cipher) throw std::invalid_argument("the lobby key must have 16 characters");
    return std::move(*cipher);
}

// The lobby server also reads the loose form with single quotes that the hall's heartbeat keeps; only when the strict
// reading fails are the quotes swapped.
std::optional<LobbyMessage> readLooseLobbyMessage(std::string_view text) {
    // Trying the strict form first keeps apostrophes inside valid texts; {'type':'x'} fails it and
    // is read again as {"type":"x"}.
    if (std::optional<LobbyMessage> message = readLobbyMessage(text)) return message;
    std::string swapped(text);
    std::replace(swapped.begin(), swapped.end(), '\'', '"');
    return readLobbyMessage(swapped);
}

} // namespace

LobbyServer::LobbySession::LobbySession(const std::string& key) : cipher_(cipherFor(key)), reader_(cipherFor(key)) {}

void LobbyServer::LobbySession::send(const std::string& json) {
    std::optional<Bytes> frame;
    {
        std::lock_guard lock(cipherMutex_);
        frame = encodeLobbyFrame(json, cipher_);
    }
    // A text that could not be encoded sends nothing, and the caller is not told.
    if (frame) write(std::move(*frame));
}

// The cipher built here is thrown away; it makes a bad key throw in the constructor's caller.
// Otherwise the first throw would come from makeSession() on the server thread, where nothing
// catches it and the process would end.
LobbyServer::LobbyServer(const std::string& key) : key_(key) { cipherFor(key); }

std::unique_ptr<LoopbackServer::Session> LobbyServer::makeSession() { return std::make_unique<LobbySession>(key_); }

void LobbyServer::on(const std::string& type, Handler handler) { handlers_.on(type, std::move(handler)); }

void LobbyServer::onUnhandled(Handler handler) { handlers_.onUnhandled(std::move(handler)); }

void LobbyServer::pushToAll(const std::string& json) {
    // The session list stays locked during the whole push, so no session can vanish midway; send()
    // only queues bytes, so a slow receiver does not hold it up.
    forEachSession([&](Session& session) { static_cast<LobbySession&>(session).send(json); });
}

void LobbyServer::onBytes(Session& base, const std::uint8_t* data, std::size_t size) {
    auto& session = static_cast<LobbySession&>(base);
    std::vector<LobbyMessage> messages;
    {
        std::lock_guard lock(session.cipherMutex_);
        session.reader_.feed(ByteSpan(data, size), [&](std::string_view text) {
            // A text that neither reading accepts is dropped without an answer.
            if (auto message = readLooseLobbyMessage(text)) messages.push_back(std::move(*message));
        });
    }
    for (const LobbyMessage& message : messages) {
        handlers_.dispatch(message.type, session, message);
    }
}

} // namespace practice
