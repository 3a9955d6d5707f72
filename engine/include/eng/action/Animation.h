// Frame animations: a list of sprite frames with their delays, a process-wide cache of named animations, and the
// Animate action that shows the frames on a sprite in turn.
#pragma once

#include <eng/action/Action.h>
#include <eng/sprite/SpriteFrame.h>

#include <memory>
#include <string>
#include <vector>

namespace eng {

// One frame and how long it stays, in units of the animation's delay per unit.
struct AnimationFrame {
    RefPtr<SpriteFrame> frame;
    float delayUnits = 1;
};

class Animation : public Ref {
public:
    bool init() { return true; }
    bool init(std::vector<AnimationFrame> frames, float delayPerUnit, unsigned loops = 1);
    // Every frame for one unit.
    bool init(const std::vector<RefPtr<SpriteFrame>>& frames, float delayPerUnit, unsigned loops = 1);
    static RefPtr<Animation> create() { return make<Animation>(); }
    static RefPtr<Animation> create(const std::vector<RefPtr<SpriteFrame>>& frames, float delayPerUnit,
                                    unsigned loops = 1) {
        return make<Animation>(frames, delayPerUnit, loops);
    }
    static RefPtr<Animation> create(std::vector<AnimationFrame> frames, float delayPerUnit, unsigned loops = 1) {
        return make<Animation>(std::move(frames), delayPerUnit, loops);
    }

    void addFrame(RefPtr<SpriteFrame> frame, float delayUnits = 1);
    // A whole picture file as the next frame; false (the picture logs why) when it cannot be loaded.
    bool addSpriteFrameWithFile(const std::string& picture, float delayUnits = 1);
    const std::vector<AnimationFrame>& frames() const { return frames_; }
    float getDelayPerUnit() const { return delayPerUnit_; }
    void setDelayPerUnit(float seconds) { delayPerUnit_ = seconds; }
    unsigned getLoops() const { return loops_; }
    void setLoops(unsigned loops) { loops_ = loops == 0 ? 1 : loops; }
    // When set, the sprite shows the frame it had before once the animation ends or is stopped.
    bool getRestoreOriginalFrame() const { return restoreOriginal_; }
    void setRestoreOriginalFrame(bool restore) { restoreOriginal_ = restore; }
    float totalDelayUnits() const;
    // One loop, in seconds.
    float getDuration() const { return totalDelayUnits() * delayPerUnit_; }
    RefPtr<Animation> clone() const;

private:
    std::vector<AnimationFrame> frames_;
    float delayPerUnit_ = 0.1f;
    unsigned loops_ = 1;
    bool restoreOriginal_ = false;
};

struct AnimationDescription;

// Named animations shared by every screen. Main thread only; emptied when the director resets.
class AnimationCache {
public:
    static AnimationCache& instance();
    // Replaces an animation of the same name.
    void addAnimation(RefPtr<Animation> animation, const std::string& name);
    void removeAnimation(const std::string& name);
    Animation* getAnimation(const std::string& name) const;
    std::size_t animationCount() const;
    void removeAll();

    // Loads an animation description file (found through the search paths): the sheets it names, relative to its
    // folder, into the sprite-frame cache, then one animation per description, one loop, from the frames found
    // (a missing frame is left out and logged; a description with none still gives an empty animation). A missing
    // or corrupt file logs one line naming it and loads nothing. Loading a file again loads it afresh.
    bool addAnimationsWithFile(const std::string& path);
    // Takes out what the file loaded: its sheets' frames and its animations (but not one that a file loaded later
    // put in under the same name). A file never loaded changes nothing.
    void removeAnimationsWithFile(const std::string& path);
    // The description a loaded animation came from (its mirror flags), or null.
    const AnimationDescription* getDescription(const std::string& name) const;

private:
    AnimationCache();
    ~AnimationCache();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Shows an animation's frames on the target sprite; the duration is the animation's length times its loops.
// A node that is not a sprite, or an animation without frames, shows nothing and just takes its time.
class Animate : public ActionInterval {
public:
    bool init(RefPtr<Animation> animation);
    static RefPtr<Animate> create(RefPtr<Animation> animation) { return make<Animate>(std::move(animation)); }
    RefPtr<Action> clone() const override;
    // The frames in the opposite order.
    RefPtr<Action> reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Animation* getAnimation() const { return animation_.get(); }
    // Index of the frame last shown, -1 before the first.
    int currentFrameIndex() const { return current_; }

private:
    RefPtr<Animation> animation_;
    std::vector<float> splits_; // where each frame starts, as a fraction of one loop
    RefPtr<SpriteFrame> original_;
    int current_ = -1;
};

} // namespace eng
