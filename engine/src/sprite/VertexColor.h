// The colour a textured vertex carries: a node's displayed colour and opacity, multiplied through when the
// texture's colour is premultiplied by its alpha (so that fading works with the ONE-based blend functions).
#pragma once

#include <eng/base/Color.h>

namespace eng {

inline Color4B vertexColorFor(const Color3B& color, unsigned opacity, bool premultiplied) {
    if (!premultiplied) return {color.r, color.g, color.b, std::uint8_t(opacity)};
    return {std::uint8_t(color.r * opacity / 255), std::uint8_t(color.g * opacity / 255),
            std::uint8_t(color.b * opacity / 255), std::uint8_t(opacity)};
}

} // namespace eng
