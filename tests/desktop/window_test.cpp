// One real window on a virtual X server, driven by real mouse and window events: the left button arrives as a
// finger in design units and presses a menu item, whose effect is read back from the drawn frame; Escape is the
// back key; unmapping the window sends the delegate to the background and mapping it brings it back.
#include "desktop/Subprocess.h"
#include "desktop/TestApp.h"

#include <eng/input/EventDispatcher.h>
#include <eng/platform/AppRunner.h>
#include <eng/platform/SdlView.h>
#include <eng/render/Renderer.h>
#include <eng/ui/Menu.h>
#include <eng/ui/MenuItem.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>

namespace desktop {
namespace {

using testing::TestApp;
using testing::TouchLog;

constexpr const char* kDisplay = ":96"; // this test's own display number, so parallel runs of others are not hit
constexpr const char* kWindowTitle = "touch-probe";
constexpr unsigned kFrameLimit = 600; // about 20 s at 30 frames a second: the X server or xdotool is stuck
constexpr int kConnectAttempts = 50;
constexpr useconds_t kConnectPauseMicroseconds = 100'000;
constexpr eng::Color4B kBefore{20, 90, 60, 255};
constexpr eng::Color3B kAfter{200, 40, 30};

// A virtual X server on the display kept for these tests; stopped when the test ends.
class VirtualDisplay {
public:
    VirtualDisplay() {
        int fds[2];
        if (::pipe(fds) != 0) return;
        // -displayfd: the server writes its display number to fd 3 once it takes connections.
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 3);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        const char* argv[] = {"Xvfb", kDisplay,      "-displayfd", "3",   "-screen",
                              "0",    "1024x768x24", "-nolisten",  "tcp", nullptr};
        if (posix_spawnp(&pid_, "Xvfb", &actions, nullptr, const_cast<char**>(argv), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        char number[32] = {};
        const ssize_t n = pid_ > 0 ? ::read(fds[0], number, sizeof number - 1) : -1;
        ::close(fds[0]);
        if (n > 0) display_ = ":" + std::string(number, std::size_t(n - (number[n - 1] == '\n')));
        if (!display_.empty() && !answers()) display_.clear();
    }
    ~VirtualDisplay() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
    }
    const std::string& name() const { return display_; } // empty when the server did not start

private:
    // The server has been seen to say it is ready before a client could connect: wait until one can.
    bool answers() const {
        for (int attempt = 0; attempt < kConnectAttempts; ++attempt) {
            if (testing::runProcess({"xdotool", "getmouselocation"}, {{"DISPLAY", display_}}).exitCode == 0)
                return true;
            ::usleep(kConnectPauseMicroseconds);
        }
        return false;
    }

    pid_t pid_ = -1;
    std::string display_;
};

// xdotool commands, played one after another from the frame loop, each started once the one before has finished.
class XdotoolQueue {
public:
    void add(std::vector<std::string> args) {
        args.insert(args.begin(), "xdotool");
        pending_.push_back(std::move(args));
    }
    // Starts the next command when none runs; false once one failed.
    bool poll() {
        if (running_ > 0) {
            int status = 0;
            if (::waitpid(running_, &status, WNOHANG) != running_) return true;
            running_ = -1;
            if (testing::exitCodeOf(status) != 0) failed_ = true;
        }
        if (failed_ || pending_.empty() || !ready_) return !failed_;
        running_ = testing::spawnProcess(pending_.front(), testing::environmentWith({}), -1);
        pending_.erase(pending_.begin());
        failed_ = running_ <= 0;
        ready_ = false;
        return !failed_;
    }
    // The scene says when the next command may go (it saw what the last one did).
    void release() { ready_ = true; }
    bool idle() const { return running_ <= 0 && pending_.empty(); }
    ~XdotoolQueue() {
        if (running_ <= 0) return;
        ::kill(running_, SIGTERM);
        ::waitpid(running_, nullptr, 0);
    }

private:
    std::vector<std::vector<std::string>> pending_;
    pid_t running_ = -1;
    bool ready_ = true;
    bool failed_ = false;
};

// The colour the frame shows at a design point, read right after it is drawn.
struct PixelProbe {
    eng::Vec2 at;
    eng::Color3B seen{};
    void read() {
        const std::vector<std::uint8_t> rgba =
            eng::Director::instance().getRenderer()->readPixels(int(at.x), int(at.y), 1, 1);
        if (rgba.size() == 4) seen = {rgba[0], rgba[1], rgba[2]};
    }
};

TEST(Window, RealMouseAndKeysDriveTheSceneAndHidingGoesToTheBackground) {
    if (!testing::onPath("Xvfb") || !testing::onPath("xdotool")) GTEST_SKIP() << "Xvfb or xdotool is not installed";
    VirtualDisplay display;
    if (display.name().empty()) GTEST_SKIP() << "Xvfb could not start on " << kDisplay << " (in use?)";
    ::setenv("DISPLAY", display.name().c_str(), 1);
    ::setenv("SDL_VIDEODRIVER", "x11", 1);

    eng::AppRunnerOptions options;
    options.title = kWindowTitle;
    options.pauseOnFocusLoss = false;
    eng::AppRunner runner(options);
    ASSERT_EQ(runner.open(), std::nullopt);
    ASSERT_EQ(runner.view()->videoDriver(), "x11");

    TouchLog touches;
    int presses = 0;
    int backs = 0;
    eng::LayerColor* felt = nullptr;
    auto app = std::make_unique<TestApp>([&] {
        auto scene = eng::Scene::create();
        auto ground = eng::LayerColor::create(kBefore, 800, 450);
        felt = ground.get();
        scene->addChild(ground);
        // The button: a 160 x 80 item centred at (200, 300) in design units.
        auto button = eng::MenuItem::create(eng::Rect(120, 260, 160, 80), [&](eng::MenuItem*) {
            ++presses;
            felt->setColor(kAfter);
        });
        auto menu = eng::Menu::create(button);
        menu->setPosition(0, 0);
        menu->setSwallowsTouches(false);
        scene->addChild(menu);
        // Underneath the menu, every touch the finger made.
        testing::logTouches(ground.get(), touches);
        testing::countBackKeys(ground.get(), backs);
        return scene;
    });
    TestApp* delegate = app.get();
    runner.adopt(std::move(app));
    PixelProbe probe{{600, 100}};
    eng::Director::instance().addAfterDrawHook([&] { probe.read(); });

    // Window pixels, y down: (200, 150) is the design point (200, 300) of an 800 x 450 window.
    XdotoolQueue xdotool;
    xdotool.add({"search", "--sync", "--name", kWindowTitle, "mousemove", "--window", "%1", "200", "150", "mousedown",
                 "1", "mousemove", "--window", "%1", "210", "160", "mouseup", "1"});
    xdotool.add({"search", "--name", kWindowTitle, "key", "--window", "%1", "Escape"});
    xdotool.add({"search", "--name", kWindowTitle, "windowunmap", "--sync", "%1"});
    xdotool.add({"search", "--name", kWindowTitle, "windowmap", "--sync", "%1"});
    enum class Stage { Clicking, Escaping, Hiding, Showing, Done } stage = Stage::Clicking;
    bool xdotoolFailed = false;
    runner.setFrameHook([&](float) {
        if (stage == Stage::Clicking && presses == 1 && probe.seen == kAfter) {
            stage = Stage::Escaping;
            xdotool.release();
        } else if (stage == Stage::Escaping && backs == 1) {
            stage = Stage::Hiding;
            xdotool.release();
        } else if (stage == Stage::Hiding && delegate->backgrounds == 1) {
            stage = Stage::Showing;
            xdotool.release();
        } else if (stage == Stage::Showing && delegate->foregrounds == 1) {
            stage = Stage::Done;
        }
        xdotoolFailed = !xdotool.poll();
        return runner.framesRun() < kFrameLimit && stage != Stage::Done && !xdotoolFailed;
    });
    EXPECT_EQ(runner.run(), 0);

    EXPECT_FALSE(xdotoolFailed);
    EXPECT_EQ(stage, Stage::Done) << "stopped after " << runner.framesRun() << " frames";
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(backs, 1); // Escape is the back key
    ASSERT_FALSE(touches.entries.empty());
    // The mouse arrived as one finger in design units, y turned upwards.
    EXPECT_EQ(touches.entries.front().phase, 'b');
    EXPECT_EQ(touches.entries.front().location, eng::Vec2(200, 300));
    EXPECT_TRUE(touches.has('m'));
    EXPECT_EQ(touches.entries.back().phase, 'e');
    EXPECT_EQ(touches.entries.back().location, eng::Vec2(210, 290));
    EXPECT_EQ(delegate->backgrounds, 1);
    EXPECT_EQ(delegate->foregrounds, 1);
}

} // namespace
} // namespace desktop
