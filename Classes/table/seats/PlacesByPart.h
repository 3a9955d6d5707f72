// The places of a table (its seats) drawn part by part: every place's plate, then every head, every frame, every
// name and so on, so that each kind of part batches across the places instead of each place costing a draw call per
// part. Where no two places overlap, the picture is the one drawing them place by place would give; where they
// touch, the higher kind of part lies over the lower whichever place it belongs to (in the ten-place tables'
// columns a plate covers the top rows of the frame below it).
#pragma once

#include <eng/scene/Node.h>

#include <functional>

namespace hall::table {

// Visits the children of `layer` in their order, except that the children `isPlace` picks are drawn together where
// the first of them comes: their parts with the lowest z-order in every place (in the places' order), then those
// with the next, and so on.
void visitPlacesByPart(eng::Node& layer, const std::function<bool(const eng::Node&)>& isPlace, eng::Renderer& renderer,
                       const eng::AffineTransform& parentTransform, bool parentDirty);

} // namespace hall::table
