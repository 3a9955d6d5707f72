// The four-seat Sichuan table in play, the whole hall in this process as `hall --headless` runs it (the practice
// servers on loopback): a script logs in and sits down at the first Sichuan level, auto-play takes my seat, and the
// hand runs until every seat's discard area holds tiles; then one frame an iteration while the hand goes on (the
// scheduler, the actions, the clocks and the network step, and the scene is visited and batched, the driver left
// out). Counters: draw calls and quads of the last frame, live nodes, the discards on the table when timing began.
// Budget: at most 1 ms CPU and 40 draw calls a frame (the tiles batch on their one sheet, the heads need no stencil).
#include "TableBench.h"
#include "sichuan/logic/XLCHGameLogic.h"
#include "sichuan/view/XLCHGameScene.h"

namespace {

using hall::sichuan::XLCHGameLogic;

constexpr int kDiscardsEachSeat = 3;

const char* const kToTheTable = R"(wait 60
expect lob_room_7_btn_1.png
press lob_room_7_btn_1.png
expect lob_room_chu.png
press lob_room_chu.png
expect four_game_bg.png
)";

XLCHGameLogic* liveLogic() {
    hall::sichuan::XLCHGameLayer* table = hall::sichuan::XLCHGameScene::liveTable();
    return table ? table->getGameLogic() : nullptr;
}

bool everySeatHasDiscarded(const XLCHGameLogic& logic) {
    for (const auto count : logic.getGameLogicData().discardCount)
        if (count < kDiscardsEachSeat) return false;
    return true;
}

void sichuanTableFrame(benchmark::State& state) {
    hall::bench::runAtTable(state, "sichuan", kToTheTable, "the way to the Sichuan table", [&]() -> std::string {
        if (!hall::bench::settle(liveLogic, [](const XLCHGameLogic& logic) { return logic.getLoginFinish(); }))
            return "the Sichuan table did not log in";
        liveLogic()->getGameMsg()->sendGameTrustMsg(true);
        if (!hall::bench::settle(liveLogic, everySeatHasDiscarded)) return "the hand did not fill the discard areas";
        int discards = 0;
        for (const auto count : liveLogic()->getGameLogicData().discardCount) discards += count;
        hall::bench::timeFrames(state, discards);
        return {};
    });
}
BENCHMARK(sichuanTableFrame)->Unit(benchmark::kMillisecond)->Iterations(300);

} // namespace
