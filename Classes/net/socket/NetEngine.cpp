// The engine loop. It waits with poll(2), so descriptors of any value work, and an eventfd wakes it when output is
// queued, so a send goes out at once while an idle engine sleeps.
#include "net/socket/NetEngine.h"

#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <unordered_set>
#include <vector>

namespace hall::net {
namespace {

constexpr int kPassSleepMs = 10;
constexpr int kWaitMs = 50;

} // namespace

CCNetEngine::CCNetEngine(std::function<void(CCMesBlock*)> forward)
    : forward_(std::move(forward)), wakeFd_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
    attachSingleton(this);
}

CCNetEngine::~CCNetEngine() {
    AppleExit();
    for (CCMesBlock* block : holding_) delete block;
    holding_.clear();
    if (wakeFd_ >= 0) ::close(wakeFd_);
}

void CCNetEngine::AppleExit() {
    CCThread::AppleExit();
    std::map<int, CCNetHandle*> handles = CopySocket();
    for (auto& entry : handles) entry.second->CloseSocket(true);
    {
        CCAutoMutex guard(&mutex_);
        live_.clear();
    }
    input_.Clear();
    output_.Clear();
}

void CCNetEngine::Run() {
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
    OnOpen();
    setRunning(true);
    while (!exitRequested()) {
        usleep(kPassSleepMs * 1000);
        pass(kWaitMs);
    }
}

void CCNetEngine::pass(int waitMilliseconds) {
    if (IsSockHandleMapEmpty()) return;
    serve(waitMilliseconds);
    ArrageThread();
    ArrageOutput();
}

void CCNetEngine::serve(int waitMilliseconds) {
    std::map<int, CCNetHandle*> handles = CopySocket();
    std::vector<pollfd> polls;
    polls.reserve(handles.size() + 1);
    polls.push_back({.fd = wakeFd_, .events = POLLIN, .revents = 0});
    for (auto& [fd, handle] : handles) {
        short events = POLLIN;
        if (handle->wantsWrite()) events |= POLLOUT;
        polls.push_back({.fd = fd, .events = events, .revents = 0});
    }
    // Output already waiting is written without waiting.
    if (output_.GetSize() > 0 || !holding_.empty()) waitMilliseconds = 0;
    int ready = ::poll(polls.data(), polls.size(), waitMilliseconds);
    if (ready <= 0) return; // a signal or a transient failure: try again next pass
    if (polls[0].revents) drainWake();
    std::size_t i = 1;
    for (auto& [fd, handle] : handles) {
        short events = polls[i++].revents;
        if (!events) continue;
        // Readable (or hung up: a read drains what is left and meets the end), then writable, then error; a
        // connection closed by one check is not examined further, so it reports closed once.
        if (events & (POLLIN | POLLHUP)) {
            if (!handle->OnEventRead()) {
                handle->OnEventClose();
                continue;
            }
        }
        if (events & POLLOUT) {
            if (!handle->OnEventSend()) {
                handle->OnEventClose();
                continue;
            }
        }
        if (events & (POLLERR | POLLNVAL)) handle->OnEventClose();
    }
}

// Hands the received blocks on to the task thread. A connection closed in this pass still delivers the data it read
// before the close; blocks of connections closed earlier are dropped.
void CCNetEngine::ArrageThread() {
    std::vector<CCMesBlock*> blocks;
    while (CCMesBlock* block = input_.GetHead()) blocks.push_back(block);
    std::unordered_set<CCNetHandle*> closing;
    for (CCMesBlock* block : blocks)
        if (block->isNetworkEvent() && block->event() == kNetEventClose) closing.insert(block->connection());
    for (CCMesBlock* block : blocks) {
        bool pass = block->isNetworkEvent() && (block->event() == kNetEventClose ||
                                                closing.count(block->connection()) || isLive(block->connection()));
        if (pass && forward_)
            forward_(block);
        else
            delete block;
    }
}

// Moves queued output into the connections' buffers, strictly in order per connection: once one block of a
// connection does not fit, its later blocks (a close request among them) wait behind it for the next pass.
void CCNetEngine::ArrageOutput() {
    std::deque<CCMesBlock*> blocks;
    blocks.swap(holding_);
    while (CCMesBlock* block = output_.GetHead()) blocks.push_back(block);
    std::unordered_set<CCNetHandle*> waiting;
    for (CCMesBlock* block : blocks) {
        CCNetHandle* handle = block->connection();
        // A block the connection's buffer took is copied there; one for no live connection has nowhere to go.
        if (block->isNetworkEvent() && isLive(handle) && (waiting.count(handle) || !handle->PutOutputStream(block))) {
            waiting.insert(handle);
            holding_.push_back(block);
        } else {
            delete block;
        }
    }
}

void CCNetEngine::InsertHandle(int fd, CCNetHandle* handle) {
    {
        CCAutoMutex guard(&mutex_);
        handles_[fd] = handle;
        live_.insert(handle);
    }
    wake();
}

void CCNetEngine::RemoveHandle(int fd) {
    CCAutoMutex guard(&mutex_);
    auto found = handles_.find(fd);
    if (found == handles_.end()) return;
    live_.erase(found->second);
    handles_.erase(found);
}

bool CCNetEngine::IsSockHandleMapEmpty() {
    CCAutoMutex guard(&mutex_);
    return handles_.empty();
}

bool CCNetEngine::isLive(CCNetHandle* handle) {
    CCAutoMutex guard(&mutex_);
    return live_.count(handle) != 0;
}

std::map<int, CCNetHandle*> CCNetEngine::CopySocket() {
    CCAutoMutex guard(&mutex_);
    return handles_;
}

void CCNetEngine::Clear() {
    CCAutoMutex guard(&mutex_);
    handles_.clear();
    live_.clear();
}

void CCNetEngine::WriteInputMesBlock(CCMesBlock* block) { input_.PushBack(block); }

void CCNetEngine::WriteOutputMesBlock(CCMesBlock* block) {
    output_.PushBack(block);
    wake();
}

void CCNetEngine::wake() {
    std::uint64_t one = 1;
    if (wakeFd_ < 0) return;
    [[maybe_unused]] ssize_t written = ::write(wakeFd_, &one, sizeof one); // a full counter already wakes
}

void CCNetEngine::drainWake() {
    std::uint64_t count = 0;
    [[maybe_unused]] ssize_t got = ::read(wakeFd_, &count, sizeof count);
}

} // namespace hall::net
