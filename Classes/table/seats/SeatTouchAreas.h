// The invisible touch areas a table lays over its seats: touching the seat of a view where a player sits opens that
// player's profile (my own seat, my own); an empty seat does nothing. The offline table has none. Each game gives the
// areas' size and places, and moves an area when its seat moves.
#pragma once

#include <eng/scene/Node.h>
#include <eng/ui/MenuItem.h>

#include <cstdint>
#include <functional>
#include <span>

namespace hall::table {

class SeatTouchAreas : public eng::Node {
public:
    enum Tag : int { kMenu = 1, kArea = 10 }; // an area: + view

    // One area of `size`, centred on each point, by view; none at all offline.
    bool initAreas(std::span<const eng::Vec2> points, eng::Size size);
    // Who sits at a view: the user id, 0 for an empty seat.
    void setOccupant(std::function<std::int32_t(int view)> occupant) { occupant_ = std::move(occupant); }
    void setOpenProfile(std::function<void(std::int32_t userId)> open) { openProfile_ = std::move(open); }

    eng::MenuItem* getArea(int view) const;
    void changeMenuPos(int view, eng::Vec2 point);
    void requestPlayerInfo(eng::MenuItem* item);

private:
    std::function<std::int32_t(int)> occupant_;
    std::function<void(std::int32_t)> openProfile_;
};

} // namespace hall::table
