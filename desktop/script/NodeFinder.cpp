// Walks the running scene in drawing order to find what a script names.
#include "script/NodeFinder.h"

#include <eng/scene/Director.h>
#include <eng/scene/Scene.h>

#include <algorithm>

namespace desktop {

namespace {

// The node's content rectangle in world (design) coordinates.
eng::Rect worldBounds(const eng::Node& node) {
    const eng::Size size = node.getContentSize();
    const eng::Vec2 corners[] = {node.convertToWorldSpace({0, 0}), node.convertToWorldSpace({size.width, 0}),
                                 node.convertToWorldSpace({0, size.height}),
                                 node.convertToWorldSpace({size.width, size.height})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const eng::Vec2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

bool isOnScreen(const eng::Node& node) {
    const eng::Director& director = eng::Director::instance();
    const eng::Rect screen(director.getVisibleOrigin(), director.getVisibleSize());
    return node.getDisplayedOpacity() > 0 && worldBounds(node).intersects(screen);
}

// In drawing order: children behind (negative z) first, then the node, then the children in front. The last match
// seen is the one on top. Hidden subtrees are skipped whole, as drawing skips them.
void visitInDrawingOrder(eng::Node& node, const std::string& name, const eng::Node*& topmost) {
    if (!node.isVisible()) return;
    node.sortAllChildren();
    const auto& children = node.getChildren();
    auto child = children.begin();
    for (; child != children.end() && (*child)->getLocalZOrder() < 0; ++child)
        visitInDrawingOrder(**child, name, topmost);
    if (node.describe() == name && isOnScreen(node)) topmost = &node;
    for (; child != children.end(); ++child) visitInDrawingOrder(**child, name, topmost);
}

} // namespace

const eng::Node* findTopmostShowing(const std::string& name) {
    eng::Scene* scene = eng::Director::instance().getRunningScene();
    const eng::Node* topmost = nullptr;
    if (scene) visitInDrawingOrder(*scene, name, topmost);
    return topmost;
}

eng::Vec2 centreOnScreen(const eng::Node& node) {
    const eng::Size size = node.getContentSize();
    return node.convertToWorldSpace({size.width / 2, size.height / 2});
}

} // namespace desktop
