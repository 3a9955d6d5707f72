// Network module, connect requests, task thread and connection pool.
#include "net/socket/NetModule.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <unistd.h>

#include <cstring>

namespace hall::net {
namespace {

constexpr int kTaskSleepMs = 10;
constexpr unsigned kLowestPort = 1025;

} // namespace

void CClientNetConnectInfo::PushBack(NetConnectInfo& info, unsigned& index) {
    CCAutoMutex guard(&mutex_);
    info.index = ++counter_;
    index = info.index;
    requests_.push_back(info);
}

void CClientNetConnectInfo::GetHead(NetConnectInfo& info) {
    CCAutoMutex guard(&mutex_);
    if (requests_.empty()) {
        info.index = 0;
        info.port = 0;
        return;
    }
    info = requests_.front();
    requests_.pop_front();
}

std::size_t CClientNetConnectInfo::GetSize() {
    CCAutoMutex guard(&mutex_);
    return requests_.size();
}

CCNetHandle* CClientSockMgr::GetHandle() {
    CCAutoMutex guard(&mutex_);
    if (handles_.size() < kMaxHandles) {
        handles_.push_back(std::make_unique<CCNetHandle>(initialKey_));
        return handles_.back().get();
    }
    CCNetEngine* engine = CCNetEngine::getSingletonPtr();
    for (std::size_t tried = 0; tried < handles_.size(); ++tried) {
        CCNetHandle* handle = handles_[nextReuse_].get();
        nextReuse_ = (nextReuse_ + 1) % handles_.size();
        bool registered = engine && engine->isLive(handle);
        if (handle->GetState() == 0 && handle->descriptor() < 0 && !registered) {
            handle->SetTranModle(kTranFramed);
            return handle;
        }
    }
    return nullptr;
}

void CClientSockMgr::Clear() {
    CCAutoMutex guard(&mutex_);
    handles_.clear();
    nextReuse_ = 0;
}

std::size_t CClientSockMgr::size() {
    CCAutoMutex guard(&mutex_);
    return handles_.size();
}

CCTaskThread::~CCTaskThread() {
    AppleExit();
    events_.Clear();
}

void CCTaskThread::setCallback(CNetMsgBack* callback) {
    CCAutoMutex guard(&callbackMutex_);
    if (callback) callback_ = callback;
}

CNetMsgBack* CCTaskThread::callback() {
    CCAutoMutex guard(&callbackMutex_);
    return callback_;
}

int CCTaskThread::CreateNetSocket(unsigned char kind, const char* host, unsigned port) {
    if (!host || port < kLowestPort) return -1;
    NetConnectInfo info;
    info.kind = kind;
    info.port = port;
    std::strncpy(info.host, host, sizeof info.host - 1);
    unsigned index = 0;
    requests_.PushBack(info, index);
    return static_cast<int>(index);
}

void CCTaskThread::Run() {
    setRunning(true);
    while (!exitRequested()) {
        usleep(kTaskSleepMs * 1000);
        pass();
    }
}

void CCTaskThread::pass() {
    deliverEvents();
    CreateSocketAction();
}

void CCTaskThread::deliverEvents() {
    while (CCMesBlock* block = events_.GetHead()) {
        CNetMsgBack* target = callback();
        if (target && block->isNetworkEvent()) {
            NetInfo info;
            block->GetData(info);
            switch (block->event()) {
            case kNetEventOpen:
                target->OnNetEventOpen(info.conn);
                break;
            case kNetEventData:
                target->OnNetEventRead(info.conn, const_cast<char*>(info.data), info.len);
                break;
            case kNetEventClose:
                target->OnNetEventClose(info.conn);
                break;
            default:
                break;
            }
        }
        delete block;
    }
}

void CCTaskThread::CreateSocketAction() {
    CNetMsgBack* target = callback();
    if (!target) return;
    for (std::size_t pending = requests_.GetSize(); pending > 0; --pending) {
        NetConnectInfo request;
        requests_.GetHead(request);
        if (request.index == 0) return;
        CCNetHandle* handle = pool_.GetHandle();

        addrinfo hints{};
        hints.ai_family = AF_UNSPEC;
        hints.ai_socktype = SOCK_STREAM;
        addrinfo* found = nullptr;
        std::vector<std::string> v4, v6;
        if (getaddrinfo(request.host, nullptr, &hints, &found) == 0) {
            for (addrinfo* at = found; at; at = at->ai_next) {
                char text[INET6_ADDRSTRLEN] = {};
                if (at->ai_family == AF_INET) {
                    inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in*>(at->ai_addr)->sin_addr, text, sizeof text);
                    v4.emplace_back(text);
                } else if (at->ai_family == AF_INET6) {
                    inet_ntop(AF_INET6, &reinterpret_cast<sockaddr_in6*>(at->ai_addr)->sin6_addr, text, sizeof text);
                    v6.emplace_back(text);
                }
            }
            freeaddrinfo(found);
        }
        // A host that does not resolve is reported like a failed connect, so its caller is never left waiting.
        // An IPv6 address first; IPv4 when there is none or its connect fails.
        const bool connected =
            handle && ((!v6.empty() && handle->Connect(kNetIPv6, v6[random_() % v6.size()].c_str(), request.port)) ||
                       (!v4.empty() && handle->Connect(kNetIPv4, v4[random_() % v4.size()].c_str(), request.port)));
        target->OnNetSockCreateBack(request.index, connected ? handle : nullptr);
    }
}

CNetModule& CNetModule::getSingleton() {
    static CNetModule module;
    return module;
}

CNetModule::~CNetModule() { StopNet(); }

int CNetModule::InitNet() {
    if (initialised_) return 1;
    pool_ = std::make_unique<CClientSockMgr>(initialKey_);
    task_ = std::make_unique<CCTaskThread>(*pool_);
    engine_ = std::make_unique<CCNetEngine>([task = task_.get()](CCMesBlock* block) { task->InsertMesblock(block); });
    initialised_ = true;
    return 1;
}

bool CNetModule::RunNet() {
    if (!initialised_ || !stopped_ || !engine_ || !task_) return false;
    if (!engine_->isRunning()) engine_->Create();
    if (!task_->isRunning()) task_->Create();
    stopped_ = false;
    return true;
}

void CNetModule::StopNet() {
    if (!initialised_ || stopped_) return;
    engine_->AppleExit();
    task_->AppleExit();
    engine_.reset();
    task_.reset();
    if (pool_) pool_->Clear();
    stopped_ = true;
}

int CNetModule::request(unsigned char kind, const char* host, unsigned port) {
    if (!host || port <= 1024 || !task_ || stopped_) return -1;
    return task_->CreateNetSocket(kind, host, port);
}

int CNetModule::CreateNetSocket(const char* host, unsigned port) { return request(0, host, port); }
int CNetModule::CreateNetSocketDomain(const char* host, unsigned port) { return request(1, host, port); }

void CNetModule::SetNetMsgBack(CNetMsgBack* callback) {
    if (task_) task_->setCallback(callback);
}

void CNetModule::InsertTaskMesblock(CCMesBlock* block) {
    if (block && task_) task_->InsertMesblock(block);
}

} // namespace hall::net
