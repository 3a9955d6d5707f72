// One network event travelling between threads: a command (always "network event"), an event code, and a data area
// that holds the connection and, for data events, the bytes. Blocks and their data come from the pool.
#pragma once

#include <cstdint>
#include <deque>

#include "net/socket/MemPool.h"
#include "net/socket/Threads.h"

namespace hall::net {

class CCNetHandle;

enum NetEvent : std::uint32_t {
    kNetEventOpen = 1,
    kNetEventClose = 2, // closed, or a request to close
    kNetEventData = 4,  // received, or to be written
};

inline constexpr std::uint32_t kCommandNetwork = 1;

struct MES_SYS_Command {
    std::uint32_t command = kCommandNetwork;
    std::uint32_t event = 0;
    std::uint32_t reserved = 0;
};

// The unpacked view of a block's data.
struct NetInfo {
    CCNetHandle* conn = nullptr;
    const char* data = nullptr;
    unsigned len = 0;
};

class CCMesBlock {
public:
    // A block with room for the connection and `info.len` bytes, holding them.
    explicit CCMesBlock(const NetInfo& info);
    CCMesBlock(const NetInfo& info, std::uint32_t event);
    ~CCMesBlock();
    CCMesBlock(const CCMesBlock&) = delete;
    CCMesBlock& operator=(const CCMesBlock&) = delete;

    static void* operator new(std::size_t size) { return CCMemPool::instance().Allocate(size); }
    static void operator delete(void* block, std::size_t size) { CCMemPool::instance().Deallocate(block, size); }

    void SetSysCommand(const MES_SYS_Command& command) { command_ = command; }
    const MES_SYS_Command& sysCommand() const { return command_; }
    bool isNetworkEvent() const { return (command_.command & kCommandNetwork) != 0; }
    std::uint32_t event() const { return command_.event; }

    void Write(const NetInfo& info);
    // Reads the block back; with no bytes the pointer is null and the count 0.
    void GetData(NetInfo& info) const;
    CCNetHandle* connection() const;

    // The part of the bytes already moved on (a block too large for an output buffer goes in pieces).
    unsigned consumed = 0;

private:
    // The block's first bytes hold the connection pointer itself, not what it points to.
    static constexpr unsigned kConnSize = sizeof(CCNetHandle*); // NOLINT(bugprone-sizeof-expression)
    MES_SYS_Command command_;
    unsigned capacity_ = 0;
    unsigned held_ = 0;
    char* data_ = nullptr;
};

// Locked first-in-first-out queue of blocks; whoever takes a block out owns it.
class CCMesQueue {
public:
    ~CCMesQueue();
    void PushBack(CCMesBlock* block);
    CCMesBlock* GetHead();
    std::size_t GetSize();
    void Clear();

private:
    CCMutex mutex_;
    std::deque<CCMesBlock*> blocks_;
};

} // namespace hall::net
