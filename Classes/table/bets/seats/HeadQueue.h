// The head pictures a betting table asks for, one download at a time: a seat list queues the players it shows and
// the queue starts the next download only when none runs. A player already waiting is not queued twice, and of the
// system's own users (the system banker among them) only the first is fetched: they share the same pictures.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>

namespace hall::bets {

class HeadQueue {
public:
    using Request = std::function<void(std::int32_t userId)>;

    explicit HeadQueue(Request request = {}) : request_(std::move(request)) {}
    void setRequest(Request request) { request_ = std::move(request); }

    // Queues a user's picture and starts it when no download runs. Ids below 1 are ignored.
    void enqueue(std::int32_t userId);
    // A download ended (saved or failed): the next one starts.
    void finished(std::int32_t userId);
    void clear();

    std::optional<std::int32_t> running() const { return running_; }
    std::size_t waiting() const { return waiting_.size(); }

private:
    void startNext();

    Request request_;
    std::deque<std::int32_t> waiting_;
    std::optional<std::int32_t> running_;
    bool systemFetched_ = false;
};

} // namespace hall::bets
