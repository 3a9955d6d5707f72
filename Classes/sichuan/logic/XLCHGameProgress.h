// The Sichuan table's hand sequencer: the tables' shared step sequencer with the steps of a Sichuan hand (start,
// dice, deal, swap three, missing suit, start of play, each win's animation, the end checks and the end panel, the
// freed table), so that the shows keep their order however fast the records arrive.
#pragma once

#include <eng/scene/Scheduler.h>

#include "sichuan/protocol/GameRecords.h"
#include "table/StepSequencer.h"

namespace hall::sichuan {

class XLCHGameLogic;
class XLCHTableView;

// The steps; code 11 is not used.
namespace XLCHGameProcess {
inline constexpr int kStart = 1;
inline constexpr int kDice = 2;
inline constexpr int kDeal = 3;
inline constexpr int kSwapBegins = 4;
inline constexpr int kSwapResult = 5;
inline constexpr int kMissingSuit = 6;
inline constexpr int kMissingSuitResult = 7;
inline constexpr int kPlayBegins = 8;
inline constexpr int kWin = 9;
inline constexpr int kEndPanel = 10;
inline constexpr int kEndTip = 12;
inline constexpr int kFlowerPig = 13;
inline constexpr int kNotReady = 14;
inline constexpr int kTableFreed = 15;
} // namespace XLCHGameProcess

// How long each step holds the queue, in seconds; the win step holds as long as its animation reports.
namespace XLCHStepHold {
inline constexpr float kStart = 2.5f;
inline constexpr float kDice = 2.0f;
inline constexpr float kDealAtMost = 2.6f; // the deal animation ends it earlier when it has dealt
inline constexpr float kSwapBegins = 0.5f;
inline constexpr float kSwapResult = 1.5f;
inline constexpr float kMissingSuit = 1.5f;
inline constexpr float kMissingSuitResult = 2.0f;
inline constexpr float kPlayBegins = 0.5f;
inline constexpr float kEndPanel = 0.3f;
inline constexpr float kEndCheck = 2.0f; // the end tip and each end check
inline constexpr float kTableFreed = 0.5f;
inline constexpr float kBeforeEnd = 2.0f; // the pause before the end steps of an idle sequencer
} // namespace XLCHStepHold

class XLCHGameProgress {
public:
    XLCHGameProgress(eng::Scheduler& scheduler, XLCHGameLogic& logic, XLCHTableView& view);

    void gameStartMatchingOK() { steps_.queue({XLCHGameProcess::kStart}); }
    void gameStartDice() { steps_.queue({XLCHGameProcess::kDice}); }
    void gameStartSendCard() { steps_.queue({XLCHGameProcess::kDeal}); }
    void showDefaultSwapCard() { steps_.queue({XLCHGameProcess::kSwapBegins}); }
    void gameSwapCardResult() { steps_.queue({XLCHGameProcess::kSwapResult}); }
    void gameStartDQ() { steps_.queue({XLCHGameProcess::kMissingSuit}); }
    void gameStartDQResult() { steps_.queue({XLCHGameProcess::kMissingSuitResult}); }
    void showDefaultGameStart() { steps_.queue({XLCHGameProcess::kPlayBegins}); }
    void gameHuAnima() { steps_.queue({XLCHGameProcess::kWin}); }
    void gameDeskFreeClear() { steps_.queue({XLCHGameProcess::kTableFreed}); }
    // The end steps: the end tip, the flower-pig and not-ready checks when they apply, the end panel.
    void gameEndResult(const XLCH_MSG_SC_GameEnd& record);

    void nextProcess() { steps_.nextProcess(); }
    void delayToNextProcess(float seconds) { steps_.delayToNextProcess(seconds); }
    void clear() { steps_.clear(); }
    int getCurProcess() const { return steps_.getCurProcess(); }
    std::size_t queued() const { return steps_.queued(); }

private:
    table::StepSequencer::StepTable stepTable();

    XLCHGameLogic& logic_;
    XLCHTableView& view_;
    table::StepSequencer steps_;
};

} // namespace hall::sichuan
