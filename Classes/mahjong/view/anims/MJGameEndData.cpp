// The end record as the win show and the result panel read it.
#include "mahjong/view/anims/MJGameEndData.h"

#include <algorithm>
#include <functional>

namespace hall::mahjong::end {

namespace {
constexpr float kCountdownWon = 140, kCountdownLost = 150;
constexpr float kDirectLeft = 258, kDirectRight = 476, kDirectTop = 5;
constexpr float kScrollRight = 215;
constexpr float kDirectDelay = 0.1f, kDirectStagger = 0.05f, kDirectGrow = 0.3f;
constexpr float kScrollStagger = 0.08f, kScrollGrow = 0.5f;
constexpr int kCountUpTicks = 10;
} // namespace

// The counts are capped because callers use them as loop bounds over the record's fixed arrays.
int tileCount(const EndHand& hand) { return std::min<int>(hand.count, static_cast<int>(kMaxHandTiles)); }
int meldCount(const EndHand& hand) { return std::min<int>(hand.meldCount, static_cast<int>(kMaxMelds)); }

std::vector<int> fanRows(const MSG_S_GameEnd& record) {
    std::vector<int> rows;
    // The list is cut to the array's length first, then each entry is checked by itself, since an
    // index past kLastPattern is no pattern row.
    const int listed = std::min<int>(record.patternCount, static_cast<int>(MSG_S_GameEnd::kPatternCount));
    for (int i = 0; i < listed; ++i)
        if (record.patterns[static_cast<std::size_t>(i)] <= kLastPattern)
            rows.push_back(record.patterns[static_cast<std::size_t>(i)]);
    // Sorting comes before the two extra rows, which keep their place at the end: patterns 3 and
    // 40 with flowers and a streak give 40, 3, 1, 59.
    std::sort(rows.begin(), rows.end(), std::greater<>());
    if (record.winnerFlowers != 0) rows.push_back(1);
    if (record.streakFan != 0) rows.push_back(kStreakRow);
    return rows;
}

RowPlace rowPlace(int j, int n, float h) {
    // Rows fill in pairs, even j on the left and odd j on the right. With n = 5, row 3 is the
    // right one of the second pair: x 476, y h / 2 + 5 - 40, delay 0.1 + 0.05 * 3 = 0.25.
    const int pair = j / 2;
    if (n <= kDirectRows)
        return {j % 2 == 0 ? kDirectLeft : kDirectRight, h / 2 + kDirectTop - kRowPitch * static_cast<float>(pair),
                kDirectDelay + kDirectStagger * static_cast<float>(j), kDirectGrow};
    // Built from the last pair upwards, so that the first pair is on top.
    const int pairs = (n + 1) / 2;
    // With n = 7 there are 4 pairs: rows 0 and 1 get y = 120, row 6 gets y = 0.
    const float y = kRowPitch * static_cast<float>(pairs - 1 - pair);
    // Rows from the seventh on get delay and grow 0, so they stand at full size at once.
    const bool animated = j < kDirectRows;
    return {j % 2 == 0 ? 0.0f : kScrollRight, y,
            animated ? kDirectDelay + kScrollStagger * static_cast<float>(j) : 0.0f, animated ? kScrollGrow : 0.0f};
}

float contentHeight(int n) {
    const int rows = (n + 1) / 2; // two patterns a row, a last odd one on a row of its own
    return kRowPitch * static_cast<float>(rows);
}

// The lower bound of 1 keeps the count moving for amounts below 10, where the division gives 0.
int countUpStep(int amount) { return std::max(1, amount / kCountUpTicks); }

std::vector<int> countUpValues(int amount) {
    const int step = countUpStep(amount);
    std::vector<int> values{step};
    // For 95 the step is 9 and the values run 9, 18, up to 90; 99 would pass the amount and is
    // left out. For 0 the list is just the first step, 1.
    for (int value = step + step; value < amount; value += step) values.push_back(value);
    return values;
}

EndButtons endButtons(bool offline, bool won, bool privateRoom, bool owner) {
    // Offline is decided first, so winning and the room kind make no difference there.
    if (offline)
        return {"game_end_bt_04.png", EndAction::Continue, kCountdownLost,
                "game_end_bt_05.png", EndAction::GoOnline, false};
    const char* left = won ? "game_end_bt_01.png" : "game_end_bt_01a.png";
    const float countdown = won ? kCountdownWon : kCountdownLost;
    // The owner of a private room gets the dissolve button whether the hand was won or lost.
    if (privateRoom && owner) return {left, EndAction::Continue, countdown, "jsfj-btn.png", EndAction::Dissolve, false};
    if (won && !privateRoom)
        return {left, EndAction::Continue, countdown, "game_end_bt_02.png", EndAction::Wealth, true};
    // What remains is a lost hand in an ordinary room, or either result for a private room's
    // guest.
    return {left, EndAction::Continue, countdown, "game_end_bt_03.png", EndAction::WealthNone, false};
}

} // namespace hall::mahjong::end
