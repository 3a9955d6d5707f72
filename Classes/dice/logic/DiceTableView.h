// What the dice table's logic asks of its main layer, beyond what every many-area table asks: the cup's roll, the
// betting clock, the stop tip that leads to the reveal, the small dealer's waiting, the round's own and total area
// labels and the history strip. The layer implements it by handing each call to the child that shows it (logic layer,
// chip tray, cloth, seats, dealers, tips).
#pragma once

#include <cstdint>

#include "table/bets/logic/AreaTableView.h"

namespace hall::dice {

class DiceTableView : public bets::AreaTableView {
public:
    // --- the round ---
    virtual void initXZRound() = 0; // betting began: my seat's bets, my and the total area labels are cleared
    virtual void rollDice() = 0;    // the cup roll; its end shows the start tip, whose end starts the clock
    virtual void startXZ(std::int32_t seconds) = 0; // the betting clock (chips enabled unless I am banker)
    virtual void humanWait() = 0;                   // the small dealer waits
    // Betting stopped: the stop tip; when it has gone the reveal runs with the reveal record's seconds left − 2.
    virtual void showStopXZTip() = 0;

    // --- the history strip ---
    virtual void showHistory() = 0; // redraws from the logic's rolls
};

} // namespace hall::dice
