// The shaker on a small scene in a headless runner: its touches find a small button far more often than chance
// would, it types into the one text field, sends the app away and back, and the same seed plays the same run.
#include "desktop/TestApp.h"
#include "shake/ConnectionCutter.h"
#include "shake/ShakeSteps.h"
#include "shake/Shaker.h"

#include <eng/platform/AppRunner.h>
#include <eng/scene/Scene.h>
#include <eng/sprite/Sprite.h>
#include <eng/ui/EditBox.h>
#include <eng/ui/Menu.h>
#include <eng/ui/MenuItem.h>

#include <gtest/gtest.h>

#include <array>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace desktop::shake {
namespace {

constexpr unsigned kFrameLimit = 20000;

struct Outcome {
    Shaker::State state;
    std::uint64_t step;
    int presses = 0;
    std::string typed;
    int backgrounds = 0, foregrounds = 0;
    std::uint64_t stepsTold = 0, framesTold = 0;
};

// How a shake headless over a scene ended, and how often the app was sent away and brought back.
struct Run {
    Shaker::State state;
    std::uint64_t step;
    int backgrounds, foregrounds;
};

// Plays a shake over the scene `build` makes, to its end or the frame limit.
Run runShake(const ShakerOptions& options, testing::TestApp::SceneBuilder build) {
    eng::AppRunnerOptions runnerOptions;
    runnerOptions.headless = true;
    eng::AppRunner runner(runnerOptions);
    if (auto error = runner.open()) ADD_FAILURE() << *error;
    auto app = std::make_unique<testing::TestApp>(std::move(build));
    const testing::TestApp* delegate = app.get();
    runner.adopt(std::move(app));
    Shaker shaker(options);
    runner.setFrameHook(
        [&](float dt) { return runner.framesRun() < kFrameLimit && shaker.advance(dt) == Shaker::State::Running; });
    EXPECT_EQ(runner.run(), 0);
    return {shaker.state(), shaker.step(), delegate->backgrounds, delegate->foregrounds};
}

// A scene with a 40 x 40 button in a corner (0.4 % of the screen) and a text field.
Outcome shake(std::uint64_t seed, std::uint64_t steps) {
    Outcome outcome;
    eng::RefPtr<eng::EditBox> field;
    ShakerOptions options;
    options.seed = seed;
    options.steps = steps;
    options.onStep = [&](std::uint64_t) { ++outcome.stepsTold; };
    options.onFrame = [&] { ++outcome.framesTold; };
    const Run run = runShake(options, [&] {
        auto scene = eng::Scene::create();
        auto button = eng::MenuItem::create(eng::Rect(740, 20, 40, 40), [&](eng::MenuItem*) { ++outcome.presses; });
        auto menu = eng::Menu::create(button);
        menu->setPosition({0, 0});
        scene->addChild(menu);
        field = eng::EditBox::create({200, 40}, nullptr);
        field->setPosition({300, 300});
        field->setMaxLength(40); // as the hall's fields have; an unbounded one grows with every long text
        scene->addChild(field);
        return scene;
    });
    outcome.state = run.state;
    outcome.step = run.step;
    outcome.backgrounds = run.backgrounds;
    outcome.foregrounds = run.foregrounds;
    outcome.typed = field ? field->getText() : "";
    return outcome;
}

TEST(Shaker, PlaysEveryStepThroughTheHallsOwnEntryPoints) {
    const Outcome outcome = shake(3, 600);
    EXPECT_EQ(outcome.state, Shaker::State::Passed);
    EXPECT_EQ(outcome.step, 600U);
    EXPECT_EQ(outcome.stepsTold, 600U);
    EXPECT_GE(outcome.framesTold, 1200U); // a touch takes two frames
    // Chance alone would press the button about twice in 600 steps; aimed touches find it far more often.
    EXPECT_GT(outcome.presses, 40);
    EXPECT_FALSE(outcome.typed.empty());
    EXPECT_GE(outcome.backgrounds, 2);
    EXPECT_EQ(outcome.backgrounds, outcome.foregrounds);
}

TEST(Shaker, TheSameSeedPlaysTheSameRunAndAnotherSeedAnother) {
    const Outcome first = shake(11, 300), again = shake(11, 300), other = shake(12, 300);
    EXPECT_EQ(first.presses, again.presses);
    EXPECT_EQ(first.typed, again.typed);
    EXPECT_EQ(first.backgrounds, again.backgrounds);
    EXPECT_NE(first.typed, other.typed);
}

TEST(Shaker, ARunRestartedAtAStepPlaysOnFromThere) {
    ShakerOptions options;
    options.seed = 1;
    options.steps = 10;
    options.firstStep = 10;
    Shaker done(options);
    EXPECT_EQ(done.state(), Shaker::State::Passed);
}

// Stands in for the two-player table's main layer: the leaning touches know a table by its class's name.
class MJGameLayer : public eng::Layer {};

// A picture that names itself as the hall's sprites do, with no texture behind it.
class NamedPicture : public eng::Sprite {
public:
    using eng::Sprite::init;
    bool init(const std::string& name, eng::Size size) {
        if (!eng::Sprite::init()) return false;
        setResourceName(name);
        setContentSize(size);
        setAnchorPoint({0, 0});
        return true;
    }
};

// The presses of a claim button and of each of six table controls beside it, every one a 40 x 40 button under its
// picture, over the first stretch of a run that leans toward the two-player table.
struct TablePresses {
    int claim = 0;
    std::array<int, 6> controls{};
};

TablePresses shakeAtTable(std::uint64_t steps) {
    std::uint64_t seed = 1;
    while (wayOf(seed, 0) != Way::MahjongOffline) ++seed;
    TablePresses presses;
    ShakerOptions options;
    options.seed = seed;
    options.steps = steps;
    const Run run = runShake(options, [&] {
        auto scene = eng::Scene::create();
        auto table = eng::make<MJGameLayer>();
        scene->addChild(table);
        auto menu = eng::Menu::create();
        menu->setPosition({0, 0});
        table->addChild(menu);
        const auto addButton = [&](const char* picture, eng::Vec2 at, int& count) {
            menu->addChild(eng::MenuItem::create(eng::Rect(at, {40, 40}), [&count](eng::MenuItem*) { ++count; }));
            auto shown = eng::make<NamedPicture>(std::string(picture), eng::Size(40, 40));
            shown->setPosition(at);
            table->addChild(shown, 1);
        };
        addButton("game_op_peng1.png", {600, 60}, presses.claim);
        for (std::size_t i = 0; i < presses.controls.size(); ++i)
            addButton("game_bt_zb.png", {60 + 80 * float(i), 300}, presses.controls[i]);
        return scene;
    });
    EXPECT_EQ(run.state, Shaker::State::Passed);
    return presses;
}

TEST(Shaker, AClaimThatShowsOnTheTableTakesTheLeaningTouches) {
    const TablePresses presses = shakeAtTable(kStepsPerWay);
    int controls = 0;
    for (int count : presses.controls) controls += count;
    // Ordinary touches find all seven buttons alike; the leaning ones go to the claim while it shows.
    const double control = double(controls) / double(presses.controls.size());
    EXPECT_GT(control, 5);
    EXPECT_GT(presses.claim, 2 * control) << presses.claim << " claim presses against " << control << " a control";
}

// A listening socket on loopback and a connection to it, both ends.
struct LoopbackPair {
    int listener = -1, client = -1, server = -1;
    sockaddr_in address{};
    LoopbackPair() {
        listener = socket(AF_INET, SOCK_STREAM, 0);
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        EXPECT_EQ(listen(listener, 4), 0);
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
        client = connectOne();
        server = accept(listener, nullptr, nullptr);
    }
    int connectOne() const {
        const int fd = socket(AF_INET, SOCK_STREAM, 0);
        EXPECT_EQ(connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        return fd;
    }
    ~LoopbackPair() {
        for (int fd : {listener, client, server})
            if (fd >= 0) close(fd);
    }
};

TEST(ConnectionCutter, EndsEveryConnectionButLeavesListenersAndOtherDescriptorsAlone) {
    LoopbackPair pair;
    int pipeEnds[2] = {-1, -1};
    ASSERT_EQ(pipe(pipeEnds), 0);
    EXPECT_GE(cutConnections(), 2); // both ends of the pair (and whatever else the process holds)
    char byte = 0;
    EXPECT_EQ(recv(pair.client, &byte, 1, 0), 0);
    EXPECT_EQ(recv(pair.server, &byte, 1, 0), 0);
    EXPECT_LT(send(pair.client, "x", 1, MSG_NOSIGNAL), 0);
    // The listener still takes a new connection, which works, and the pipe still carries bytes.
    const int again = pair.connectOne();
    const int accepted = accept(pair.listener, nullptr, nullptr);
    EXPECT_GE(accepted, 0);
    EXPECT_EQ(send(again, "y", 1, MSG_NOSIGNAL), 1);
    EXPECT_EQ(recv(accepted, &byte, 1, 0), 1);
    EXPECT_EQ(byte, 'y');
    EXPECT_EQ(write(pipeEnds[1], "z", 1), 1);
    EXPECT_EQ(read(pipeEnds[0], &byte, 1), 1);
    for (int fd : {again, accepted, pipeEnds[0], pipeEnds[1]}) close(fd);
}

} // namespace
} // namespace desktop::shake
