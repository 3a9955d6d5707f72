// Finding nodes on the running scene by the picture or text they show, as a player's eye would.
#pragma once

#include <eng/base/Geometry.h>

#include <functional>
#include <string>

namespace eng {
class Node;
}

namespace desktop {

struct Showing {
    const eng::Node* node = nullptr;
    eng::Rect visible; // the part a player sees, in design units: inside the screen and every clipping ancestor
    explicit operator bool() const { return node != nullptr; }
    // Where a finger lands to touch it: the middle of what shows.
    eng::Vec2 centre() const { return {visible.midX(), visible.midY()}; }
};

// The node drawn last (so on top) among those whose describe() is `name` and that a player can see: visible with
// all their ancestors, not fully transparent, and at least partly inside the screen and inside what the clipping
// nodes and clipping scroll views above it let through. Empty when none.
Showing findTopmostShowing(const std::string& name);

// Every node of the running scene a player can see (by the rules above, whether or not it shows a name), in
// drawing order: the one on top comes last.
void forEachShowing(const std::function<void(const Showing&)>& visit);

} // namespace desktop
