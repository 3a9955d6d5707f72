// Playing journey steps: touches and keys through the event dispatcher, text through the IME, node lookups by
// what they show, and screenshots taken right after a frame is drawn.
#include "script/ScriptDriver.h"

#include "script/NodeFinder.h"
#include "shake/ConnectionCutter.h"

#include <eng/base/Log.h>
#include <eng/input/EventDispatcher.h>
#include <eng/input/IME.h>
#include <eng/platform/AppRunner.h>
#include <eng/platform/FileUtils.h>
#include <eng/scene/Director.h>
#include <eng/scene/Node.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <optional>
#include <sstream>
#include <vector>

namespace desktop {

namespace {

// The script's finger; the mouse of a windowed run is finger 0 as well, as on a phone with one hand.
constexpr int kScriptTouchId = 0;

std::string seconds(double value) {
    std::ostringstream out;
    out << value << " s";
    return out.str();
}

eng::EventDispatcher& dispatcher() { return eng::Director::instance().getEventDispatcher(); }

// The last few pictures and texts a player sees, the topmost last: what stood in the way of a step that failed.
std::string topOfScreen() {
    constexpr std::size_t kShown = 8;
    std::vector<std::string> names;
    forEachShowing([&](const Showing& showing) {
        std::string name = showing.node->describe();
        if (name.empty()) return;
        std::erase(names, name);
        names.push_back(std::move(name));
    });
    if (names.size() > kShown) names.erase(names.begin(), names.end() - kShown);
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + ("'" + name + "'");
    return text.empty() ? "nothing" : text;
}

} // namespace

struct ScriptDriver::Impl {
    Script script;
    ScriptDriverOptions options;
    State state = State::Running;
    std::string failure;

    std::size_t index = 0; // the step being played
    int phase = 0;         // frames the current step has played
    double elapsed = 0;    // game time spent on the current step
    // When the current step began, by the wall clock (see ScriptDriverOptions::waitRealTime).
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
    std::optional<eng::Vec2> pressPoint;
    // The repeat block being played, and the rounds it has been through.
    std::optional<std::size_t> loopBegin;
    int loopRounds = 0;

    // Written by the after-draw hook and by the missing-resource hook, which loader threads may call.
    std::mutex mutex;
    std::string missingResource;
    bool shotWanted = false;
    int framesSinceDrawn = 0;              // frames gone by since the last one drawn to the pixels
    std::optional<std::string> shotResult; // empty string: written

    void fail(const std::string& reason) {
        state = State::Failed;
        // After the last step, what goes wrong is blamed on the last step.
        const std::size_t at = std::min(index, script.steps.size() - 1);
        failure = script.source + ":" + std::to_string(script.steps[at].line) + ": " + reason;
    }
    void nextStep() {
        ++index;
        phase = 0;
        elapsed = 0;
        started = std::chrono::steady_clock::now();
        pressPoint.reset();
        if (index == script.steps.size()) state = State::Passed;
    }
    bool waitedFor(double limit) const {
        const std::chrono::duration<double> real = std::chrono::steady_clock::now() - started;
        return elapsed >= limit && (!options.waitRealTime || real.count() >= limit);
    }
    std::string shotPath(const std::string& file) const {
        const std::filesystem::path path(file);
        if (path.is_absolute()) return file;
        const std::filesystem::path base = options.shotDir.empty() ? std::filesystem::path(script.source).parent_path()
                                                                   : std::filesystem::path(options.shotDir);
        return (base / path).string();
    }

    // Each returns true when the step is over (done, or failed).
    bool play(const WaitStep& step, float dt);
    bool play(const TapStep& step, float dt);
    bool play(const PressStep& step, float dt);
    bool play(const DragStep& step, float dt);
    bool play(const HoldStep& step, float dt);
    bool play(const TypeStep& step, float dt);
    bool play(const BackStep& step, float dt);
    bool play(const CutStep& step, float dt);
    bool play(const ExpectStep& step, float dt);
    bool play(const ShotStep& step, float dt);
    bool play(const RepeatStep& step, float dt);
    bool play(const EndStep& step, float dt);

    // Inside a repeat block, before a step begins: once the block's picture shows, carry on after its end.
    bool leaveLoopIfThere() {
        if (!loopBegin || phase != 0) return false;
        const auto& repeat = std::get<RepeatStep>(script.steps[*loopBegin].action);
        if (!findTopmostShowing(repeat.until)) return false;
        index = repeat.end;
        loopBegin.reset();
        nextStep();
        return true;
    }

    // A touch down in one frame and up in the next, so the scene sees a real press in between.
    bool tapAt(eng::Vec2 point) {
        if (phase == 0) {
            dispatcher().touchesBegan(kScriptTouchId, point);
            return false;
        }
        dispatcher().touchesEnded(kScriptTouchId, point);
        return true;
    }
    void takeMissingResource() {
        std::lock_guard lock(mutex);
        if (!missingResource.empty()) fail(missingResource);
    }
    // Whether the coming frame reaches the pixels (see ScriptDriverOptions::drawEvery).
    void chooseDrawing() {
        if (options.drawEvery <= 1) return;
        bool wanted = false;
        {
            std::lock_guard lock(mutex);
            wanted = shotWanted;
        }
        framesSinceDrawn = wanted ? 0 : (framesSinceDrawn + 1) % options.drawEvery;
        eng::Director::instance().setDrawsPixels(framesSinceDrawn == 0);
    }

    void afterDraw() {
        std::lock_guard lock(mutex);
        if (!shotWanted || index >= script.steps.size()) return;
        shotWanted = false;
        const std::string path = shotPath(std::get<ShotStep>(script.steps[index].action).file);
        std::error_code error;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
        shotResult = eng::saveFrameAsPng(path).value_or("");
    }
};

bool ScriptDriver::Impl::play(const WaitStep& step, float dt) {
    elapsed += dt;
    // A frame's delta is a float: compare with a little slack so "wait 1" at 1/30 s takes 30 frames, not 31.
    return elapsed + 1e-6 >= step.seconds;
}

bool ScriptDriver::Impl::play(const TapStep& step, float) { return tapAt({step.x, step.y}); }

bool ScriptDriver::Impl::play(const PressStep& step, float dt) {
    if (!pressPoint) {
        const Showing found = findTopmostShowing(step.name);
        if (!found) {
            elapsed += dt;
            if (!waitedFor(options.findSeconds)) return false;
            fail("no visible node shows '" + step.name + "' after " + seconds(options.findSeconds) +
                 "; on top: " + topOfScreen());
            return true;
        }
        pressPoint = found.centre();
        phase = 0;
    }
    return tapAt(*pressPoint);
}

bool ScriptDriver::Impl::play(const DragStep& step, float) {
    const eng::Vec2 from{step.fromX, step.fromY}, to{step.toX, step.toY};
    if (phase == 0) {
        dispatcher().touchesBegan(kScriptTouchId, from);
    } else if (phase <= options.dragMoves) {
        dispatcher().touchesMoved(kScriptTouchId, from + (to - from) * (float(phase) / float(options.dragMoves)));
    } else {
        dispatcher().touchesEnded(kScriptTouchId, to);
        return true;
    }
    return false;
}

bool ScriptDriver::Impl::play(const HoldStep& step, float dt) {
    const eng::Vec2 point{step.x, step.y};
    if (phase == 0) {
        dispatcher().touchesBegan(kScriptTouchId, point);
        return false;
    }
    // No move in between: the finger stays where it went down, as a long press does.
    elapsed += dt;
    if (elapsed + 1e-6 < step.seconds) return false;
    dispatcher().touchesEnded(kScriptTouchId, point);
    return true;
}

bool ScriptDriver::Impl::play(const TypeStep& step, float dt) {
    if (!eng::IME::instance().focused()) {
        elapsed += dt;
        if (!waitedFor(options.findSeconds)) return false;
        fail("no text field has the keyboard to type into");
        return true;
    }
    eng::IME::instance().dispatchText(step.text);
    return true;
}

bool ScriptDriver::Impl::play(const BackStep&, float) {
    dispatcher().keyPressed(eng::KeyCode::Back);
    dispatcher().keyReleased(eng::KeyCode::Back);
    return true;
}

// A cut that finds nothing to cut would test nothing: the script is wrong about where the hall stands.
bool ScriptDriver::Impl::play(const CutStep&, float) {
    if (shake::cutConnections() == 0) fail("cut: no connection was open");
    return true;
}

bool ScriptDriver::Impl::play(const ExpectStep& step, float dt) {
    if (findTopmostShowing(step.name)) return true;
    elapsed += dt;
    if (!waitedFor(options.expectSeconds)) return false;
    fail("'" + step.name + "' did not show within " + seconds(options.expectSeconds) + "; on top: " + topOfScreen());
    return true;
}

bool ScriptDriver::Impl::play(const ShotStep&, float dt) {
    std::lock_guard lock(mutex);
    if (phase == 0) {
        shotWanted = true;
        shotResult.reset();
        return false;
    }
    if (shotResult) {
        if (!shotResult->empty()) fail("shot: " + *shotResult);
        return true;
    }
    elapsed += dt;
    if (waitedFor(options.shotSeconds)) {
        shotWanted = false;
        fail("shot: no frame was drawn within " + seconds(options.shotSeconds));
        return true;
    }
    return false;
}

bool ScriptDriver::Impl::play(const RepeatStep&, float) {
    loopBegin = index;
    loopRounds = 0;
    return true;
}

bool ScriptDriver::Impl::play(const EndStep& step, float) {
    const auto& repeat = std::get<RepeatStep>(script.steps[step.begin].action);
    if (++loopRounds >= repeat.rounds) {
        fail("'" + repeat.until + "' did not show within " + std::to_string(repeat.rounds) + " rounds");
        return true;
    }
    index = step.begin; // nextStep() moves on to the block's first step
    return true;
}

ScriptDriver::ScriptDriver(Script script, ScriptDriverOptions options) : impl_(std::make_shared<Impl>()) {
    impl_->script = std::move(script);
    impl_->options = std::move(options);
    if (impl_->script.steps.empty()) {
        impl_->state = State::Failed;
        impl_->failure = impl_->script.source + ": the script has no steps";
    }
    std::weak_ptr<Impl> weak = impl_;
    eng::setMissingResourceHook([weak](const std::string& kind, const std::string& name, const std::string& reason) {
        if (auto impl = weak.lock()) {
            std::lock_guard lock(impl->mutex);
            if (impl->missingResource.empty()) impl->missingResource = "missing " + kind + " '" + name + "': " + reason;
        }
    });
    eng::Director::instance().addAfterDrawHook([weak] {
        if (auto impl = weak.lock()) impl->afterDraw();
    });
}

ScriptDriver::~ScriptDriver() { eng::setMissingResourceHook(nullptr); }

ScriptDriver::State ScriptDriver::advance(float dt) {
    Impl& impl = *impl_;
    if (impl.state != State::Running) return impl.state;
    impl.takeMissingResource();
    if (impl.state != State::Running) return impl.state;
    if (impl.leaveLoopIfThere()) return impl.state;
    const bool over =
        std::visit([&](const auto& step) { return impl.play(step, dt); }, impl.script.steps[impl.index].action);
    if (impl.state != State::Running) return impl.state;
    if (over) {
        impl.nextStep();
    } else {
        ++impl.phase;
    }
    impl.chooseDrawing();
    return impl.state;
}

ScriptDriver::State ScriptDriver::finish() {
    Impl& impl = *impl_;
    // A picture that went missing while the last frames were drawn fails the run as well.
    if (impl.state != State::Failed) impl.takeMissingResource();
    if (impl.state == State::Running) impl.fail("the hall ended before this step was through");
    return impl.state;
}

ScriptDriver::State ScriptDriver::state() const { return impl_->state; }

std::string ScriptDriver::failure() const { return impl_->failure; }

} // namespace desktop
