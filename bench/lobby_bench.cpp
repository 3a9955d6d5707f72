// The whole animated lobby, built headless from the built resources as the navigator builds it (bars, hostess, room
// grid with its animated buttons, petals and clouds), one frame an iteration: the scheduler, the actions and the
// particles step, and the scene is visited and batched. The driver is left out (a dry run), so the time is the
// hall's and the engine's own share of a frame. Counters: draw calls and quads of the last frame.
#include "app/Texts.h"
#include "app/data/GameData.h"
#include "app/data/UserData.h"
#include "lobby/root/LobbyLayer.h"

#include <eng/scene/Scene.h>

#include <benchmark/benchmark.h>

#include "BenchScreen.h"

#include <memory>
#include <string>

namespace {

constexpr float kFrame = 1.0f / 30;
constexpr float kSettleSeconds = 8; // past the petals' start (4 s) and the clouds' fill

// The room buttons a login answer lists: two-player, tournament, entertainment, Sichuan, banker.
void addRoomButtons() {
    int sort = 0;
    for (int id : {1, 2, 4, 6, 3}) {
        auto icon = std::make_unique<hall::GameRoomIcon>();
        icon->setRoomSort(++sort);
        icon->setRoomId(id);
        icon->setRoomIsOpen(true);
        hall::GameData::getInstance()->pushIconItem(std::move(icon));
    }
}

void lobbyFrame(benchmark::State& state) {
    if (const std::string error = bench::openScreen("bench-lobby"); !error.empty())
        return state.SkipWithError(error.c_str());
    eng::Director& director = eng::Director::instance();
    hall::loadTexts();
    hall::UserData& user = *hall::UserData::getInstance();
    user.setisCheck(false);
    user.setFirstLobby(false); // no lobby connection
    user.setGold(128000);
    user.initSessionRsp.ShowFlop = 1;
    addRoomButtons();
    director.runWithScene(hall::LobbyLayer::createScene());
    for (float t = 0; t < kSettleSeconds; t += kFrame) director.mainLoop(kFrame);

    bench::timeFrames(state, kFrame);
    hall::GameData::desInstance();
    hall::UserData::desInstance();
}
BENCHMARK(lobbyFrame)->Unit(benchmark::kMillisecond);

} // namespace
