// Animation description files: XML that names the sprite sheets to load and describes named frame animations
// (seconds per frame, mirror flags, frame names in play order). The elements that carry meaning are "plist",
// "animation", "name", "delay", "flipX", "flipY" and "spriteFrame", wherever they stand; all others are read over.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// One animation of a description file.
struct AnimationDescription {
    std::string name;
    float delay = 0; // seconds per frame
    bool flipX = false, flipY = false;
    std::vector<std::string> frames; // sprite frame names, in play order
};

struct AnimationFile {
    std::vector<std::string> sheets; // as written: relative to the description file's folder
    std::vector<AnimationDescription> animations;
};

// Reads a description. Nothing when it is not well-formed XML or a delay is not a number: a half-read file loads
// nothing rather than a part of itself. `why` gets the reason.
std::optional<AnimationFile> parseAnimationFile(std::string_view xml, std::string* why = nullptr);

} // namespace eng
