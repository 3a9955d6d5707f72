// The quick-start button's lights: a pulse over the whole button and a light sweeping across it from left to right.
// The lobby's buttons wear them as children; a panel may lay them over a button of its own at given places.
#pragma once

#include <eng/base/Geometry.h>

namespace eng {
class Node;
}

namespace hall {

// Where the lights go on their parent.
struct QuickStartLightPlace {
    eng::Vec2 pulseAt;   // the pulse's centre
    eng::Size pulseSize; // the pulse stretched to this size; empty keeps the picture's own
    eng::Vec2 sweepFrom; // where the sweep starts, at the sweep's `sweepAnchor`
    eng::Vec2 sweepAnchor;
    float sweepSpan = 0; // the sweep's picture travels until its right edge is this far from its start
    int pulseZ = 100, sweepZ = 101;
    // The pictures, the lobby's unless a table brings its own on a sheet of its own.
    const char* pulsePicture = "lob_room_action_1.png";
    const char* sweepPicture = "lob_quick_begin_light.png";
};

void addQuickStartLight(eng::Node& button);
void addQuickStartLight(eng::Node& parent, const QuickStartLightPlace& place);

} // namespace hall
