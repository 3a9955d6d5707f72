// What the win show and the end-of-hand panel read of the end record, worked out without a screen: the counts of
// the winner's tiles and melds and of the patterns, held to what the record has room for; the panel's list of fan
// rows and where each row goes; the count-up of the won gold; and which buttons the panel offers in which case.
#pragma once

#include <cstdint>
#include <vector>

#include "mahjong/protocol/GameRecords.h"

namespace hall::mahjong::end {

// The row of the consecutive-win fan, which the panel adds after the record's own patterns.
inline constexpr int kStreakRow = 59;
// The highest pattern index a record may list.
inline constexpr int kLastPattern = static_cast<int>(MSG_S_GameEnd::kPatternCount) - 1;
// Win kinds of the record.
inline constexpr std::int32_t kWinOnDiscard = 64;

// Tiles and melds of a shown hand, never more than the record's 14 and 4 places.
int tileCount(const EndHand& hand);
int meldCount(const EndHand& hand);

// The panel's fan rows: the record's pattern indices (indices above 58 skipped), highest first; then 1 when the
// winner has flowers, then 59 when there is a consecutive-win fan, in that order.
std::vector<int> fanRows(const MSG_S_GameEnd& record);

// Up to this many rows are laid out directly; more go into a scroll view.
inline constexpr int kDirectRows = 6;
inline constexpr float kRowPitch = 40;
inline constexpr float kScrollWidth = 420, kScrollHeight = 120;

struct RowPlace {
    float x = 0;
    float y = 0;     // directly: the row's top; in the scroll content: the row's bottom
    float delay = 0; // before the row scales in
    float grow = 0;  // how long it scales in; 0: shown at once
};
// Where row j of n goes: on the panel (height h) when n <= 6, otherwise in the scroll view's content.
RowPlace rowPlace(int j, int n, float h);
// The scroll content's height for n rows.
float contentHeight(int n);

// The won gold's count-up: the step, and the values the running label shows, one a tick from the start (always
// at least the first step); the tick that reaches the amount shows the static label instead.
int countUpStep(int amount);
std::vector<int> countUpValues(int amount);

// The panel's two lower buttons.
enum class EndAction { Continue, GoOnline, Dissolve, Wealth, WealthNone };
struct EndButtons {
    const char* left;
    EndAction leftAction;
    float countdownX;
    const char* right;
    EndAction rightAction;
    bool blink; // the blinking frame round the right button
};
EndButtons endButtons(bool offline, bool won, bool privateRoom, bool owner);

} // namespace hall::mahjong::end
