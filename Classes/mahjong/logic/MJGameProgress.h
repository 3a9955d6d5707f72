// The two-player table's hand sequencer and deal animation. The sequencer is the tables' shared one with the steps
// of a two-player hand: the deal, each seat's flowers, the shows of a win and of a drawn hand and the ends that
// follow them; the deal gives both hands their tiles two at a time in seven passes.
#pragma once

#include <eng/scene/Scheduler.h>

#include "mahjong/logic/HandDeal.h"
#include "table/StepSequencer.h"

namespace hall::mahjong {

class MJGameLogic;
class MJTableView;

// The steps, and how long each holds the queue.
namespace MJGameProcess {
inline constexpr int kDeal = 1;          // until the deal animation ends
inline constexpr int kMyFlowers = 2;     // 0.5 s
inline constexpr int kOtherFlowers = 3;  // 0.8 s
inline constexpr int kMyWinPause = 4;    // 1.5 s
inline constexpr int kMyWinClaim = 5;    // 2.5 s
inline constexpr int kMyWinShow = 6;     // 3 s
inline constexpr int kOtherWinPause = 7; // 1.5 s
inline constexpr int kOtherWinShow = 8;  // 4 s
inline constexpr int kWonEnd = 9;
inline constexpr int kDrawnShow = 10; // 4 s
inline constexpr int kDrawnEnd = 11;
} // namespace MJGameProcess

class MJGameProgress {
public:
    MJGameProgress(eng::Scheduler& scheduler, MJGameLogic& logic, MJTableView& view);

    void gameStartSendCard() { steps_.queue({MJGameProcess::kDeal}); }
    void gameBuHua_Me() { steps_.queue({MJGameProcess::kMyFlowers}); }
    void gameBuHua_Player() { steps_.queue({MJGameProcess::kOtherFlowers}); }
    // The show of a win: mine (view 0) or the opponent's.
    void gameEndResult(int winnerView);
    void gameLiuJu() { steps_.queue({MJGameProcess::kDrawnShow, MJGameProcess::kDrawnEnd}); }
    void nextProcess() { steps_.nextProcess(); }
    void delayToNextProcess(float seconds) { steps_.delayToNextProcess(seconds); }
    void clear() { steps_.clear(); }
    int getCurProcess() const { return steps_.getCurProcess(); }

private:
    void wonEnd();
    void drawnEnd();

    MJGameLogic& logic_;
    MJTableView& view_;
    table::StepSequencer steps_;
};

// The two-player table's deal: the shared one on its views, handing back to its sequencer.
class MJGameStartSendCard : public HandDeal {
public:
    MJGameStartSendCard(eng::Scheduler& scheduler, MJGameLogic& logic, MJTableView& view);
};

} // namespace hall::mahjong
