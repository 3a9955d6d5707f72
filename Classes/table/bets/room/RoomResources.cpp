// The betting table's resources, taken and given back.
#include "table/bets/room/RoomResources.h"

#include <map>

#include "utils/audio/Audio.h"
#include "utils/ui/AnimatePacker.h"

namespace hall::bets {

namespace {

// The holds on each animation file, so that a table coming in while the one it replaces still lives keeps them.
std::map<std::string, int>& animationHolds() {
    static std::map<std::string, int> counts;
    return counts;
}

} // namespace

void ResourceHold::loadEntry(const RoomResources& list) {
    for (const std::string& sheet : list.entrySheets) sheets_.take(sheet);
}

void ResourceHold::load(const RoomResources& list) {
    if (loaded_) return;
    loaded_ = true;
    if (list.effects) Audio::getInstance()->loadEffectStart(*list.effects);
    for (const std::string& sheet : list.sheets) sheets_.take(sheet);
    for (const std::string& file : list.animations) {
        // Loaded again even when held: a reset of the caches may have dropped it.
        AnimatePacker::getInstance()->loadAnimations(file.c_str());
        ++animationHolds()[file];
        animations_.push_back(file);
    }
}

void ResourceHold::release() {
    sheets_.release();
    for (const std::string& file : animations_) {
        const auto held = animationHolds().find(file);
        if (held != animationHolds().end() && --held->second > 0) continue;
        if (held != animationHolds().end()) animationHolds().erase(held);
        AnimatePacker::getInstance()->freeAnimations(file.c_str());
    }
    animations_.clear();
    loaded_ = false;
}

} // namespace hall::bets
