// The socket engine: one thread that waits on every registered socket, reads what arrives, writes what is queued,
// and moves blocks between the connections and the task thread. Other threads reach it only through its queues.
#pragma once

#include <functional>
#include <map>
#include <set>

#include "net/socket/MesBlock.h"
#include "net/socket/NetHandle.h"
#include "net/socket/Threads.h"

namespace hall::net {

class CCNetEngine : public CCThread, public CCSingleton<CCNetEngine> {
public:
    // `forward` receives every block meant for the task thread.
    explicit CCNetEngine(std::function<void(CCMesBlock*)> forward);
    ~CCNetEngine() override;

    void AppleExit() override;
    void Run() override;
    void OnOpen() override {}
    void OnTimer(unsigned) override {}
    void InsertMesblock(CCMesBlock* block) override { WriteInputMesBlock(block); }

    void InsertHandle(int fd, CCNetHandle* handle);
    void RemoveHandle(int fd);
    bool IsSockHandleMapEmpty();
    void WriteInputMesBlock(CCMesBlock* block);
    void WriteOutputMesBlock(CCMesBlock* block);
    std::map<int, CCNetHandle*> CopySocket();
    bool isLive(CCNetHandle* handle);
    void Clear();

    // One pass of the loop without the sleep; the thread runs it, and tests may too.
    void pass(int waitMilliseconds);

private:
    void serve(int waitMilliseconds);
    void ArrageThread();
    void ArrageOutput();
    void wake();
    void drainWake();

    std::function<void(CCMesBlock*)> forward_;
    std::map<int, CCNetHandle*> handles_;
    std::set<CCNetHandle*> live_;
    CCMesQueue input_;
    CCMesQueue output_;
    std::deque<CCMesBlock*> holding_; // engine thread only
    CCMutex mutex_;
    int wakeFd_ = -1;
};

} // namespace hall::net
