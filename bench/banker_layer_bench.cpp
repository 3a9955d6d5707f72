// The banker table as the hall builds it: its scene and main layer with every widget under its tag (the desk's
// buttons, clock and phase plate, the room board, the gold rain, my panel, the seats, the wall, the hands, the areas,
// the chip piles, the tips and banners, the dice, the big winner), logged in on a connection that goes nowhere, twelve
// players seated, the betting phase under a player banker, and 300 chips lying on the areas; then one frame an
// iteration. Counters: draw calls and quads of the last frame, live nodes.
#include <eng/scene/Scene.h>

#include <benchmark/benchmark.h>

#include "BankerBenchRecords.h"
#include "BenchScreen.h"
#include "app/Texts.h"
#include "banker/protocol/MessageIds.h"
#include "banker/scene/TTZGameLayer.h"
#include "banker/scene/TTZScene.h"
#include "banker/view/bets/TTPlayXZStackMange.h"
#include "banker/view/cards/TTAdaa.h"
#include "dialogs/base/DialogParts.h"
#include "hall/banker/logic/FakeBankerTable.h"

namespace {

using namespace hall::banker;

constexpr float kFrame = 1.0f / 30;
constexpr int kChipsPerArea = 100;

template <class Record>
void receive(TTZGameLogic& logic, std::uint32_t id, const Record& record) {
    logic.getGameMsg().receive(id, record.write());
}

void bankerLayerFrame(benchmark::State& state) {
    if (const std::string error = bench::openScreen("bench-banker-layer"); !error.empty())
        return state.SkipWithError(error.c_str());
    eng::Director& director = eng::Director::instance();
    hall::loadTexts();
    hall::loadDialogSheets(); // the hall's shared pictures, there from its start
    std::vector<hall::bets::GameRequest> requests;
    TTZGameLayer::logicMaker() = [&](BankerTableView& view) {
        TTZGameLogic::Setup setup;
        setup.scheduler = &director.getScheduler();
        setup.transport = std::make_unique<testing::FakeTransport>(requests);
        setup.session = [] { return std::string("session"); };
        setup.text = [](const std::string& key) { return hall::textFor(key); };
        setup.myUserId = 5001;
        return std::make_unique<TTZGameLogic>(view, std::move(setup));
    };
    eng::RefPtr<TTZScene> scene = TTZScene::create();
    director.runWithScene(scene);
    for (int k = 0; k < 10; ++k) director.mainLoop(kFrame); // past the cover's quarter of a second
    TTZGameLayer* table = scene->getGameLayer();
    TTZGameLogic* logic = table ? table->getGameLogic() : nullptr;
    if (!logic) return state.SkipWithError("the table did not start");

    MSG_SC_TTZ_MyGameInfo me;
    me.userId = 5001;
    me.nickname = "我";
    me.gold = 250'000;
    receive(*logic, Msg::kLoginSuccess, me);
    receive(*logic, Msg::kLoginFinish, MSG_SC_TTZ_LoginFinish{});
    receive(*logic, Msg::kRoomConfig, bench::banker::roomConfig());
    logic->getGameMsg().receive(Msg::kDeskPlayers, bench::banker::deskPlayers());
    // Joined a moment into the betting phase: the hands and the areas at once.
    receive(*logic, Msg::kStartXZ, bench::banker::betting(18));
    for (int area = 0; area < 3; ++area)
        for (int k = 0; k < kChipsPerArea; ++k)
            table->getXZStackManage()->getStack(area)->addOneChipByGold(TTAdaa::getChipGold(k % 10), {}, false);
    for (int k = 0; k < 60; ++k) director.mainLoop(kFrame);

    bench::timeFrames(state, kFrame);
    TTZGameLayer::logicMaker() = nullptr;
}

} // namespace

BENCHMARK(bankerLayerFrame)->Unit(benchmark::kMicrosecond);
