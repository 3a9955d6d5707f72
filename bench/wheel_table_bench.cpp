// The wheel table as the hall builds it while the light runs: its scene and main layer with every child under its
// tag (the backdrop, the ring, the clock, the betting table with its tray, the seats, the result shows, the buttons,
// the banners, the wait and the gold rain), logged in on a connection that goes nowhere, eight players seated,
// chips lying on the areas from the betting, then the reveal with the light stepping round the ring (a new run
// starting whenever one stops). One frame an iteration. Counters: draw calls and quads of the last frame, live
// nodes, runs of the light.
#include <eng/scene/Scene.h>

#include <benchmark/benchmark.h>

#include "BenchScreen.h"
#include "app/Texts.h"
#include "dialogs/base/DialogParts.h"
#include "hall/support/RecordingRoom.h"
#include "wheel/logic/BenzLogic.h"
#include "wheel/protocol/MessageIds.h"
#include "wheel/scene/BenzScene.h"
#include "wheel/view/ring/BenzCarLayer.h"

namespace {

using namespace hall::wheel;

constexpr float kFrame = 1.0f / 30;
constexpr std::int32_t kMe = 5001;

template <class Record>
void receive(BenzLogic& logic, std::uint32_t id, const Record& record) {
    logic.getGameMsg().receive(id, record.write());
}

BZBMUserData player(std::int32_t id, std::int64_t gold, const char* name) {
    BZBMUserData p;
    p.userId = id;
    p.nickname = name;
    p.gold = gold;
    p.faceId = id % 3;
    p.gender = static_cast<std::uint8_t>(id % 2);
    return p;
}

void loggedIn(BenzLogic& logic) {
    receive(logic, Msg::kLoginSuccess,
            MSG_SC_BZBM_UserGameInfo{.userId = kMe, .nickname = "我", .gems = 20, .gold = 250'000, .vipLevel = 2});
    receive(logic, Msg::kLoginFinish, MSG_SC_BZBM_LoginFinish{77});
    receive(logic, Msg::kLimits,
            hall::bets::AreaLimits{.bankerMinGold = 2'000'000, .betCap = 500'000, .betMinGold = 1000});
    MSG_SC_BZBM_CarConfig ring;
    const int kinds[] = {1, 17, 2, 18, 22, 3, 19, 4, 20, 38, 49, 50};
    for (std::size_t i = 0; i < kSlots; ++i) ring.slots.push_back(kinds[i % 12]);
    ring.chips = {100, 500, 1000, 2000, 5000};
    ring.multipliers = {2, 8, 8, 8, 8, 2, 8, 8, 8, 8, 12};
    receive(logic, Msg::kCarConfig, ring);
    const char* names[] = {"青龙", "白虎", "朱雀", "玄武", "麒麟", "凤凰", "貔貅", "金蟾"};
    std::vector<BZBMUserData> seated;
    for (int k = 0; k < 8; ++k) seated.push_back(player(6001 + k, 80'000 + 37'000LL * k, names[k]));
    logic.getGameMsg().receive(Msg::kDeskPlayers, writeUserList(seated));
}

void wheelTableFrame(benchmark::State& state) {
    if (const std::string error = bench::openScreen("bench-wheel-table"); !error.empty())
        return state.SkipWithError(error.c_str());
    eng::Director& director = eng::Director::instance();
    hall::loadTexts();
    hall::loadDialogSheets(); // the hall's shared pictures, there from its start
    hall::testing::RecordingRoom room;
    BenzLayer::logicMaker() = [&](WheelTableView& view) {
        hall::bets::RoomSetup setup = room.roomSetup(director.getScheduler(), nullptr, kMe, 301);
        setup.text = [](const std::string& key) { return hall::textFor(key); };
        return std::make_unique<BenzLogic>(view, std::move(setup));
    };
    eng::RefPtr<BenzScene> scene = BenzScene::create();
    director.runWithScene(scene);
    for (int k = 0; k < 10; ++k) director.mainLoop(kFrame); // past the cover's start
    BenzLayer* table = scene->getGameLayer();
    BenzLogic* logic = table ? table->getLogic() : nullptr;
    BenzCarLayer* ring = table ? table->getCarLayer() : nullptr;
    if (!logic || !ring) return state.SkipWithError("the table did not start");
    loggedIn(*logic);
    // Betting, the areas filling from the outside in waves.
    receive(*logic, Msg::kStartXZ,
            MSG_SC_BZBM_XZData{
                .phase = 1, .totalSeconds = 15, .leftSeconds = 12, .banker = player(6100, 9'000'000, "庄家")});
    MSG_SC_BZBM_PushDataMsg totals;
    for (std::size_t area = 0; area < kAreas; ++area) totals.totals[area] = 20'000 + 7'300 * std::int64_t(area);
    receive(*logic, Msg::kPushData, totals);
    for (int k = 0; k < 90; ++k) director.mainLoop(kFrame);
    receive(*logic, Msg::kKaiPai,
            MSG_SC_BZBM_KPData{.phase = 2,
                               .totalSeconds = 25,
                               .leftSeconds = 20,
                               .winSlot = 5,
                               .banker = player(6100, 9'000'000, "庄家")});
    // The light never rests: each run that stops starts the next, seven slots on.
    int next = 5, runs = 0;
    scene->schedule(
        [ring, &next, &runs](float) {
            if (ring->runState() == BenzCarLayer::Run::Idle) runs += ring->runLightCars(next = (next + 7) % 28);
        },
        0, "keep running");
    for (int k = 0; k < 30; ++k) director.mainLoop(kFrame); // into the steady part of the first run

    bench::timeFrames(state, kFrame);
    state.counters["runs"] = runs;
    BenzLayer::logicMaker() = nullptr;
}

} // namespace

BENCHMARK(wheelTableFrame)->Unit(benchmark::kMicrosecond);
