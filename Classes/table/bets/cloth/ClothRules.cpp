// The arithmetic of the betting cloth: landing spots, chip splits, waves, tray choices and the checks of a bet.
#include "table/bets/cloth/ClothRules.h"

#include <algorithm>

namespace hall::bets {

// Both spans are at least 1, so the modulo never divides by zero and a rectangle under one point
// wide lands everything on its left edge. A width of 80 gives offsets 0 to 79; the far edge itself
// is not reached.
eng::Vec2 landingPoint(const eng::Rect& chips, unsigned randomX, unsigned randomY) {
    const auto spanX = static_cast<unsigned>(std::max(1.0f, chips.size.width));
    const auto spanY = static_cast<unsigned>(std::max(1.0f, chips.size.height));
    return {chips.origin.x + static_cast<float>(randomX % spanX), chips.origin.y + static_cast<float>(randomY % spanY)};
}

// 1250 over 1000, 100 and 10 gives runs of 1, 2 and 5 chips. With `maxChips` 4 the last run is cut
// to 1 and 40 stays unsplit.
std::vector<ChipRun> splitAmount(std::int64_t amount, std::span<const ChipValue> largestFirst, std::int64_t maxChips) {
    std::vector<ChipRun> runs;
    std::int64_t left = amount, room = maxChips;
    for (const ChipValue& chip : largestFirst) {
        // The test on the value comes before the division below, and the other two make each
        // pushed run hold at least one chip.
        if (chip.value <= 0 || left < chip.value || room <= 0) continue;
        const std::int64_t count = std::min(left / chip.value, room);
        runs.push_back({chip.value, chip.index, count});
        left -= count * chip.value;
        room -= count;
    }
    return runs;
}

std::int64_t chipsIn(std::span<const ChipRun> runs) {
    std::int64_t n = 0;
    for (const ChipRun& run : runs) n += run.count;
    return n;
}

std::int64_t amountIn(std::span<const ChipRun> runs) {
    std::int64_t sum = 0;
    for (const ChipRun& run : runs) sum += run.count * run.value;
    return sum;
}

std::vector<WaveStart> waveStarts(std::size_t chips) {
    std::vector<WaveStart> starts;
    starts.reserve(chips);
    // For 20 chips q is 3 and s is 2: the first wave waits 0.15, 0.48 and 0.82 seconds, the tail
    // 1.05 and 1.55. Waves overlap, so the delays follow the batch's order, not time. Under six
    // chips q is 0, the inner loop never divides by it, and all chips go to the tail.
    const std::size_t q = chips / kWaves, s = chips % kWaves;
    for (std::size_t w = 0; w < static_cast<std::size_t>(kWaves); ++w)
        for (std::size_t c = 0; c < q; ++c)
            starts.push_back(
                {static_cast<float>(w + 1) * kWaveStep + static_cast<float>(c) / static_cast<float>(q), false});
    for (std::size_t j = 0; j < s; ++j)
        starts.push_back(
            {static_cast<float>(kWaves + 1) * kWaveStep + static_cast<float>(j) / static_cast<float>(s), true});
    return starts;
}

TrayChoice chooseTray(std::span<const ChipSet> sets, std::size_t chipValues, std::int64_t gold) {
    const auto inList = [chipValues](std::int32_t index) {
        return index >= 0 && static_cast<std::size_t>(index) < chipValues;
    };
    TrayChoice choice;
    // Where the ranges of two sets overlap, the earlier set wins.
    const auto fitting = std::find_if(sets.begin(), sets.end(), [gold](const ChipSet& set) { return set.holds(gold); });
    if (fitting == sets.end()) {
        for (std::int32_t index = 0; index < static_cast<std::int32_t>(kChipSetChips) && inList(index); ++index)
            choice.indexes.push_back(index);
        return choice;
    }
    bool found = false;
    for (std::int32_t index : fitting->chips) {
        if (!inList(index)) continue;
        // `selected` counts kept buttons, not places in the room's list. With five values, chips
        // 1, 2, 9, 3, 4 and first choice 3, the 9 is dropped and button 2 is selected. A repeated
        // index keeps its first button.
        if (index == fitting->selected && !found) {
            choice.selected = static_cast<int>(choice.indexes.size());
            found = true;
        }
        choice.indexes.push_back(index);
    }
    return choice;
}

namespace {

// Searches from the last button down, so it finds the largest fitting chip only when the tray's
// values ascend.
std::optional<int> coverFallback(const BetFacts& facts, std::int64_t room) {
    for (int j = static_cast<int>(facts.buttons.size()) - 1; j >= 0; --j)
        if (j != facts.selected && facts.buttons[static_cast<std::size_t>(j)] <= room) return j;
    return std::nullopt;
}

} // namespace

// The first check that fails decides the verdict, so `order` sets which refusal is reported. A
// fallback found by the cover check also ends the loop, and checks listed after it do not run.
BetDecision checkBet(std::span<const BetCheck> order, const BetFacts& facts) {
    const AreaLimits& limits = facts.limits;
    for (BetCheck check : order) {
        switch (check) {
        case BetCheck::Multiplier:
            if (facts.multiplier <= 0) return {BetVerdict::NoMultiplier, 0, std::nullopt};
            break;
        case BetCheck::Cap:
            // Reaching the cap exactly is allowed: with a cap of 500 and 400 already bet, a chip
            // of 100 passes.
            if (facts.ownBets + facts.chip > static_cast<std::int64_t>(limits.betCap))
                return {BetVerdict::CapReached, limits.betCap, std::nullopt};
            break;
        case BetCheck::Cover: {
            // A divisor of 0 or less switches the cover check off and keeps the division below
            // from failing.
            if (limits.coverDivisor <= 0) break;
            const std::int64_t cover = facts.bankerGold / limits.coverDivisor;
            if (facts.clothTotal + facts.chip < cover) break;
            // A smaller chip may still fit what the banker can cover; it goes out at once.
            if (std::optional<int> smaller = coverFallback(facts, cover - facts.clothTotal))
                return {BetVerdict::Send, 0, smaller};
            return {BetVerdict::BankerFull, 0, std::nullopt};
        }
        case BetCheck::GoldFloor:
            if (facts.myGold < static_cast<std::int64_t>(limits.betMinGold))
                return {BetVerdict::GoldFloor, limits.betMinGold, std::nullopt};
            break;
        case BetCheck::SeatGold:
            if (facts.seatGold < facts.chip) return {BetVerdict::SeatGold, facts.chip, std::nullopt};
            break;
        }
    }
    return {};
}

std::int64_t ownPayout(std::span<const std::int64_t> net, std::span<const std::int64_t> ownBets) {
    std::int64_t payout = 0;
    for (std::size_t area = 0; area < net.size() && area < ownBets.size(); ++area)
        if (net[area] > 0 || (net[area] == 0 && ownBets[area] > 0)) payout += net[area] + ownBets[area];
    return payout;
}

} // namespace hall::bets
