// Finding the connected TCP sockets among the process's descriptors and shutting them down.
#include "shake/ConnectionCutter.h"

#include <filesystem>
#include <string>

#include <netinet/in.h>
#include <sys/socket.h>

namespace desktop::shake {

namespace {

// A stream socket of the internet families that has a peer and is not listening.
bool isTcpConnection(int fd) {
    int type = 0, listening = 0;
    socklen_t size = sizeof type;
    if (getsockopt(fd, SOL_SOCKET, SO_TYPE, &type, &size) != 0 || type != SOCK_STREAM) return false;
    size = sizeof listening;
    if (getsockopt(fd, SOL_SOCKET, SO_ACCEPTCONN, &listening, &size) != 0 || listening) return false;
    sockaddr_storage peer{};
    socklen_t peerSize = sizeof peer;
    if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peerSize) != 0) return false;
    return peer.ss_family == AF_INET || peer.ss_family == AF_INET6;
}

} // namespace

int cutConnections() {
    int cut = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
        int fd = -1;
        try {
            fd = std::stoi(entry.path().filename().string());
        } catch (const std::exception&) {
            continue;
        }
        if (isTcpConnection(fd) && shutdown(fd, SHUT_RDWR) == 0) ++cut;
    }
    return cut;
}

} // namespace desktop::shake
