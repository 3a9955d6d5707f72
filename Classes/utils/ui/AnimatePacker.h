// Frame animations by name: a screen loads an animation description file (the sprite sheets it names and one named
// animation per description, into the engine's caches) when it is built, asks for ready-to-run actions by name, and
// frees the file when it goes. The caches are shared, so an animation is there from its loading to its freeing.
// Elements of a description that come before its first "animation" belong to none and are ignored.
#pragma once

#include "utils/ui/Singleton.h"

#include <eng/action/Animation.h>
#include <eng/action/Composite.h>

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace hall {

class AnimatePacker {
public:
    static AnimatePacker* getInstance() { return Singleton<AnimatePacker>::getInstance(); }

    // A file that is missing or cannot be read loads nothing (one log line names it).
    void loadAnimations(const char* path);
    // Takes out the file's sheets and animations; a path never loaded changes nothing.
    void freeAnimations(const char* path);
    // Counted holds, for screens that share a file and come and go in any order: each hold loads the file again (a
    // reset of the caches may have dropped it), and the last give-back frees it.
    void holdAnimations(const std::string& path);
    void releaseAnimations(const std::string& path);
    // A new action showing the animation, or null when none of that name is loaded.
    eng::RefPtr<eng::Animate> getAnimate(const char* name);
    // The description's mirror flags set on the sprite, then the animation; null when none of that name is loaded.
    eng::RefPtr<eng::Sequence> getSequence(const char* name);
    // The actions one after another; fewer than two, or a null one, is a caller's mistake, logged, and gives null.
    eng::RefPtr<eng::Sequence> createSequence(const std::vector<eng::RefPtr<eng::FiniteTimeAction>>& actions);
    eng::RefPtr<eng::Sequence> createSequence(std::initializer_list<eng::RefPtr<eng::FiniteTimeAction>> actions) {
        return createSequence(std::vector<eng::RefPtr<eng::FiniteTimeAction>>(actions));
    }

private:
    std::map<std::string, int> holds_;
};

} // namespace hall
