// The wheel's tiles as the help and the history show them: a character or wind tile unlit on its tile ground, a
// dragon or a banker's tile alone.
#pragma once

#include <eng/scene/Node.h>

#include "wheel/view/ring/CarKinds.h"

namespace hall::wheel {

inline constexpr const char* kTileGround = "sgj_maj_bl.png";

// The unlit tile of a slot kind (on its ground where the kind has one), its anchor in the middle; null for a kind
// the wheel does not know.
eng::RefPtr<eng::Node> getCardSprite(CAR_TYPE type);

} // namespace hall::wheel
