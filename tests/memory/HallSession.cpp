// Playing stages against the hall run in this process. The order of set-up is the program's: the practice servers,
// the phone stand-in (which outlives the runner, whose delegate still calls it at exit), the runner, the library.
#include "memory/HallSession.h"

#include "phone/DesktopPhone.h"
#include "script/ScriptDriver.h"

#include "PracticeServers.h"
#include "StartHook.h"
#include "app/config/Settings.h"
#include "java/JavaSide.h"

#include <eng/platform/AppRunner.h>
#include <eng/platform/FileUtils.h>
#include <eng/platform/SdlView.h>

#include <filesystem>
#include <memory>
#include <utility>
#include <variant>

namespace hall::memory {
namespace {

// The resources are built into res/ beside the program, as for `hall`.
std::filesystem::path resourceRoot() {
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path("res") : exe.parent_path() / "res";
}

// Steps the stages' drivers one after another from the runner's frame hook.
class StagePlayer {
public:
    StagePlayer(std::vector<Stage> stages, std::string shotDir, int drawEvery)
        : stages_(std::move(stages)), shotDir_(std::move(shotDir)), drawEvery_(drawEvery) {}

    // False ends the loop: every stage through, or one failed.
    bool frame(float dt) {
        if (!driver_ && !startNext()) return false;
        const desktop::ScriptDriver::State state = driver_->advance(dt);
        if (state == desktop::ScriptDriver::State::Running) return true;
        if (state == desktop::ScriptDriver::State::Failed) {
            failure_ = driver_->failure();
            return false;
        }
        driver_.reset();
        if (const std::function<void()>& then = stages_[next_ - 1].then) then();
        return true;
    }

    // After the loop ended: the reason, or empty.
    std::string outcome() {
        if (!failure_.empty()) return failure_;
        if (driver_ && driver_->finish() != desktop::ScriptDriver::State::Passed) return driver_->failure();
        if (next_ < stages_.size()) return "the hall ended before every stage was played";
        return {};
    }

private:
    bool startNext() {
        if (next_ == stages_.size()) return false;
        desktop::ScriptDriverOptions options;
        options.shotDir = shotDir_;
        options.drawEvery = drawEvery_;
        driver_ = std::make_unique<desktop::ScriptDriver>(std::move(stages_[next_].script), std::move(options));
        ++next_;
        return true;
    }

    std::vector<Stage> stages_;
    std::string shotDir_;
    int drawEvery_ = 1;
    std::size_t next_ = 0;
    std::unique_ptr<desktop::ScriptDriver> driver_;
    std::string failure_;
};

} // namespace

desktop::Script scriptFrom(const std::string& text, const std::string& source) {
    desktop::ParsedScript parsed = desktop::parseScript(text, source);
    if (auto* script = std::get_if<desktop::Script>(&parsed)) return std::move(*script);
    return desktop::Script{.source = std::get<desktop::ScriptError>(parsed).message, .steps = {}};
}

std::string playStages(const SessionOptions& options, std::vector<Stage> stages,
                       const std::function<void(const SessionInfo&)>& onOpen) {
    eng::FileUtils& files = eng::FileUtils::instance();
    if (!eng::FileUtils::createDirectories(options.dataDir)) return "cannot create " + options.dataDir;
    files.setWritablePath(options.dataDir);
    files.setResourceRoots({resourceRoot().string()});

    practice::PracticeServers servers(practice::PracticeKeys::make(options.seed),
                                      (resourceRoot() / "practice").string(), options.scenario);
    if (!servers.start()) return "the practice servers could not start on loopback";
    desktop::DesktopPhone phone(options.dataDir);
    hall::setJavaSide(&phone);

    eng::AppRunner runner({.title = "hall", .headless = true, .pauseOnFocusLoss = false});
    if (auto error = runner.open()) return *error;
    if (onOpen) onOpen({runner.view()->glRenderer(), servers.settings()});
    // The preferences outlive a session in this process: a session logs in as a first launch does, without the
    // account an earlier session stored, which its own practice servers never made.
    hall::Settings::getInstance()->setUserAccout("");
    hall::Settings::getInstance()->setUserPwd("");
    hall::start(runner, {options.seed, servers.settings(), options.restricted});
    StagePlayer player(std::move(stages), options.shotDir, options.drawEvery);
    // The tables keep the hall's game time, as under `hall --headless`.
    practice::WorldClock& clock = servers.world().clock;
    clock.followGameTime();
    runner.setFrameHook([&player, &clock](float dt) {
        clock.frame(dt);
        return player.frame(dt);
    });
    const int ran = runner.run();
    std::string outcome = player.outcome();
    if (outcome.empty() && ran != 0) outcome = "the hall did not start";
    return outcome;
}

} // namespace hall::memory
