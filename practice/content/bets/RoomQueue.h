// The queue of a practice betting room's players who wait to become banker, and its answers: an application is taken
// with the place it got, or refused with its reason; a withdrawal leaves the queue. The room takes the next banker
// from its front, passing over whoever no longer has the gold the room asks of a banker.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "table/bets/protocol/Answers.h"

namespace practice::bets {

using hall::bets::QueueAnswerKind;
// The reason byte of a refused application.
enum class QueueRefusal : std::uint8_t { AlreadyQueued = 0, GoldShort = 1, QueueFull = 2, AlreadyBanker = 3 };

struct QueueAnswer {
    QueueAnswerKind kind = QueueAnswerKind::Applied;
    std::uint8_t detail = 0; // the place (1 is next) once applied, the reason once refused, 0 once withdrawn
};

class RoomQueue {
public:
    static constexpr std::size_t kLongest = 10;

    // An application of a player with `gold`, when the room asks `minGold` of a banker.
    QueueAnswer apply(std::int32_t id, std::int64_t gold, std::int64_t minGold, bool isBanker);
    // Leaves the queue; false when the player was not in it.
    bool withdraw(std::int32_t id);
    // 1 for the next banker, 0 for a player not in the queue.
    std::uint8_t placeOf(std::int32_t id) const;
    // Takes the first in the queue whose gold (told by `goldOf`) still covers `minGold`; those before it that no
    // longer do leave the queue.
    std::optional<std::int32_t> takeNext(const std::function<std::int64_t(std::int32_t)>& goldOf, std::int64_t minGold);
    const std::vector<std::int32_t>& ids() const { return ids_; }
    bool empty() const { return ids_.empty(); }

private:
    std::vector<std::int32_t> ids_;
};

} // namespace practice::bets
