// The script driver on a small scene in a headless runner: steps reach nodes through real touch dispatch, waits
// are game time, and every failure names the script line.
#include "desktop/TestApp.h"
#include "engine/services/TempFolder.h"
#include "script/ScriptDriver.h"

#include <eng/base/Log.h>
#include <eng/input/EventDispatcher.h>
#include <eng/input/IME.h>
#include <eng/platform/AppRunner.h>
#include <eng/render/ClippingNode.h>
#include <eng/render/Image.h>
#include <eng/text/Label.h>
#include <eng/ui/ScrollView.h>

#include <gtest/gtest.h>

namespace desktop {
namespace {

using testing::TestApp;
using testing::TouchLog;

// Red, green and blue all differ, so a picture written with swapped channels fails the pixel
// checks in the shot test.
constexpr eng::Color4B kBackdrop{10, 120, 200, 255};
constexpr int kFrameLimit = 5000; // a driver that never ends is a failure, not a hung test

// A label that logs the touches that land on it, as a button would.
eng::RefPtr<eng::Label> touchableLabel(const std::string& text, eng::Vec2 at, TouchLog& log) {
    auto label = eng::Label::create(text, eng::Label::kDefaultFontName, 28);
    label->setPosition(at);
    // The raw pointer adds no reference to the label. The test function below keeps it, so it must
    // not be called once the label is gone.
    eng::Label* raw = label.get();
    testing::logTouches(
        raw, log,
        [raw](eng::Touch& touch) {
            // In the label's own space the box runs from (0, 0) to its content size, so the test
            // holds wherever the label sits. Points on the edge count as hits.
            const eng::Vec2 local = raw->convertTouchToNodeSpace(touch);
            const eng::Size size = raw->getContentSize();
            return local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
        },
        true);
    return label;
}

// A text field stand-in that keeps what it is sent.
struct Field : eng::TextInputDelegate {
    std::string text;
    // Text is appended, so it adds up to the same string whether it arrives in one piece or
    // several.
    void insertText(std::string_view utf8) override { text += utf8; }
    void deleteBackward() override {}
    void returnPressed() override {}
};

// play() joins the parts: it parses the script, opens a headless runner, lets TestApp start the
// scene, and advances the driver once per frame until it stops. The touch logs are fixture members
// because the scenes' listeners keep references to them, and a log must outlive the run that
// writes to it.
class ScriptDriverTest : public ::testing::Test {
protected:
    struct Outcome {
        ScriptDriver::State state;
        std::string failure;
        unsigned frames;
    };

    // Runs `text` as the script "j.txt" (in the temporary folder) against the scene `build` makes.
    Outcome play(const std::string& text, TestApp::SceneBuilder build) {
        // The path given here is what failures are prefixed with, and shots are written relative
        // to its folder.
        ParsedScript parsed = parseScript(text, folder / "j.txt");
        // ADD_FAILURE does not stop play(). With a script that did not parse, the std::get further
        // down throws, which also fails the test.
        if (auto* error = std::get_if<ScriptError>(&parsed)) ADD_FAILURE() << error->message;
        eng::AppRunnerOptions options;
        options.headless = true;
        eng::AppRunner runner(options);
        // The view has to be opened before run(), which otherwise returns 1.
        if (auto error = runner.open()) ADD_FAILURE() << *error;
        runner.adopt(std::make_unique<TestApp>(std::move(build)));
        ScriptDriverOptions driverOptions;
        driverOptions.waitRealTime = false; // game time alone, so give-ups come within the frame limit
        ScriptDriver driver(std::get<Script>(std::move(parsed)), driverOptions);
        runner.setFrameHook([&](float) {
            // Returning false ends the run. The frame limit is tested first, so the driver is not
            // advanced past it; 5000 frames are about 166 s of game time, far beyond the 750
            // frames of a 25 s wait. The step of 1/30 s matches the interval that TestApp sets.
            return runner.framesRun() < kFrameLimit && driver.advance(1.0f / 30) == ScriptDriver::State::Running;
        });
        EXPECT_EQ(runner.run(), 0);
        const ScriptDriver::State state = driver.finish();
        return {state, driver.failure(), runner.framesRun()};
    }

    eng::testing::TempFolder folder;
    TouchLog front, back, other;
};

TEST_F(ScriptDriverTest, PressTapsTheCentreOfTheTopmostMatchThroughTheDispatcher) {
    // The builder fills this in, since the label's size is known only once the label exists. It is
    // read after the run, when the scene need no longer be there.
    eng::Vec2 frontCentre;
    const Outcome outcome = play("expect 确定\npress 确定\n", [&] {
        auto scene = eng::Scene::create();
        // The layers run against the driver: the label it must press is on 1, while the hidden and
        // off-screen twins are above it on 5 and 6. Picking by order alone would choose a twin,
        // and picking the first one added would choose this label.
        scene->addChild(touchableLabel("确定", {150, 100}, back), 0);
        auto top = touchableLabel("确定", {600, 300}, front);
        scene->addChild(top, 1);
        // Hidden and off-screen twins are not what a player could press.
        auto hidden = touchableLabel("确定", {400, 200}, other);
        hidden->setVisible(false);
        scene->addChild(hidden, 5);
        scene->addChild(touchableLabel("确定", {-900, 200}, other), 6);
        frontCentre = top->convertToWorldSpace({top->getContentSize().width / 2, top->getContentSize().height / 2});
        return scene;
    });
    EXPECT_EQ(outcome.state, ScriptDriver::State::Passed) << outcome.failure;
    // A press is one touch down and one up, with no move between.
    ASSERT_EQ(front.entries.size(), 2u);
    EXPECT_EQ(front.entries[0].phase, 'b');
    EXPECT_EQ(front.entries[1].phase, 'e');
    EXPECT_NEAR(front.entries[0].location.x, frontCentre.x, 0.01);
    EXPECT_NEAR(front.entries[0].location.y, frontCentre.y, 0.01);
    EXPECT_TRUE(back.entries.empty());
    EXPECT_TRUE(other.entries.empty());
}

TEST_F(ScriptDriverTest, WhatClippingHidesIsNotThereAndWhatItHalfHidesIsPressedWhereItShows) {
    // A clipping node whose stencil lets through x 100..300, y 100..200; a scroll view window at x 400..600,
    // y 100..200 whose content holds a row below its window.
    const eng::Rect stencilArea(100, 100, 200, 100);
    // The builder is used for three plays and makes a fresh scene each time, so no play sees nodes
    // from the one before.
    auto scene = [&] {
        auto root = eng::Scene::create();
        auto stencil = eng::LayerColor::create(kBackdrop, stencilArea.size.width, stencilArea.size.height);
        stencil->setPosition(stencilArea.origin);
        auto clipping = eng::ClippingNode::create(stencil);
        root->addChild(clipping);
        // This spot is inside the 800 by 450 screen but outside the stencil, so clipping is the
        // sole reason for not finding it.
        clipping->addChild(touchableLabel("裁掉", {600, 350}, other));
        // With its centre at x = 300, the label shows its left half alone. Pressing the plain
        // centre would land on the edge, so the driver has to aim at the part that shows.
        auto half = touchableLabel("半露", {300, 150}, front); // centred on the stencil's right edge
        clipping->addChild(half);
        auto scroll = eng::ScrollView::create({200, 100});
        scroll->setPosition(400, 100);
        // The content is 300 high behind a window 100 high, so a row at 250 is in the scene and
        // marked visible, yet outside what the window shows.
        scroll->setContainerSize({200, 300});
        scroll->getContainer()->addChild(touchableLabel("行外", {100, 250}, other));
        root->addChild(scroll);
        return root;
    };
    const std::string j = folder / "j.txt";
    EXPECT_EQ(play("expect 裁掉\n", scene).failure, j + ":1: '裁掉' did not show within 25 s; on top: '半露'");
    EXPECT_EQ(play("expect 行外\n", scene).failure, j + ":1: '行外' did not show within 25 s; on top: '半露'");
    const Outcome pressed = play("press 半露\n", scene);
    EXPECT_EQ(pressed.state, ScriptDriver::State::Passed) << pressed.failure;
    // The two expect plays make no touches, so the first entry in the log belongs to the press.
    // The assertion keeps front() from being called on an empty log.
    ASSERT_FALSE(front.entries.empty());
    EXPECT_TRUE(stencilArea.contains(front.entries.front().location))
        << front.entries.front().location.x << ", " << front.entries.front().location.y;
}

TEST_F(ScriptDriverTest, ExpectWaitsInGameTimeForANodeThatShowsLater) {
    const Outcome outcome = play("expect 稍后\n", [&] {
        auto scene = eng::Scene::create();
        eng::Scene* raw = scene.get();
        scene->scheduleOnce(
            [raw, this](float) {
                raw->addChild(touchableLabel("稍后", {400, 225}, other));
            },
            2.0f, "late");
        return scene;
    });
    EXPECT_EQ(outcome.state, ScriptDriver::State::Passed) << outcome.failure;
    // Two seconds at 1/30 s a frame, give or take the frame the timer lands in.
    EXPECT_GE(outcome.frames, 59u);
    // The upper bound matters too: the step must end soon after the label shows, not run on to its
    // 25 s limit, which would be 750 frames.
    EXPECT_LE(outcome.frames, 63u);
}

// A scene whose "完" shows once "点" has been tapped three times, as a hand ends after a few turns.
TestApp::SceneBuilder doneAfterThreeTaps(TouchLog& log) {
    // The log is captured by reference and read while the scene runs, so the caller's log must
    // live at least that long.
    return [&log] {
        auto scene = eng::Scene::create();
        auto done = eng::Label::create("完", eng::Label::kDefaultFontName, 28);
        done->setPosition({100, 100});
        // The label is in the scene from the start but hidden, so "until" has to go by what shows
        // and not by what exists.
        done->setVisible(false);
        scene->addChild(done);
        scene->addChild(touchableLabel("点", {400, 225}, log));
        eng::Label* raw = done.get();
        scene->schedule(
            [raw, &log](float) {
                int ended = 0;
                // Only lifted touches count. Three taps give three 'e' entries among six in all,
                // and a finger that is still down does not add to the number.
                for (const TouchLog::Entry& e : log.entries) ended += e.phase == 'e';
                raw->setVisible(ended >= 3);
            },
            0, "watch");
        return scene;
    };
}

TEST_F(ScriptDriverTest, RepeatPlaysItsBlockUntilThePictureShowsThenCarriesOn) {
    const Outcome outcome =
        play("repeat 10 until 完\npress 点\nwait 0.2\nend\nexpect 完\nshot after.png\n", doneAfterThreeTaps(other));
    EXPECT_EQ(outcome.state, ScriptDriver::State::Passed) << outcome.failure;
    int taps = 0;
    for (const TouchLog::Entry& e : other.entries) taps += e.phase == 'e';
    // The label shows after the tap of round three, while that round still has its wait to play.
    // Seven allowed rounds are left unused.
    EXPECT_EQ(taps, 3); // the block stops at once, not at the end of a round
    // The shot is the last step, so its file proves that the script went on after the block.
    EXPECT_TRUE(std::filesystem::exists(folder / "after.png"));
}

TEST_F(ScriptDriverTest, ARepeatThatRunsOutOfRoundsFailsAtItsEnd) {
    const Outcome outcome = play("wait 0.1\nrepeat 2 until 完\npress 点\nend\n", doneAfterThreeTaps(other));
    EXPECT_EQ(outcome.state, ScriptDriver::State::Failed);
    EXPECT_EQ(outcome.failure, folder / "j.txt" + ":4: '完' did not show within 2 rounds");
}

TEST_F(ScriptDriverTest, FailuresNameTheLineAndTheReason) {
    struct Case {
        const char* script;
        std::string failure;
    };
    const std::string j = folder / "j.txt";
    // A press gives up after 5 s and an expect after 25 s. A node that is hidden and one with
    // opacity 0 both count as not showing, and "on top: nothing" says that neither is offered as a
    // substitute.
    const Case cases[] = {
        {"wait 0.1\npress 不存在\n", j + ":2: no visible node shows '不存在' after 5 s; on top: nothing"},
        {"expect 隐藏\n", j + ":1: '隐藏' did not show within 25 s; on top: nothing"},
        {"expect 透明\n", j + ":1: '透明' did not show within 25 s; on top: nothing"},
        {"type 你好\n", j + ":1: no text field has the keyboard to type into"},
    };
    for (const Case& c : cases) {
        const Outcome outcome = play(c.script, [&] {
            auto scene = eng::Scene::create();
            auto hidden = touchableLabel("隐藏", {400, 225}, other);
            hidden->setVisible(false);
            scene->addChild(hidden);
            auto clear = touchableLabel("透明", {400, 225}, other);
            clear->setOpacity(0);
            scene->addChild(clear);
            return scene;
        });
        EXPECT_EQ(outcome.state, ScriptDriver::State::Failed) << c.script;
        EXPECT_EQ(outcome.failure, c.failure);
    }
}

TEST_F(ScriptDriverTest, DragTapTypeAndBackArriveAsInput) {
    TouchLog area;
    Field field;
    int backs = 0;
    const Outcome outcome = play("tap 100 100\ntype 你好\ndrag 100 100 500 300\nback\nhold 200 150 0.5\n", [&] {
        auto scene = eng::Scene::create();
        auto pad = eng::LayerColor::create(kBackdrop, 800, 450);
        // No filter is given, so the pad takes every touch, and each touch down attaches the field
        // to the keyboard. That is why the script taps before it types.
        testing::logTouches(pad.get(), area, {}, false, [&] { eng::IME::instance().attach(&field); });
        testing::countBackKeys(pad.get(), backs);
        scene->addChild(pad);
        return scene;
    });
    // The IME object is shared by the process and was given the address of a local variable, so
    // the field must be detached before this test returns.
    eng::IME::instance().detach(&field);
    EXPECT_EQ(outcome.state, ScriptDriver::State::Passed) << outcome.failure;
    EXPECT_EQ(field.text, "你好");
    EXPECT_EQ(backs, 1);
    std::string phases;
    // The tap gives "be", the drag 'b', one 'm' for each of dragMoves and 'e', and the hold "be"
    // again. The typing and the back key leave nothing here.
    for (const auto& e : area.entries) phases += e.phase;
    // The hold goes down and comes up at its point with no move between: a long press, not a drag.
    EXPECT_EQ(phases, "beb" + std::string(ScriptDriverOptions{}.dragMoves, 'm') + "ebe");
    // The subtractions below are on an unsigned size, so a log that is too short would wrap to a
    // huge index.
    ASSERT_GE(area.entries.size(), 6u);
    // Entries 0 and 1 are the tap, so entry 2 is where the drag goes down. Counted from the end,
    // the last two are the hold, the third is the drag lifting, and the fourth is its last move,
    // which must already have reached the target.
    EXPECT_EQ(area.entries[2].location, eng::Vec2(100, 100));
    EXPECT_EQ(area.entries[area.entries.size() - 4].location, eng::Vec2(500, 300));
    EXPECT_EQ(area.entries[area.entries.size() - 3].location, eng::Vec2(500, 300));
    EXPECT_EQ(area.entries.back().location, eng::Vec2(200, 150));
}

// The finger stays down for the hold's seconds of game time, frame after frame, before it lifts.
TEST_F(ScriptDriverTest, AHoldKeepsTheFingerDownForItsSecondsOfGameTime) {
    const auto frames = [this](const std::string& script) {
        TouchLog area;
        const Outcome outcome = play(script, [&] {
            auto scene = eng::Scene::create();
            auto pad = eng::LayerColor::create(kBackdrop, 800, 450);
            testing::logTouches(pad.get(), area, {}, false);
            scene->addChild(pad);
            return scene;
        });
        EXPECT_EQ(outcome.state, ScriptDriver::State::Passed) << outcome.failure;
        // Two entries mean one down and one up: the driver must send no moves while it holds.
        EXPECT_EQ(area.entries.size(), 2u) << script;
        // The count is unsigned; as an int, the difference below can go negative and still be
        // reported sensibly.
        return int(outcome.frames);
    };
    // Subtracting a hold of 0 s cancels the frames both scripts spend on starting and ending. What
    // is left is the holding time: 1.5 s at 30 frames a second is 45, with one frame of rounding
    // allowed.
    const int held = frames("hold 300 200 1.5\n") - frames("hold 300 200 0\n");
    EXPECT_NEAR(held, 45, 1) << "frames of 1/30 s while the finger was down";
}

TEST_F(ScriptDriverTest, ShotWritesTheDrawnFrameAsPng) {
    const Outcome outcome = play("wait 0.1\nshot shots/felt.png\n", [] {
        auto scene = eng::Scene::create();
        scene->addChild(eng::LayerColor::create(kBackdrop, 800, 450));
        return scene;
    });
    ASSERT_EQ(outcome.state, ScriptDriver::State::Passed) << outcome.failure;
    std::string error;
    const auto image = eng::Image::decode(eng::testing::TempFolder::read(folder / "shots/felt.png"), error, false);
    // The decoder may give no image, so this must stop the test before the pointer is used, and it
    // prints the decoder's reason.
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(image->width(), 800);
    EXPECT_EQ(image->height(), 450);
    // These are the first and the last pixel, 0 and 359999, at four bytes each, so the backdrop
    // must reach both ends of the picture. Alpha is not compared.
    for (int at : {0, 450 * 800 - 1}) {
        const std::uint8_t* pixel = image->data() + std::size_t(at) * 4;
        EXPECT_EQ(pixel[0], kBackdrop.r);
        EXPECT_EQ(pixel[1], kBackdrop.g);
        EXPECT_EQ(pixel[2], kBackdrop.b);
    }
}

TEST_F(ScriptDriverTest, AMissingResourceFailsTheRunWithItsName) {
    const Outcome outcome = play("wait 1\nwait 1\n", [] {
        auto scene = eng::Scene::create();
        scene->scheduleOnce([](float) { eng::reportMissingResource("picture", "felt.png", "no such file"); }, 1.5f,
                            "miss");
        return scene;
    });
    EXPECT_EQ(outcome.state, ScriptDriver::State::Failed);
    EXPECT_EQ(outcome.failure, folder / "j.txt" + ":2: missing picture 'felt.png': no such file");
}

TEST(AppRunner, HeadlessFramesAreSteppedByTheInterval) {
    eng::AppRunnerOptions options;
    options.headless = true;
    eng::AppRunner runner(options);
    ASSERT_EQ(runner.open(), std::nullopt);
    runner.adopt(std::make_unique<TestApp>([] { return eng::Scene::create(); }));
    std::vector<float> deltas;
    runner.setFrameHook([&](float dt) {
        deltas.push_back(dt);
        // The hook answers true 90 times and false on call 91. That last call is not counted as a
        // frame, so framesRun() is 90 although 91 steps were recorded.
        return deltas.size() <= 90;
    });
    EXPECT_EQ(runner.run(), 0);
    EXPECT_EQ(runner.framesRun(), 90u);
    // Exact equality is meant: the step is the interval TestApp sets, converted to float, and not
    // a measured time that would vary with the machine.
    for (float dt : deltas) EXPECT_EQ(dt, float(1.0 / 30));
    // 90 frames of 1/30 s make 3 s; the tolerance covers rounding in the sum.
    EXPECT_NEAR(eng::Director::instance().getElapsedTime(), 3.0, 1e-4);
}

// open() is not called here, and having an application is not enough: run() must return 1 instead
// of starting without a view.
TEST(AppRunner, RefusesToRunWithoutAView) {
    eng::AppRunner runner({});
    runner.adopt(std::make_unique<TestApp>([] { return eng::Scene::create(); }));
    EXPECT_EQ(runner.run(), 1);
}

} // namespace
} // namespace desktop
