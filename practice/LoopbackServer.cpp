// Loopback listener and its poll loop.
#include "LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace practice {
// Runs a TCP listener and its sessions on one thread around poll(). Other threads never touch a
// socket for sending: write() and close() change a session under its mutex_ and wake the loop
// through an eventfd, and the loop then sends or closes. sessionsMutex_ guards the session map,
// and where both locks are needed it is taken before a session's mutex_. Sessions are erased only
// by the loop, or by stop() once the loop has been joined.
void LoopbackServer::Session::write(Bytes bytes) {
    {
        std::lock_guard lock(mutex_);
        pending_.insert(pending_.end(), bytes.begin(), bytes.end());
    }
    if (server_) server_->wake();
}

void LoopbackServer::Session::close() {
    {
        std::lock_guard lock(mutex_);
        // This only marks the session; the loop closes it once pending_ is empty, so a last answer
        // queued before close() still goes out.
        closing_ = true;
    }
    if (server_) server_->wake();
}

LoopbackServer::LoopbackServer() : wakeFd_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

LoopbackServer::~LoopbackServer() {
    // FrameServer and LobbyServer already call stop() in their own destructors, while their
    // overrides and members still exist; this call then returns at once. The eventfd is closed
    // afterwards because the loop polls it.
    stop();
    if (wakeFd_ >= 0) ::close(wakeFd_);
}

bool LoopbackServer::start(std::uint16_t port) {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (listener_ < 0) return false;
    int reuse = 1;
    setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK); // loopback only: nothing outside the machine reaches it
    address.sin_port = htons(port);
    socklen_t length = sizeof address;
    // With port 0 the system picks a free port, and getsockname() writes the real one into address
    // for port_.
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listener_, 64) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(listener_);
        listener_ = -1;
        return false;
    }
    port_ = ntohs(address.sin_port);
    stopping_ = false;
    thread_ = std::thread([this] { run(); });
    return true;
}

void LoopbackServer::stop() {
    // Without a running thread there is nothing to undo, so a second stop() is harmless. It must
    // not be called from a handler, since the server thread cannot join itself.
    if (!thread_.joinable()) return;
    // The flag is set before the wake-up; in the other order the loop could wake, see no stop and
    // go back to waiting.
    stopping_ = true;
    wake();
    thread_.join();
    std::lock_guard lock(sessionsMutex_);
    for (auto& [fd, session] : sessions_) {
        onClose(*session); // so that nothing keeps a session that is gone
        ::close(fd);
    }
    sessions_.clear();
    ::close(listener_);
    listener_ = -1;
}

std::size_t LoopbackServer::sessionCount() {
    std::lock_guard lock(sessionsMutex_);
    return sessions_.size();
}

void LoopbackServer::forEachSession(const std::function<void(Session&)>& fn) {
    std::lock_guard lock(sessionsMutex_);
    for (auto& [fd, session] : sessions_) fn(*session);
}

void LoopbackServer::wake() {
    std::uint64_t one = 1;
    // An eventfd takes exactly 8 bytes. If the write fails because the counter is full, the
    // descriptor is already readable and the loop wakes anyway.
    [[maybe_unused]] ssize_t written = ::write(wakeFd_, &one, sizeof one);
}

void LoopbackServer::acceptOne() {
    int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (fd < 0) return;
    int noDelay = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof noDelay);
    std::unique_ptr<Session> session = makeSession();
    session->fd_ = fd;
    // Both fields are set before the session enters the map, because another thread may then reach
    // it through forEachSession() and write to it.
    session->server_ = this;
    Session* opened = session.get();
    {
        std::lock_guard lock(sessionsMutex_);
        session->id_ = nextId_++;
        sessions_[fd] = std::move(session);
    }
    // Called outside the lock, so a connect handler may itself go through the session list.
    onOpen(*opened);
}

void LoopbackServer::flush(Session& session) {
    std::lock_guard lock(session.mutex_);
    while (!session.pending_.empty()) {
        // MSG_NOSIGNAL turns a write to a closed peer into an error instead of a signal that would
        // end the process.
        ssize_t sent = ::send(session.fd_, session.pending_.data(), session.pending_.size(), MSG_NOSIGNAL);
        if (sent <= 0) break;
        // A send may take only part: of 10 pending bytes with 4 sent, the last 6 stay for the next
        // round.
        session.pending_.erase(session.pending_.begin(), session.pending_.begin() + sent);
    }
}

void LoopbackServer::run() {
    while (!stopping_) {
        std::vector<pollfd> polls{{.fd = wakeFd_, .events = POLLIN, .revents = 0},
                                  {.fd = listener_, .events = POLLIN, .revents = 0}};
        std::vector<Session*> order;
        {
            std::lock_guard lock(sessionsMutex_);
            for (auto& [fd, session] : sessions_) {
                short events = POLLIN;
                {
                    std::lock_guard pending(session->mutex_);
                    // POLLOUT is asked for only with bytes waiting; an idle socket is nearly
                    // always writable and would keep poll() from ever sleeping.
                    if (!session->pending_.empty()) events |= POLLOUT;
                }
                polls.push_back({.fd = fd, .events = events, .revents = 0});
                // order[i] belongs to polls[i + 2], after the eventfd and the listener. The raw
                // pointers hold for the whole pass, as sessions are erased only at its end.
                order.push_back(session.get());
            }
        }
        if (::poll(polls.data(), polls.size(), waitMs_.load()) < 0 && errno != EINTR) break;
        if (polls[0].revents) {
            std::uint64_t count = 0;
            // One read resets the counter, so many wake() calls cost a single pass.
            [[maybe_unused]] ssize_t got = ::read(wakeFd_, &count, sizeof count);
        }
        // A session accepted here is not in order yet and is first polled on the next pass.
        if (polls[1].revents & POLLIN) acceptOne();
        std::vector<int> finished;
        for (std::size_t i = 0; i < order.size(); ++i) {
            Session& session = *order[i];
            short events = polls[i + 2].revents;
            if (events & (POLLIN | POLLHUP | POLLERR)) {
                std::uint8_t buffer[16384];
                ssize_t got = ::recv(session.fd_, buffer, sizeof buffer, 0);
                if (got > 0) {
                    // The bytes are whatever has arrived, not whole messages; more than 16384
                    // waiting bytes make the next poll() return at once.
                    onBytes(session, buffer, static_cast<std::size_t>(got));
                } else if (got == 0 || (errno != EAGAIN && errno != EINTR)) {
                    finished.push_back(session.fd_);
                    continue;
                }
            }
            // Flushing without checking for POLLOUT sends answers queued by onBytes() in the same
            // pass; the socket does not block.
            flush(session);
            std::lock_guard lock(session.mutex_);
            if (session.closing_ && session.pending_.empty()) finished.push_back(session.fd_);
        }
        for (int fd : finished) {
            std::unique_ptr<Session> gone;
            {
                std::lock_guard lock(sessionsMutex_);
                auto found = sessions_.find(fd);
                if (found == sessions_.end()) continue;
                // Taking the session out of the map first hides it from other threads, while gone
                // keeps it alive through onClose(). The descriptor is closed last, since its
                // number, the map's key, may be reused from then on.
                gone = std::move(found->second);
                sessions_.erase(found);
            }
            onClose(*gone);
            ::close(fd);
        }
        onIdle();
    }
}

} // namespace practice
