// The betting table's resources, taken and given back.
#include "table/bets/room/RoomResources.h"

#include "utils/audio/Audio.h"
#include "utils/ui/AnimatePacker.h"

namespace hall::bets {

// Takes a table's sheets in two steps, the entry ones ahead of the full load, and notes each
// animation file it holds so that release gives back those same files. loaded_ guards only the
// second step, and release clears it so that load can run again.
void ResourceHold::loadEntry(const RoomResources& list) {
    for (const std::string& sheet : list.entrySheets) sheets_.take(sheet);
}

void ResourceHold::load(const RoomResources& list) {
    if (loaded_) return;
    loaded_ = true;
    if (list.effects) Audio::getInstance()->loadEffectStart(*list.effects);
    for (const std::string& sheet : list.sheets) sheets_.take(sheet);
    for (const std::string& file : list.animations) {
        AnimatePacker::getInstance()->holdAnimations(file);
        animations_.push_back(file);
    }
}

void ResourceHold::release() {
    sheets_.release();
    for (const std::string& file : animations_) AnimatePacker::getInstance()->releaseAnimations(file);
    animations_.clear();
    loaded_ = false;
}

} // namespace hall::bets
