// The one-at-a-time head download queue of the betting tables.
#include "table/bets/seats/HeadQueue.h"

#include <algorithm>

#include "table/bets/logic/RoomLogic.h"

namespace hall::bets {

void HeadQueue::enqueue(std::int32_t userId) {
    if (userId < 1) return;
    if (running_ == userId || std::find(waiting_.begin(), waiting_.end(), userId) != waiting_.end()) return;
    if (isSystemUser(userId)) {
        if (systemQueued_) return;
        systemQueued_ = true;
    }
    waiting_.push_back(userId);
    startNext();
}

void HeadQueue::finished(std::int32_t userId) {
    if (running_ != userId) return;
    running_.reset();
    startNext();
}

void HeadQueue::tick() {
    if (running_ && idle_ && idle_()) running_.reset();
    startNext();
}

void HeadQueue::clear() {
    waiting_.clear();
    running_.reset();
}

void HeadQueue::startNext() {
    // A request the downloader answers at once (the picture is there already) leaves it idle: the next one follows.
    while (!running_ && !waiting_.empty()) {
        running_ = waiting_.front();
        waiting_.pop_front();
        if (request_) request_(*running_);
        if (idle_ && idle_()) running_.reset();
    }
}

} // namespace hall::bets
