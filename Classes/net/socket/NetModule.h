// The network module: the one place the application asks for connections. A request returns an index at once; the
// task thread resolves and connects it, reports the outcome under that index, and delivers every opened, data and
// closed event of the socket engine to the application's callback object, always on the task thread.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "net/socket/MesBlock.h"
#include "net/socket/NetEngine.h"
#include "net/socket/NetHandle.h"
#include "net/socket/Threads.h"

namespace hall::net {

// What the application implements; every call comes on the task thread.
class CNetMsgBack {
public:
    virtual ~CNetMsgBack() = default;
    virtual void OnNetEventOpen(CCNetInterface* conn) = 0;
    // One chunk: a deciphered frame payload (framed mode) or a piece of the byte stream (raw mode). The bytes are
    // the caller's and valid only during the call.
    virtual void OnNetEventRead(CCNetInterface* conn, char* data, unsigned len) = 0;
    virtual void OnNetEventClose(CCNetInterface* conn) = 0;
    // The outcome of connect request `index`: the connection, or null when it could not be made.
    virtual void OnNetSockCreateBack(unsigned index, CCNetInterface* conn) = 0;
};

struct NetConnectInfo {
    std::uint32_t kind = 0;   // 0 by address, 1 by domain name; both are resolved alike
    std::uint32_t family = 0; // NET_TYPE_IP of the address used
    std::uint32_t index = 0;
    std::uint32_t port = 0;
    char host[128] = {};
};

// Pending connect requests. Indices start at 1 and are never reused.
class CClientNetConnectInfo {
public:
    void PushBack(NetConnectInfo& info, unsigned& index);
    // The oldest request; with none, a copy whose index and port are 0.
    void GetHead(NetConnectInfo& info);
    std::size_t GetSize();

private:
    CCMutex mutex_;
    std::deque<NetConnectInfo> requests_;
    unsigned counter_ = 0;
};

// Owns every connection object, in creation order.
class CClientSockMgr : public CCSingleton<CClientSockMgr> {
public:
    static constexpr std::size_t kMaxHandles = 1000;

    explicit CClientSockMgr(std::string initialKey) : initialKey_(std::move(initialKey)) { attachSingleton(this); }
    // A connection object that is not connected: a new one while there are fewer than 1,000, then the oldest idle
    // one (never one that is still open or still registered). Null when every object is busy.
    CCNetHandle* GetHandle();
    void Clear();
    std::size_t size();

private:
    CCMutex mutex_;
    std::string initialKey_;
    std::deque<std::unique_ptr<CCNetHandle>> handles_;
    std::size_t nextReuse_ = 0;
};

class CCTaskThread : public CCThread {
public:
    explicit CCTaskThread(CClientSockMgr& pool) : pool_(pool) {}
    ~CCTaskThread() override;

    void Run() override;
    void OnOpen() override {}
    void OnTimer(unsigned) override {}
    void InsertMesblock(CCMesBlock* block) override { events_.PushBack(block); }

    // Queues a request; -1 for a null host or a port below 1,025.
    int CreateNetSocket(unsigned char kind, const char* host, unsigned port);
    void setCallback(CNetMsgBack* callback);

    // One pass of the loop without the sleep; the thread runs it, and tests may too.
    void pass();

private:
    void deliverEvents();
    void CreateSocketAction();
    CNetMsgBack* callback();

    CClientSockMgr& pool_;
    CCMesQueue events_;
    CClientNetConnectInfo requests_;
    CCMutex callbackMutex_;
    CNetMsgBack* callback_ = nullptr;
    std::minstd_rand random_{std::random_device{}()};
};

class CNetModule {
public:
    static CNetModule& getSingleton();
    static CNetModule* getSingletonPtr() { return &getSingleton(); }

    // The key text every connection starts from (a configuration value); set before InitNet.
    void SetInitialKey(std::string key) { initialKey_ = std::move(key); }
    int InitNet();
    bool RunNet();
    void StopNet();
    int CreateNetSocket(const char* host, unsigned port);
    int CreateNetSocketDomain(const char* host, unsigned port);
    void SetNetMsgBack(CNetMsgBack* callback);
    void InsertTaskMesblock(CCMesBlock* block);

    bool isStopped() const { return stopped_; }

    // A module of its own, for tests; the application uses getSingleton().
    CNetModule() = default;
    ~CNetModule();
    CNetModule(const CNetModule&) = delete;
    CNetModule& operator=(const CNetModule&) = delete;

private:
    int request(unsigned char kind, const char* host, unsigned port);

    bool stopped_ = true;
    bool initialised_ = false;
    std::string initialKey_;
    std::unique_ptr<CClientSockMgr> pool_;
    std::unique_ptr<CCTaskThread> task_;
    std::unique_ptr<CCNetEngine> engine_;
};

} // namespace hall::net
