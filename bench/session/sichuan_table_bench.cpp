// The four-seat Sichuan table in play, the whole hall in this process as `hall --headless` runs it (the practice
// servers on loopback): a script logs in and sits down at the first Sichuan level, auto-play takes my seat, and the
// hand runs until every seat's discard area holds tiles; then one frame an iteration while the hand goes on (the
// scheduler, the actions, the clocks and the network step, and the scene is visited and batched, the driver left
// out). Counters: draw calls and quads of the last frame, live nodes, the discards on the table when timing began.
// Budget: at most 1 ms CPU and 40 draw calls a frame (the tiles batch on their one sheet, the heads need no stencil).
#include <eng/render/Renderer.h>
#include <eng/scene/Director.h>
#include <eng/scene/Node.h>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "memory/HallSession.h"
#include "sichuan/logic/XLCHGameLogic.h"
#include "sichuan/view/XLCHGameScene.h"

namespace {

constexpr float kFrame = 1.0f / 30;
constexpr int kDiscardsEachSeat = 3;
constexpr auto kLongestSettle = std::chrono::seconds(180); // real time: the practice table thinks in real time

const char* const kToTheTable = R"(wait 60
expect lob_room_7_btn_1.png
press lob_room_7_btn_1.png
expect lob_room_chu.png
press lob_room_chu.png
expect four_game_bg.png
)";

hall::sichuan::XLCHGameLogic* liveLogic() {
    hall::sichuan::XLCHGameLayer* table = hall::sichuan::XLCHGameScene::liveTable();
    return table ? table->getGameLogic() : nullptr;
}

bool everySeatHasDiscarded(const hall::sichuan::XLCHGameLogic& logic) {
    const auto& counts = logic.getGameLogicData().discardCount;
    for (const auto count : counts)
        if (count < kDiscardsEachSeat) return false;
    return true;
}

// Steps frames at about real speed until the live table's logic answers true; false when it never did.
template <class Done>
bool settle(Done done) {
    eng::Director& director = eng::Director::instance();
    const auto until = std::chrono::steady_clock::now() + kLongestSettle;
    while (std::chrono::steady_clock::now() < until) {
        hall::sichuan::XLCHGameLogic* logic = liveLogic();
        if (logic && done(*logic)) return true;
        director.mainLoop(kFrame);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

void sichuanTableFrame(benchmark::State& state) {
    const auto work = std::filesystem::temp_directory_path() / ("bench-sichuan-" + std::to_string(::getpid()));
    std::filesystem::remove_all(work);
    hall::memory::SessionOptions options;
    options.dataDir = (work / "data").string();
    options.shotDir = work.string();

    std::string problem;
    std::vector<hall::memory::Stage> stages;
    stages.push_back(
        {hall::memory::scriptFrom(kToTheTable, "the way to the Sichuan table"), [&] {
             if (!settle([](const hall::sichuan::XLCHGameLogic& logic) { return logic.getLoginFinish(); })) {
                 problem = "the Sichuan table did not log in";
                 return;
             }
             liveLogic()->getGameMsg()->sendTrustMsg(true);
             if (!settle(everySeatHasDiscarded)) {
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
BENCHMARK(sichuanTableFrame)->Unit(benchmark::kMillisecond)->Iterations(300);

} // namespace
