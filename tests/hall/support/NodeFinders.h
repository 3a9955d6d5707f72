// Finders of the nodes a player sees and taps, for the dialog tests: by the picture or text a node shows, or by its
// tag, searched depth first in the order of the children; and where a node lies on the screen.
#pragma once

#include "eng/scene/Node.h"
#include "eng/ui/MenuItem.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace hall::testing {

// The first visible node under `root` (itself included) whose picture or text is `name`; hidden branches are skipped
// as a player would not see them.
inline eng::Node* findShown(eng::Node* root, const std::string& name) {
    if (!root || !root->isVisible()) return nullptr;
    if (root->describe() == name) return root;
    for (const auto& child : root->getChildren())
        if (eng::Node* found = findShown(child.get(), name)) return found;
    return nullptr;
}

// The first node below `root` with the tag, shown or not.
inline eng::Node* findTagged(eng::Node* root, int tag) {
    if (!root) return nullptr;
    for (const auto& child : root->getChildren()) {
        if (child->getTag() == tag) return child.get();
        if (eng::Node* found = findTagged(child.get(), tag)) return found;
    }
    return nullptr;
}

// As findTagged, but what a finger touches: a one-item menu carries its item's tag, and then the item is returned.
inline eng::Node* findTouchable(eng::Node* root, int tag) {
    eng::Node* node = findTagged(root, tag);
    if (!node || dynamic_cast<eng::MenuItem*>(node)) return node;
    for (const auto& inner : node->getChildren())
        if (inner->getTag() == tag && dynamic_cast<eng::MenuItem*>(inner.get())) return inner.get();
    return node;
}

// The screen rectangle a node's content covers, through every parent's place and scale (for nodes not rotated).
inline eng::Rect worldBox(const eng::Node& node) {
    const eng::Size size = node.getContentSize();
    const eng::Vec2 a = node.convertToWorldSpace({0, 0});
    const eng::Vec2 b = node.convertToWorldSpace({size.width, size.height});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

} // namespace hall::testing
