// The own hand's touch rules.
#include "table/mahjong/hand/HandTouch.h"

namespace hall::mjtable {

// Translates touch begin, move and end into steps appended to the caller's list, without changing
// the selection itself. The status carries a touch from idle to pressed and, in double press mode,
// on to dragging. The index passed as selected must be the one from before the new steps are
// applied, because comparing it with the touched tile tells a second tap from a first.
bool HandTouch::began(HandSpot spot, int selected, Steps& out) {
    if (!spot.inHand) {
        out.push_back({HandStep::SelectNone});
        return false;
    }
    if (spot.index < 0) return false;
    doublePressed_ = spot.index == selected;
    status_ = kSelectPressed;
    out.push_back({HandStep::Select, spot.index});
    return true;
}

void HandTouch::moved(HandSpot spot, int selected, Steps& out) {
    const bool onTile = spot.inHand && spot.index >= 0;
    if (doublePress_) {
        if (status_ == kSelectIdle && onTile) {
            // Sliding onto another tile ends the double press, and no later move restores it, so
            // sliding back and lifting does not discard.
            if (spot.index != selected) doublePressed_ = false;
            status_ = kSelectPressed;
            out.push_back({HandStep::SelectFromMove, spot.index});
        } else if (status_ == kSelectPressed) {
            if (onTile) {
                if (spot.index != selected) doublePressed_ = false;
                out.push_back({HandStep::SelectFromMove, spot.index});
            } else if (!spot.inHand) {
                status_ = kSelectDragging;
                out.push_back({HandStep::HoldOn, selected});
            }
        } else if (status_ == kSelectDragging) {
            out.push_back({HandStep::HoldMove});
        }
        return;
    }
    if (status_ == kSelectIdle && onTile) {
        status_ = kSelectPressed;
        out.push_back({HandStep::SelectFromMove, spot.index});
    } else if (status_ == kSelectPressed) {
        // A point inside the hand but on no tile matches neither branch, so the selection stays.
        if (onTile) {
            out.push_back({HandStep::SelectFromMove, spot.index});
        } else if (!spot.inHand) {
            status_ = kSelectIdle;
            out.push_back({HandStep::SelectNone});
        }
    }
}

void HandTouch::ended(HandSpot spot, int selected, Steps& out) {
    const bool onTile = spot.inHand && spot.index >= 0;
    if (!doublePress_) {
        if (status_ == kSelectPressed && onTile) out.push_back({HandStep::ThrowOut, spot.index});
        status_ = kSelectIdle;
        return;
    }
    if (status_ == kSelectPressed) {
        // With nothing selected, a tap on tile 3 only selects it; a second tap finds selected = 3,
        // sets the flag in began and discards here.
        if (onTile && doublePressed_) {
            doublePressed_ = false;
            out.push_back({HandStep::ThrowOut, spot.index});
        }
    } else if (status_ == kSelectDragging) {
        out.push_back({HandStep::HoldOff});
        if (spot.inHand) {
            status_ = kSelectPressed; // the drag is cancelled; the tile stays selected
            return;
        }
        doublePressed_ = false;
        // Uses the selected index, since a spot outside the hand has index -1.
        out.push_back({HandStep::ThrowOut, selected});
    }
    status_ = kSelectIdle;
}

} // namespace hall::mjtable
