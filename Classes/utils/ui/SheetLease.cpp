// A screen's own sprite sheets.
#include "utils/ui/SheetLease.h"

#include <eng/sprite/SpriteFrame.h>

#include <algorithm>

namespace hall {

void SheetLease::take(const std::string& sheet) {
    eng::SpriteFrameCache& frames = eng::SpriteFrameCache::instance();
    if (frames.isSheetLoaded(sheet) || !frames.addSpriteFramesWithFile(sheet)) return;
    if (std::find(added_.begin(), added_.end(), sheet) == added_.end()) added_.push_back(sheet);
}

void SheetLease::release() {
    eng::SpriteFrameCache& frames = eng::SpriteFrameCache::instance();
    for (const std::string& sheet : added_) frames.removeSpriteFramesFromFile(sheet);
    added_.clear();
}

} // namespace hall
