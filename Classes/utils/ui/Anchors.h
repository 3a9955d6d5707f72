// The anchor points the hall's layouts use, named once: a node's anchor says which of its points stands at its
// position ({0, 0} its lower left corner, {1, 1} its upper right).
#pragma once

#include <eng/base/Geometry.h>

namespace hall::anchor {

inline constexpr eng::Vec2 kMiddle{0.5f, 0.5f};
inline constexpr eng::Vec2 kMiddleLeft{0, 0.5f};
inline constexpr eng::Vec2 kMiddleRight{1, 0.5f};
inline constexpr eng::Vec2 kMiddleTop{0.5f, 1};
inline constexpr eng::Vec2 kMiddleBottom{0.5f, 0};
inline constexpr eng::Vec2 kBottomLeft{0, 0};
inline constexpr eng::Vec2 kBottomRight{1, 0};
inline constexpr eng::Vec2 kTopLeft{0, 1};
inline constexpr eng::Vec2 kTopRight{1, 1};

} // namespace hall::anchor
