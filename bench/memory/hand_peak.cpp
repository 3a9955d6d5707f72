// hall-hand-peak: the hall's peak resident memory through a whole hand. Plays a journey script that logs in, opens
// the two-player table and plays a hand to its end (by default the offline one), all drawn as a player's screen is,
// and prints the GL renderer that drew it and the process's peak resident set (VmHWM), practice servers included.
//
//   hall-hand-peak [SCRIPT]
//
// A script's leading "# practice: name=value" lines set the practice servers' scenario, as for the journeys.
#include "memory/HallSession.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr const char* kDefaultScript = HALL_JOURNEYS_DIR "/mahjong-offline.script";
constexpr long kBudgetKiB = 250L * 1024;

// One "Name:   1234 kB" line of /proc/self/status, in KiB; -1 when missing.
long statusKiB(const std::string& name) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(name + ":", 0) == 0) return std::stol(line.substr(name.size() + 1));
    return -1;
}

std::string scenarioOf(const std::string& path) {
    std::ifstream in(path);
    std::string scenario;
    const std::string mark = "# practice:";
    for (std::string line; std::getline(in, line) && line.rfind('#', 0) == 0;)
        if (line.rfind(mark, 0) == 0) scenario += line.substr(mark.size()) + " ";
    return scenario;
}

} // namespace

int main(int argc, char** argv) {
    const std::string path = argc > 1 ? argv[1] : kDefaultScript;
    desktop::ParsedScript parsed = desktop::readScriptFile(path);
    if (auto* error = std::get_if<desktop::ScriptError>(&parsed)) {
        std::fprintf(stderr, "hall-hand-peak: %s\n", error->message.c_str());
        return 2;
    }
    const std::filesystem::path work =
        std::filesystem::temp_directory_path() / ("hall-hand-peak-" + std::to_string(::getpid()));
    std::filesystem::remove_all(work);
    std::filesystem::create_directories(work / "shots");

    hall::memory::SessionOptions session;
    session.dataDir = (work / "data").string();
    session.shotDir = (work / "shots").string();
    session.scenario = scenarioOf(path);
    std::string renderer;
    std::vector<hall::memory::Stage> stages;
    stages.push_back({std::get<desktop::Script>(std::move(parsed)), {}});
    const std::string failure = hall::memory::playStages(
        session, std::move(stages), [&renderer](const hall::memory::SessionInfo& info) { renderer = info.renderer; });
    std::filesystem::remove_all(work);
    if (!failure.empty()) {
        std::fprintf(stderr, "hall-hand-peak: %s\n", failure.c_str());
        return 1;
    }
    const long peak = statusKiB("VmHWM");
    std::printf("script: %s\nrenderer: %s\npeak resident memory (VmHWM): %.1f MiB (%ld KiB), budget 250 MiB: %s\n",
                path.c_str(), renderer.c_str(), peak / 1024.0, peak, peak <= kBudgetKiB ? "within" : "OVER");
    std::fflush(stdout);
    return 0;
}
