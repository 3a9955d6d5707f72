// The seats of a table by view, as a table's seat manager keeps them: a seat is found by its view, by the chair of
// its player or by its player's user id, and every seat of a user redraws its head picture when a new one of that
// user has been saved. The seats are the manager's children; the set only points at them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace hall::table {

template <class Seat, std::size_t Views>
class SeatSet {
public:
    void put(int view, Seat* seat) {
        if (view >= 0 && static_cast<std::size_t>(view) < Views) seats_[static_cast<std::size_t>(view)] = seat;
    }
    // Null for a view the table does not have.
    Seat* byView(int view) const {
        return view >= 0 && static_cast<std::size_t>(view) < Views ? seats_[static_cast<std::size_t>(view)] : nullptr;
    }
    Seat* byChair(int chair) const {
        for (Seat* seat : seats_)
            if (seat && seat->getChairId() == chair) return seat;
        return nullptr;
    }
    Seat* byUser(std::int32_t userId) const {
        for (Seat* seat : seats_)
            if (seat && seat->getUserId() == userId) return seat;
        return nullptr;
    }
    // A picture of this user was saved: each seat of theirs shows it.
    void redrawHeads(std::int32_t userId) const {
        for (Seat* seat : seats_)
            if (seat && seat->getUserId() == userId) seat->setUserHead();
    }
    const std::array<Seat*, Views>& all() const { return seats_; }

private:
    std::array<Seat*, Views> seats_{};
};

} // namespace hall::table
