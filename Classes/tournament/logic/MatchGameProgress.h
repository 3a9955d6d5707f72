// The tournament's hand sequencer and heartbeat. The sequencer is the tables' shared one with the tournament's steps:
// the match-start banner, the start chips, the deal, each seat's flowers, the shows of a win and of a drawn hand, the
// fan summary and the match result; each step runs on the table's views, then holds the queue for its time. The
// heartbeat is the tables' shared one on the tournament's connection; a silent server ends the tournament with the
// network-failure dialog.
#pragma once

#include <eng/scene/Scheduler.h>

#include <functional>

#include "mahjong/logic/HandDeal.h"
#include "table/Heartbeat.h"
#include "table/StepSequencer.h"

namespace hall::tournament {

class MatchGameLogic;
class MatchTableView;

// The steps, and how long each holds the queue.
namespace MatchGameProcess {
inline constexpr int kPause = 1;          // 0.5 s
inline constexpr int kMatchStart = 2;     // the match-start banner, 2.5 s
inline constexpr int kStartChips = 3;     // the start-chips banner, 1.5 s
inline constexpr int kDeal = 4;           // until the deal animation ends
inline constexpr int kMyFlowers = 5;      // 0.5 s
inline constexpr int kOtherFlowers = 6;   // 0.8 s
inline constexpr int kMyWinPause = 7;     // 1.5 s
inline constexpr int kMyWinClaim = 8;     // 2.5 s
inline constexpr int kMyWinShow = 9;      // 3 s
inline constexpr int kOtherWinPause = 10; // 1.5 s
inline constexpr int kOtherWinShow = 11;  // 4 s
inline constexpr int kLayDown = 12;       // both hands laid down face up, 0.25 s
inline constexpr int kFanSummary = 13;    // 2.5 s
inline constexpr int kMatchResult = 14;   // the result screen; the sequence halts here until cleared
inline constexpr int kDrawnShow = 15;     // 4 s
} // namespace MatchGameProcess

class MatchGameProgress {
public:
    // `table` gives the table's views while they are built; a step finds none and only holds the queue.
    MatchGameProgress(eng::Scheduler& scheduler, MatchGameLogic& logic, std::function<MatchTableView*()> table);

    void gameMatchStart(); // banner, the start chips when I hold some, deal
    void gameBuHua_Me() { steps_.queue({MatchGameProcess::kMyFlowers}); }
    void gameBuHua_Player() { steps_.queue({MatchGameProcess::kOtherFlowers}); }
    // The show of a win: mine (view 0) or the opponent's, with the fan summary after a big fan.
    void gameEnd(int winnerView, bool bigFan);
    void gameLiuJu() { steps_.queue({MatchGameProcess::kDrawnShow}); }
    void gameMatchResult() { steps_.queue({MatchGameProcess::kMatchResult}); }
    void nextProcess() { steps_.nextProcess(); }
    void delayToNextProcess(float seconds) { steps_.delayToNextProcess(seconds); }
    void clear() { steps_.clear(); }
    int getCurProcess() const { return steps_.getCurProcess(); }
    std::size_t queued() const { return steps_.queued(); }

private:
    table::StepSequencer::StepTable steps();
    // A step's action on the table's views, when they are built.
    std::function<void()> onTable(std::function<void(MatchTableView&)> action);

    MatchGameLogic& logic_;
    std::function<MatchTableView*()> table_;
    table::StepSequencer steps_;
};

// The tournament's deal: the shared one on the table's views while they are built, handing back to its sequencer.
class MatchPlayStartSendCard : public mahjong::HandDeal {
public:
    MatchPlayStartSendCard(eng::Scheduler& scheduler, MatchGameLogic& logic, std::function<MatchTableView*()> table);
};

// The heartbeat of the tournament connection.
class MatchGameHeart : public table::Heartbeat {
public:
    MatchGameHeart(eng::Scheduler& scheduler, MatchGameLogic& logic);
};

} // namespace hall::tournament
