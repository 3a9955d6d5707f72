// Whole offline hands of the two-player game, the computer opponent in both chairs, as fast as the clock can be
// moved: what one hand of the offline service costs, ting tables, previews and settlement included.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>

#include "mahjong/offline/MJGameOfflinePlayer.h"
#include "mahjong/offline/MJGameOfflineService.h"
#include "mahjong/protocol/MessageIds.h"
#include "mahjong/protocol/Requests.h"

namespace {

using namespace hall::mahjong;

class BenchTable : public OfflineOutput {
public:
    explicit BenchTable(std::uint32_t seed) : random(seed), service(*this, clock, random, OfflineUser{.id = 1}) {
        for (int chair = 0; chair < kSeats; ++chair)
            bots[chair] = std::make_unique<MJGameOfflinePlayer>(
                clock, random,
                [this, chair](std::uint32_t id, hall::net::ByteSpan request) {
                    if (chair == 0)
                        service.DelayReceiveMessage(0, id, request);
                    else
                        service.OnGameMessage(1, id, request);
                },
                service.getQiHuFan(), chair);
        service.init();
        clock.advance(1.5);
    }
    void gameRecord(int chair, hall::net::ByteSpan record) override {
        if (gameRecordId(record) == GameRecordId::kGameEnd) ended = true;
        bots[chair]->gamePlayingMsg(record);
    }
    // One hand from chair 0's ready to its end; the number of scheduled steps it took.
    int playHand() {
        ended = false;
        const GameRequest ready = MJRequests::ready("");
        service.DelayReceiveMessage(0, ready.offlineId, ready.body);
        int steps = 0;
        while (!ended && clock.runNext()) ++steps;
        return steps;
    }

    ManualScheduler clock;
    RandomSource random;
    MJGameOfflineService service;
    std::array<std::unique_ptr<MJGameOfflinePlayer>, kSeats> bots;
    bool ended = false;
};

void BM_OfflineHandComputerAgainstComputer(benchmark::State& state) {
    BenchTable table(1);
    std::int64_t steps = 0;
    for (auto _ : state) steps += table.playHand();
    state.SetItemsProcessed(state.iterations());
    state.counters["steps/hand"] = benchmark::Counter(static_cast<double>(steps) / state.iterations());
}
BENCHMARK(BM_OfflineHandComputerAgainstComputer);

} // namespace
