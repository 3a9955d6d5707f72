// What the benches of whole tables in play share: waiting at about real speed for the live table to reach a state,
// timing one frame an iteration with the draw counters, and a hall session of its own in a fresh folder.
#pragma once

#include <eng/render/Renderer.h>
#include <eng/scene/Director.h>
#include <eng/scene/Node.h>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "memory/HallSession.h"

namespace hall::bench {

inline constexpr float kFrame = 1.0f / 30;
inline constexpr auto kLongestSettle = std::chrono::seconds(180); // real time: the practice tables think in real time

// Steps frames at about real speed until `live` gives a logic and `done` answers true for it; false when it never
// did.
template <class Live, class Done>
bool settle(Live live, Done done) {
    eng::Director& director = eng::Director::instance();
    const auto until = std::chrono::steady_clock::now() + kLongestSettle;
    while (std::chrono::steady_clock::now() < until) {
        if (auto* logic = live(); logic && done(*logic)) return true;
        director.mainLoop(kFrame);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// One frame an iteration, drawn dry; the counters of the last frame, the live nodes and the discards on the table.
inline void timeFrames(benchmark::State& state, int discards) {
    eng::Renderer& renderer = *eng::Director::instance().getRenderer();
    renderer.setDryRun(true);
    for (auto _ : state) eng::Director::instance().mainLoop(kFrame);
    renderer.setDryRun(false);
    state.counters["draw_calls"] = renderer.lastFrameStats().drawCalls;
    state.counters["quads"] = renderer.lastFrameStats().quads;
    state.counters["nodes"] = double(eng::Node::liveNodeCount());
    state.counters["discards"] = discards;
}

// Plays `script` in a hall session of its own, then `atTable`, which times the frames or names what went wrong.
inline void runAtTable(benchmark::State& state, const std::string& name, const char* script, const char* way,
                       const std::function<std::string()>& atTable) {
    const auto work = std::filesystem::temp_directory_path() / ("bench-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(work);
    memory::SessionOptions options;
    options.dataDir = (work / "data").string();
    options.shotDir = work.string();
    std::string problem;
    std::vector<memory::Stage> stages;
    stages.push_back({memory::scriptFrom(script, way), [&] { problem = atTable(); }});
    const std::string outcome = memory::playStages(options, std::move(stages));
    std::filesystem::remove_all(work);
    if (!problem.empty()) return state.SkipWithError(problem.c_str());
    if (!outcome.empty()) state.SkipWithError(outcome.c_str());
}

} // namespace hall::bench
