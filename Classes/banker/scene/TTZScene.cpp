// The banker scene's entry in the navigator's seams. The logic of each table registers its own login call.
#include "banker/scene/TTZScene.h"

namespace hall::banker {

namespace {
const bool kEntryHooked = [] {
    table::registerTableScene<TTZScene, GameScreen::Banker>();
    return true;
}();
} // namespace

} // namespace hall::banker
