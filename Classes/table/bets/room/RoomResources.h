// What a betting table loads when it starts and gives back when it is left: its sprite sheets, its animation
// descriptions and its set of sound effects. The sheets are held by count, and so are the animation files the tables
// load, so that a table coming in while the one it replaces still lives keeps them; each goes when the last hold on
// it is released, or at the latest when the hold ends.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "utils/audio/EffectNames.h"
#include "utils/ui/SheetLease.h"

namespace hall::bets {

struct RoomResources {
    std::vector<std::string> entrySheets; // what the cover of the start shows, there before it
    std::vector<std::string> sheets;      // ".plist" names
    std::vector<std::string> animations;  // animation description files
    std::optional<AudioEffectType> effects;
};

class ResourceHold {
public:
    ResourceHold() = default;
    ResourceHold(const ResourceHold&) = delete;
    ResourceHold& operator=(const ResourceHold&) = delete;
    ~ResourceHold() { release(); }

    // The entry sheets, at once.
    void loadEntry(const RoomResources& list);
    // Starts the effects' preload and adds the sheets and animations; a second load adds nothing.
    void load(const RoomResources& list);
    void release();
    bool loaded() const { return loaded_; }
    const std::vector<std::string>& sheetsAdded() const { return sheets_.added(); }
    const std::vector<std::string>& animationsAdded() const { return animations_; }

private:
    SheetLease sheets_;
    std::vector<std::string> animations_; // the files this hold loaded
    bool loaded_ = false;
};

} // namespace hall::bets
