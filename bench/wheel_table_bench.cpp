// The wheel table as the hall builds it while the light runs: its scene and main layer with every child under its
// tag (the backdrop, the ring, the clock, the betting table with its tray, the seats, the result shows, the buttons,
// the banners, the wait and the gold rain), logged in on a connection that goes nowhere, eight players seated (some
// with VIP badges), chips lying on the areas from the betting, then the reveal with the light stepping round the
// ring (a new run starting whenever one stops). One frame an iteration. Counters: draw calls and quads of the last
// frame, live nodes, runs of the light.
#include <eng/scene/Scene.h>

#include "AreaTableBench.h"
#include "wheel/logic/BenzLogic.h"
#include "wheel/protocol/MessageIds.h"
#include "wheel/scene/BenzScene.h"
#include "wheel/view/ring/BenzCarLayer.h"

namespace {

using namespace hall::wheel;
using Table = bench::TableRun<BenzScene>;

BZBMUserData player(std::int32_t id, std::int64_t gold, const char* name, std::int32_t vipLevel = 0) {
    return bench::tablePlayer<BZBMUserData>(id, gold, name, vipLevel);
}

void loggedIn(const Table& table) {
    table.receive(Msg::kLoginSuccess,
                  MSG_SC_BZBM_UserGameInfo{
                      .userId = bench::kTableMe, .nickname = "我", .gems = 20, .gold = 250'000, .vipLevel = 2});
    table.receive(Msg::kLoginFinish, MSG_SC_BZBM_LoginFinish{77});
    table.receive(Msg::kLimits,
                  hall::bets::AreaLimits{.bankerMinGold = 2'000'000, .betCap = 500'000, .betMinGold = 1000});
    MSG_SC_BZBM_CarConfig ring;
    const int kinds[] = {1, 17, 2, 18, 22, 3, 19, 4, 20, 38, 49, 50};
    for (std::size_t i = 0; i < kSlots; ++i) ring.slots.push_back(kinds[i % 12]);
    ring.chips = {100, 500, 1000, 2000, 5000};
    ring.multipliers = {2, 8, 8, 8, 8, 2, 8, 8, 8, 8, 12};
    table.receive(Msg::kCarConfig, ring);
    const char* names[] = {"青龙", "白虎", "朱雀", "玄武", "麒麟", "凤凰", "貔貅", "金蟾"};
    std::vector<BZBMUserData> seated;
    seated.reserve(8);
    for (int k = 0; k < 8; ++k) seated.push_back(player(6001 + k, 80'000 + 37'000LL * k, names[k], k % 4));
    table.logic().getGameMsg().receive(Msg::kDeskPlayers, writeUserList(seated));
}

void wheelTableFrame(benchmark::State& state) {
    const Table table(state, "bench-wheel-table", [](WheelTableView& view, hall::bets::RoomSetup setup) {
        return std::make_unique<BenzLogic>(view, std::move(setup));
    });
    if (!table.started()) return;
    BenzCarLayer* ring = table.layer().getCarLayer();
    if (!ring) return state.SkipWithError("the table has no ring");
    loggedIn(table);
    // Betting, the areas filling from the outside in waves.
    table.receive(Msg::kStartXZ,
                  MSG_SC_BZBM_XZData{
                      .phase = 1, .totalSeconds = 15, .leftSeconds = 12, .banker = player(6100, 9'000'000, "庄家")});
    MSG_SC_BZBM_PushDataMsg totals;
    for (std::size_t area = 0; area < kAreas; ++area) totals.totals[area] = 20'000 + 7'300 * std::int64_t(area);
    table.receive(Msg::kPushData, totals);
    table.frames(90);
    table.receive(Msg::kKaiPai, MSG_SC_BZBM_KPData{.phase = 2,
                                                   .totalSeconds = 25,
                                                   .leftSeconds = 20,
                                                   .winSlot = 5,
                                                   .banker = player(6100, 9'000'000, "庄家")});
    // The light never rests: each run that stops starts the next, seven slots on.
    int next = 5, runs = 0;
    table.scene().schedule(
        [ring, &next, &runs](float) {
            if (ring->runState() == BenzCarLayer::Run::Idle) runs += ring->runLightCars(next = (next + 7) % 28);
        },
        0, "keep running");
    table.frames(30); // into the steady part of the first run

    bench::timeFrames(state, bench::kTableFrame);
    state.counters["runs"] = runs;
}

} // namespace

BENCHMARK(wheelTableFrame)->Unit(benchmark::kMicrosecond);
