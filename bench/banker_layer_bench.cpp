// The banker table as the hall builds it: its scene and main layer with every widget under its tag (the desk's
// buttons, clock and phase plate, the room board, the gold rain, my panel, the seats, the wall, the hands, the areas,
// the chip piles, the tips and banners, the dice, the big winner), logged in on a connection that goes nowhere, twelve
// players seated, the betting phase under a player banker, and 300 chips lying on the areas; then one frame an
// iteration. Counters: draw calls and quads of the last frame, live nodes.
#include <eng/scene/Scene.h>

#include <benchmark/benchmark.h>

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
constexpr int kSeated = 12;
constexpr int kChipsPerArea = 100;

template <class Record>
void receive(TTZGameLogic& logic, std::uint32_t id, const Record& record) {
    logic.getGameMsg().receive(id, record.write());
}

void seatTwelve(TTZGameLogic& logic) {
    hall::net::Bytes payload;
    for (int k = 0; k < kSeated; ++k) {
        MSG_SC_TTZ_DeskPlayer p;
        p.player.userId = 6001 + k;
        p.player.nickname = "玩家" + std::to_string(k + 1);
        p.player.gold = 20'000 + 137'000LL * k * k;
        p.player.faceId = k % 3;
        p.player.gender = std::uint8_t(k % 2);
        const hall::net::Bytes one = p.write();
        payload.insert(payload.end(), one.begin(), one.end());
    }
    logic.getGameMsg().receive(Msg::kDeskPlayers, payload);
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
    MSG_SC_TTZ_RoomConfig config;
    config.betCap = 1'000'000;
    config.betMinGold = 1000;
    config.multiplier = 1;
    config.chips = {100, 1000, 5000, 10000, 100000};
    receive(*logic, Msg::kRoomConfig, config);
    seatTwelve(*logic);
    MSG_SC_TTZ_StartXZ betting;
    betting.phase = 2;
    betting.totalSeconds = 20;
    betting.leftSeconds = 18; // joined a moment into the betting phase: the hands and the areas at once
    betting.round = 2;
    betting.banker.userId = 6100;
    betting.banker.nickname = "庄家";
    betting.banker.gold = 3'200'000'000LL;
    betting.tiles = {3, 4, 8, 8, 2, 9, 1, 5};
    betting.areaTotals = {186'000, 1'250'000, 57'300};
    receive(*logic, Msg::kStartXZ, betting);
    for (int area = 0; area < 3; ++area)
        for (int k = 0; k < kChipsPerArea; ++k)
            table->getXZStackManage()->getStack(area)->addOneChipByGold(TTAdaa::getChipGold(k % 10), {}, false);
    for (int k = 0; k < 60; ++k) director.mainLoop(kFrame);

    bench::timeFrames(state, kFrame);
    TTZGameLayer::logicMaker() = nullptr;
}

} // namespace

BENCHMARK(bankerLayerFrame)->Unit(benchmark::kMicrosecond);
