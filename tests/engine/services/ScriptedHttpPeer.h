// A loopback HTTP peer for client tests: it reads one request per connection and then does what the test's script
// says: answer, answer with a lying length, hang up, or stall until it is stopped.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace eng::testing {

struct ReceivedRequest {
    std::string head; // request line and headers
    std::string body;
};

class ScriptedHttpPeer {
public:
    // Returns the raw bytes to send back; an empty text hangs up at once; kStall holds the connection open.
    using Script = std::function<std::string(const ReceivedRequest&)>;
    inline static const std::string kStall = "\x01stall";

    explicit ScriptedHttpPeer(Script script) : script_(std::move(script)) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int yes = 1;
        ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        // A peer that could not listen keeps port 0, which no request reaches.
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
            ::listen(listener_, 16) == 0 &&
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    ~ScriptedHttpPeer() {
        stop_ = true;
        thread_.join();
        for (int fd : stalled_) ::close(fd);
        ::close(listener_);
    }

    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    std::vector<ReceivedRequest> received() const {
        std::lock_guard lock(mutex_);
        return received_;
    }

private:
    // Waits for readable data, giving up when the peer is stopped.
    bool readable(int fd) {
        while (!stop_) {
            pollfd entry{fd, POLLIN, 0};
            if (::poll(&entry, 1, 20) > 0) return true;
        }
        return false;
    }

    void serve() {
        while (readable(listener_)) {
            int fd = ::accept(listener_, nullptr, nullptr);
            if (fd < 0) continue;
            ReceivedRequest request;
            if (!readRequest(fd, request)) {
                ::close(fd);
                continue;
            }
            {
                std::lock_guard lock(mutex_);
                received_.push_back(request);
            }
            std::string reply = script_(request);
            if (reply == kStall) {
                stalled_.push_back(fd);
                continue;
            }
            for (std::size_t sent = 0; sent < reply.size();) {
                ssize_t n = ::send(fd, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
                if (n <= 0) break;
                sent += std::size_t(n);
            }
            ::close(fd);
        }
    }

    bool readRequest(int fd, ReceivedRequest& request) {
        std::string data;
        char buffer[4096];
        std::size_t headEnd;
        while ((headEnd = data.find("\r\n\r\n")) == std::string::npos) {
            if (!readable(fd)) return false;
            ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0) return false;
            data.append(buffer, std::size_t(n));
        }
        request.head = data.substr(0, headEnd + 2);
        std::size_t bodyLength = 0;
        auto field = request.head.find("Content-Length: ");
        if (field != std::string::npos) bodyLength = std::stoul(request.head.substr(field + 16));
        request.body = data.substr(headEnd + 4);
        while (request.body.size() < bodyLength) {
            if (!readable(fd)) return false;
            ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0) return false;
            request.body.append(buffer, std::size_t(n));
        }
        return true;
    }

    Script script_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    std::vector<int> stalled_;
    mutable std::mutex mutex_;
    std::vector<ReceivedRequest> received_;
};

} // namespace eng::testing
