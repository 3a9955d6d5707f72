// The two-player steps and the deal.
#include "mahjong/logic/MJGameProgress.h"

#include "mahjong/logic/MJGameLogic.h"

namespace hall::mahjong {

MJGameProgress::MJGameProgress(eng::Scheduler& scheduler, MJGameLogic& logic, MJTableView& view)
    : logic_(logic), view_(view), steps_(scheduler) {
    using namespace MJGameProcess;
    auto nothing = [] {};
    // The number beside an action is how many seconds its step holds the queue. A nullopt step has
    // no timed end: kDeal lasts until the callback of MJGameStartSendCard calls nextProcess(), and
    // the two end steps close the queues they stand in.
    steps_.setSteps({
        {kDeal, {[this] { logic_.getStartSendCard()->start(); }, std::nullopt}},
        {kMyFlowers, {[this] { view_.myLayOutFlowers(); }, 0.5f}},
        {kOtherFlowers, {[this] { view_.oppLayOutFlowers(); }, 0.8f}},
        {kMyWinPause, {nothing, 1.5f}},
        {kMyWinClaim,
         {[this] {
              view_.outTipClear();
              view_.myOpAnimWin();
          },
          2.5f}},
        {kMyWinShow,
         {[this] {
              view_.myOpAnimClear();
              view_.huAnimStart(0);
          },
          3.0f}},
        {kOtherWinPause, {nothing, 1.5f}},
        {kOtherWinShow,
         {[this] {
              view_.oppClear();
              view_.huAnimStart(1);
          },
          4.0f}},
        {kWonEnd, {[this] { logic_.endWonHand(); }, std::nullopt}},
        {kDrawnShow,
         {[this] {
              view_.playTipDrawnHand();
              if (!logic_.getOfflineMode()) view_.oppEndDisplayCard();
          },
          4.0f}},
        {kDrawnEnd, {[this] { logic_.endDrawnHand(); }, std::nullopt}},
    });
}

// From an idle queue my win reaches kWonEnd after 1.5 + 2.5 + 3.0 = 7.0 s, the opponent's after
// 1.5 + 4.0 = 5.5 s. A view other than 0 counts as the opponent.
void MJGameProgress::gameEndResult(int winnerView) {
    using namespace MJGameProcess;
    if (winnerView == 0)
        steps_.queue({kMyWinPause, kMyWinClaim, kMyWinShow, kWonEnd});
    else
        steps_.queue({kOtherWinPause, kOtherWinShow, kWonEnd});
}

// The lambdas refer to the caller's view and logic objects, which must outlive the deal. The
// banker is looked up when asked for, not fixed at construction.
MJGameStartSendCard::MJGameStartSendCard(eng::Scheduler& scheduler, MJGameLogic& logic, MJTableView& view)
    : HandDeal(
          scheduler, [&view]() -> HandTableView* { return &view; },
          [&logic] { return logic.getGameLogicData().bankerView; },
          [&logic] {
              if (MJGameProgress* progress = logic.getGameProgress()) progress->nextProcess();
          }) {}

} // namespace hall::mahjong
