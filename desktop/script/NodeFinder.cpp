// Walks the running scene in drawing order to find what a script names.
#include "script/NodeFinder.h"

#include <eng/render/ClippingNode.h>
#include <eng/scene/Director.h>
#include <eng/scene/Scene.h>
#include <eng/ui/ScrollView.h>

#include <algorithm>
#include <functional>
#include <optional>

namespace desktop {

namespace {

// A rectangle in `space`'s coordinates, as the world (design units) sees it: the box around its turned corners.
eng::Rect toWorld(const eng::Node& space, const eng::Rect& local) {
    return space.getNodeToWorldTransform().applyToRect(local);
}

// The node's content rectangle in the world.
eng::Rect worldBounds(const eng::Node& node) { return toWorld(node, eng::Rect({0, 0}, node.getContentSize())); }

// The overlap of two rectangles; nothing when they only touch or miss.
std::optional<eng::Rect> overlap(const eng::Rect& a, const eng::Rect& b) {
    const float x0 = std::max(a.minX(), b.minX()), y0 = std::max(a.minY(), b.minY());
    const float x1 = std::min(a.maxX(), b.maxX()), y1 = std::min(a.maxY(), b.maxY());
    if (x1 <= x0 || y1 <= y0) return std::nullopt;
    return eng::Rect(x0, y0, x1 - x0, y1 - y0);
}

// What a node lets its children show through: a scroll view its window, a clipping node its stencil's box (the
// stencil is drawn in the clipping node's space; an inverted one cuts holes, which do not narrow the area).
std::optional<eng::Rect> windowOf(const eng::Node& node) {
    if (const auto* scroll = dynamic_cast<const eng::ScrollView*>(&node); scroll && scroll->isClippingToBounds())
        return worldBounds(node);
    if (const auto* clipping = dynamic_cast<const eng::ClippingNode*>(&node);
        clipping && !clipping->isInverted() && clipping->getStencil())
        return toWorld(node, clipping->getStencil()->getBoundingBox());
    return std::nullopt;
}

eng::Rect clipOfChildren(const eng::Node& node, const eng::Rect& clip) {
    const std::optional<eng::Rect> window = windowOf(node);
    if (!window) return clip;
    return overlap(clip, *window).value_or(eng::Rect(clip.origin, eng::Size(0, 0)));
}

struct Search {
    const std::function<void(const Showing&)>& seen;

    // In drawing order: children behind (negative z) first, then the node, then the children in front. Hidden
    // subtrees are skipped whole, as drawing skips them.
    void visit(eng::Node& node, const eng::Rect& clip) {
        if (!node.isVisible()) return;
        node.sortAllChildren();
        const eng::Rect inner = clipOfChildren(node, clip);
        const auto& children = node.getChildren();
        auto child = children.begin();
        for (; child != children.end() && (*child)->getLocalZOrder() < 0; ++child) visit(**child, inner);
        if (node.getDisplayedOpacity() > 0)
            if (auto visible = overlap(worldBounds(node), clip)) seen({&node, *visible});
        for (; child != children.end(); ++child) visit(**child, inner);
    }
};

} // namespace

void forEachShowing(const std::function<void(const Showing&)>& visit) {
    const eng::Director& director = eng::Director::instance();
    Search search{visit};
    if (eng::Scene* scene = director.getRunningScene())
        search.visit(*scene, eng::Rect(director.getVisibleOrigin(), director.getVisibleSize()));
}

Showing findTopmostShowing(const std::string& name) {
    // The last match seen is the one on top.
    Showing topmost;
    forEachShowing([&](const Showing& showing) {
        if (showing.node->describe() == name) topmost = showing;
    });
    return topmost;
}

} // namespace desktop
