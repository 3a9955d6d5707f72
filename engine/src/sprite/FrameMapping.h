// Texture coordinates of points of an upright picture that a sheet may store turned a quarter clockwise.
#pragma once

#include <eng/base/Geometry.h>

#include <utility>

namespace eng {

struct FrameMapping {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1; // the stored region: left, top, right, bottom
    bool rotated = false;

    // `rect` is the picture's region in texture pixels with its upright size; a turned one occupies the size
    // swapped. Texture rows run top to bottom, so v grows downwards.
    static FrameMapping of(const Rect& rect, bool rotated, float textureWidth, float textureHeight) {
        const float w = rotated ? rect.size.height : rect.size.width;
        const float h = rotated ? rect.size.width : rect.size.height;
        const float tw = textureWidth > 0 ? textureWidth : 1, th = textureHeight > 0 ? textureHeight : 1;
        return {rect.origin.x / tw, rect.origin.y / th, (rect.origin.x + w) / tw, (rect.origin.y + h) / th, rotated};
    }

    // (s, t) from the upright picture's left and top edges, 0 to 1.
    std::pair<float, float> uv(float s, float t) const {
        if (!rotated) return {u0 + (u1 - u0) * s, v0 + (v1 - v0) * t};
        // Turned clockwise: the upright top edge is the stored right edge, the upright left edge its top edge.
        return {u1 - (u1 - u0) * t, v0 + (v1 - v0) * s};
    }
};

} // namespace eng
