// Size-class pool.
#include "net/socket/MemPool.h"

#include <new>

namespace hall::net {

CCMemPool::~CCMemPool() = default;

CCMemPool& CCMemPool::instance() {
    // Never destroyed: blocks may still be released by threads that end after static destruction begins.
    static CCMemPool* pool = new CCMemPool;
    return *pool;
}

void* CCMemPool::Allocate(std::size_t size) {
    if (size == 0) size = 1;
    if (size > kMaxSmall) return ::operator new(size);
    CCAutoMutex guard(&mutex_);
    FreeBlock*& head = free_[classIndex(size)];
    if (head) {
        FreeBlock* block = head;
        head = block->next;
        return block;
    }
    return refill(roundUp(size));
}

void CCMemPool::Deallocate(void* block, std::size_t size) {
    if (!block) return;
    if (size == 0) size = 1;
    if (size > kMaxSmall) {
        ::operator delete(block);
        return;
    }
    CCAutoMutex guard(&mutex_);
    auto* freed = static_cast<FreeBlock*>(block);
    FreeBlock*& head = free_[classIndex(size)];
    freed->next = head;
    head = freed;
}

// Cuts up to kRefill blocks of `size`, returns the first and links the others, in address order, into the free list.
void* CCMemPool::refill(std::size_t size) {
    int count = kRefill;
    char* blocks = cutFromChunk(size, count);
    FreeBlock*& head = free_[classIndex(size)];
    for (int i = count - 1; i >= 1; --i) {
        auto* block = reinterpret_cast<FreeBlock*>(blocks + static_cast<std::size_t>(i) * size);
        block->next = head;
        head = block;
    }
    return blocks;
}

char* CCMemPool::cutFromChunk(std::size_t size, int& count) {
    for (;;) {
        std::size_t wanted = size * static_cast<std::size_t>(count);
        std::size_t left = static_cast<std::size_t>(chunkEnd_ - chunkStart_);
        if (left >= size) {
            if (left < wanted) count = static_cast<int>(left / size);
            char* cut = chunkStart_;
            chunkStart_ += size * static_cast<std::size_t>(count);
            return cut;
        }
        if (left > 0) { // the rest goes to the free list of its own size
            auto* rest = reinterpret_cast<FreeBlock*>(chunkStart_);
            FreeBlock*& head = free_[classIndex(left)];
            rest->next = head;
            head = rest;
        }
        std::size_t grow = 2 * wanted + roundUp(obtained_ / 16);
        try {
            chunks_.push_back(std::make_unique<char[]>(grow));
        } catch (const std::bad_alloc&) {
            // Out of memory: a free block of this size or larger becomes the chunk. With none, the bad_alloc ends
            // the program; a caller never gets an unusable pointer.
            if (!reuseLargerFreeBlock(size)) throw;
            continue;
        }
        chunkStart_ = chunks_.back().get();
        chunkEnd_ = chunkStart_ + grow;
        obtained_ += grow;
    }
}

bool CCMemPool::reuseLargerFreeBlock(std::size_t size) {
    for (std::size_t classSize = size; classSize <= kMaxSmall; classSize += kAlign) {
        FreeBlock*& head = free_[classIndex(classSize)];
        if (!head) continue;
        chunkStart_ = reinterpret_cast<char*>(head);
        chunkEnd_ = chunkStart_ + classSize;
        head = head->next;
        return true;
    }
    return false;
}

} // namespace hall::net
