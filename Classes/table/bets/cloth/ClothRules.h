// The arithmetic of the betting cloth, apart from any node: where each area lies, how an amount splits into chip
// pictures, when the waves of outsiders' chips start, which chip buttons a chip set gives, and the checks a bet goes
// through before it is sent. The wheel and the dice tables differ here only in data.
#pragma once

#include <eng/base/Geometry.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "table/bets/protocol/AreaRecords.h"
#include "table/bets/protocol/Offers.h"

namespace hall::bets {

// One betting area on the screen, in the cloth's coordinates; rectangles from their bottom-left corner.
struct AreaGeometry {
    eng::Rect touch;    // where a finger bets on it; the betting-start and win blinks cover it too
    eng::Rect chips;    // where its chips land
    eng::Vec2 ownLabel; // my bet on it, and my win or loss after the reveal
    eng::Vec2 sumLabel; // every bet on it
};

// A chip's landing spot: a whole-point offset into the rectangle by two draws of the random source.
eng::Vec2 landingPoint(const eng::Rect& chips, unsigned randomX, unsigned randomY);

// One kind of chip picture in a split: `count` chips of `value`, whose place in the room's list is `index`.
struct ChipRun {
    std::int64_t value = 0;
    std::int32_t index = 0;
    std::int64_t count = 0;
    bool operator==(const ChipRun&) const = default;
};
// One chip value to split by, with its place in the room's list.
struct ChipValue {
    std::int64_t value = 0;
    std::int32_t index = 0;
};
// The amount split greedily over the values in the order given (largest first as the caller lists them): as many of
// each as fit. Values of 0 or less are passed over; at most `maxChips` chips in all, so a huge bet cannot flood the
// cloth. The pictures never stand for more than the amount; what they leave is the caller's remainder.
std::vector<ChipRun> splitAmount(std::int64_t amount, std::span<const ChipValue> largestFirst,
                                 std::int64_t maxChips = 200);
std::int64_t chipsIn(std::span<const ChipRun> runs);
std::int64_t amountIn(std::span<const ChipRun> runs);

// The outsiders' chips of one totals message start in six waves and a tail: with n chips, q = n / 6 and s = n % 6,
// chip c of wave w (element w·q + c of the shuffled batch) waits (w + 1) × 0.15 + c / q seconds, and the s left over
// wait 7 × 0.15 + j / s. Only the tail's chips sound as they start.
struct WaveStart {
    float delay = 0;
    bool sounds = false;
};
std::vector<WaveStart> waveStarts(std::size_t chips);
inline constexpr int kWaves = 6;
inline constexpr float kWaveStep = 0.15f;

// The shuffle of the outsiders' batch: element r (from 1) swaps with element random % (r + 1).
template <class T, class Random>
void shuffleBatch(std::vector<T>& batch, Random&& random) {
    for (std::size_t r = 1; r < batch.size(); ++r) std::swap(batch[r], batch[random() % (r + 1)]);
}

// The five chip buttons a chip set gives a player: each button's place in the room's chip list, and which button is
// selected at first. Only places inside the list make buttons, so a set that names a chip the room does not have,
// a room of fewer than five chips, or a tray built before the room's list arrives, loses those buttons instead of
// reading past the list. Without a fitting set the buttons are the list's first five.
struct TrayChoice {
    std::vector<std::int32_t> indexes; // at most five, each a valid place in the chip list
    int selected = 0;                  // a button, 0 when the set's first choice names none of them
};
TrayChoice chooseTray(std::span<const ChipSet> sets, std::size_t chipValues, std::int64_t gold);

// --- the checks before a bet ---

// What a check found; Send lets the bet go.
enum class BetVerdict {
    Send,
    NoMultiplier, // the area's multiplier is 0 (before the room sent it): nothing to bet on
    CapReached,   // my bets of the round and the chip would pass the room's cap
    BankerFull,   // the cover check found no button that fits the banker's room
    GoldFloor,    // my gold is under the room's least gold to bet
    SeatGold,     // my seat's gold is under the chip
};
enum class BetCheck { Multiplier, Cap, Cover, GoldFloor, SeatGold };

// The facts a bet is checked against, gathered when the finger bets.
struct BetFacts {
    std::int32_t multiplier = 0; // of the area
    std::int64_t ownBets = 0;    // my accepted bets of the round, every area
    std::int64_t chip = 0;       // the selected button's value
    std::int64_t myGold = 0;     // my gold in the hall
    std::int64_t seatGold = 0;   // what my seat shows now
    std::int64_t clothTotal = 0; // every bet on the cloth
    std::int64_t bankerGold = 0; // the banker's gold
    AreaLimits limits;
    std::vector<std::int64_t> buttons; // the tray's values, for the cover check's fallback
    int selected = 0;
};
// The outcome: the verdict, the number its text is formatted with, and the button the cover check fell back to
// (the bet then goes out with that button at once, as the table allows a smaller chip still).
struct BetDecision {
    BetVerdict verdict = BetVerdict::Send;
    std::int64_t number = 0;
    std::optional<int> fallback;
    bool operator==(const BetDecision&) const = default;
};
BetDecision checkBet(std::span<const BetCheck> order, const BetFacts& facts);

// The texts of the refusals, by key.
struct BetTexts {
    static constexpr const char* kCapText = "ttz_gold_xz_max_tip";
    static constexpr const char* kFullText = "ttz_gold_xz_full_tip";
    static constexpr const char* kGoldText = "ttz_gold_limit_tip";
    static constexpr int kCapSize = 20, kFullSize = 22;
};

// --- the settling ---

// My payout of the round: over the areas I did not lose, my result and my stake back.
std::int64_t ownPayout(std::span<const std::int64_t> net, std::span<const std::int64_t> ownBets);
// The count-up of my seat's gold: eight steps of an eighth (rounded towards zero) of my bets and my result, then
// the real gold.
inline constexpr int kCountUpTicks = 9;
inline std::int64_t countUpStep(std::int64_t ownBets, std::int64_t result) { return (ownBets + result) / 8; }

} // namespace hall::bets
