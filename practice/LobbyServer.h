// The practice lobby server: lobby frames (gzip and AES under the run's lobby key) with a table of handlers by the
// message's "type", which later parts of the hall fill with their answers and pushes.
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>

#include "HandlerTable.h"
#include "LoopbackServer.h"
#include "net/wire/LobbyFrame.h"

namespace practice {

class LobbyServer : public LoopbackServer {
public:
    class LobbySession : public Session {
    public:
        explicit LobbySession(const std::string& key);
        // One JSON text as a lobby frame.
        void send(const std::string& json);
        std::map<std::string, std::string> state;

    private:
        friend class LobbyServer;
        std::mutex cipherMutex_;
        hall::net::AesCipher cipher_;
        hall::net::LobbyReader reader_;
    };

    using Handlers = HandlerTable<std::string, LobbySession, hall::net::LobbyMessage>;
    using Handler = Handlers::Handler;

    // `key`: the 16-character lobby key.
    explicit LobbyServer(const std::string& key);
    ~LobbyServer() override { stop(); }

    void on(const std::string& type, Handler handler);
    void onUnhandled(Handler handler);
    // The handler now registered for the type, so that a later area may wrap it.
    Handler handler(const std::string& type) { return handlers_.handler(type); }
    // A push to every connected hall.
    void pushToAll(const std::string& json);

protected:
    std::unique_ptr<Session> makeSession() override;
    void onBytes(Session& session, const std::uint8_t* data, std::size_t size) override;

private:
    std::string key_;
    Handlers handlers_;
};

} // namespace practice
