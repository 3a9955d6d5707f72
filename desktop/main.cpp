// hall: the desktop program. Reads its options, prepares the writable folder and the resources, opens the window
// (or the offscreen surface), starts the hall library in it and, with --script, plays a journey and reports; with
// --shake, plays random steps on it in a child process that is started again whenever the hall quits.
#include "Config.h"
#include "LaunchOptions.h"
#include "phone/DesktopPhone.h"
#include "script/ScriptDriver.h"
#include "shake/ShakeRun.h"
#include "shake/Shaker.h"

#include "PracticeServers.h"
#include "StartHook.h"
#include "java/JavaSide.h"

#include <eng/platform/AppRunner.h>
#include <eng/platform/FileUtils.h>
#include <eng/scene/Director.h>
#include <voice/VoiceKit.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kExitFailed = 1; // the hall could not start, or the script failed
constexpr int kExitUsage = 2;  // bad option, configuration or script
constexpr const char* kWindowTitle = "麻将游戏大厅";

int refuse(int code, const std::string& message) {
    std::fprintf(stderr, "hall: %s\n", message.c_str());
    return code;
}

// Resources are built into res/ beside the program, so a build folder runs as it is. The practice picture server
// offers what the build puts in res/practice.
std::string resourceRoot() {
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string("res") : (exe.parent_path() / "res").string();
}

constexpr const char* kPracticePictures = "practice";
constexpr const char* kStandInClip = "voice_clip_mic.wav"; // what a headless run's microphone hears
// name=value pairs that make the practice servers misbehave on purpose (see practice/content/World.h).
constexpr const char* kPracticeScenario = "HALL_PRACTICE";
// A headless script or shake draws one frame in this many to the pixels (a script also every frame a shot waits
// for); the others still go through the scene and the renderer's batching.
constexpr int kHeadlessDrawEvery = 8;

struct Prepared {
    desktop::LaunchOptions options;
    desktop::Settings settings;
    // Without --config: the practice servers, on loopback for the length of the run.
    std::unique_ptr<practice::PracticeServers> servers;
    std::unique_ptr<desktop::ScriptDriver> driver;
    std::unique_ptr<desktop::shake::Shaker> shaker;
    desktop::shake::Progress* progress = nullptr; // shared with the shake run's keeper
};

// Without --seed a shake run picks its own, and tells it, so that it can be replayed.
std::uint64_t shakeSeed(const desktop::LaunchOptions& options) {
    if (options.seed) return *options.seed;
    return std::uint64_t(std::chrono::system_clock::now().time_since_epoch().count());
}

// In the keeper: the exit code of the whole run. In the hall's process: nothing, and the shaker is ready.
std::optional<int> prepareShake(Prepared& out) {
    desktop::shake::RunOptions run;
    run.seed = shakeSeed(out.options);
    run.steps = *out.options.shakeSteps;
    out.options.seed = run.seed; // the hall's own shuffles follow the same seed
    std::uint64_t firstStep = 0;
    if (auto code = desktop::shake::keepShakeRun(run, out.progress, firstStep)) return code;
    desktop::shake::Progress* progress = out.progress;
    desktop::shake::ShakerOptions shaker;
    shaker.seed = run.seed;
    shaker.steps = run.steps;
    shaker.firstStep = firstStep;
    shaker.onStep = [progress](std::uint64_t step) { progress->step = step; };
    shaker.onFrame = [progress] { ++progress->frames; };
    shaker.coverage = &progress->coverage;
    shaker.onProgress = [seed = run.seed, progress](const std::string& line) {
        std::fprintf(stderr, "shake: seed %llu: %s, the hall started %llu times\n", (unsigned long long)seed,
                     line.c_str(), (unsigned long long)progress->starts.load());
    };
    out.shaker = std::make_unique<desktop::shake::Shaker>(std::move(shaker));
    return std::nullopt;
}

// Everything that can be refused is checked here, before a window opens. Returns an exit code to stop with.
std::optional<int> prepare(const std::vector<std::string>& args, Prepared& out) {
    desktop::ParsedOptions parsed = desktop::parseLaunchOptions(args, desktop::Environment::current());
    if (auto* error = std::get_if<desktop::UsageError>(&parsed)) return refuse(kExitUsage, error->message);
    out.options = std::get<desktop::LaunchOptions>(std::move(parsed));
    if (out.options.help) {
        std::fputs(desktop::usageText().c_str(), stdout);
        return 0;
    }
    if (!out.options.configFile.empty()) {
        desktop::ParsedConfig config = desktop::readConfigFile(out.options.configFile);
        if (auto* error = std::get_if<desktop::ConfigError>(&config)) return refuse(kExitUsage, error->message);
        out.settings = std::get<desktop::Settings>(std::move(config));
    }
    if (!out.options.scriptFile.empty()) {
        desktop::ParsedScript script = desktop::readScriptFile(out.options.scriptFile);
        if (auto* error = std::get_if<desktop::ScriptError>(&script)) return refuse(kExitUsage, error->message);
        desktop::ScriptDriverOptions driverOptions;
        driverOptions.shotDir = out.options.shotDir;
        if (out.options.headless) driverOptions.drawEvery = kHeadlessDrawEvery;
        out.driver = std::make_unique<desktop::ScriptDriver>(std::get<desktop::Script>(std::move(script)),
                                                             std::move(driverOptions));
    }
    // The keeper forks the hall before any thread is started.
    if (out.options.shakeSteps)
        if (auto code = prepareShake(out)) return code;
    eng::FileUtils& files = eng::FileUtils::instance();
    if (!eng::FileUtils::createDirectories(out.options.dataDir))
        return refuse(kExitFailed, "cannot create the writable folder " + out.options.dataDir);
    files.setWritablePath(out.options.dataDir);
    files.setResourceRoots({resourceRoot()});
    if (out.options.configFile.empty()) {
        const char* scenario = std::getenv(kPracticeScenario);
        out.servers = std::make_unique<practice::PracticeServers>(
            practice::PracticeKeys::make(out.options.seed),
            (std::filesystem::path(resourceRoot()) / kPracticePictures).string(), scenario ? scenario : "");
        if (!out.servers->start()) return refuse(kExitFailed, "the practice servers could not start on loopback");
        out.settings = out.servers->settings();
    }
    return std::nullopt;
}

// Headless frames are stepped at a fixed rate, not at the machine's pace: the practice tables then follow the hall's
// game time, so that a script or the shaker meets them as it would on a quiet machine. Returns the clock to move
// each frame, or null when the tables keep real time.
practice::WorldClock* followedClock(Prepared& prepared) {
    if (!prepared.options.headless || !prepared.servers) return nullptr;
    practice::WorldClock& clock = prepared.servers->world().clock;
    clock.followGameTime();
    return &clock;
}

// The runner's frame hook: moves the followed clock, then asks `step` (if any) whether to go on.
eng::AppRunner::FrameHook frameHook(practice::WorldClock* clock, std::function<bool(float)> step) {
    return [clock, step = std::move(step)](float dt) {
        if (clock) clock->frame(dt);
        return !step || step(dt);
    };
}

// Runs the hall's frames under the shaker, and tells what ended them. Returns the exit code.
int runShaken(eng::AppRunner& runner, Prepared& prepared, practice::WorldClock* clock) {
    desktop::shake::Shaker& shaker = *prepared.shaker;
    const bool headless = prepared.options.headless;
    runner.setFrameHook(frameHook(clock, [&shaker, headless, frames = 0](float dt) mutable {
        if (headless) eng::Director::instance().setDrawsPixels(++frames % kHeadlessDrawEvery == 0);
        return shaker.advance(dt) == desktop::shake::Shaker::State::Running;
    }));
    const std::uint64_t seed = *prepared.options.seed;
    try {
        if (runner.run() != 0) return refuse(kExitFailed, "the hall did not start");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%sa frame threw: %s\n", desktop::shake::messageHead(seed, shaker.step()).c_str(),
                     error.what());
        return desktop::shake::kExitShakeFault;
    }
    if (shaker.state() == desktop::shake::Shaker::State::Failed) {
        std::fprintf(stderr, "shake: seed %llu %s\n", (unsigned long long)seed, shaker.failure().c_str());
        return desktop::shake::kExitShakeFault;
    }
    // Passed, or the hall quit before the last step: the keeper starts it again then.
    prepared.progress->finished = shaker.state() == desktop::shake::Shaker::State::Passed;
    if (!prepared.progress->finished)
        std::fprintf(stderr, "shake: seed %llu step %llu (%s): the hall quit; it starts again\n",
                     (unsigned long long)seed, (unsigned long long)shaker.step(), shaker.stepDescription().c_str());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    Prepared prepared;
    if (auto code = prepare(std::vector<std::string>(argv + 1, argv + argc), prepared)) return *code;
    const desktop::LaunchOptions& options = prepared.options;

    // The phone's Java side is played by the stand-in; it keeps its files in the writable folder. It outlives the
    // runner, whose delegate still calls it when the hall exits.
    desktop::DesktopPhone phone(options.dataDir);
    hall::setJavaSide(&phone);
    if (practice::PracticeServers* servers = prepared.servers.get())
        phone.setPayment([servers](int amount, int kind, int id, const std::string& code) {
            practice::payAtPracticeServers(*servers, {amount, kind, id, code});
        });

    eng::AppRunnerOptions runnerOptions;
    runnerOptions.title = kWindowTitle;
    runnerOptions.headless = options.headless;
    // A script's game time must not stop because another window took the focus.
    runnerOptions.pauseOnFocusLoss = !prepared.driver && !prepared.shaker;
    eng::AppRunner runner(runnerOptions);
    if (auto error = runner.open()) return refuse(kExitFailed, *error);
    // Headless means no sound device of any kind: the microphone stays shut as the speakers do.
    VoiceKit::VKPlatform::getSingletonPtr()->setSoundDevices(!options.headless);
    // A headless run records the practice pictures' spoken clip in place of a microphone, so that a voice message
    // can be held, sent and played end to end.
    if (options.headless && !VoiceKit::VKPlatform::getSingletonPtr()->useStandInInput(
                                (std::filesystem::path(resourceRoot()) / kPracticePictures / kStandInClip).string()))
        std::fprintf(stderr, "hall: the stand-in microphone's clip is missing; voice messages cannot be recorded\n");

    hall::start(runner, {options.seed, prepared.settings, options.restricted});
    runner.setKeyHook([&phone](const std::string& key) { phone.keyPressed(key); });
    practice::WorldClock* clock = followedClock(prepared);
    if (prepared.shaker) return runShaken(runner, prepared, clock);
    desktop::ScriptDriver* driver = prepared.driver.get();
    std::function<bool(float)> step;
    if (driver) step = [driver](float dt) { return driver->advance(dt) == desktop::ScriptDriver::State::Running; };
    if (driver || clock) runner.setFrameHook(frameHook(clock, std::move(step)));
    if (runner.run() != 0) return refuse(kExitFailed, "the hall did not start");
    if (driver && driver->finish() != desktop::ScriptDriver::State::Passed)
        return refuse(kExitFailed, driver->failure());
    return 0;
}
