// A screen's own sprite sheets, counted across the screens that hold them.
#include "utils/ui/SheetLease.h"

#include <eng/sprite/SpriteFrame.h>

#include <algorithm>
#include <map>

namespace hall {

namespace {

// The leases on each sheet that a lease loaded.
std::map<std::string, int>& leases() {
    static std::map<std::string, int> counts;
    return counts;
}

} // namespace

int SheetLease::holds(const std::string& sheet) {
    const auto found = leases().find(sheet);
    return found == leases().end() ? 0 : found->second;
}

void SheetLease::take(const std::string& sheet) {
    if (std::find(added_.begin(), added_.end(), sheet) != added_.end()) return;
    eng::SpriteFrameCache& frames = eng::SpriteFrameCache::instance();
    const bool leased = holds(sheet) > 0;
    if (leased) {
        // A reset of the cache may have dropped it under its leases.
        if (!frames.isSheetLoaded(sheet)) frames.addSpriteFramesWithFile(sheet);
    } else if (frames.isSheetLoaded(sheet) || !frames.addSpriteFramesWithFile(sheet)) {
        return;
    }
    ++leases()[sheet];
    added_.push_back(sheet);
}

void SheetLease::release() {
    eng::SpriteFrameCache& frames = eng::SpriteFrameCache::instance();
    for (const std::string& sheet : added_) {
        const auto found = leases().find(sheet);
        if (found == leases().end()) continue;
        if (--found->second > 0) continue;
        leases().erase(found);
        frames.removeSpriteFramesFromFile(sheet);
    }
    added_.clear();
}

} // namespace hall
