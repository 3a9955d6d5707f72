// A small application delegate for the desktop tests: sets the hall's screen up and runs a scene the test builds.
#pragma once

#include <eng/platform/Application.h>
#include <eng/platform/GLView.h>
#include <eng/scene/Director.h>
#include <eng/scene/Scene.h>

#include <functional>
#include <utility>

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

} // namespace desktop::testing
