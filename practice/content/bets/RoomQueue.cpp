// A practice betting room's banker queue.
#include "content/bets/RoomQueue.h"

#include <algorithm>

namespace practice::bets {

// Keeps waiting players in arrival order in ids_, where a place is the index plus one, so 0 is
// free to mean not queued. Refusals are tested in turn and the first that fits is answered: a
// queued player short of gold hears AlreadyQueued. The duplicate test keeps an id in the queue at
// most once, which lets withdraw erase a single entry.
QueueAnswer RoomQueue::apply(std::int32_t id, std::int64_t gold, std::int64_t minGold, bool isBanker) {
    const auto refuse = [](QueueRefusal reason) {
        return QueueAnswer{.kind = QueueAnswerKind::Refused, .detail = static_cast<std::uint8_t>(reason)};
    };
    if (isBanker) return refuse(QueueRefusal::AlreadyBanker);
    if (placeOf(id) != 0) return refuse(QueueRefusal::AlreadyQueued);
    if (gold < minGold) return refuse(QueueRefusal::GoldShort);
    if (ids_.size() >= kLongest) return refuse(QueueRefusal::QueueFull);
    ids_.push_back(id);
    return QueueAnswer{.kind = QueueAnswerKind::Applied, .detail = placeOf(id)};
}

bool RoomQueue::withdraw(std::int32_t id) {
    const auto found = std::find(ids_.begin(), ids_.end(), id);
    if (found == ids_.end()) return false;
    ids_.erase(found);
    return true;
}

std::uint8_t RoomQueue::placeOf(std::int32_t id) const {
    const auto found = std::find(ids_.begin(), ids_.end(), id);
    return found == ids_.end() ? 0 : static_cast<std::uint8_t>(found - ids_.begin() + 1);
}

std::optional<std::int32_t> RoomQueue::takeNext(const std::function<std::int64_t(std::int32_t)>& goldOf,
                                                std::int64_t minGold) {
    while (!ids_.empty()) {
        const std::int32_t id = ids_.front();
        // Removed before its gold is asked, so the player returned has left the queue as well.
        ids_.erase(ids_.begin());
        if (goldOf(id) >= minGold) return id;
    }
    return std::nullopt;
}

} // namespace practice::bets
