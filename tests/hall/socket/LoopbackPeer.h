// A scripted TCP peer on 127.0.0.1 for the socket tests: it accepts connections on a port of its own and lets a test
// send (at once or a byte at a time), read what arrived, and hang up.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

namespace hall::net::test {

class LoopbackPeer {
public:
    LoopbackPeer() {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, 256);
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~LoopbackPeer() {
        for (int fd : accepted_) ::close(fd);
        ::close(listener_);
    }
    LoopbackPeer(const LoopbackPeer&) = delete;
    LoopbackPeer& operator=(const LoopbackPeer&) = delete;

    unsigned port() const { return port_; }

    // Waits for the next connection; -1 when none came within the time.
    int accept(int waitMs = 3000) {
        pollfd poll{.fd = listener_, .events = POLLIN, .revents = 0};
        if (::poll(&poll, 1, waitMs) != 1) return -1;
        int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd >= 0) accepted_.push_back(fd);
        return fd;
    }

    static void send(int fd, const std::vector<std::uint8_t>& bytes) {
        std::size_t sent = 0;
        while (sent < bytes.size()) {
            ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return;
            sent += static_cast<std::size_t>(n);
        }
    }

    static void trickle(int fd, const std::vector<std::uint8_t>& bytes) {
        for (std::uint8_t byte : bytes) {
            ::send(fd, &byte, 1, MSG_NOSIGNAL);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }

    // Reads until `count` bytes arrived, the peer closed, or the time ran out.
    static std::vector<std::uint8_t> read(int fd, std::size_t count, int waitMs = 5000) {
        std::vector<std::uint8_t> got;
        auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
        while (got.size() < count && std::chrono::steady_clock::now() < deadline) {
            pollfd poll{.fd = fd, .events = POLLIN, .revents = 0};
            if (::poll(&poll, 1, 50) != 1) continue;
            std::uint8_t buffer[65536];
            ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            got.insert(got.end(), buffer, buffer + n);
        }
        return got;
    }

    // True when the peer's side has closed (end of stream) within the time.
    static bool seesEnd(int fd, int waitMs = 5000) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
        while (std::chrono::steady_clock::now() < deadline) {
            pollfd poll{.fd = fd, .events = POLLIN, .revents = 0};
            if (::poll(&poll, 1, 50) != 1) continue;
            std::uint8_t buffer[4096];
            ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n == 0) return true;
            if (n < 0) return false;
        }
        return false;
    }

    void hangUp(int fd) {
        ::close(fd);
        std::erase(accepted_, fd);
    }

private:
    int listener_ = -1;
    unsigned port_ = 0;
    std::vector<int> accepted_;
};

} // namespace hall::net::test
