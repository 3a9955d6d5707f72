// The pattern tests of the scorer and the tables that order them: which test runs when, which flags make it
// decline, and which flags a set pattern clears afterwards. Scoring.cpp builds the rows from these tables.
#pragma once

#include <span>

#include "mahjong/rules/Scoring.h"

namespace hall::mahjong {

// What a test on a split sees.
struct FanInput {
    const FanContext& context;
    const tagAnalyseItem& split;
    const tagTingCard& ting; // the ting table of the winner's fourteen tiles
};

// One pattern of a split's row: its index, its test, and the flags that make it decline when already set.
struct PatternRule {
    std::uint8_t index;
    bool (*holds)(const FanInput&);
    std::span<const std::uint8_t> declinesIf;
};

// After a split's tests: while `trigger` is still set, these flags are cleared.
struct ClearingRule {
    std::uint8_t trigger;
    std::span<const std::uint8_t> clears;
};

struct MJFanPatterns {
    // The split tests in the order they run: each sees the flags set before it.
    static std::span<const PatternRule> splitRules();
    static std::span<const ClearingRule> clearingRules();
    // The row of a split: every test in order, then the clearing rules.
    static FanRow splitRow(const FanInput& input);
    // Every test of a split on its own, with no flag declining or cleared: what each pattern alone would say.
    static FanRow heldRow(const FanInput& input);
    // The row of a seven-pairs hand.
    static FanRow sevenPairsRow(const FanContext& context);
};

} // namespace hall::mahjong
