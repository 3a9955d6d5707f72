// The tournament table in play, the whole hall in this process as `hall --headless` runs it (the practice servers on
// loopback): a script signs up for the first grade from the lobby's tournament button, auto-play takes my seat once
// the hand is dealt, and the hand runs until both seats have discarded; then one frame an iteration while the hand
// goes on (the scheduler, the actions, the clocks and the network step, and the scene is visited and batched, the
// driver left out). Counters: draw calls and quads of the last frame, live nodes, the discards on the table when
// timing began. Budget: at most 1 ms CPU and 40 draw calls a frame.
#include "TableBench.h"
#include "tournament/logic/MatchGameLogic.h"
#include "tournament/scene/MatchScene.h"

namespace {

using hall::tournament::MatchGameLogic;

constexpr int kDiscardsEachSeat = 4;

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

MatchGameLogic* liveLogic() {
    hall::tournament::MatchScene* scene = hall::tournament::MatchScene::liveScene();
    return scene && scene->builtTable() ? scene->getGameLogic() : nullptr;
}

bool bothSeatsHaveDiscarded(const MatchGameLogic& logic) {
    for (const auto count : logic.getGameLogicData().discardCount)
        if (count < kDiscardsEachSeat) return false;
    return true;
}

void tournamentTableFrame(benchmark::State& state) {
    hall::bench::runAtTable(state, "tournament", kToTheTable, "the way to the tournament table", [&]() -> std::string {
        if (!hall::bench::settle(liveLogic, [](const MatchGameLogic& logic) {
                return logic.getGameStatus() == hall::tournament::MatchGameStatus::kPlaying;
            }))
            return "the tournament table dealt no hand";
        liveLogic()->getGameMsg()->sendGameTrustMsg(true);
        if (!hall::bench::settle(liveLogic, bothSeatsHaveDiscarded)) return "the hand did not fill the discard areas";
        int discards = 0;
        for (const auto count : liveLogic()->getGameLogicData().discardCount) discards += count;
        hall::bench::timeFrames(state, discards);
        return {};
    });
}
BENCHMARK(tournamentTableFrame)->Unit(benchmark::kMillisecond)->Iterations(300);

} // namespace
