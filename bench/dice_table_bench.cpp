// The dice table as the hall builds it in the middle of betting: its scene and main layer with every child under
// its tag (the ground with the cloth's multipliers and the roll strip, the dealer, the clock, the chip tray and the
// cloth, the seats, the buttons, the banners, the wait and the gold rain), logged in on a connection that goes
// nowhere, every place seated (eight players, the banker and my own corner), the roll history on its strip, and
// 300 chips of players without a seat lying on the seventeen areas with every area's sums shown. One frame an
// iteration. Counters: draw calls and quads of the last frame, live nodes, chips on the cloth.
#include <eng/scene/Scene.h>

#include "AreaTableBench.h"
#include "dice/logic/YBaoLogic.h"
#include "dice/protocol/MessageIds.h"
#include "dice/scene/YBaoScene.h"

namespace {

using namespace hall::dice;
using Table = bench::TableRun<YBaoScene>;
constexpr int kChips = 300;

BZWUserData player(std::int32_t id, std::int64_t gold, const char* name, std::int32_t vipLevel) {
    return bench::tablePlayer<BZWUserData>(id, gold, name, vipLevel);
}

void loggedIn(const Table& table) {
    table.receive(Msg::kLoginSuccess,
                  MSG_SC_YBao_UserGameInfo{
                      .userId = bench::kTableMe, .nickname = "我", .gems = 20, .gold = 250'000, .vipLevel = 2});
    table.receive(Msg::kLoginFinish, hall::bets::WordAt<0>{77});
    table.receive(Msg::kLimits,
                  hall::bets::AreaLimits{.bankerMinGold = 2'000'000, .betCap = 500'000, .betMinGold = 1000});
    table.receive(Msg::kCarConfig,
                  MSG_SC_YBao_ChipConfig{.chips = {100, 500, 1000, 2000, 5000},
                                         .multipliers = {1, 24, 1, 50, 18, 14, 12, 8, 6, 6, 6, 6, 8, 12, 14, 18, 50}});
    const char* names[] = {"豹子头", "开心果", "稳中求胜", "小骰子", "摇摇乐", "三个六", "豆芽", "大吉大利"};
    std::vector<BZWUserData> seated;
    seated.reserve(8);
    for (int k = 0; k < 8; ++k) seated.push_back(player(6001 + k, 80'000 + 370'000LL * k, names[k], k % 4));
    table.logic().getGameMsg().receive(Msg::kDeskPlayers, writeUserList(seated));
    std::vector<Roll> rolls;
    for (std::uint8_t k = 0; k < MSG_SC_YBao_History::kRolls; ++k)
        rolls.push_back({std::uint8_t(1 + k % 6), std::uint8_t(1 + k * 5 % 6), std::uint8_t(1 + k * 3 % 6)});
    table.logic().getGameMsg().receive(Msg::kHistory, MSG_SC_YBao_History::write(rolls));
}

void diceTableFrame(benchmark::State& state) {
    const Table table(state, "bench-dice-table", [](DiceTableView& view, hall::bets::RoomSetup setup) {
        return std::make_unique<YBaoLogic>(view, std::move(setup), [](std::uint32_t) { return 0u; });
    });
    if (!table.started()) return;
    YBaoLogicLayer* working = table.layer().getYBaoLogicLayer();
    YBaoChipXZLayer* cloth = working ? working->getYBaoChipXZLayer() : nullptr;
    if (!cloth) return state.SkipWithError("the table has no cloth");
    loggedIn(table);
    // Joining while betting runs: the clock starts at once and the dealer waits by the cup.
    table.receive(Msg::kStartXZ, MSG_SC_YBao_XZData{.stage = 1,
                                                    .totalSeconds = 20,
                                                    .leftSeconds = 18,
                                                    .banker = player(6100, 88'000'000, "骰宝庄家", 3)});
    // 300 chips of 100 to 5000 from players without a seat, one area's total growing at a time.
    const std::int64_t values[] = {100, 500, 1000, 2000, 5000};
    MSG_SC_YBao_PushDataMsg totals;
    for (int k = 0; k < kChips; ++k) {
        totals.totals[static_cast<std::size_t>(k) % kAreas] += values[k % 5];
        table.receive(Msg::kPushData, totals);
    }
    table.frames(120); // every chip landed
    if (cloth->chipCount() < kChips) return state.SkipWithError("fewer chips than asked for lie on the cloth");
    state.counters["chips"] = double(cloth->chipCount());
    bench::timeFrames(state, bench::kTableFrame);
}

} // namespace

BENCHMARK(diceTableFrame)->Unit(benchmark::kMicrosecond);
