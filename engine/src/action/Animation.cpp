// Animations, their cache, and the Animate action.
#include <eng/action/Animation.h>
#include <eng/action/AnimationFile.h>
#include <eng/base/Log.h>
#include <eng/platform/FileUtils.h>
#include <eng/render/Texture2D.h>
#include <eng/render/TextureCache.h>
#include <eng/scene/Director.h>
#include <eng/sprite/Sprite.h>
#include <eng/sprite/SpriteFrame.h>

#include <algorithm>
#include <set>
#include <unordered_map>

namespace eng {

// --- Animation ---

bool Animation::init(std::vector<AnimationFrame> frames, float delayPerUnit, unsigned loops) {
    // Null frames go here, so update can hand a chosen frame to the sprite without testing it.
    std::erase_if(frames, [](const AnimationFrame& f) { return !f.frame; });
    frames_ = std::move(frames);
    delayPerUnit_ = std::max(0.0f, delayPerUnit);
    setLoops(loops);
    return true;
}

bool Animation::init(const std::vector<RefPtr<SpriteFrame>>& frames, float delayPerUnit, unsigned loops) {
    std::vector<AnimationFrame> list;
    list.reserve(frames.size());
    for (const auto& f : frames) list.push_back({f, 1});
    // The move picks the overload taking AnimationFrame, which drops the nulls copied above and
    // sets the delay and loops. Each frame counts as one unit.
    return init(std::move(list), delayPerUnit, loops);
}

// A null frame is ignored and a negative length becomes 0. An Animate computes its splits in init,
// so a frame added afterwards gets no split there.
void Animation::addFrame(RefPtr<SpriteFrame> frame, float delayUnits) {
    if (frame) frames_.push_back({std::move(frame), std::max(0.0f, delayUnits)});
}

bool Animation::addSpriteFrameWithFile(const std::string& picture, float delayUnits) {
    RefPtr<Texture2D> texture = TextureCache::instance().get(picture);
    // A picture that can't be had leaves the frame list as it was.
    if (!texture) return false;
    // The frame covers the whole texture and takes the picture's path as its name.
    RefPtr<SpriteFrame> frame = SpriteFrame::create(texture, Rect(Vec2(), texture->getContentSize()));
    frame->setName(picture);
    addFrame(std::move(frame), delayUnits);
    return true;
}

float Animation::totalDelayUnits() const {
    float total = 0;
    for (const auto& f : frames_) total += f.delayUnits;
    return total;
}

RefPtr<Animation> Animation::clone() const {
    RefPtr<Animation> copy = create(frames_, delayPerUnit_, loops_);
    // create takes no restore flag, so it is carried over by hand; reverse in Animate does the
    // same.
    copy->restoreOriginal_ = restoreOriginal_;
    return copy;
}

// --- AnimationCache ---

struct AnimationCache::Impl {
    // What one description file put into the caches.
    struct Loaded {
        std::vector<std::string> sheets; // full paths
        std::set<std::string> names;
    };
    std::unordered_map<std::string, RefPtr<Animation>> byName;
    std::unordered_map<std::string, AnimationDescription> descriptions;
    // Keyed by the path exactly as passed to addAnimationsWithFile, not by the resolved one, so
    // removal must use the same spelling.
    std::unordered_map<std::string, Loaded> byFile;
    // The file whose description gave the animation now cached under a name; freeing an older file that used the
    // same name leaves the newer animation alone.
    std::unordered_map<std::string, std::string> fileOf;
};

AnimationCache::AnimationCache() : impl_(std::make_unique<Impl>()) {
    // Cached animations hold sprite frames and so textures; a reset lets them go.
    Director::instance().addResetHook([this] { removeAll(); });
}
AnimationCache::~AnimationCache() = default;

// The cache is built on the first call, which is also when its reset hook is registered.
AnimationCache& AnimationCache::instance() {
    static AnimationCache cache;
    return cache;
}

void AnimationCache::addAnimation(RefPtr<Animation> animation, const std::string& name) {
    if (!animation) return;
    impl_->byName[name] = std::move(animation);
    // An animation added by hand belongs to no file, so freeing the file that once supplied this
    // name won't remove it.
    impl_->fileOf.erase(name);
}

void AnimationCache::removeAnimation(const std::string& name) {
    impl_->byName.erase(name);
    impl_->descriptions.erase(name);
    impl_->fileOf.erase(name);
}

// The pointer is borrowed: a caller that keeps it past a removal, a replacement or a reset needs
// its own reference.
Animation* AnimationCache::getAnimation(const std::string& name) const {
    auto it = impl_->byName.find(name);
    return it == impl_->byName.end() ? nullptr : it->second.get();
}

std::size_t AnimationCache::animationCount() const { return impl_->byName.size(); }

void AnimationCache::removeAll() {
    impl_->byName.clear();
    impl_->descriptions.clear();
    impl_->byFile.clear();
    impl_->fileOf.clear();
}

namespace {

// Frames are looked up by name, so their sheets must be loaded first. A missing one is reported
// and skipped: three names with the second unknown give an animation of two frames, one unit each.
// If none is found the animation is empty, which update accepts.
RefPtr<Animation> buildAnimation(const AnimationDescription& d, const std::string& file) {
    const SpriteFrameCache& frames = SpriteFrameCache::instance();
    std::vector<RefPtr<SpriteFrame>> found;
    for (const std::string& name : d.frames) {
        if (SpriteFrame* frame = frames.getSpriteFrameByName(name))
            found.emplace_back(frame);
        else
            reportMissingResource("sprite frame", name, "animation '" + d.name + "' of " + file);
    }
    return Animation::create(found, d.delay, 1);
}

} // namespace

bool AnimationCache::addAnimationsWithFile(const std::string& path) {
    const FileUtils& files = FileUtils::instance();
    const std::string full = files.fullPathForFilename(path);
    const std::optional<std::string> xml = full.empty() ? std::nullopt : files.getDataFromFile(full);
    if (!xml) {
        reportMissingResource("animation description", path, "not found");
        return false;
    }
    std::string why;
    // Parsing comes before any cache is touched, so a malformed file changes nothing.
    std::optional<AnimationFile> file = parseAnimationFile(*xml, &why);
    if (!file) {
        reportMissingResource("animation description", path, why);
        return false;
    }
    // Loading the same path again adds to its entry instead of starting a new one, hence the
    // duplicate check on sheets and the set of names.
    Impl::Loaded& loaded = impl_->byFile[path];
    for (const std::string& sheet : file->sheets) {
        // Sheet names are resolved against the description's own full path, not the path the
        // caller gave.
        const std::string sheetPath = FileUtils::fullPathFromRelativeFile(sheet, full);
        SpriteFrameCache::instance().addSpriteFramesWithFile(sheetPath);
        if (std::find(loaded.sheets.begin(), loaded.sheets.end(), sheetPath) == loaded.sheets.end())
            loaded.sheets.push_back(sheetPath);
    }
    for (AnimationDescription& d : file->animations) {
        // The order matters here: addAnimation erases the name's owner, so the owner is recorded
        // after it, and d is moved from last because the lines before still read its name and
        // frames.
        addAnimation(buildAnimation(d, path), d.name);
        impl_->fileOf[d.name] = path;
        loaded.names.insert(d.name);
        impl_->descriptions[d.name] = std::move(d);
    }
    return true;
}

void AnimationCache::removeAnimationsWithFile(const std::string& path) {
    auto it = impl_->byFile.find(path);
    if (it == impl_->byFile.end()) return;
    for (const std::string& sheet : it->second.sheets) SpriteFrameCache::instance().removeSpriteFramesFromFile(sheet);
    for (const std::string& name : it->second.names) {
        auto owner = impl_->fileOf.find(name);
        // The name may since have been taken over by another file or by a hand-added animation; it
        // is removed only while this path still owns it.
        if (owner != impl_->fileOf.end() && owner->second == path) removeAnimation(name);
    }
    // This goes last, since both loops above read lists held by the entry.
    impl_->byFile.erase(it);
}

// Null for a name that no description file supplied; the pointer is into the cache and lasts only
// as long as the entry.
const AnimationDescription* AnimationCache::getDescription(const std::string& name) const {
    auto it = impl_->descriptions.find(name);
    return it == impl_->descriptions.end() ? nullptr : &it->second;
}

// --- Animate ---

bool Animate::init(RefPtr<Animation> animation) {
    if (!animation) return false;
    animation_ = std::move(animation);
    splits_.clear();
    const float total = animation_->totalDelayUnits();
    float units = 0;
    for (const auto& f : animation_->frames()) {
        // Each split is the fraction of one loop at which the frame begins. Frames of 1, 1 and 2
        // units give 0, 0.25 and 0.5. With a total of 0 every split is 0, which avoids the
        // division.
        splits_.push_back(total > 0 ? units / total : 0);
        units += f.delayUnits;
    }
    // The action's duration covers all loops, so update has to split its progress back into single
    // loops.
    return initWithDuration(animation_->getDuration() * float(animation_->getLoops()));
}

RefPtr<Action> Animate::clone() const { return create(animation_->clone()); }

RefPtr<Action> Animate::reverse() const {
    std::vector<AnimationFrame> frames(animation_->frames().rbegin(), animation_->frames().rend());
    RefPtr<Animation> back =
        Animation::create(std::move(frames), animation_->getDelayPerUnit(), animation_->getLoops());
    back->setRestoreOriginalFrame(animation_->getRestoreOriginalFrame());
    return create(std::move(back));
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // No frame has index -1, so the first update always sets one, even when a restarted action
    // begins on the frame it last showed.
    current_ = -1;
    auto* sprite = dynamic_cast<Sprite*>(target);
    // The sprite's frame is taken before the first update replaces it. It stays null when
    // restoring is off or the target is no sprite, and stop then restores nothing.
    original_ = sprite && animation_->getRestoreOriginalFrame() ? sprite->getSpriteFrame() : nullptr;
}

void Animate::stop() {
    // This must run before the base stop, which clears target_.
    if (auto* sprite = dynamic_cast<Sprite*>(target_); sprite && original_) sprite->setSpriteFrame(original_.get());
    original_ = nullptr;
    ActionInterval::stop();
}

void Animate::update(float t) {
    auto* sprite = dynamic_cast<Sprite*>(target_);
    const auto& frames = animation_->frames();
    if (!sprite || frames.empty()) return;
    // Progress within the current loop; the very end stays on the last frame of the last loop.
    const unsigned loops = animation_->getLoops();
    float local = std::clamp(t, 0.0f, 1.0f) * float(loops);
    // Takes off the loops already finished, but at most loops - 1. With 2 loops, t = 0.75 gives
    // 1.5 and then 0.5, while t = 1 gives 2 and then 1 instead of wrapping to 0.
    local -= std::min(float(loops - 1), std::floor(local));
    // Finds the first split beyond local; the frame before it is showing. With splits 0, 0.25 and
    // 0.5, a local of 0.5 runs past the end and gives index 2. A frame of no length shares its
    // split with the next one and is passed over.
    const auto after = std::upper_bound(splits_.begin(), splits_.end(), local);
    const int index = std::max(0, int(after - splits_.begin()) - 1);
    // At exactly 1 the last frame shows, even one that lasts no time.
    const int shown = local >= 1 ? int(frames.size()) - 1 : index;
    // The sprite is touched only when the frame changes, not on every tick.
    if (shown == current_) return;
    current_ = shown;
    sprite->setSpriteFrame(frames[std::size_t(shown)].frame.get());
}

} // namespace eng
