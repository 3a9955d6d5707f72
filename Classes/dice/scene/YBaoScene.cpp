// The dice scene's entry in the navigator's seams. The logic registers its own login call.
#include "dice/scene/YBaoScene.h"

namespace hall::dice {

namespace {
const bool kEntryHooked = [] {
    table::registerTableScene<YBaoScene, GameScreen::Dice>();
    return true;
}();
} // namespace

} // namespace hall::dice
