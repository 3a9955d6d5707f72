// The places of a table drawn part by part.
#include "table/seats/PlacesByPart.h"

#include <algorithm>
#include <vector>

namespace hall::table {

namespace {

// Draws chosen children of a layer level by level across all of them, in place of the layer's own
// walk over its children. visitPlacesByPart collects the visible places and hands them over where
// the first place comes; drawPlaces gathers the distinct z-orders of their parts and visits one
// level at a time. Only children are visited, so nothing the layer or a place node draws itself
// appears.
void drawPlaces(const std::vector<eng::Node*>& places, eng::Renderer& renderer, const eng::AffineTransform& world) {
    std::vector<int> layers;
    for (eng::Node* place : places) {
        place->sortAllChildren();
        for (const eng::RefPtr<eng::Node>& part : place->getChildren())
            if (std::find(layers.begin(), layers.end(), part->getLocalZOrder()) == layers.end())
                layers.push_back(part->getLocalZOrder());
    }
    std::sort(layers.begin(), layers.end());
    // With parts at 0 and 3 in place A and at 0 and 2 in place B, the order is A0, B0, B2, A3.
    for (int layer : layers)
        for (eng::Node* place : places) {
            // The place's own visit is bypassed, so its transform has to be applied here.
            const eng::AffineTransform at = world * place->getNodeToParentTransform();
            for (const eng::RefPtr<eng::Node>& part : place->getChildren())
                if (part->getLocalZOrder() == layer) part->visit(renderer, at, true);
        }
}

} // namespace

void visitPlacesByPart(eng::Node& layer, const std::function<bool(const eng::Node&)>& isPlace, eng::Renderer& renderer,
                       const eng::AffineTransform& parentTransform, bool parentDirty) {
    if (!layer.isVisible()) return;
    const eng::AffineTransform world = parentTransform * layer.getNodeToParentTransform();
    layer.sortAllChildren();
    std::vector<eng::Node*> places;
    for (const eng::RefPtr<eng::Node>& child : layer.getChildren())
        if (isPlace(*child) && child->isVisible()) places.push_back(child.get());
    bool placesDrawn = false;
    for (const eng::RefPtr<eng::Node>& child : layer.getChildren()) {
        if (!isPlace(*child)) {
            child->visit(renderer, world, parentDirty);
        } else if (!placesDrawn) {
            // Set at the first place even if that one is hidden; the visible ones are still drawn
            // at its turn.
            placesDrawn = true;
            drawPlaces(places, renderer, world);
        }
    }
}

} // namespace hall::table
