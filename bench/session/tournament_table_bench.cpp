// The tournament table in play, the whole hall in this process as `hall --headless` runs it (the practice servers on
// loopback): a script signs up for the first grade from the lobby's tournament button, auto-play takes my seat once
// the hand is dealt, and the hand runs until both seats have discarded; then one frame an iteration while the hand
// goes on (the scheduler, the actions, the clocks and the network step, and the scene is visited and batched, the
// driver left out). Counters: draw calls and quads of the last frame, live nodes, the discards on the table when
// timing began. Budget: at most 1 ms CPU and 40 draw calls a frame.
#include <eng/render/Renderer.h>
#include <eng/scene/Director.h>
#include <eng/scene/Node.h>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "memory/HallSession.h"
#include "tournament/logic/MatchGameLogic.h"
#include "tournament/scene/MatchScene.h"

namespace {

constexpr float kFrame = 1.0f / 30;
constexpr int kDiscardsEachSeat = 4;
constexpr auto kLongestSettle = std::chrono::seconds(180); // real time: the practice table thinks in real time

// The lobby opens on the levels of the game an earlier session in this process entered: back to its room grid.
const char* const kToTheTable = R"(wait 60
expect lob_mrth_btn_1.png
repeat 10 until lob_room_2_btn_1.png
back
wait 1
end
press lob_room_2_btn_1.png
expect match_bm_bt_1.png
repeat 100 until match_bg.png
press match_bm_bt_1.png
wait 0.5
end
)";

hall::tournament::MatchGameLogic* liveLogic() {
    hall::tournament::MatchScene* scene = hall::tournament::MatchScene::liveScene();
    return scene && scene->builtTable() ? scene->getGameLogic() : nullptr;
}

bool bothSeatsHaveDiscarded(const hall::tournament::MatchGameLogic& logic) {
    for (const auto count : logic.getGameLogicData().discardCount)
        if (count < kDiscardsEachSeat) return false;
    return true;
}

// Steps frames at about real speed until the live table's logic answers true; false when it never did.
template <class Done>
bool settle(Done done) {
    eng::Director& director = eng::Director::instance();
    const auto until = std::chrono::steady_clock::now() + kLongestSettle;
    while (std::chrono::steady_clock::now() < until) {
        hall::tournament::MatchGameLogic* logic = liveLogic();
        if (logic && done(*logic)) return true;
        director.mainLoop(kFrame);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

void tournamentTableFrame(benchmark::State& state) {
    const auto work = std::filesystem::temp_directory_path() / ("bench-tournament-" + std::to_string(::getpid()));
    std::filesystem::remove_all(work);
    hall::memory::SessionOptions options;
    options.dataDir = (work / "data").string();
    options.shotDir = work.string();

    std::string problem;
    std::vector<hall::memory::Stage> stages;
    stages.push_back({hall::memory::scriptFrom(kToTheTable, "the way to the tournament table"), [&] {
                          using hall::tournament::MatchGameLogic;
                          if (!settle([](const MatchGameLogic& logic) {
                                  return logic.getGameStatus() == hall::tournament::MatchGameStatus::kPlaying;
                              })) {
                              problem = "the tournament table dealt no hand";
                              return;
                          }
                          liveLogic()->getGameMsg()->sendGameTrustMsg(true);
                          if (!settle(bothSeatsHaveDiscarded)) {
                              problem = "the hand did not fill the discard areas";
                              return;
                          }
                          int discards = 0;
                          for (const auto count : liveLogic()->getGameLogicData().discardCount) discards += count;
                          eng::Renderer& renderer = *eng::Director::instance().getRenderer();
                          renderer.setDryRun(true);
                          for (auto _ : state) eng::Director::instance().mainLoop(kFrame);
                          renderer.setDryRun(false);
                          state.counters["draw_calls"] = renderer.lastFrameStats().drawCalls;
                          state.counters["quads"] = renderer.lastFrameStats().quads;
                          state.counters["nodes"] = double(eng::Node::liveNodeCount());
                          state.counters["discards"] = discards;
                      }});
    const std::string outcome = hall::memory::playStages(options, std::move(stages));
    std::filesystem::remove_all(work);
    if (!problem.empty()) return state.SkipWithError(problem.c_str());
    if (!outcome.empty()) state.SkipWithError(outcome.c_str());
}
BENCHMARK(tournamentTableFrame)->Unit(benchmark::kMillisecond)->Iterations(300);

} // namespace
