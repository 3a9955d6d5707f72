// Whether a widget can be seen at all: it and every node above it are visible. Widgets take no touch otherwise.
#pragma once

#include <eng/scene/Node.h>

namespace eng::ui_detail {

inline bool visibleUpTheTree(const Node* node) {
    for (; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

} // namespace eng::ui_detail
