// Loading of the rooms' pictures: the login's preload normally has them in the caches already; a page built
// without it (a test, a lobby reached another way) loads them here once.
#include "lobby/rooms/RoomArt.h"

#include "utils/ui/AnimatePacker.h"

#include <eng/action/Animation.h>
#include <eng/sprite/SpriteFrame.h>

namespace hall::roomart {

void ensureLoaded() {
    eng::SpriteFrameCache& frames = eng::SpriteFrameCache::instance();
    for (const char* sheet : {kSheet, kBarsSheet})
        if (!frames.isSheetLoaded(sheet)) frames.addSpriteFramesWithFile(sheet);
    if (!eng::AnimationCache::instance().getAnimation(kBankerAnim))
        AnimatePacker::getInstance()->loadAnimations(kAnimations);
}

} // namespace hall::roomart
