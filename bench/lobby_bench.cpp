// The whole animated lobby, built headless from the built resources as the navigator builds it (bars, hostess, room
// grid with its animated buttons, petals and clouds), one frame an iteration: the scheduler, the actions and the
// particles step, and the scene is visited and batched. The driver is left out (a dry run), so the time is the
// hall's and the engine's own share of a frame. Counters: draw calls and quads of the last frame.
#include "app/Texts.h"
#include "app/data/GameData.h"
#include "app/data/UserData.h"
#include "lobby/root/LobbyLayer.h"

#include <eng/platform/FileUtils.h>
#include <eng/platform/SdlView.h>
#include <eng/render/Renderer.h>
#include <eng/scene/Director.h>
#include <eng/scene/Scene.h>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

constexpr int kWidth = 800, kHeight = 450;
constexpr float kFrame = 1.0f / 30;
constexpr float kSettleSeconds = 8; // past the petals' start (4 s) and the clouds' fill

// The resources built beside the program (build/res), or empty.
std::string builtResources() {
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return {};
    for (auto folder = exe.parent_path(); !folder.empty() && folder != folder.root_path();
         folder = folder.parent_path())
        if (std::filesystem::is_regular_file(folder / "res" / "strings.xml")) return (folder / "res").string();
    return {};
}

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
    static std::string error;
    static std::unique_ptr<eng::SdlView> view =
        eng::SdlView::create(eng::SdlViewOptions::offscreenSurface("bench-lobby", kWidth, kHeight), error);
    const std::string res = builtResources();
    if (!view || res.empty())
        return state.SkipWithError(view ? "no built resources beside the program" : error.c_str());
    view->setDesignResolutionSize(float(kWidth), float(kHeight), eng::ResolutionPolicy::ExactFit);
    eng::Director& director = eng::Director::instance();
    director.reset();
    director.setOpenGLView(view.get());
    if (!director.getRenderer()) director.setRenderer(std::make_unique<eng::Renderer>());
    eng::FileUtils::instance().setResourceRoots({res});
    hall::loadTexts();
    hall::UserData& user = *hall::UserData::getInstance();
    user.setisCheck(false);
    user.setFirstLobby(false); // no lobby connection
    user.setGold(128000);
    user.initSessionRsp.ShowFlop = 1;
    addRoomButtons();
    director.runWithScene(hall::LobbyLayer::createScene());
    for (float t = 0; t < kSettleSeconds; t += kFrame) director.mainLoop(kFrame);

    eng::Renderer& renderer = *director.getRenderer();
    renderer.setDryRun(true);
    for (auto _ : state) director.mainLoop(kFrame);
    renderer.setDryRun(false);
    state.counters["draw_calls"] = renderer.lastFrameStats().drawCalls;
    state.counters["quads"] = renderer.lastFrameStats().quads;
    state.counters["nodes"] = double(eng::Node::liveNodeCount());
    director.reset();
    hall::GameData::desInstance();
    hall::UserData::desInstance();
}
BENCHMARK(lobbyFrame)->Unit(benchmark::kMillisecond);

} // namespace
