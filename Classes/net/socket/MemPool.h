// Small-block pool for message blocks and send buffers: 64 size classes of 8 to 512 bytes, refilled 20 blocks at a time
// from chunks that grow with use, so the frequent small allocations of the network threads take no system call.
// Larger requests go to the heap. Memory taken for the classes is kept until the pool ends.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "net/socket/Threads.h"

namespace hall::net {

class CCMemPool {
public:
    static constexpr std::size_t kAlign = 8;
    static constexpr std::size_t kMaxSmall = 512;
    static constexpr int kRefill = 20;

    CCMemPool() = default;
    ~CCMemPool();
    CCMemPool(const CCMemPool&) = delete;
    CCMemPool& operator=(const CCMemPool&) = delete;

    // The pool of the process. It outlives every block, so a block may be released on any thread at any time.
    static CCMemPool& instance();

    void* Allocate(std::size_t size);
    // Must be given the size the block was allocated with.
    void Deallocate(void* block, std::size_t size);

    // Bytes obtained from the system for the size classes.
    std::size_t obtained() const { return obtained_; }

private:
    struct FreeBlock {
        FreeBlock* next;
    };
    static std::size_t classIndex(std::size_t size) { return (size + kAlign - 1) / kAlign - 1; }
    static std::size_t roundUp(std::size_t size) { return (size + kAlign - 1) / kAlign * kAlign; }
    void* refill(std::size_t size);
    char* cutFromChunk(std::size_t size, int& count);
    bool reuseLargerFreeBlock(std::size_t size);

    CCMutex mutex_;
    std::array<FreeBlock*, kMaxSmall / kAlign> free_{};
    char* chunkStart_ = nullptr;
    char* chunkEnd_ = nullptr;
    std::size_t obtained_ = 0;
    std::vector<std::unique_ptr<char[]>> chunks_;
};

} // namespace hall::net
