// The socket engine's building blocks: a recursive mutex with its scope guard, a thread base with an exit request,
// and the one-instance base that the pool and the engine are reached through.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <thread>

namespace hall::net {

// Recursive, so a callback that runs under a queue's lock may post to the same queue.
class CCMutex {
public:
    CCMutex() = default;
    CCMutex(const CCMutex&) = delete;
    CCMutex& operator=(const CCMutex&) = delete;

    bool Lock() {
        mutex_.lock();
        return true;
    }
    bool UnLock() {
        mutex_.unlock();
        return true;
    }
    // For std::lock_guard and friends.
    void lock() { mutex_.lock(); }
    void unlock() { mutex_.unlock(); }

private:
    std::recursive_mutex mutex_;
};

class CCAutoMutex {
public:
    explicit CCAutoMutex(CCMutex* mutex) : mutex_(mutex) { mutex_->Lock(); }
    ~CCAutoMutex() { mutex_->UnLock(); }
    CCAutoMutex(const CCAutoMutex&) = delete;
    CCAutoMutex& operator=(const CCAutoMutex&) = delete;

private:
    CCMutex* mutex_;
};

class CCMesBlock;

// A thread whose Run() loops until it sees the exit request; AppleExit() requests it and waits for the end.
class CCThread {
public:
    virtual ~CCThread();
    CCThread() = default;
    CCThread(const CCThread&) = delete;
    CCThread& operator=(const CCThread&) = delete;

    // Starts Run() on a new thread; non-zero when the thread could not start.
    int Create();
    virtual void AppleExit();
    virtual void Run() = 0;
    virtual void OnOpen() = 0;
    virtual void OnTimer(unsigned elapsed) = 0;
    virtual void InsertMesblock(CCMesBlock* block) = 0;

    bool exitRequested() const { return exit_.load(std::memory_order_acquire); }
    bool isRunning() const { return running_.load(std::memory_order_acquire); }

protected:
    void setRunning(bool running) { running_.store(running, std::memory_order_release); }

private:
    std::thread thread_;
    std::atomic<bool> exit_{false};
    std::atomic<bool> running_{false};
};

// One instance per class, reachable through a static pointer that the instance sets while it lives. The derived
// constructor attaches itself once it is whole, so nobody reaches a half-built object.
template <typename T>
class CCSingleton {
public:
    static T* getSingletonPtr() { return ms_Singleton; }

protected:
    CCSingleton() = default;
    ~CCSingleton() { ms_Singleton = nullptr; }
    static void attachSingleton(T* instance) { ms_Singleton = instance; }
    CCSingleton(const CCSingleton&) = delete;
    CCSingleton& operator=(const CCSingleton&) = delete;

private:
    static inline T* ms_Singleton = nullptr;
};

} // namespace hall::net
