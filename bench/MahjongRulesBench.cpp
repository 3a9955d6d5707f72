// Two-player mahjong rules: the win test over a fixed mix of concealed hands (every 1009th hand of all 57 million,
// hands built to win and hands one tile from winning), the plain reference on the same hands, the two timed side by
// side in one benchmark for their ratio, and whole ting tables of fourteen-tile hands.
#include "mahjong/rules/HandAnalysis.h"
#include "mahjong/rules/Scoring.h"
#include "mahjong_rules/reference/Reference.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

namespace {

using namespace hall::mahjong;

struct Offered {
    CardCounts thirteen;
    std::uint8_t tile;
};

CardCounts builtWin(std::mt19937& random) {
    for (;;) {
        CardCounts hand{};
        bool fits = true;
        for (int m = 0; m < 4; ++m) {
            if (random() % 2 == 0) {
                const int start = int(random() % 7);
                for (int k = start; k < start + 3; ++k) fits &= ++hand[k] <= 4;
            } else {
                fits &= (hand[random() % kPlayableKinds] += 3) <= 4;
            }
        }
        fits &= (hand[random() % kPlayableKinds] += 2) <= 4;
        if (fits) return hand;
    }
}

CardCounts oneTileOff(CardCounts hand, std::mt19937& random) {
    for (;;) {
        const int out = int(random() % kPlayableKinds), in = int(random() % kPlayableKinds);
        if (out == in || hand[out] == 0 || hand[in] == 4) continue;
        --hand[out], ++hand[in];
        return hand;
    }
}

const std::vector<CardCounts>& hands() {
    static const std::vector<CardCounts> all = [] {
        std::vector<CardCounts> out;
        std::uint64_t seen = 0;
        reference::forEachHand(14, [&](const CardCounts& hand) {
            if (seen++ % 1009 == 0) out.push_back(hand);
            return true;
        });
        std::mt19937 random(5);
        for (std::size_t n = out.size(); n > 0; --n) {
            const CardCounts win = builtWin(random);
            out.push_back(n % 2 ? win : oneTileOff(win, random));
        }
        std::shuffle(out.begin(), out.end(), random);
        return out;
    }();
    return all;
}

// The hands as the table asks the win test: thirteen tiles and the one offered.
const std::vector<Offered>& offered() {
    static const std::vector<Offered> all = [] {
        std::vector<Offered> out;
        for (const CardCounts& hand : hands()) {
            int last = kPlayableKinds - 1;
            while (hand[last] == 0) --last;
            Offered o{hand, MJTiles::SwitchToCardData(std::uint8_t(last))};
            --o.thirteen[last];
            out.push_back(o);
        }
        return out;
    }();
    return all;
}

// Seconds per hand (shown as ns) of a benchmark that tests `count` hands an iteration.
benchmark::Counter perHand(std::size_t count) {
    return benchmark::Counter(double(count),
                              benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void WinTest(benchmark::State& state) {
    const auto& all = offered();
    std::size_t wins = 0;
    for (auto _ : state)
        for (const Offered& o : all) wins += MJHandAnalysis::AnalyseChiHuCard(o.thirteen, {}, o.tile) != 0;
    benchmark::DoNotOptimize(wins);
    state.counters["per_hand"] = perHand(all.size());
}
BENCHMARK(WinTest)->Unit(benchmark::kMillisecond);

void WinTestReference(benchmark::State& state) {
    const auto& all = hands();
    std::size_t wins = 0;
    for (auto _ : state)
        for (const CardCounts& hand : all) wins += reference::isWinningHand(hand, 0);
    benchmark::DoNotOptimize(wins);
    state.counters["per_hand"] = perHand(all.size());
}
BENCHMARK(WinTestReference)->Unit(benchmark::kMillisecond);

// Both over the same hands in each iteration: the time per hand of each and how many times faster the rules are.
void WinTestAgainstReference(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const auto& fast = offered();
    const auto& plain = hands();
    Clock::duration rulesTime{}, referenceTime{};
    std::size_t wins = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        for (const Offered& o : fast) wins += MJHandAnalysis::AnalyseChiHuCard(o.thirteen, {}, o.tile) != 0;
        const auto middle = Clock::now();
        for (const CardCounts& hand : plain) wins += reference::isWinningHand(hand, 0);
        const auto end = Clock::now();
        rulesTime += middle - start;
        referenceTime += end - middle;
    }
    benchmark::DoNotOptimize(wins);
    const double handsTested = double(state.iterations()) * double(fast.size());
    const double rulesNs = std::chrono::duration<double, std::nano>(rulesTime).count() / handsTested;
    const double referenceNs = std::chrono::duration<double, std::nano>(referenceTime).count() / handsTested;
    state.counters["rules_ns_per_hand"] = rulesNs;
    state.counters["reference_ns_per_hand"] = referenceNs;
    state.counters["times_faster"] = referenceNs / rulesNs;
    state.counters["hands"] = double(fast.size());
}
BENCHMARK(WinTestAgainstReference)->Unit(benchmark::kMillisecond);

// Whole ting tables of fourteen-tile hands, a quarter of them ready after some discard or more.
void TingTable(benchmark::State& state) {
    const auto& all = hands();
    std::size_t ready = 0, at = 0;
    for (auto _ : state) {
        tagTingCard ting;
        ready += MJHandAnalysis::AnalyseTingCard(all[at], {}, ting) != 0;
        benchmark::DoNotOptimize(ting);
        at = (at + 1) % all.size();
    }
    state.counters["ready_share"] = double(ready) / double(state.iterations());
}
BENCHMARK(TingTable)->Unit(benchmark::kMicrosecond);

// The ting tables of hands that are ready: the costly case, every discard tried against every tile.
void TingTableOfReadyHands(benchmark::State& state) {
    static const std::vector<CardCounts> ready = [] {
        std::vector<CardCounts> out;
        std::mt19937 random(9);
        while (out.size() < 4096) {
            CardCounts hand = oneTileOff(builtWin(random), random);
            tagTingCard ting;
            if (MJHandAnalysis::AnalyseTingCard(hand, {}, ting)) out.push_back(hand);
        }
        return out;
    }();
    std::size_t at = 0;
    for (auto _ : state) {
        tagTingCard ting;
        MJHandAnalysis::AnalyseTingCard(ready[at], {}, ting);
        benchmark::DoNotOptimize(ting);
        at = (at + 1) % ready.size();
    }
}
BENCHMARK(TingTableOfReadyHands)->Unit(benchmark::kMicrosecond);

// Scoring whole wins, as the offline table does for every win and for each winning tile of a ready-hand preview:
// the splits, the ting table of the fourteen tiles and every pattern of every row.
void ScoreAWin(benchmark::State& state) {
    static const std::vector<CardCounts> wins = [] {
        std::vector<CardCounts> out;
        std::mt19937 random(13);
        while (out.size() < 1024) out.push_back(builtWin(random));
        return out;
    }();
    std::size_t at = 0;
    std::uint64_t fans = 0;
    for (auto _ : state) {
        FanContext context;
        context.winner = 0;
        context.winKind = Op::kChiHu;
        context.hand = wins[at];
        int tile = 0;
        while (context.hand[tile] == 0) ++tile;
        context.winTile = MJTiles::SwitchToCardData(std::uint8_t(tile));
        context.wallLeft = 20;
        FanScore score;
        fans += MJScoring::ComputeFanNums(context, score);
        at = (at + 1) % wins.size();
    }
    benchmark::DoNotOptimize(fans);
}
BENCHMARK(ScoreAWin)->Unit(benchmark::kMicrosecond);

} // namespace
