// Where the tiles of my own hand lie, worked out without nodes: one slot per tile from the left end past the meld
// row, the selected tile raised with room for its larger look, the drawn tile laid apart at the right, and the
// rectangle a touch must fall in. Each table gives its measures; during the swap pick the picked tiles stand raised
// instead and no step widens.
#pragma once

#include <eng/base/Geometry.h>

#include <array>
#include <span>

namespace hall::mjtable {

struct HandSlotMeasures {
    float firstX = 0;     // the first slot's x with no melds
    float afterMelds = 0; // the gap past a meld row that is wider than 0
    float step = 0;       // one slot
    float raisedStep = 0; // the selected slot
    float raise = 0;      // how high the selected tile stands
    float drawnGap = 0;   // the drawn tile's gap from the others
    float height = 0;     // of the hand rectangle
    float pickRaise = 0;  // how high a tile picked for the swap stands
};

class HandSlots {
public:
    static constexpr int kMaxSlots = 14;

    explicit HandSlots(const HandSlotMeasures& measures) : m_(measures) {}

    // Lays out `count` tiles (clamped to the slots); the last one apart when `drawnApart`. `selected` is -1 for
    // none. With `picks` given (the swap pick) those indices stand raised and nothing is selected.
    void layOut(int count, bool drawnApart, int selected, float meldWidth, std::span<const int> picks = {});

    eng::Vec2 slot(int index) const { return index >= 0 && index < kMaxSlots ? slots_[index] : eng::Vec2(); }
    const eng::Rect& rect() const { return rect_; }
    // The tile whose slot spans the x of the point, among the first `count`; -1 when none. Only x is tested: the
    // caller has tested the rectangle.
    int indexAt(eng::Vec2 point, int count) const;
    const HandSlotMeasures& measures() const { return m_; }

private:
    HandSlotMeasures m_;
    std::array<eng::Vec2, kMaxSlots> slots_{};
    eng::Rect rect_;
};

} // namespace hall::mjtable
