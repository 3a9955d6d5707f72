// hall: the desktop program. Reads its options, prepares the writable folder and the resources, opens the window
// (or the offscreen surface), starts the hall library in it and, with --script, plays a journey and reports.
#include "Config.h"
#include "LaunchOptions.h"
#include "phone/DesktopPhone.h"
#include "script/ScriptDriver.h"

#include "PracticeServers.h"
#include "StartHook.h"
#include "java/JavaSide.h"

#include <eng/platform/AppRunner.h>
#include <eng/platform/FileUtils.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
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
// name=value pairs that make the practice servers misbehave on purpose (see practice/content/World.h).
constexpr const char* kPracticeScenario = "HALL_PRACTICE";

struct Prepared {
    desktop::LaunchOptions options;
    desktop::Settings settings;
    // Without --config: the practice servers, on loopback for the length of the run.
    std::unique_ptr<practice::PracticeServers> servers;
    std::unique_ptr<desktop::ScriptDriver> driver;
};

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
        out.driver = std::make_unique<desktop::ScriptDriver>(std::get<desktop::Script>(std::move(script)),
                                                             std::move(driverOptions));
    }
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
    runnerOptions.pauseOnFocusLoss = !prepared.driver;
    eng::AppRunner runner(runnerOptions);
    if (auto error = runner.open()) return refuse(kExitFailed, *error);

    hall::start(runner, {options.seed, prepared.settings, options.restricted});
    runner.setKeyHook([&phone](const std::string& key) { phone.keyPressed(key); });
    desktop::ScriptDriver* driver = prepared.driver.get();
    if (driver)
        runner.setFrameHook(
            [driver](float dt) { return driver->advance(dt) == desktop::ScriptDriver::State::Running; });
    if (runner.run() != 0) return refuse(kExitFailed, "the hall did not start");
    if (driver && driver->finish() != desktop::ScriptDriver::State::Passed)
        return refuse(kExitFailed, driver->failure());
    return 0;
}
