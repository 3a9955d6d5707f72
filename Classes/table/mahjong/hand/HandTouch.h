// The touch rules of my own hand, worked out without nodes, shared by the mahjong tables. A touch is told where it
// is (inside the hand's rectangle or not, and on which tile) and answers what the hand does: select a tile, drop
// the selection, lift a copy of the selected tile to drag it, move or drop that copy, or discard a tile. The hand
// keeps the selected index itself and passes it in.
//
// Two modes, from the player's click setting. Double press: the first tap selects, a second tap on the selected tile
// discards it, and dragging the selected tile out of the hand and letting go there discards it (letting go inside
// keeps it selected). Release: the tile under the finger when it lifts is discarded, and sliding out of the hand
// drops the selection.
#pragma once

#include <eng/base/Geometry.h>

#include <vector>

namespace hall::mjtable {

// Where a touch of the hand is.
enum MYCardSelectStatus : int { kSelectIdle = 0, kSelectPressed = 1, kSelectDragging = 2 };

struct HandSpot {
    bool inHand = false; // inside the hand's rectangle
    int index = -1;      // the touchable tile under the point, -1 none (always -1 outside the rectangle)
};

struct HandStep {
    enum Kind {
        Select,         // select `index` (a touch that began there)
        SelectFromMove, // select `index` while sliding over the hand
        SelectNone,     // drop the selection
        HoldOn,         // lift a copy of the selected tile `index` at the point
        HoldMove,       // move the copy to the point
        HoldOff,        // put the copy back
        ThrowOut,       // discard `index`
    };
    Kind kind;
    int index = -1;
    bool operator==(const HandStep&) const = default;
};

class HandTouch {
public:
    using Steps = std::vector<HandStep>;

    bool getDoublePressMode() const { return doublePress_; }
    void setDoublePressMode(bool on) { doublePress_ = on; }
    bool getDoublePressed() const { return doublePressed_; }
    void setDoublePressed(bool on) { doublePressed_ = on; }
    int getSelectStatus() const { return status_; }
    void setSelectStatus(int status) { status_ = status; }

    // A touch begins; true when the hand takes it (a tile was hit).
    bool began(HandSpot spot, int selected, Steps& out);
    void moved(HandSpot spot, int selected, Steps& out);
    void ended(HandSpot spot, int selected, Steps& out);
    // A new hand: idle, not double-pressed; the mode stays.
    void reset() {
        status_ = kSelectIdle;
        doublePressed_ = false;
    }

private:
    bool doublePress_ = true;
    bool doublePressed_ = false;
    int status_ = kSelectIdle;
};

// Hands each step to the hand's operation of that name: setCardSelect (index, from a move), setCardSelectNone,
// holdCardOn (index, point), holdCardMove, holdCardOff and selectCardThrowOut (index, from the hold point).
template <class Hand>
void applyHandSteps(Hand& hand, const HandTouch::Steps& steps, eng::Vec2 point) {
    for (const HandStep& step : steps) {
        switch (step.kind) {
        case HandStep::Select:
            hand.setCardSelect(step.index, false);
            break;
        case HandStep::SelectFromMove:
            hand.setCardSelect(step.index, true);
            break;
        case HandStep::SelectNone:
            hand.setCardSelectNone(false);
            break;
        case HandStep::HoldOn:
            hand.holdCardOn(step.index, point);
            break;
        case HandStep::HoldMove:
            hand.holdCardMove(point);
            break;
        case HandStep::HoldOff:
            hand.holdCardOff();
            break;
        case HandStep::ThrowOut:
            hand.selectCardThrowOut(step.index, hand.getHoldPoint());
            break;
        }
    }
}

} // namespace hall::mjtable
