// The wheel scene's entry in the navigator's seams. The logic registers its own login call.
#include "wheel/scene/BenzScene.h"

namespace hall::wheel {

namespace {
const bool kEntryHooked = [] {
    table::registerTableScene<BenzScene, GameScreen::Wheel>();
    return true;
}();
} // namespace

} // namespace hall::wheel
