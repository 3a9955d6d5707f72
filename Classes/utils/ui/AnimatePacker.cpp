// The named-animation front over the engine's animation cache, which reads the description files and keeps what
// each file loaded.
#include "utils/ui/AnimatePacker.h"

#include "utils/text/Printed.h"

#include <eng/action/AnimationFile.h>
#include <eng/action/Instant.h>
#include <eng/base/Log.h>

#include <algorithm>

namespace hall {

// Loads and frees animation files in the engine's shared cache, counts holds on files that several
// screens use, and builds actions from the animations by name. A file must be loaded before its
// names are asked for; until then the lookups give null.
void AnimatePacker::loadAnimations(const char* path) {
    if (path) eng::AnimationCache::instance().addAnimationsWithFile(path);
}

void AnimatePacker::freeAnimations(const char* path) {
    if (path) eng::AnimationCache::instance().removeAnimationsWithFile(path);
}

void AnimatePacker::holdAnimations(const std::string& path) {
    loadAnimations(path.c_str());
    ++holds_[path];
}

void AnimatePacker::releaseAnimations(const std::string& path) {
    const auto held = holds_.find(path);
    // With two holds the first give-back lowers the count to 1 and stops here; the second reaches
    // 0, drops the entry and frees the file. A path without a hold goes straight to the freeing.
    if (held != holds_.end() && --held->second > 0) return;
    if (held != holds_.end()) holds_.erase(held);
    freeAnimations(path.c_str());
}

eng::RefPtr<eng::Animate> AnimatePacker::getAnimate(const char* name) {
    eng::Animation* animation = name ? eng::AnimationCache::instance().getAnimation(name) : nullptr;
    return animation ? eng::Animate::create(animation) : nullptr;
}

eng::RefPtr<eng::Sequence> AnimatePacker::getSequence(const char* name) {
    auto animate = getAnimate(name);
    // Also covers a null name, so the description lookup below gets a real one.
    if (!animate) return nullptr;
    const eng::AnimationDescription* description = eng::AnimationCache::instance().getDescription(name);
    // Without a description both flags are false and are still applied ahead of the animation.
    const bool flipX = description && description->flipX;
    const bool flipY = description && description->flipY;
    return eng::Sequence::create(eng::FlipX::create(flipX), eng::FlipY::create(flipY), animate);
}

eng::RefPtr<eng::Sequence>
AnimatePacker::createSequence(const std::vector<eng::RefPtr<eng::FiniteTimeAction>>& actions) {
    const bool hasNull = std::find(actions.begin(), actions.end(), nullptr) != actions.end();
    if (actions.size() < 2 || hasNull) {
        eng::logError(printed("%s function:%s line:%d", __FILE__, __func__, __LINE__));
        return nullptr;
    }
    return eng::Sequence::create(actions);
}

} // namespace hall
