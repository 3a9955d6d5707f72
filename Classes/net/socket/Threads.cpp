// Thread base of the socket engine and the task thread.
#include "net/socket/Threads.h"

#include <system_error>

namespace hall::net {

CCThread::~CCThread() {
    // A derived thread stops itself in its own destructor; this only makes sure nothing is left joinable.
    if (thread_.joinable()) {
        exit_.store(true, std::memory_order_release);
        thread_.join();
    }
}

int CCThread::Create() {
    if (thread_.joinable()) return 1;
    exit_.store(false, std::memory_order_release);
    running_.store(false, std::memory_order_release);
    try {
        thread_ = std::thread([this] { Run(); });
    } catch (const std::system_error&) {
        return 1;
    }
    return 0;
}

void CCThread::AppleExit() {
    exit_.store(true, std::memory_order_release);
    if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) thread_.join();
    running_.store(false, std::memory_order_release);
}

} // namespace hall::net
