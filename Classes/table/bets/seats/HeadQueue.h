// The head pictures a betting table asks for, one download at a time: a seat list queues the players it shows and
// the queue starts the next download only when none runs. A player already waiting is not queued twice, and of the
// system's own users only the first is fetched in the queue's life: they share the same pictures. A download that
// ends without a notice (nothing new on the server, or a failure) is found by the list's periodic look at the
// downloader, so the queue never stalls behind it.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>

namespace hall::bets {

class HeadQueue {
public:
    using Request = std::function<void(std::int32_t userId)>;
    using Idle = std::function<bool()>;

    explicit HeadQueue(Request request = {}, Idle idle = {}) : request_(std::move(request)), idle_(std::move(idle)) {}
    void setRequest(Request request) { request_ = std::move(request); }
    // Whether the downloader has no head download running.
    void setIdleProbe(Idle idle) { idle_ = std::move(idle); }

    // Queues a user's picture and starts it when no download runs. Ids below 1 are ignored.
    void enqueue(std::int32_t userId);
    // A download of this user ended: the next one starts.
    void finished(std::int32_t userId);
    // The periodic look: a running download the downloader no longer runs has ended.
    void tick();
    void clear();

    std::optional<std::int32_t> running() const { return running_; }
    std::size_t waiting() const { return waiting_.size(); }

private:
    void startNext();

    Request request_;
    Idle idle_;
    std::deque<std::int32_t> waiting_;
    std::optional<std::int32_t> running_;
    bool systemQueued_ = false;
};

} // namespace hall::bets
