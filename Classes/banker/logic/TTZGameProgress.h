// The banker table's round sequencer: the deal and the opening each arrive as one record, and the sequencer plays
// each as a fixed chain of widget steps with their own durations; the bankruptcy check waits behind whatever is
// queued. It runs on the tables' shared step sequencer and calls the table through the logic, so a step whose layer
// is gone does nothing.
#pragma once

#include <eng/scene/Scheduler.h>

#include "table/StepSequencer.h"

namespace hall::banker {

class TTZGameLogic;

// The steps of a round.
enum class TTZGameProcess : int {
    Idle = 0,
    Pause = 1,          // before the round
    NewBanker = 2,      // the banker seat shows a new banker with its entry
    SameBanker = 3,     // the banker seat is redrawn
    Shuffle = 4,        // the wall is shuffled
    Dice = 5,           // the dice are rolled
    Deal = 6,           // the four hands are dealt
    BetsStop = 7,       // the betting-stops tip
    Open = 8,           // the hands are opened one by one
    WinLight = 9,       // the winning areas light up
    History = 10,       // the round joins the history
    BankerPaysAll = 11, // banner
    BankerTakesAll = 12,
    BankerCollects = 13, // the banker takes the chips of the areas it won
    PlayersCollect = 14, // the players take the chips of the areas they won
    MyWinLoss = 15,      // my win or loss flies into my panel
    BigWinner = 16,
    Bankrupt = 17, // the bankruptcy check
};

class TTZGameProgress {
public:
    TTZGameProgress(eng::Scheduler& scheduler, TTZGameLogic& logic);
    TTZGameProgress(const TTZGameProgress&) = delete;
    TTZGameProgress& operator=(const TTZGameProgress&) = delete;

    void gameStart();    // the deal chain, for a deal record at the first second of its phase
    void gameEnd();      // the opening chain, for every opening record
    void gameBankrupt(); // the bankruptcy step, when the relief record allows one
    void clear();

    TTZGameProcess getCurProcess() const { return static_cast<TTZGameProcess>(steps_.getCurProcess()); }
    std::size_t queued() const { return steps_.queued(); }

private:
    void queue(TTZGameProcess step) { steps_.append(static_cast<table::StepCode>(step)); }
    void startWhenIdle();
    table::StepSequencer::StepTable stepTable();

    TTZGameLogic& logic_;
    table::StepSequencer steps_;
};

} // namespace hall::banker
