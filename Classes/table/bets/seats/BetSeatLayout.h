// Where a betting table puts its seats: the points of the seated players by view and the banker's seat, as data, so
// that each betting game gives its own table and the seat code stays one. A vertical position counts from half the
// visible height, which follows the screen.
#pragma once

#include <eng/base/Geometry.h>

#include <array>
#include <span>

namespace hall::bets {

// A point whose y is measured from half the visible height.
struct MidPoint {
    float x = 0;
    float dy = 0;
    eng::Vec2 on(eng::Size visible) const { return {x, visible.height / 2 + dy}; }
};

struct BetSeatLayout {
    std::span<const MidPoint> seats; // by view
    MidPoint banker;                 // x counts from half the visible width when `bankerCentred`
    bool bankerCentred = true;
    eng::Size touchSize;           // each seat's touch rectangle, from (seat x - width / 2, seat y)
    std::span<const float> areaXs; // where a seat hops towards for each area: (area x, hopY)
    float hopY = 0;

    int views() const { return static_cast<int>(seats.size()); }
    eng::Vec2 seatPoint(int view, eng::Size visible) const { return seats[static_cast<std::size_t>(view)].on(visible); }
    eng::Vec2 bankerPoint(eng::Size visible) const {
        eng::Vec2 point = banker.on(visible);
        if (bankerCentred) point.x += visible.width / 2;
        return point;
    }
};

// The banker game's twelve seats round the table and its banker above the banker's hand.
inline constexpr std::array<MidPoint, 12> kBankerSeatPoints{{
    {104, -182},
    {74, -88},
    {74, 0},
    {110, 84},
    {198, 118},
    {285, 118},
    {515, 118},
    {605, 118},
    {690, 84},
    {726, 0},
    {726, -88},
    {696, -182},
}};
inline constexpr std::array<float, 3> kBankerAreaXs{230, 400, 570};
inline constexpr BetSeatLayout kBankerSeats{kBankerSeatPoints, {0, 108}, true, {68, 86}, kBankerAreaXs, 200};

} // namespace hall::bets
