// Message blocks and their queue.
#include "net/socket/MesBlock.h"

#include <cstring>

namespace hall::net {

CCMesBlock::CCMesBlock(const NetInfo& info) : capacity_(info.len + kConnSize) {
    data_ = static_cast<char*>(CCMemPool::instance().Allocate(capacity_));
    Write(info);
}

CCMesBlock::CCMesBlock(const NetInfo& info, std::uint32_t event) : CCMesBlock(info) { command_.event = event; }

CCMesBlock::~CCMesBlock() {
    if (capacity_ != 0) CCMemPool::instance().Deallocate(data_, capacity_);
}

void CCMesBlock::Write(const NetInfo& info) {
    if (info.len + kConnSize > capacity_) return;
    std::memcpy(data_, &info.conn, kConnSize);
    if (info.len != 0) std::memcpy(data_ + kConnSize, info.data, info.len);
    held_ = info.len + kConnSize;
}

void CCMesBlock::GetData(NetInfo& info) const {
    info.conn = connection();
    if (held_ <= kConnSize) {
        info.data = nullptr;
        info.len = 0;
        return;
    }
    info.data = data_ + kConnSize;
    info.len = held_ - kConnSize;
}

CCNetHandle* CCMesBlock::connection() const {
    CCNetHandle* conn = nullptr;
    if (held_ >= kConnSize) std::memcpy(&conn, data_, kConnSize);
    return conn;
}

CCMesQueue::~CCMesQueue() { Clear(); }

void CCMesQueue::PushBack(CCMesBlock* block) {
    if (!block) return;
    CCAutoMutex guard(&mutex_);
    blocks_.push_back(block);
}

CCMesBlock* CCMesQueue::GetHead() {
    CCAutoMutex guard(&mutex_);
    if (blocks_.empty()) return nullptr;
    CCMesBlock* block = blocks_.front();
    blocks_.pop_front();
    return block;
}

std::size_t CCMesQueue::GetSize() {
    CCAutoMutex guard(&mutex_);
    return blocks_.size();
}

void CCMesQueue::Clear() {
    CCAutoMutex guard(&mutex_);
    for (CCMesBlock* block : blocks_) delete block;
    blocks_.clear();
}

} // namespace hall::net
