// Finding nodes on the running scene by the picture or text they show, as a player's eye would.
#pragma once

#include <eng/base/Geometry.h>

#include <string>

namespace eng {
class Node;
}

namespace desktop {

// The node drawn last (so on top) among those whose describe() is `name` and that a player can see: visible with
// all their ancestors, not fully transparent, and at least partly inside the visible area. Null when none.
const eng::Node* findTopmostShowing(const std::string& name);

// The centre of the node's content, in design units.
eng::Vec2 centreOnScreen(const eng::Node& node);

} // namespace desktop
