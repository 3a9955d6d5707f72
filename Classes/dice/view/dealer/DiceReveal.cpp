// The outcome of a roll and the timing of its reveal.
#include "dice/view/dealer/DiceReveal.h"

#include <algorithm>

#include "utils/text/Printed.h"

namespace hall::dice {

namespace {
constexpr int kBigFrom = 11;
constexpr int kFirstTotalArea = 4, kLastTotalArea = 17;
// The landing rows of the totals and the triple area.
constexpr float kFirstX = 152, kStepX = 80, kLowRowDy = -23, kHighRowDy = -100, kTripleX = 377.5f, kTripleDy = 62;

// The reveal's clock. The lid rises and waits before the dice come out; the dice wait, fly onto their area, and
// the last one hands the areas over before it fades and the layer is cleared.
constexpr float kLidUp = 0.25f, kLidWait = 0.54f;
constexpr float kDiceAt = kLidUp + kLidWait;
constexpr float kPointsAfter = 0.25f;
constexpr float kNormalVoiceAfter = 1.15f;
constexpr float kTripleFlashAfter = 0.45f, kTripleVoiceAfterFlash = 1;
constexpr float kGoldenAfter = 0.25f, kGoldenVoiceAfter = 1.5f;
constexpr float kDiceWait = 3, kDiceFly = 0.5f, kLastDieWait = 0.5f, kLastDieFade = 1;
// The last golden die's jump and drop before its two seconds' rest.
constexpr float kGoldenJump = 0.36f, kGoldenDrop = 0.2f, kGoldenRest = 2;
} // namespace

std::optional<DiceOutcome> outcomeOf(const std::array<std::int32_t, 3>& dice) {
    DiceOutcome outcome;
    for (std::size_t i = 0; i < dice.size(); ++i) {
        if (dice[i] < 1 || dice[i] > 6) return std::nullopt;
        outcome.dice[i] = dice[i];
        outcome.sum += dice[i];
    }
    const bool triple = dice[0] == dice[1] && dice[1] == dice[2];
    outcome.kind = triple ? RollKind::Triple : outcome.sum < kBigFrom ? RollKind::Small : RollKind::Big;
    outcome.resultArea = static_cast<int>(outcome.kind);
    outcome.totalArea = outcome.sum >= kFirstTotalArea && outcome.sum <= kLastTotalArea ? outcome.sum - 1 : -1;
    const bool rare = outcome.sum == 4 || outcome.sum == 5 || outcome.sum == 16 || outcome.sum == 17;
    outcome.show = triple ? RevealShow::Triple : rare ? RevealShow::Golden : RevealShow::Normal;
    return outcome;
}

eng::Vec2 diceMovePos(const DiceOutcome& outcome, float a) {
    if (outcome.kind == RollKind::Triple) return {kTripleX, a + kTripleDy};
    if (outcome.sum < kBigFrom) return {kFirstX + kStepX * static_cast<float>(outcome.sum - 4), a + kLowRowDy};
    return {kFirstX + kStepX * static_cast<float>(outcome.sum - kBigFrom), a + kHighRowDy};
}

std::string diceVoice(const DiceOutcome& outcome) {
    return printed(outcome.kind == RollKind::Triple ? "ybao/baozi_dice%d" : "ybao/dice%d", outcome.sum);
}

std::vector<RevealStep> revealSteps(RevealShow show) {
    using K = RevealStepKind;
    std::vector<RevealStep> steps{{0, K::OpenCup}, {kDiceAt, K::DiceOut}};
    float handOver = kDiceAt + kDiceWait + kDiceFly + kLastDieWait;
    switch (show) {
    case RevealShow::Normal:
        steps.push_back({kDiceAt + kPointsAfter, K::Points});
        steps.push_back({kDiceAt + kNormalVoiceAfter, K::Voice});
        break;
    case RevealShow::Triple:
        steps.push_back({kDiceAt + kPointsAfter, K::Points});
        steps.push_back({kDiceAt + kTripleFlashAfter, K::TripleFlash});
        steps.push_back({kDiceAt + kTripleFlashAfter + kTripleVoiceAfterFlash, K::Voice});
        break;
    case RevealShow::Golden: {
        const float golden = kDiceAt + kGoldenAfter;
        steps.push_back({golden, K::GoldenDice});
        steps.push_back({golden, K::Points});
        steps.push_back({kDiceAt + kGoldenVoiceAfter, K::Voice});
        handOver = golden + kGoldenJump + kGoldenDrop + kGoldenRest + kDiceFly + kLastDieWait;
        break;
    }
    }
    steps.push_back({handOver, K::Blink});
    steps.push_back({handOver + kLastDieFade, K::Clear});
    std::stable_sort(steps.begin(), steps.end(), [](const RevealStep& a, const RevealStep& b) { return a.at < b.at; });
    return steps;
}

} // namespace hall::dice
