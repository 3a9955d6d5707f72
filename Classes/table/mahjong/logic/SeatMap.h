// The seats of a mahjong table of N chairs as the screen places them: view = (chair - my chair) mod N, worked out
// from my chair alone, so that the views of the other players never depend on who was seated first. Until my chair
// is known no chair has a view: a table holds the other players' seats back until mine arrives.
#pragma once

#include <optional>

namespace hall::mjtable {

class SeatMap {
public:
    explicit SeatMap(int seats) : seats_(seats) {}

    int seats() const { return seats_; }
    bool isChair(int chair) const { return chair >= 0 && chair < seats_; }
    bool isView(int view) const { return view >= 0 && view < seats_; }

    // Takes my chair; a chair outside the table is refused and changes nothing.
    bool setMyChair(int chair) {
        if (!isChair(chair)) return false;
        myChair_ = chair;
        return true;
    }
    void clear() { myChair_.reset(); }
    std::optional<int> myChair() const { return myChair_; }

    // The view of a chair: 0 me, then counting on round the table; none before my chair is known or for a chair
    // outside the table.
    std::optional<int> viewOf(int chair) const {
        if (!myChair_ || !isChair(chair)) return std::nullopt;
        return ((chair - *myChair_) % seats_ + seats_) % seats_;
    }
    // The chair at a view; none before my chair is known or for a view outside the table.
    std::optional<int> chairOf(int view) const {
        if (!myChair_ || !isView(view)) return std::nullopt;
        return (view + *myChair_) % seats_;
    }

private:
    int seats_;
    std::optional<int> myChair_;
};

} // namespace hall::mjtable
