// One real window on a virtual X server, driven by real mouse events: the left button arrives as a finger in
// design units, through the same event loop the hall runs.
#include "desktop/Subprocess.h"
#include "desktop/TestApp.h"

#include <eng/input/EventDispatcher.h>
#include <eng/platform/AppRunner.h>
#include <eng/platform/SdlView.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>

namespace desktop {
namespace {

using testing::TestApp;
using testing::TouchLog;

constexpr const char* kWindowTitle = "touch-probe";
constexpr unsigned kFrameLimit = 600; // about 20 s at 30 frames a second: the X server or xdotool is stuck

// A virtual X server on a display it picks itself; stopped when the test ends.
class VirtualDisplay {
public:
    VirtualDisplay() {
        int fds[2];
        if (::pipe(fds) != 0) return;
        // -displayfd: the server takes a free display number and writes it to fd 3 when it is ready.
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 3);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        const char* argv[] = {"Xvfb", "-displayfd", "3", "-screen", "0", "1024x768x24", "-nolisten", "tcp", nullptr};
        if (posix_spawnp(&pid_, "Xvfb", &actions, nullptr, const_cast<char**>(argv), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        char number[32] = {};
        const ssize_t n = pid_ > 0 ? ::read(fds[0], number, sizeof number - 1) : -1;
        ::close(fds[0]);
        if (n > 0) display_ = ":" + std::string(number, std::size_t(n - (number[n - 1] == '\n')));
    }
    ~VirtualDisplay() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
    }
    const std::string& name() const { return display_; } // empty when the server did not start

private:
    pid_t pid_ = -1;
    std::string display_;
};

TEST(Window, MouseButtonArrivesAsATouchInDesignUnits) {
    if (!testing::onPath("Xvfb") || !testing::onPath("xdotool")) GTEST_SKIP() << "Xvfb or xdotool is not installed";
    VirtualDisplay display;
    ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
    ::setenv("DISPLAY", display.name().c_str(), 1);
    ::setenv("SDL_VIDEODRIVER", "x11", 1);

    eng::AppRunnerOptions options;
    options.title = kWindowTitle;
    options.pauseOnFocusLoss = false;
    eng::AppRunner runner(options);
    ASSERT_EQ(runner.open(), std::nullopt);
    ASSERT_EQ(runner.view()->videoDriver(), "x11");
    TouchLog touches;
    runner.adopt(std::make_unique<TestApp>([&] {
        auto scene = eng::Scene::create();
        auto listener = eng::TouchListener::create();
        listener->onBegan = [&](eng::Touch& t) {
            touches.entries.push_back({'b', t.getLocation()});
            return true;
        };
        listener->onMoved = [&](eng::Touch& t) { touches.entries.push_back({'m', t.getLocation()}); };
        listener->onEnded = [&](eng::Touch& t) { touches.entries.push_back({'e', t.getLocation()}); };
        eng::Director::instance().getEventDispatcher().addTouchListener(listener, scene.get());
        return scene;
    }));

    // xdotool waits for the window, then presses at (200, 150) in window pixels, drags and lets go at (300, 150).
    const std::vector<std::string> clicks = {
        "xdotool",   "search", "--sync",    "--name",   kWindowTitle, "mousemove", "--window", "%1",      "200", "150",
        "mousedown", "1",      "mousemove", "--window", "%1",         "300",       "150",      "mouseup", "1"};
    pid_t xdotool = -1;
    int xdotoolStatus = 0;
    runner.setFrameHook([&](float) {
        if (runner.framesRun() == 3) xdotool = testing::spawnProcess(clicks, testing::environmentWith({}), -1);
        if (xdotool > 0 && ::waitpid(xdotool, &xdotoolStatus, WNOHANG) == xdotool) xdotool = 0;
        return runner.framesRun() < kFrameLimit && !touches.has('e');
    });
    EXPECT_EQ(runner.run(), 0);
    if (xdotool > 0) {
        ::kill(xdotool, SIGTERM);
        ::waitpid(xdotool, &xdotoolStatus, 0);
    }

    ASSERT_TRUE(touches.has('e')) << "no touch ended within " << kFrameLimit << " frames";
    EXPECT_EQ(testing::exitCodeOf(xdotoolStatus), 0);
    // An 800 x 450 window shows the 800 x 450 design one to one, with y turned upwards.
    EXPECT_EQ(touches.entries.front().phase, 'b');
    EXPECT_EQ(touches.entries.front().location, eng::Vec2(200, 300));
    EXPECT_TRUE(touches.has('m'));
    EXPECT_EQ(touches.entries.back().location, eng::Vec2(300, 300));
}

} // namespace
} // namespace desktop
