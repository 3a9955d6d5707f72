// A screen's hold on its sprite sheets.
#include "utils/ui/SheetLease.h"

#include <eng/sprite/SpriteFrame.h>

#include <algorithm>

namespace hall {

void SheetLease::take(const std::string& sheet) {
    if (std::find(added_.begin(), added_.end(), sheet) != added_.end()) return;
    // Only a sheet the cache agreed to hold is recorded, so release() gives back one hold for each
    // successful take and none for a refused one.
    if (eng::SpriteFrameCache::instance().holdSheet(sheet)) added_.push_back(sheet);
}

void SheetLease::release() {
    eng::SpriteFrameCache& frames = eng::SpriteFrameCache::instance();
    for (const std::string& sheet : added_) frames.releaseSheet(sheet);
    added_.clear();
}

} // namespace hall
