// The base of the practice servers: a TCP listener on 127.0.0.1 with a port of its own (0 asks the system for a free
// one), a thread that accepts and reads with poll(2), and one Session per connection to which a subclass hands the
// bytes. Sessions are written to from any thread; the server thread does all socket I/O.
#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace practice {

using Bytes = std::vector<std::uint8_t>;

class LoopbackServer {
public:
    class Session {
    public:
        virtual ~Session() = default;
        int id() const { return id_; }
        // Queues bytes for the peer.
        void write(Bytes bytes);
        // Closes after what is queued has gone out.
        void close();

    private:
        friend class LoopbackServer;
        int id_ = 0;
        int fd_ = -1;
        std::mutex mutex_;
        Bytes pending_;
        bool closing_ = false;
        LoopbackServer* server_ = nullptr;
    };

    LoopbackServer();
    virtual ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // Binds and starts the thread; false when the port cannot be bound.
    bool start(std::uint16_t port = 0);
    void stop();
    std::uint16_t port() const { return port_; }
    std::size_t sessionCount();
    // Runs fn on every open session (e.g. a push to all).
    void forEachSession(const std::function<void(Session&)>& fn);
    // Ends the server thread's wait at once, so that it goes round its loop (and its idle work) now.
    void wake();

protected:
    virtual std::unique_ptr<Session> makeSession() = 0;
    // Bytes from the peer, in the order they came; called on the server thread.
    virtual void onBytes(Session& session, const std::uint8_t* data, std::size_t size) = 0;
    virtual void onOpen(Session&) {}
    virtual void onClose(Session&) {}
    // Called on the server thread after each round of the poll loop, at least every `waitMs` milliseconds.
    virtual void onIdle() {}
    void setWaitMs(int waitMs) { waitMs_.store(waitMs); }

private:
    void run();
    void acceptOne();
    void flush(Session& session);

    int listener_ = -1;
    int wakeFd_ = -1;
    std::uint16_t port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<int> waitMs_{100};
    std::thread thread_;
    std::mutex sessionsMutex_;
    std::map<int, std::unique_ptr<Session>> sessions_; // by descriptor
    int nextId_ = 1;
};

} // namespace practice
