// A small application delegate for the desktop tests: sets the hall's screen up and runs a scene the test builds.
#pragma once

#include <eng/input/EventDispatcher.h>
#include <eng/platform/Application.h>
#include <eng/platform/GLView.h>
#include <eng/scene/Director.h>
#include <eng/scene/Scene.h>

#include <functional>
#include <utility>
#include <vector>

namespace desktop::testing {

class TestApp : public eng::Application {
public:
    using SceneBuilder = std::function<eng::RefPtr<eng::Scene>()>;
    explicit TestApp(SceneBuilder build) : build_(std::move(build)) {}

    bool applicationDidFinishLaunching() override {
        eng::Director& director = eng::Director::instance();
        director.getOpenGLView()->setDesignResolutionSize(800, 450, eng::ResolutionPolicy::FixedWidth);
        director.setAnimationInterval(1.0 / 30);
        director.runWithScene(build_());
        return true;
    }
    void applicationDidEnterBackground() override { ++backgrounds; }
    void applicationWillEnterForeground() override { ++foregrounds; }

    int backgrounds = 0;
    int foregrounds = 0;

private:
    SceneBuilder build_;
};

// Every touch a node's listener heard, in order: 'b' began, 'm' moved, 'e' ended, with the design location.
struct TouchLog {
    struct Entry {
        char phase;
        eng::Vec2 location;
    };
    std::vector<Entry> entries;
    bool has(char phase) const {
        for (const Entry& e : entries)
            if (e.phase == phase) return true;
        return false;
    }
};

// Logs every touch `target`'s listener hears into `log`. `takes` (when given) decides whether a touch that begins
// is taken; a taken touch is swallowed when `swallow` is set. `onTaken` runs for each taken touch.
inline void logTouches(eng::Node* target, TouchLog& log, std::function<bool(eng::Touch&)> takes = {},
                       bool swallow = false, std::function<void()> onTaken = {}) {
    auto listener = eng::TouchListener::create();
    listener->swallow = swallow;
    listener->onBegan = [&log, takes = std::move(takes), onTaken = std::move(onTaken)](eng::Touch& touch) {
        if (takes && !takes(touch)) return false;
        log.entries.push_back({'b', touch.getLocation()});
        if (onTaken) onTaken();
        return true;
    };
    listener->onMoved = [&log](eng::Touch& touch) { log.entries.push_back({'m', touch.getLocation()}); };
    listener->onEnded = [&log](eng::Touch& touch) { log.entries.push_back({'e', touch.getLocation()}); };
    eng::Director::instance().getEventDispatcher().addTouchListener(listener, target);
}

// Counts the back keys `target`'s listener hears.
inline void countBackKeys(eng::Node* target, int& backs) {
    auto keys = eng::KeyListener::create();
    keys->onPressed = [&backs](eng::KeyCode key) { backs += key == eng::KeyCode::Back; };
    eng::Director::instance().getEventDispatcher().addKeyListener(keys, target);
}

} // namespace desktop::testing
